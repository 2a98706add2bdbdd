/*
 * Builds the shared WHERE text of the document lists with its bound values, turns database values
 * into cell text and gathers the rows of a read. conditions() adds one value for each question
 * mark, in the same order, so its text and `values` have to reach the query together. Both text()
 * overloads and amount() give empty text for a null, and keptRows() lends its own list to a read
 * as the sink.
 */
#include "queries/list_document_rows.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "app/number_text.h"
#include "db/row_cursor.h"
#include "db/text_row.h"
#include <QSqlQuery>

namespace document_list {

std::optional<QString> conditions(const DocumentListFilter &filter, QVariantList &values, const QString &bankColumn)
{
    const ListingRange range = listingRange(filter.from, filter.to);
    const QString dateColumn = filter.byTourDate ? "a.START_DT" : "a.DOC_DATE";
    QString where = "a.DOC_CODE = ? AND " + dateColumn + " BETWEEN ? AND ? AND a.DOC_STATUS = ?";
    // Bound by position: code, from, to, status, and then the narrowing's value. These four are in
    // `values` even when nothing is returned below, so a caller then has to drop the list.
    values << filter.docCode << range.from << range.to << trimBlanks(filter.status);
    const QString typed = trimBlanks(filter.typed);
    switch (filter.by) {
    case ListNarrowing::All:
        break;
    case ListNarrowing::Party:
    case ListNarrowing::Booking: {
        const std::optional<qint64> number = wholeNumber(typed);
        if (!number)
            return std::nullopt;
        where += filter.by == ListNarrowing::Party ? " AND a.PARTY_CODE = ?" : " AND a.IN_DOCNO = ?";
        values << *number;
        break;
    }
    case ListNarrowing::Bank:
        // Compared as the original database compared text: whatever the
        // letter case and trailing blanks of the stored name.
        where += " AND UPPER(TRIM(" + bankColumn + ")) = UPPER(?)";
        values << typed;
        break;
    case ListNarrowing::AccountHead:
        where += " AND UPPER(TRIM(a.TO_ACC)) = UPPER(?)";
        values << typed;
        break;
    }
    return where;
}

QString text(const QSqlQuery &query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : trimBlanks(value.toString());
}

QString text(const RowCursor &rows, int column)
{
    return rows.isNull(column) ? QString() : trimBlanks(rows.text(column));
}

QString amount(const QVariant &value)
{
    if (value.isNull())
        return {};
    // A value Money cannot read is shown as its own trimmed text instead of being dropped.
    const std::optional<Money> money = Money::fromValue(value);
    return money ? money->amountText() : trimBlanks(value.toString());
}

QString joined(const QString &first, const QString &second) { return first + " - " + second; }

DocumentListRead keptRows(const std::function<Outcome(const DocumentRowSink &sink)> &read)
{
    DocumentListRead kept;
    kept.outcome = read([&kept](DocumentListRow &&row) { kept.rows << std::move(row); });
    // A read can fail after handing over some rows; clearing them keeps a partial list from
    // passing for a whole one.
    if (!kept.outcome)
        kept.rows.clear();
    return kept;
}

} // namespace document_list
