#pragma once
#include "masters/status_master_form.h"

// The statuses of the hotel lines of booked quotations.
class frm_HotelStatus : public StatusMasterForm {
    Q_OBJECT
public:
    explicit frm_HotelStatus(AppContext &context, QWidget *parent = nullptr);
    void Lead_Lock() { fillLockChoices(); }
};
