/*
 * Reads the quotations of a date window once and draws three results from that pass: the rows for
 * the sink, the count per party and the total count. sharedFilter builds the joins and conditions
 * with their values, PartyCounts gathers the groups while the rows go by, and QuotationList_Read
 * ties them together. The order of party names is read before the list, so a failure there ends
 * the call before any row reaches the sink. The column table drives both the grid's layout and the
 * cells written.
 */
#include "quotation/register/quotation_list.h"
#include "db/dialect.h"
#include "db/row_cursor.h"
#include "app/list_totals.h"
#include "quotation/quotation_schema.h"
#include <optional>

using namespace register_reads;

namespace {

// These are inner joins, so a quotation lacking its lead, itinerary header or party drops out of
// the list and of both counts.
const char *const kJoins = " FROM M_TBL_QUOTATION Q "
                           "JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = ? AND L.DOC_NO = Q.LEAD_NO "
                           "JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
                           "JOIN M_TBL_PARTY P ON P.PARTY_CODE = L.PARTY_CODE ";

// The joins and conditions the three reads share, with their values; nothing
// when the chosen box holds no whole number.
std::optional<QString> sharedFilter(const QuotationListFilter &filter, QVariantList &values)
{
    QString where = QString(kJoins) + "WHERE Q.DOC_CODE = ? AND Q.DOC_DATE >= ? AND Q.DOC_DATE <= ?";
    // The values follow the order of the question marks in the text: the one in the joins comes
    // before those in WHERE, so the lead code goes ahead of the header code. A new placeholder in
    // kJoins needs its value at the front here.
    values = {QString(quotation_db::kLeadCode), QString(quotation_db::kHeaderCode), dialect::toStored(filter.from),
              dialect::endOfDay(filter.to)};
    switch (filter.option) {
    case QuotationListOption::All: return where;
    case QuotationListOption::LeadNo:
        // The condition and its value are added together, and the caller appends ORDER BY only
        // afterwards, so the condition still falls inside WHERE.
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
        // A code that does not read as a whole number falls back on toLongLong, which gives 0 for
        // what it cannot convert.
        const std::optional<qint64> whole = rows.wholeNumber(code);
        Counted &counted = m_counts.groupOf(
            whole ? *whole : rows.value(code).toLongLong(), QString(), rows, name,
            [&] { return Counted{rows.value(code), rows.value(name), 0}; });
        // The group exists by now, so a party whose rows all lack a number is still listed, with
        // 0. Three rows of which one has no number count as 2.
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

using F = CellFormat;
constexpr CellTrim kTrimmed = CellTrim::WhiteSpace;

// The columns as a read writes them: a cell without a value stays empty.
QList<ListColumn> writtenColumns()
{
    // Works on a copy, because columns() must keep its "0" and "0.00" for the empty layout.
    QList<ListColumn> columns = quotation_list::columns();
    for (ListColumn &column : columns)
        column.empty.clear();
    return columns;
}

} // namespace

const QList<ListColumn> &quotation_list::columns()
{
    // Each entry gives caption, width, text for the empty layout, format, then the field or fields
    // read and the trimming. SLNO has no field and the two Stamp columns take two each, so these
    // 15 columns use the 16 fields of the SELECT in QuotationList_Read.
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial},
        {"QUOT NO", 1300, "", F::Text, "DOC_NO", "", kTrimmed},
        {"QUOT DT", 1200, "", F::Day, "DOC_DATE"},
        {"LEAD NO", 1300, "", F::Text, "LEAD_NO", "", kTrimmed},
        {"PARTY CODE", 1500, "", F::Text, "PARTY_CODE", "", kTrimmed},
        {"PARTY NAME", 2500, "", F::Text, "PARTY_NAME", "", kTrimmed},
        {"PAX", 1000, "0", F::Figure, "NOOF_ADULT", "", kTrimmed},
        {"CHILD", 1000, "0", F::Figure, "NOOF_CHILDREN", "", kTrimmed},
        {"AGES", 1200, "", F::Text, "CHILDREN_AGES", "", kTrimmed},
        {"TOTAL AMOUNT", 1800, "0.00", F::Figure, "TOTAL_AMOUNT", "", kTrimmed},
        {"COMM AMOUNT", 1500, "0.00", F::Figure, "COMM_AMOUNT", "", kTrimmed},
        {"TAX AMOUNT", 1200, "0.00", F::Figure, "TAX_AMOUNT", "", kTrimmed},
        {"GRAND TOTAL", 1800, "0.00", F::Figure, "GRAND_TOTAL", "", kTrimmed},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON", kTrimmed},
        {"UPDATE BY - ON", 4500, "", F::Stamp, "UPDATE_BY", "UPDATE_ON", kTrimmed},
    };
    return columns;
}

QuotationListRead QuotationList_Read(QSqlDatabase db, const QuotationListFilter &filter, const ListRowSink &sink)
{
    QuotationListRead read;
    QVariantList values;
    const std::optional<QString> shared = sharedFilter(filter, values);
    // No whole number in the chosen box: the result goes back as constructed, without a query,
    // with no counts and a total of 0.
    if (!shared)
        return read;
    PartyCounts counts;
    if (read.outcome = counts.readNameOrder(db); !read.outcome)
        return read;
    static const QList<ListColumn> written = writtenColumns();
    ListReadHooks hooks;
    hooks.each = [&counts, &read](const ListedValues &row) {
        // The positions are those of the SELECT below: 3 is PARTY_CODE, 4 PARTY_NAME and 0 DOC_NO.
        // Reordering its fields without changing these would group by the wrong value.
        counts.add(row.cursor(), 3, 4, 0);
        // The same null test as in PartyCounts::add, which keeps the total equal to the sum of the
        // counts per party.
        if (!row.cursor().isNull(0))
            ++read.count;
    };
    read.outcome = readListRowsInto(db,
                                    "SELECT Q.DOC_NO, Q.DOC_DATE, Q.LEAD_NO, L.PARTY_CODE, P.PARTY_NAME, Q.NOOF_ADULT, "
                                    "Q.NOOF_CHILDREN, Q.CHILDREN_AGES, Q.TOTAL_AMOUNT, Q.COMM_AMOUNT, Q.TAX_AMOUNT, "
                                    "Q.GRAND_TOTAL, Q.CREATED_BY, Q.CREATED_ON, Q.UPDATE_BY, Q.UPDATE_ON" +
                                        *shared + " ORDER BY Q.DOC_DATE DESC, Q.DOC_NO DESC",
                                    values, written, hooks, sink);
    // Counts from a read that broke off would be partial, so they are handed over only on success.
    if (read.outcome)
        read.partyCounts = counts.rows();
    return read;
}
