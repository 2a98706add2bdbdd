#include "quotation/register/quotation_list.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/row_cursor.h"
#include "app/list_totals.h"
#include "app/money.h"
#include "quotation/quotation_schema.h"
#include <optional>

using namespace register_reads;

namespace {

const char *const kJoins = " FROM M_TBL_QUOTATION Q "
                           "JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = ? AND L.DOC_NO = Q.LEAD_NO "
                           "JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
                           "JOIN M_TBL_PARTY P ON P.PARTY_CODE = L.PARTY_CODE ";

// The joins and conditions the three reads share, with their values; nothing
// when the chosen box holds no whole number.
std::optional<QString> sharedFilter(const QuotationListFilter &filter, QVariantList &values)
{
    QString where = QString(kJoins) + "WHERE Q.DOC_CODE = ? AND Q.DOC_DATE >= ? AND Q.DOC_DATE <= ?";
    values = {QString(quotation_db::kLeadCode), QString(quotation_db::kHeaderCode), dialect::toStored(filter.from),
              dialect::endOfDay(filter.to)};
    switch (filter.option) {
    case QuotationListOption::All: return where;
    case QuotationListOption::LeadNo:
        if (!addNumberFilter(where, values, "Q.LEAD_NO", filter.leadNo))
            return std::nullopt;
        return where;
    case QuotationListOption::PartyCode:
        if (!addNumberFilter(where, values, "L.PARTY_CODE", filter.partyCode))
            return std::nullopt;
        return where;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The quotations per party as the list's read counts them, in the order of
// the party's name and then its code, as the grouped read ordered them.
class PartyCounts {
public:
    Outcome readNameOrder(const QSqlDatabase &db) { return m_counts.readNameOrder(db, "M_TBL_PARTY", "PARTY_NAME"); }

    // The party is found by its code, its name going with it; a quotation
    // counts where it has its number, as COUNT of the number counts.
    void add(const RowCursor &rows, int code, int name, int number)
    {
        const std::optional<qint64> whole = rows.wholeNumber(code);
        Counted &counted = m_counts.groupOf(
            whole ? *whole : rows.value(code).toLongLong(), QString(), rows, name,
            [&] { return Counted{rows.value(code), rows.value(name), 0}; });
        if (!rows.isNull(number))
            ++counted.count;
    }

    QList<QStringList> rows() const
    {
        QList<QStringList> rows;
        for (const Counted &counted : m_counts.ordered())
            rows << QStringList{text(counted.code), text(counted.name), QString::number(counted.count)};
        return rows;
    }

private:
    struct Counted {
        QVariant code, name;
        qint64 count;
    };
    NameOrderedGroups<Counted> m_counts;  // by the party's code alone
};

// A figure as figure() writes it; a number the reader holds as one is read
// without a value of its own (an exact decimal text counted as it stands).
QString figureOf(const RowCursor &rows, int column)
{
    if (rows.isNull(column))
        return {};
    if (const std::optional<qint64> units = rows.decimalUnits(column, Money::kDecimals))
        if (const std::optional<Money> money = Money::fromUnits(*units))
            return money->plainText();
    if (const std::optional<qint64> whole = rows.wholeNumber(column))
        return QString::number(*whole);
    if (const std::optional<double> real = rows.realNumber(column))
        if (const std::optional<Money> money = Money::fromDouble(*real))
            return money->plainText();
    return figure(rows.value(column));
}

// A column's text with its white space trimmed; empty for NULL.
QString trimmedText(const RowCursor &rows, int column)
{
    // Trimmed by the reader, from its own bytes where it has them.
    return rows.isNull(column) ? QString() : rows.trimmed(column);
}

} // namespace

QuotationListRead QuotationList_Read(QSqlDatabase db, const QuotationListFilter &filter, const RowSink &sink)
{
    QuotationListRead read;
    QVariantList values;
    const std::optional<QString> shared = sharedFilter(filter, values);
    if (!shared)
        return read;
    PartyCounts counts;
    if (read.outcome = counts.readNameOrder(db); !read.outcome)
        return read;
    RowCursor rows(db);
    read.outcome = rows.run("SELECT Q.DOC_NO, Q.DOC_DATE, Q.LEAD_NO, L.PARTY_CODE, P.PARTY_NAME, Q.NOOF_ADULT, "
                            "Q.NOOF_CHILDREN, Q.CHILDREN_AGES, Q.TOTAL_AMOUNT, Q.COMM_AMOUNT, Q.TAX_AMOUNT, "
                            "Q.GRAND_TOTAL, Q.CREATED_BY, Q.CREATED_ON, Q.UPDATE_BY, Q.UPDATE_ON" +
                                *shared + " ORDER BY Q.DOC_DATE DESC, Q.DOC_NO DESC",
                            values);
    if (!read.outcome)
        return read;
    const DateText &dates = DateText::workstation();
    while (rows.next()) {
        counts.add(rows, 3, 4, 0);
        if (!rows.isNull(0))
            ++read.count;
        if (!sink)
            continue;
        QStringList cells = {trimmedText(rows, 0), rows.date(1, dates), trimmedText(rows, 2), trimmedText(rows, 3),
                             trimmedText(rows, 4), figureOf(rows, 5), figureOf(rows, 6), trimmedText(rows, 7)};
        for (int amountColumn = 8; amountColumn <= 11; ++amountColumn)
            cells << figureOf(rows, amountColumn);
        cells << trimmedText(rows, 12) + " - " + rows.dateTime(13, dates)
              << trimmedText(rows, 14) + " - " + rows.dateTime(15, dates);
        sink(cells);
    }
    if (read.outcome = rows.end(); read.outcome)
        read.partyCounts = counts.rows();
    return read;
}
