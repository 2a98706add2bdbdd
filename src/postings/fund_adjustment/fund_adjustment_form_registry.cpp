/*
 * Enters the fund adjustment form in the form table under its name, with a function that builds it
 * when asked.
 */
#include "postings/fund_adjustment/fund_adjustment_form_registry.h"
#include "postings/fund_adjustment/frm_FAAN01.h"

void addFundAdjustmentForms(FormTable &forms)
{
    forms.insert("frm_FAAN01", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_FAAN01(c, p); }, false});
}
