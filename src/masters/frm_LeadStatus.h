#pragma once
#include "masters/status_master_form.h"

// The statuses of business leads; at most one of them is the lock status that a booked lead takes.
class frm_LeadStatus : public StatusMasterForm {
    Q_OBJECT
public:
    explicit frm_LeadStatus(AppContext &context, QWidget *parent = nullptr);
    void Lead_Lock() { fillLockChoices(); }
};
