/*
 * Reads invoice headers into grid rows, looks up a party's name and refreshes an invoice's stored
 * advance and balance. For a list, the filter becomes a statement with bound values, a cursor
 * walks its rows, and a cell writer turns each one into grid text while adding up the totals; the
 * caller's sink then receives it. One row object is used again for the whole read, so a sink must
 * take what it needs before it returns. The refresh does its reading and writing inside one write
 * transaction.
 */
#include "invoice/invoice_list.h"
#include "app/listing_query.h"
#include "app/money_text.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "invoice/invoice_booking.h"
#include <QSqlQuery>

namespace {

// The columns of the list's read, in the order of its statement.
enum ListColumn {
    // These values are positions in the statement's SELECT list, from DocDate at 0 to CancelledOn
    // at 21. A column moved or added in one place must be moved or added in the other, or cells
    // show the wrong field without any error.
    DocDate, DocNo, GstNo, PartyCode, PartyName, AliasName, Booking, Quotation, Lead, Total, Discount, Taxable,
    Cgst, Sgst, Igst, Tax, Grand, Status, CreatedBy, CreatedOn, CancelledBy, CancelledOn
};

// The list's statement with its values; nothing when the filter's box holds
// no whole number, and then nothing is listed.
std::optional<QString> listStatement(const InvoiceListQuery &query, QVariantList &values)
{
    const ListingRange range = listingRange(query.from, query.to);
    QString statement =
        "SELECT T.DOC_DATE, T.DOC_NO, T.GST_INVNO, T.PARTY_CODE, P.PARTY_NAME, T.PARTY_ALIASNAME, T.IN_DOCNO, "
        "T.QUOTATION_NO, T.LEAD_NO, T.TOTAL_AMOUNT, T.DISC_AMT, T.TAXIBLE_AMT, T.CGST_AMT, T.SGST_AMT, T.IGST_AMT, "
        "T.TAX_AMT, T.GRAND_TOTAL, T.DOC_STATUS, T.CREATED_BY, T.CREATED_ON, T.CNCL_BY, T.CNCL_ON "
        "FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
        "WHERE T.DOC_CODE = ? AND T.DOC_STATUS = ? AND T.DOC_DATE BETWEEN ? AND ?";
    // The values stand in the order of the question marks; a filter's number is added as the
    // fifth, matching the condition appended last.
    values = {invoiceCodes(query.kind).header, query.status.trimmed(), range.from, range.to};
    if (query.filter != InvoiceFilter::All) {
        const std::optional<qint64> typed = wholeNumber(query.typed.trimmed());
        if (!typed)
            return std::nullopt;
        statement += query.filter == InvoiceFilter::Booking ? " AND T.IN_DOCNO = ?" : " AND T.PARTY_CODE = ?";
        values << *typed;
    }
    // The order is joined on here because a filter's condition has to come before it.
    return statement + " ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC";
}

// Writes the list grid's cells of the row a read stands on, as rowFrom()
// and the grid would have them, and adds its amounts to the totals.
class InvoiceCells {
public:
    // Holds the cursor by reference, so the cursor must outlive this object; write() reads
    // whichever row it stands on at that moment.
    InvoiceCells(const RowCursor &rows, InvoiceKind kind, InvoiceGrid grid) : m_rows(rows), m_kind(kind), m_grid(grid)
    {
    }

    // The status cell, which stays valid while the row is unchanged.
    QStringView write(int serial, ListedTextRow &row, InvoiceListTotals &totals) const
    {
        TextRow &cells = row.cells;
        // The row still holds the previous invoice's cells, and the appends below only add to it.
        cells.clear();
        cells.appendWith([&](QString &into) { appendDecimal(into, serial); });
        cells.appendWith([&](QString &into) { m_rows.appendDateTime(DocDate, m_dates, into); });
        // This cell puts the document number in column 4 of a list, against column 3 of the
        // search. The order of the appends must stay in step with the grid layouts.
        if (m_grid == InvoiceGrid::List)
            cells.appendWith([&](QString &into) { m_rows.appendTrimmed(GstNo, into); });
        number(DocNo, cells);
        number(PartyCode, cells);
        cells.appendWith([&](QString &into) { m_rows.appendTrimmed(PartyName, into); });
        // The alias moves the later cells one to the right: the booking goes from column 7 to 8,
        // the grand total from 16 to 17.
        if (m_grid == InvoiceGrid::List && m_kind == InvoiceKind::Tax)
            cells.appendWith([&](QString &into) { m_rows.appendTrimmed(AliasName, into); });
        for (const int column : {Booking, Quotation, Lead})
            number(column, cells);
        amount(Total, cells, totals.total);
        amount(Discount, cells, totals.discount);
        amount(Taxable, cells, totals.taxable);
        amount(Cgst, cells, totals.cgst);
        amount(Sgst, cells, totals.sgst);
        amount(Igst, cells, totals.igst);
        // The tax amount has no cell in either grid, so it is added to the sum directly.
        addTo(totals.tax, listedAmount(m_rows, Tax));
        amount(Grand, cells, totals.grand);
        // The status is read from its cell: no string of its own on every row.
        cells.appendWith([&](QString &into) { m_rows.appendTrimmed(Status, into); });
        const int status = cells.cellCount() - 1;
        row.back = approvedCancelledColour(cells.view(status));
        stamp(CreatedBy, CreatedOn, cells);
        stamp(CancelledBy, CancelledOn, cells);
        // The view is taken again because the two stamps appended since may have moved the row's
        // text in memory.
        return cells.view(status);
    }

private:
    static void addTo(Money &sum, const std::optional<Money> &amount)
    {
        // A value that is no figure adds nothing. Where plus() gives no result the sum stays as it
        // was, so the total then leaves that row out.
        if (amount)
            sum = sum.plus(amount->amount()).value_or(sum);
    }

