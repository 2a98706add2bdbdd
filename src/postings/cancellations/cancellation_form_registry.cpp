/*
 * Enters the one shared cancellation form in the table thirteen times, once for each kind, under
 * the form name that the kind's traits give.
 */
#include "postings/cancellations/cancellation_form_registry.h"
#include "postings/cancellations/frm_CancelDocument.h"

void addCancellationForms(FormTable &forms)
{
    const QList<CancelKind> cancellations = {
        CancelKind::VehicleNote, CancelKind::OtherChargeNote, CancelKind::MoneyReceipt,  CancelKind::Expense,
        CancelKind::Income,      CancelKind::BankCredit,      CancelKind::BankDebit,     CancelKind::BankTransfer,
        CancelKind::MiscCreditNote, CancelKind::MiscDebitNote, CancelKind::FundAdjustment, CancelKind::Payment,
        CancelKind::Refund};
    // The factory copies the kind, as the loop variable is gone when it runs.
    for (const CancelKind kind : cancellations)
        forms.insert(cancelTraits(kind).formName, {[kind](AppContext &c, QWidget *p) -> QWidget * { return new frm_CancelDocument(c, kind, p); },
                            false});
}
