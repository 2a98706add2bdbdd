#pragma once
#include "registration/consultant_form.h"

// REGISTRATION - CONSULTANT OPERATIONAL TEAM: the operations staff to whom
// bookings are assigned for follow-up, each tied to the login he works under.
class frm_Regd_Consultant_OP : public ConsultantRegisterForm {
    Q_OBJECT
public:
    explicit frm_Regd_Consultant_OP(AppContext &context, QWidget *parent = nullptr);
};
