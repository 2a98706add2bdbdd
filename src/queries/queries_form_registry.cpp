/*
 * Fills the form table with creators keyed by form name, so that a list can be opened knowing only
 * its name. Six names are served by four classes: the voucher and the misc note lists each share
 * one class, told apart by a constructor argument.
 */
#include "queries/queries_form_registry.h"
#include "queries/frm_LstANCP03.h"
#include "queries/frm_LstANCP08.h"
#include "queries/frm_LstAPCM01.h"
#include "queries/frm_LstFTREF01.h"

void addDocumentListForms(FormTable &forms)
{
    // The lambda captures nothing and gets context and parent when called, so registering builds
    // no form.
    forms.insert("frm_LstANCP03",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstANCP03(c, p); }, false});
    forms.insert("frm_LstFTREF01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstFTREF01(c, p); }, false});
    forms.insert("frm_LstAPCM01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                       return new frm_LstAPCM01(c, VoucherList::Expense, p);
                                   },
                                   false});
    // Key and class differ here: this name opens frm_LstAPCM01 in its income mode, so a change to
    // that class reaches both lists.
    forms.insert("frm_LstFRDM01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                       return new frm_LstAPCM01(c, VoucherList::Income, p);
                                   },
                                   false});
    forms.insert("frm_LstANCP08", {[](AppContext &c, QWidget *p) -> QWidget * {
                                       return new frm_LstANCP08(c, MiscNoteList::Credit, p);
                                   },
                                   false});
    forms.insert("frm_LstANDP08", {[](AppContext &c, QWidget *p) -> QWidget * {
                                       return new frm_LstANCP08(c, MiscNoteList::Debit, p);
                                   },
                                   false});
}
