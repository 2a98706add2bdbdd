#pragma once
#include "masters/status_master_form.h"

// The operations team's statuses of customer bookings: a name and colours, no locks.
class frm_CBPTSTATUS_OPS : public StatusMasterForm {
    Q_OBJECT
public:
    explicit frm_CBPTSTATUS_OPS(AppContext &context, QWidget *parent = nullptr);
};
