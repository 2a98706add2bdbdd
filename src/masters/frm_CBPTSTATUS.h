#pragma once
#include "masters/status_master_form.h"

// The accounts desk's statuses of customer bookings, each with the eight locks it puts on a booking.
class frm_CBPTSTATUS : public StatusMasterForm {
    Q_OBJECT
public:
    explicit frm_CBPTSTATUS(AppContext &context, QWidget *parent = nullptr);
    void Lock_Status() { fillLockChoices(); }
};
