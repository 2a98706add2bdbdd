/*
 * Fills the form table with the ledger and balance query forms, each under the name it is opened
 * by. An entry holds a function, so no form is built here: one is made when its entry is called,
 * with the context and parent given then. Two of the classes stand under two names each, and the
 * book passed to the constructor tells the pair apart.
 */
#include "queries/ledger_queries_registry.h"
#include "queries/frm_CRDBList.h"
#include "queries/frm_LDOP.h"
#include "queries/frm_LstCBPTBal_ConsultWise.h"
#include "queries/frm_LstPLTourwise.h"
#include "queries/frm_LstPO.h"
#include "queries/frm_PartyLedger_CBPT.h"
#include "queries/frm_UnMatchANCP.h"

void addLedgerQueryForms(FormTable &forms)
{
    forms.insert("frm_LDOP", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LDOP(c, LedgerBook::Party, p); }});
    // The same class as the entry before, opened on the miscellaneous accounts; a change to
    // frm_LDOP therefore reaches both names.
    forms.insert("frm_LDMA",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LDOP(c, LedgerBook::MiscAccount, p); }});
    forms.insert("frm_LstPO",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstPO(c, OutstandingBook::Party, p); }});
    forms.insert("frm_LstPO_MA", {[](AppContext &c, QWidget *p) -> QWidget * {
                     return new frm_LstPO(c, OutstandingBook::MiscAccount, p);
                 }});
    forms.insert("frm_PartyLedger_CBPT",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_PartyLedger_CBPT(c, p); }});
    forms.insert("frm_LstCBPTBal_ConsultWise",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstCBPTBal_ConsultWise(c, p); }});
    forms.insert("frm_LstPLTourwise",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstPLTourwise(c, p); }});
    forms.insert("frm_CRDBList", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CRDBList(c, p); }});
    forms.insert("frm_UnMatchANCP",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_UnMatchANCP(c, p); }});
}
