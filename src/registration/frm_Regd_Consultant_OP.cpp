/*
 * Sets up the same kind of shared register for the operations consultants; only the kind and the
 * texts are given here.
 */
#include "registration/frm_Regd_Consultant_OP.h"

frm_Regd_Consultant_OP::frm_Regd_Consultant_OP(AppContext &context, QWidget *parent)
    : ConsultantRegisterForm(context, kOpsConsultants,
                             {"frm_Regd_Consultant_OP", "REGISTRATION - CONSULTANT OPERATIONAL TEAM",
                              "CONSULTNT OPS CODE"},
                             parent)
{
}
