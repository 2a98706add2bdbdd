#include "queries/money_list_rows.h"
#include "app/list_totals.h"
#include "db/row_cursor.h"
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The result columns the totals read, found by name once, on the first row,
// and the groups of each totals grid.
struct TotalColumns {
    TotalColumns(const RowCursor &rows, const MoneyList &list)
        : amount(rows.columnOf("GRAND_TOTAL")), status(rows.columnOf("DOC_STATUS")),
          partyFound(rows.columnOf("PARTY_FOUND")), partyCode(rows.columnOf("PARTY_CODE")),
          partyName(rows.columnOf("PARTY_NAME")), bank(rows.columnOf("BANK_NAME")), listed(rows.columnOf("LISTED")),
          byStatus(rows, list.statusColumns), byParty(rows, list.partyColumns)
    {
        if (list.bankColumns)
            byBank.emplace(rows, *list.bankColumns);
    }
    int amount, status, partyFound, partyCode, partyName, bank, listed;
    TotalGroups byStatus, byParty;
    std::optional<TotalGroups> byBank;  // where the list totals by bank
};

// The totals of one read, each group's cells taken from its first row.
class MoneyTotals {
public:
    explicit MoneyTotals(const MoneyList &list) : m_list(list) {}

    Outcome readNameOrders(const QSqlDatabase &db)
    {
        if (const Outcome read = m_parties.readNameOrder(db, "M_TBL_PARTY", "PARTY_NAME"); !read || !m_list.bankColumns)
            return read;
        return m_banks.read(db, "MST_BANK", "BANK_NAME");
    }

    void add(const ListedValues &row)
    {
        const RowCursor &rows = row.cursor();
        if (!m_at)
            m_at.emplace(rows, m_list);
        TotalColumns &at = *m_at;
        // A window holds few statuses and banks: what a row's status, and its
        // bank, make of it is worked out once for each, then found by their
        // values alone. Its party's group is found by the party's code and
        // the status's group: in a month nearly every receipt is a new party's.
        const CellsKey::Key &key = at.byBank ? m_key.of(rows, {at.status, at.listed, at.bank})
                                             : m_key.of(rows, {at.status, at.listed});
        m_last = m_byStatusFound.find(key.only({0, 1}), [&] { return statusOf(rows); });
        const Money amount = listedAmount(rows, at.amount).value_or(Money());
        at.byStatus.add(m_last.group, amount);
        if (partyFound(rows))
            at.byParty.add(m_parties.groupOf(partyCode(rows), m_last.group, rows, at.partyName, at.byParty), amount);
        if (at.byBank)
            at.byBank->add(m_byBankFound.find(key.only({0, 2}), [&] { return bankOf(rows); }), amount);
    }

    // Whether the row last added is listed, and its colour.
    bool lastListed() const { return m_last.listed; }
    QColor lastColour() const { return m_last.colour; }

    void finish(MoneyListRead &read) const
    {
        if (!m_at)
            return;
        // The statuses in the order of their keys, and each one's rank.
        std::vector<int> statuses, rankOf(size_t(m_at->byStatus.count()));
        for (const auto &[key, group] : m_statusGroups) {
            rankOf[size_t(group)] = int(statuses.size());
            statuses.push_back(group);
        }
        read.byParty = m_at->byParty.rows(m_parties.ordered(rankOf));
        read.byStatus = m_at->byStatus.rows(statuses);
        if (m_at->byBank) {
            std::vector<int> banks;
            for (const auto &[key, group] : m_bankGroups)
                banks.push_back(group);
            read.byBank = m_at->byBank->rows(banks);
        }
    }

private:
    // What a row's status makes of it: its group, whether the list shows it
    // and in which colour.
    struct ByStatus {
        int group = -1;
        bool listed = false;
        QColor colour;
    };

    ByStatus statusOf(const RowCursor &rows)
    {
        TotalColumns &at = *m_at;
        ByStatus found;
        found.listed = rows.value(at.listed).toInt() == 1;
        const QVariant status = rows.value(at.status);
        found.colour = approvedCancelledColour(status.toString());
        const auto [group, opened] = m_statusGroups.try_emplace(groupKeyOf(status), -1);
        if (opened) {
            group->second = at.byStatus.open();
            m_statusKeys.push_back(group->first);
        }
        found.group = group->second;
        return found;
    }

    bool partyFound(const RowCursor &rows) const
    {
        const int column = m_at->partyFound;
        const std::optional<qint64> found = rows.wholeNumber(column);
        return found ? *found == 1 : rows.value(column).toInt() == 1;
    }

