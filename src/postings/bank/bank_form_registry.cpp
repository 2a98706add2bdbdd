/*
 * Enters three bank forms into the form table. The debit and credit names share one form class,
 * told apart by the twin passed to it, and each factory builds a new form with the context and
 * parent it is given.
 */
#include "postings/bank/bank_form_registry.h"
#include "postings/bank/frm_BankPosting.h"
#include "postings/bank/frm_FTCB01.h"

void addBankPostingForms(FormTable &forms)
{
    forms.insert("frm_BDAP01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                    return new frm_BankPosting(c, BankTwin::Debit, p);
                                },
                                true});
    forms.insert("frm_BCAP01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                    return new frm_BankPosting(c, BankTwin::Credit, p);
                                },
                                true});
    forms.insert("frm_FTCB01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_FTCB01(c, p); }, true});
}
