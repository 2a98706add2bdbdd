#include "queries/list_document_rows.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "app/number_text.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/text_row.h"
#include <QSqlQuery>

namespace document_list {

std::optional<QString> conditions(const DocumentListFilter &filter, QVariantList &values, const QString &bankColumn)
{
    const ListingRange range = listingRange(filter.from, filter.to);
    const QString dateColumn = filter.byTourDate ? "a.START_DT" : "a.DOC_DATE";
    QString where = "a.DOC_CODE = ? AND " + dateColumn + " BETWEEN ? AND ? AND a.DOC_STATUS = ?";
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
    const std::optional<Money> money = Money::fromValue(value);
    return money ? money->amountText() : trimBlanks(value.toString());
}

QString sum(const QVariant &value) { return value.isNull() ? Money().amountText() : amount(value); }

QString joined(const QString &first, const QString &second) { return first + " - " + second; }

DocumentTotalsRead readTotals(QSqlDatabase db, const QString &statement, const QVariantList &values,
                              int groupColumns)
{
    DocumentTotalsRead read;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    read.outcome = sql::run(query, statement, values);
    if (!read.outcome)
        return read;
    while (query.next()) {
        DocumentTotal total;
        total.status = text(query, 0);
        if (groupColumns > 0)
            total.code = text(query, 1);
        if (groupColumns > 1)
            total.name = text(query, 2);
        if (groupColumns == 1) {
            // One group column: it is the name (a head or a bank).
            total.name = total.code;
            total.code.clear();
        }
        total.amount = sum(query.value(1 + groupColumns));
        read.rows.append(total);
    }
    read.outcome = sql::fetchEnd(query);
    return read;
}

DocumentListRead readFilteredRows(QSqlDatabase db, const DocumentListFilter &filter, const QString &select,
                                  const DocumentRowMaker &make, const QString &bankColumn)
{
    DocumentListRead read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values, bankColumn);
    if (!where)
        return read;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    read.outcome = sql::run(query, select + " WHERE " + *where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC", values);
    if (!read.outcome)
        return read;
    const DateText dates;
    while (query.next())
        read.rows.append(make(query, dates, int(read.rows.size()) + 1));
    read.outcome = sql::fetchEnd(query);
    return read;
}

DocumentTotalsRead readFilteredTotals(QSqlDatabase db, const DocumentListFilter &filter, const QString &select,
                                      const QString &grouping, int groupColumns, const QString &bankColumn)
{
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values, bankColumn);
    if (!where)
        return {};
    return readTotals(db, select + " WHERE " + *where + " " + grouping, values, groupColumns);
}

DocumentTotalsRead partyTotals(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredTotals(db, filter,
                              "SELECT a.DOC_STATUS, a.PARTY_CODE, b.PARTY_NAME, " +
                                  Money::roundedSumSql("a.GRAND_TOTAL") +
                                  " FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE",
                              "GROUP BY a.DOC_STATUS, a.PARTY_CODE, b.PARTY_NAME ORDER BY b.PARTY_NAME, a.PARTY_CODE",
                              2);
}

} // namespace document_list
