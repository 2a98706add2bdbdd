/*
 * Reads the approved booking an invoice bills, and the money figures that limit the invoice. The
 * booking is looked up by typed number and returned with its party and state. The figures come
 * from three reads in turn: the advance received, the quotation's worth and the total already
 * invoiced. The first read that fails ends the work with its error, so a caller gets either
 * complete figures or none.
 */
#include "invoice/invoice_booking.h"
#include "app/query_cells.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "invoice/invoice_kinds.h"
#include "invoice/invoice_totals.h"
#include <QSqlQuery>

namespace {

// The sum one statement answers, 0 when there is no row or the sum is null.
ReadResult<Money> sumOf(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    Outcome outcome;
    const QVariant value = sql::scalar(db, statement, values, &outcome);
    // The outcome is checked before the value, so a failed statement is not taken for a sum of 0.
    if (!outcome)
        return ReadResult<Money>::failed(outcome);
    const std::optional<Money> sum = Money::fromValue(value);
    if (!sum)
        return ReadResult<Money>::failed("THE AMOUNT " + value.toString() + " IS NO NUMBER ....");
    return ReadResult<Money>::found(*sum);
}

} // namespace

// Worth less what is invoiced, as invoiceableBalance reckons it; the advance plays no part.
Money BookingInvoiceFigures::balance() const { return invoiceableBalance(worth, invoiced); }

ReadResult<InvoiceBooking> Invoice_ReadBooking(QSqlDatabase db, const QString &numberText)
{
    const std::optional<qint64> number = wholeNumber(numberText.trimmed());
    // A text that is no whole number is answered as not found without asking the database.
    if (!number)
        return ReadResult<InvoiceBooking>::notFound();
    sql::Query q(db);
    const Outcome read = q.run("SELECT T.DOC_NO, T.DOC_DATE, T.PARTY_CODE, T.QUOTATION_NO, T.LEAD_NO, T.BOOKED_BY, P.PARTY_NAME, "
        "P.PARTY_ALIASNAME, P.GSTIN_NO, P.PARTY_ADDRESS, S.STATE_NAME, S.STATE_CODE2 FROM M_TBL_TRANSACTION T "
        "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
        "INNER JOIN M_TBL_CSP_STATE S ON S.STATE_CODE = P.STATE_CODE "
        "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? AND T.DOC_STATUS = ? ORDER BY T.ROW_ID",
        {QString(invoice_db::kBookingCode), *number, QString("APPRV")});
    if (!read)
        return ReadResult<InvoiceBooking>::failed(read);
    // Only the first row by ROW_ID is used, should the joins give more than one.
    if (!q.next())
        return sql::missingRow<InvoiceBooking>(q.row());
    InvoiceBooking b;
    b.number = *number;
    b.date = dialect::dateFrom(q.value("DOC_DATE"));
    b.dateText = DateText::workstation().dateTime(q.value("DOC_DATE"));
    b.partyCode = q.value("PARTY_CODE").toLongLong();
    b.partyName = cellText(q, "PARTY_NAME");
    b.aliasName = cellText(q, "PARTY_ALIASNAME");
    b.address = cellText(q, "PARTY_ADDRESS");
    b.gstin = cellText(q, "GSTIN_NO");
    b.stateName = cellText(q, "STATE_NAME");
    b.stateCode = cellText(q, "STATE_CODE2");
    b.quotationNo = q.value("QUOTATION_NO").toLongLong();
    b.leadNo = q.value("LEAD_NO").toLongLong();
    b.bookedBy = cellText(q, "BOOKED_BY");
    return ReadResult<InvoiceBooking>::found(b);
}

ReadResult<Money> Invoice_BookingAdvance(QSqlDatabase db, qint64 booking)
{
    // Receipts point to their booking through IN_DOCNO, and only approved ones count towards the
    // advance.
    return sumOf(db,
                 "SELECT " + Money::roundedSumSql("GRAND_TOTAL") +
                     " FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND IN_DOCNO = ? AND DOC_STATUS = ?",
                 {QString(invoice_db::kMoneyReceivedCode), booking, QString("APPRV")});
}

ReadResult<BookingInvoiceFigures> Invoice_BookingFigures(QSqlDatabase db, qint64 booking, qint64 exceptInvoice)
{
    BookingInvoiceFigures figures;
    const ReadResult<Money> advance = Invoice_BookingAdvance(db, booking);
    if (advance.isFailed())
        return ReadResult<BookingInvoiceFigures>::failed(advance.error());
    figures.advance = *advance;

    sql::Query q(db);
    // The worth is reached through the booking's QUOTATION_NO. The booking's own status is not
    // asked here, unlike in Invoice_ReadBooking.
    const Outcome worth = q.run("SELECT Q.TAXIBLE_AMT, Q.TAX_AMOUNT FROM M_TBL_TRANSACTION T "
                                   "INNER JOIN M_TBL_QUOTATION Q ON Q.DOC_CODE = ? AND Q.DOC_NO = T.QUOTATION_NO "
                                   "WHERE T.DOC_CODE = ? AND T.DOC_NO = ?",
                                   {QString(invoice_db::kQuotationCode), QString(invoice_db::kBookingCode), booking});
    if (!worth)
        return ReadResult<BookingInvoiceFigures>::failed(worth);
    if (q.next()) {
        const std::optional<Money> taxable = Money::fromValue(q.value(0));
        const std::optional<Money> tax = Money::fromValue(q.value(1));
        // Both amounts must read as money and add up, otherwise the read fails rather than giving
        // too low a worth. A taxable amount of 1000.00 with tax of 180.00 gives a worth of
        // 1180.00.
        const std::optional<Money> sum = taxable && tax ? taxable->plus(*tax) : std::nullopt;
        if (!sum)
            return ReadResult<BookingInvoiceFigures>::failed("THE QUOTATION'S AMOUNTS ARE NO NUMBERS ....");
        // Without a quotation row this is skipped and the worth keeps its starting value; the
        // branch below tells that plain end from a read that broke off.
        figures.worth = *sum;
    } else if (const Outcome ended = q.end(); !ended) {
        return ReadResult<BookingInvoiceFigures>::failed(ended);
    }

    // Proformas are not counted, as only the tax code is asked for. With approved invoices of
    // 500.00 and 300.00, saving the second one again passes its number and gets 500.00, so it is
    // not held against itself. The default number 0 is compared like any other.
    const ReadResult<Money> invoiced =
        sumOf(db,
              "SELECT " + Money::roundedSumSql("GRAND_TOTAL") +
                  " FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND IN_DOCNO = ? AND DOC_STATUS = ? AND DOC_NO <> ?",
              {QString(invoice_db::kTaxCode), booking, QString("APPRV"), exceptInvoice});
    if (invoiced.isFailed())
        return ReadResult<BookingInvoiceFigures>::failed(invoiced.error());
    figures.invoiced = *invoiced;
    return ReadResult<BookingInvoiceFigures>::found(figures);
}
