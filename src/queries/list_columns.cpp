/*
 * Builds the filter conditions and grouped totals that several lists share, and picks row colours.
 * Conditions carry placeholders, so a caller must join their text and their values in the same
 * order.
 */
#include "queries/list_columns.h"
#include "app/listing_query.h"
#include "app/money.h"
#include "app/number_text.h"
#include "app/vb_colour.h"

ListRows readGrandTotals(QSqlDatabase db, const QString &keys, const QString &from, const QString &where,
                         const QVariantList &values, const QString &order, const QList<ListColumn> &columns)
{
    // `keys` stands in both SELECT and GROUP BY, so it cannot carry an AS alias; a group whose sum
    // is null gives 0.
    const QString statement = "SELECT " + keys + ", COALESCE(" + Money::roundedSumSql("a.GRAND_TOTAL") +
                              ", 0) AS GRAND_TOTAL FROM " + from + " WHERE " + where + " GROUP BY " + keys +
                              " ORDER BY " + order;
    return readListRows(db, statement, values, columns, docStatusColour);
}

QColor cfaColour(const QString &status, const QString &cfa)
{
    // Status outranks the flag: "CNCL" with "Y" still gets the cancelled colour.
    const QString s = trimBlanks(status);
    if (s == "CNCL")
        return vbColour(kCancelledColour);
    if (s != "APPRV")
        return {};
    const QString flag = trimBlanks(cfa);
    if (flag == "N")
        return vbColour(kPendingColour);
    if (flag == "Y")
        return vbColour(kApprovedColour);
    return {};
}

QString listConditions(const ListFilter &filter, const QString &alias, const QString &docCode, QVariantList &values)
{
    const ListingRange range = listingRange(filter.from, filter.to);
    // Same order as the four question marks below; a column name cannot be bound, so dateColumn
    // goes into the text.
    values << docCode << trimBlanks(filter.status) << range.from << range.to;
    const QString a = alias + ".";
    return a + "DOC_CODE = ? AND " + a + "DOC_STATUS = ? AND " + a + filter.dateColumn + " BETWEEN ? AND ?";
}

std::optional<qint64> typedWholeNumber(const QString &typed)
{
    return wholeNumber(trimBlanks(typed));
}
