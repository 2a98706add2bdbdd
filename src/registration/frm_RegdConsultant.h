#pragma once
#include "registration/consultant_form.h"

// REGISTRATION - TOUR CONSULTANT: the consultants to whom leads belong, each
// tied to a login and given the role that decides which leads he sees.
class frm_RegdConsultant : public ConsultantRegisterForm {
    Q_OBJECT
public:
    explicit frm_RegdConsultant(AppContext &context, QWidget *parent = nullptr);
};
