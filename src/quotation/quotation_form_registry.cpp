/*
 * Fills the form table with creators keyed by form name, each making a new form from the given
 * context and parent, then passes the same table on to addQuotationRegisterForms.
 */
#include "quotation/quotation_form_registry.h"
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "quotation/frm_GenerateTourDays.h"
#include "quotation/register/register_form_registry.h"

void addQuotationForms(FormTable &forms)
{
    forms.insert("frm_GenerateTourDays",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_GenerateTourDays(c, p); }, false});
    forms.insert("frm_BusinessLeads_Quotation",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_BusinessLeads_Quotation(c, p); }, false});
    addQuotationRegisterForms(forms);
}
