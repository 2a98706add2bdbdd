/*
 * Fills the form table with one entry per quotation register form, keyed by form name. Each entry
 * is a lambda, so a form is built when its entry is called, with the context and parent passed
 * then.
 */
#include "quotation/register/register_form_registry.h"
#include "quotation/register/frm_LstQGBL01_Det.h"
#include "quotation/register/frm_QGBL01.h"
#include "quotation/register/frm_Quot_Agent_Comb.h"
#include "quotation/register/frm_SearchQuotation.h"

void addQuotationRegisterForms(FormTable &forms)
{
    // This form's constructor also takes a caller number, here the menu's, and a third argument
    // left empty.
    forms.insert("frm_SearchQuotation", {[](AppContext &c, QWidget *p) -> QWidget * {
                     return new frm_SearchQuotation(c, frm_SearchQuotation::kMenuCaller, {}, p);
                 }});
    forms.insert("frm_QGBL01", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_QGBL01(c, p); }});
    forms.insert("frm_LstQGBL01_Det",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstQGBL01_Det(c, p); }});
    forms.insert("frm_Quot_Agent_Comb",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Quot_Agent_Comb(c, p); }});
}
