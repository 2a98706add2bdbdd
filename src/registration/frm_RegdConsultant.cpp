/*
 * Sets up the shared consultant register for tour consultants with its name, title and code
 * caption.
 */
#include "registration/frm_RegdConsultant.h"

frm_RegdConsultant::frm_RegdConsultant(AppContext &context, QWidget *parent)
    : ConsultantRegisterForm(context, kTourConsultants,
                             {"frm_RegdConsultant", "REGISTRATION - TOUR CONSULTANT", "CONSULTANT CODE"}, parent)
{
}
