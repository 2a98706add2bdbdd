/*
 * Shows a tax invoice for cancellation, words the question to the user and carries the
 * cancellation out. The view is read first and also supplies the question's text, so the user
 * confirms the values as they were read. The cancellation itself does not rely on that view: it
 * reads the status again and goes on to the ledger only when the invoice is still approved.
 */
#include "invoice/invoice_cancel.h"
#include "app/query_cells.h"
#include "app/money.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "invoice/invoice_kinds.h"
#include <QSqlQuery>

namespace {

} // namespace

ReadResult<InvoiceCancelView> Invoice_CancelView(QSqlDatabase db, const QString &numberText)
{
    using Result = ReadResult<InvoiceCancelView>;
    const std::optional<qint64> number = wholeNumber(numberText.trimmed());
    if (!number)
        return Result::notFound();
    sql::Query q(db);
    // The status is read but not filtered on, so a cancelled invoice can be shown too, with who
    // cancelled it and when.
    const Outcome read = q.run("SELECT T.DOC_DATE, T.IN_DOCNO, T.IN_DOCDATE, P.PARTY_NAME, T.PARTY_CODE, T.QUOTATION_NO, T.LEAD_NO, "
        "T.TOTAL_AMOUNT, T.DISC_AMT, T.TAXIBLE_AMT, T.CGST_AMT, T.SGST_AMT, T.IGST_AMT, T.GRAND_TOTAL, T.ADV_AMOUNT, "
        "T.BALANCE_AMT, T.CREATED_BY, T.CREATED_ON, T.CNCL_BY, T.CNCL_ON, T.DOC_STATUS FROM M_TBL_TRANSACTION T "
        "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE WHERE T.DOC_CODE = ? AND T.DOC_NO = ?",
        {QString(invoice_db::kTaxCode), *number});
    if (!read)
        return Result::failed(read);
    if (!q.next())
        return sql::missingRow<InvoiceCancelView>(q.row());
    InvoiceCancelView v;
    v.number = *number;
    v.date = cellText(q, "DOC_DATE");
    v.booking = cellText(q, "IN_DOCNO");
    v.bookingDate = cellText(q, "IN_DOCDATE");
    v.partyName = cellText(q, "PARTY_NAME");
    v.partyCode = cellText(q, "PARTY_CODE");
    v.quotation = cellText(q, "QUOTATION_NO");
    v.lead = cellText(q, "LEAD_NO");
    v.total = cellAmount(q, "TOTAL_AMOUNT");
    v.discount = cellAmount(q, "DISC_AMT");
    v.taxable = cellAmount(q, "TAXIBLE_AMT");
    v.cgst = cellAmount(q, "CGST_AMT");
    v.sgst = cellAmount(q, "SGST_AMT");
    v.igst = cellAmount(q, "IGST_AMT");
    v.grand = cellAmount(q, "GRAND_TOTAL");
    v.advance = cellAmount(q, "ADV_AMOUNT");
    v.balance = cellAmount(q, "BALANCE_AMT");
    // The separator is added whatever the cells hold, so an invoice with no cancellation stamp
    // shows just \" - \" in the field below.
    v.createdByOn = cellText(q, "CREATED_BY") + " - " + cellText(q, "CREATED_ON");
    v.cancelledByOn = cellText(q, "CNCL_BY") + " - " + cellText(q, "CNCL_ON");
    v.status = cellText(q, "DOC_STATUS");
    return Result::found(v);
}

QString invoiceCancelQuestion(const InvoiceCancelView &shown)
{
    // The number, date, party and amount come from the view passed in; nothing is read again here.
    return QStringList{" YOU ARE ABOUT TO CANCEL INVOICE ...",
                       " INVOICE NO : " + QString::number(shown.number),
                       " INVOICE DT : " + shown.date,
                       " PARTY NAME : " + shown.partyName,
                       " AMOUNT INR : " + shown.grand,
                       " ARE YOU SURE WANT TO PROCEED WITH CANCELLATION (Y/N) ?"}
        .join("\r\n");
}

namespace {

// Must run inside the transaction that Invoice_Cancel opens, so that the check and the write
// belong together.
Outcome cancelInvoiceWhole(QSqlDatabase db, qint64 number, const QString &reason, const QString &user)
{
    const ReadResult<QString> status = ledger::status(db, invoice_db::kTaxCode, number);
    if (status.isFailed())
        return status.outcome();
    // An unknown number and any status other than approved get the same message. This keeps a
    // second cancellation from overwriting the first one's reason and stamp, for instance when two
    // users have the same invoice on screen.
    if (!status.isFound() || status.value() != ledger::kApproved)
        return Outcome::failed(QString("INVOICE NO %1 IS NOT APPROVED AND CANNOT BE CANCELLED ....").arg(number));
    return ledger::cancel(db, invoice_db::kTaxCode, number, reason, user);
}

} // namespace

Outcome Invoice_Cancel(QSqlDatabase db, qint64 number, const QString &reason, const QString &user)
{
    // The status read and the cancellation: one hand-over, on copies of its own.
    const QString why = reason;
    const QString by = user;
    return inOneHandOver(db, [&] { return cancelInvoiceWhole(db, number, why, by); });
}
