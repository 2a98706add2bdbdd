/*
 * Enters both general vouchers in the form table. The two names build the same form class and
 * differ in the twin handed to it, which settles captions, codes and rules.
 */
#include "postings/general/general_form_registry.h"
#include "postings/general/frm_GeneralVoucher.h"

void addGeneralVoucherForms(FormTable &forms)
{
    forms.insert("frm_APCM01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                    return new frm_GeneralVoucher(c, VoucherTwin::Expense, p);
                                },
                                true});
    forms.insert("frm_FRDM01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                    return new frm_GeneralVoucher(c, VoucherTwin::Income, p);
                                },
                                true});
}