    // Two decimals (a null reads as 0.00), or the stored text where it is no figure.
    void amount(int column, TextRow &cells, Money &sum) const
    {
        const std::optional<Money> value = listedAmount(m_rows, column);
        addTo(sum, value);
        cells.appendWith([&](QString &into) {
            if (value)
                appendMoneyText(into, *value, 2);
            else
                m_rows.appendTrimmed(column, into);
        });
    }

    // A number the reader holds as one written as its digits, without a value
    // or a string of its own; any other as its trimmed text.
    void number(int column, TextRow &cells) const
    {
        cells.appendWith([&](QString &into) {
            if (const std::optional<qint64> whole = m_rows.wholeNumber(column))
                appendDecimal(into, *whole);
            else
                m_rows.appendTrimmed(column, into);
        });
    }

    void stamp(int by, int on, TextRow &cells) const
    {
        // The separator is written even where the name and the time add no text.
        cells.appendWith([&](QString &into) {
            m_rows.appendTrimmed(by, into);
            into += QLatin1StringView(" - ");
            m_rows.appendDateTime(on, m_dates, into);
        });
    }

    const RowCursor &m_rows;
    InvoiceKind m_kind;
    InvoiceGrid m_grid;
    // The date form is fetched once for the read, not for each cell.
    const DateText &m_dates = DateText::workstation();
};

} // namespace

InvoiceListRead Invoice_ReadList(QSqlDatabase db, const InvoiceListQuery &query, const ListRowSink &sink,
                                 InvoiceGrid grid)
{
    InvoiceListRead read;
    QVariantList values;
    const std::optional<QString> statement = listStatement(query, values);
    // No query runs in this case: the answer keeps its default outcome, a count of 0 and its
    // initial totals.
    if (!statement)
        return read;
    RowCursor rows(db);
    if (read.outcome = rows.run(*statement, values); !read.outcome)
        return read;
    const InvoiceCells cells(rows, query.kind, grid);
    ListedTextRow row;
    while (rows.next()) {
        const QStringView status = cells.write(++read.count, row, read.totals);
        // The status is a view into the row that the next write() clears, so the first one is
        // copied into a string of its own.
        if (read.count == 1)
            read.firstStatus = status.toString();
        sink(row);
    }
    // The loop also stops when a fetch fails, and only end() tells that from the last row. After a
    // failure the count and totals cover just the rows read so far.
    read.outcome = rows.end();
    return read;
}

ReadResult<QString> Invoice_PartyName(QSqlDatabase db, const QString &code)
{
    // Party codes are compared as numbers, so other text is answered without asking the database.
    const std::optional<qint64> number = wholeNumber(code.trimmed());
    if (!number)
        return ReadResult<QString>::notFound();
    sql::Query q(db);
    if (const Outcome read = q.run("SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {*number}); !read)
        return ReadResult<QString>::failed(read);
    if (!q.next())
        return sql::missingRow<QString>(q.row());
    return ReadResult<QString>::found(q.value(0).toString().trimmed());
}

ReadResult<RefreshedBalance> Invoice_RefreshBalance(QSqlDatabase db, qint64 number)
{
    using Result = ReadResult<RefreshedBalance>;
    RefreshedBalance refreshed;
    bool found = false;
    const Outcome written = inWriteTransaction(db, [&] {
        // Reset inside the step, so that if the transaction ran it again no answer from the
        // earlier run would remain.
        found = false;
        sql::Query q(db);
        if (Outcome read = q.run("SELECT IN_DOCNO, GRAND_TOTAL, DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? "
                                    "AND DOC_NO = ?",
                                    {QString(invoice_db::kTaxCode), number});
            !read)
            return read;
        // With no row, end() reports a failed fetch if there was one; otherwise the step succeeds
        // with `found` still false, which becomes "not found" below.
        if (!q.next())
            return q.end();
        found = true;
        const qint64 booking = q.value(0).toLongLong();
        const Money grand = Money::fromValue(q.value(1)).value_or(Money());
        // The figures are worked out and answered for an invoice of any status; this flag decides
        // only whether they are stored.
        const bool approved = q.value(2).toString().trimmed() == "APPRV";
        const ReadResult<Money> advance = Invoice_BookingAdvance(db, booking);
        if (advance.isFailed())
            return advance.outcome();
        refreshed.advance = advance->amount();
        // A grand total of 1000.00 with 400.00 received leaves 600.00. A grand total that cannot
        // be read counts as zero, and so does a difference that minus() cannot give.
        refreshed.balance = grand.minus(refreshed.advance).value_or(Money()).amount();
        // Only an approved invoice is brought up to date; a cancelled one keeps what it stored.
        if (!approved)
            return Outcome::done();
        // The status is tested again in the WHERE clause, so an invoice that is no longer approved
        // is not overwritten.
        return sql::run(db,
                        "UPDATE M_TBL_TRANSACTION SET ADV_AMOUNT = ?, BALANCE_AMT = ? WHERE DOC_CODE = ? AND "
                        "DOC_NO = ? AND DOC_STATUS = ?",
                        {refreshed.advance.toValue(), refreshed.balance.toValue(), QString(invoice_db::kTaxCode),
                         number, QString("APPRV")});
    });
    if (!written)
        return Result::failed(written);
    return found ? Result::found(refreshed) : Result::notFound();
}