    qint64 partyCode(const RowCursor &rows) const
    {
        const std::optional<qint64> code = rows.wholeNumber(m_at->partyCode);
        return code ? *code : rows.value(m_at->partyCode).toLongLong();
    }

    int bankOf(const RowCursor &rows)
    {
        const QVariant bank = rows.value(m_at->bank);
        const auto [group, opened] = m_bankGroups.try_emplace(
            {m_banks.placeOf(bank), groupKeyOf(bank), m_statusKeys[size_t(m_last.group)]}, -1);
        if (opened)
            group->second = m_at->byBank->open();
        return group->second;
    }

    const MoneyList &m_list;
    std::optional<TotalColumns> m_at;
    CellsKey m_key;
    FoundByKey<ByStatus> m_byStatusFound;
    FoundByKey<int> m_byBankFound;
    ByStatus m_last;
    NameOrder m_banks;
    CodeGroups m_parties;  // by the party's code and the status's group
    // The status's group by its key, and the keys by group; the bank's group
    // by the bank's place in the order of names, the bank, then the status.
    std::map<QString, int> m_statusGroups;
    std::vector<QString> m_statusKeys;
    std::map<std::tuple<qint64, QString, QString>, int> m_bankGroups;
};

} // namespace

MoneyListRead readMoneyList(QSqlDatabase db, const MoneyList &list, const QString &where, const QVariantList &values,
                            const ListRowSink &sink)
{
    MoneyListRead read;
    MoneyTotals totals(list);
    if (read.outcome = totals.readNameOrders(db); !read.outcome)
        return read;
    ListReadHooks hooks;
    // Each row is added to the totals first, which tell whether it is listed and its colour.
    hooks.each = [&totals](const ListedValues &row) { totals.add(row); };
    hooks.shown = [&totals](const ListedValues &) { return totals.lastListed(); };
    hooks.colour = [&totals](const ListedValues &) { return totals.lastColour(); };
    read.outcome = readListRowsInto(db, list.select + " WHERE " + where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                                    values, list.listColumns, hooks, sink ? sink : ListRowSink([](ListedTextRow &) {}));
    if (read.outcome)
        totals.finish(read);
    return read;
}

ListRows keptListRows(const std::function<Outcome(const ListRowSink &sink)> &read)
{
    ListRows list;
    list.outcome = read([&list](ListedTextRow &row) {
        ListedRow listed;
        for (int c = 0; c < row.cells.cellCount(); ++c)
            listed.cells << row.cells.text(c);
        listed.back = row.back;
        list.rows << listed;
    });
    if (!list.outcome)
        list.rows.clear();
    return list;
}

DocumentListRead keptDocumentRows(const std::function<Outcome(const ListRowSink &sink)> &read, int statusCell)
{
    DocumentListRead kept;
    kept.outcome = read([&kept, statusCell](ListedTextRow &row) {
        DocumentListRow document;
        for (int c = 0; c < row.cells.cellCount(); ++c)
            document.cells << row.cells.text(c);
        document.status = document.cells.value(statusCell);
        kept.rows << std::move(document);
    });
    if (!kept.outcome)
        kept.rows.clear();
    return kept;
}

const QList<ListColumn> &documentPartyTotalColumns()
{
    static const QList<ListColumn> columns = {
        {"STATUS", 1000, "", CellFormat::Text, "DOC_STATUS"},
        {"PARTY CODE", 1400, "", CellFormat::Text, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", CellFormat::Text, "PARTY_NAME"},
        {"TOTAL AMOUNT", 2000, "0.00", CellFormat::Amount, "GRAND_TOTAL"},
    };
    return columns;
}

const QList<ListColumn> &documentStatusTotalColumns()
{
    static const QList<ListColumn> columns = {
        {"STATUS", 1000, "", CellFormat::Text, "DOC_STATUS"},
        {"TOTAL AMOUNT /-", 2500, "0.00", CellFormat::Amount, "GRAND_TOTAL"},
    };
    return columns;
}

QList<DocumentTotal> documentTotalsOf(const QList<ListedTextRow> &rows)
{
    QList<DocumentTotal> totals;
    totals.reserve(rows.size());
    for (const ListedTextRow &row : rows) {
        const TextRow &cells = row.cells;
        if (cells.cellCount() == 4)
            totals << DocumentTotal{cells.text(0), cells.text(1), cells.text(2), cells.text(3)};
        else
            totals << DocumentTotal{cells.text(0), QString(), QString(), cells.text(1)};
    }
    return totals;
}

bool addTypedNumber(const QString &typed, const QString &column, QString &where, QVariantList &values)
{
    const std::optional<qint64> number = typedWholeNumber(typed);
    if (!number)
        return false;
    where += " AND " + column + " = ?";
    values << *number;
    return true;
}
