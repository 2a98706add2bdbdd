#include "queries/money_list_rows.h"
#include "app/list_totals.h"
#include <QHash>
#include <tuple>

namespace {

// The status, then the bank's place in the order of names.
using StatusKey = QString;
using BankKey = std::tuple<qint64, QString, QString>;

// The groups as a totals grid's rows: numbered where the grid numbers them,
// the sum in the amount column, coloured by their status.
QList<ListedRow> totalsRows(const QList<SummedGroup> &groups, const QList<ListColumn> &columns)
{
    QList<ListedRow> rows;
    for (const SummedGroup &group : groups) {
        ListedRow row{group.cells, {}};
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].format == CellFormat::Serial)
                row.cells[c] = QString::number(rows.size() + 1);
            else if (columns[c].field == QLatin1StringView("GRAND_TOTAL"))
                row.cells[c] = group.sum.amountText();
            else if (columns[c].field == QLatin1StringView("DOC_STATUS"))
                row.back = approvedCancelledColour(row.cells[c]);
        }
        rows << row;
    }
    return rows;
}

// The totals of one read, each group's cells taken from its first row.
class MoneyTotals {
public:
    explicit MoneyTotals(const MoneyList &list) : m_list(list) {}

    Outcome readNameOrders(const QSqlDatabase &db)
    {
        if (const Outcome read = m_byParty.readNameOrder(db, "M_TBL_PARTY", "PARTY_NAME"); !read || !m_list.bankColumns)
            return read;
        return m_banks.read(db, "MST_BANK", "BANK_NAME");
    }

    void add(const ListedValues &row)
    {
        const Money amount = summedFigure(row.value(QStringLiteral("GRAND_TOTAL")));
        const QString &statusKey = statusKeyOf(row.value(QStringLiteral("DOC_STATUS")));
        m_byStatus.add(statusKey, amount, [&] { return listedCells(row, m_list.statusColumns, 0); });
        if (row.value(QStringLiteral("PARTY_FOUND")).toInt() == 1) {
            SummedGroup &party = m_byParty.groupOf(
                row.value(QStringLiteral("PARTY_CODE")).toLongLong(), statusKey,
                [&] { return row.value(QStringLiteral("PARTY_NAME")); },
                [&] { return SummedGroup{listedCells(row, m_list.partyColumns, 0), Money()}; });
            party.add(amount);
        }
        if (m_list.bankColumns)
            m_byBank.add(bankKey(row.value(QStringLiteral("BANK_NAME")), statusKey), amount,
                         [&] { return listedCells(row, *m_list.bankColumns, 0); });
    }

    void finish(MoneyListRead &read) const
    {
        read.byParty = totalsRows(m_byParty.ordered(), m_list.partyColumns);
        read.byStatus = totalsRows(m_byStatus.groups(), m_list.statusColumns);
        if (m_list.bankColumns)
            read.byBank = totalsRows(m_byBank.groups(), *m_list.bankColumns);
    }

private:
    // A window mostly holds one status: its key is made once, not for every row.
    const QString &statusKeyOf(const QVariant &status)
    {
        if (m_statusKey.isNull() || status.isNull() != m_status.isNull() || status.toString() != m_status.toString()) {
            m_status = status;
            m_statusKey = groupKeyOf(status);
        }
        return m_statusKey;
    }

    // A bank's place and key, made once per bank name.
    BankKey bankKey(const QVariant &bank, const QString &statusKey)
    {
        if (bank.isNull())
            return {m_banks.placeOf(bank), groupKeyOf(bank), statusKey};
        const QString name = bank.toString();
        auto found = m_bankKeys.constFind(name);
        if (found == m_bankKeys.constEnd())
            found = m_bankKeys.insert(name, {m_banks.placeOf(bank), groupKeyOf(bank)});
        return {found->first, found->second, statusKey};
    }

    const MoneyList &m_list;
    NameOrder m_banks;
    QHash<QString, std::pair<qint64, QString>> m_bankKeys;
    QVariant m_status;
    QString m_statusKey;
    NameOrderedGroups<SummedGroup> m_byParty;  // by the party's code and the status
    GroupSums<BankKey> m_byBank;
    GroupSums<StatusKey> m_byStatus;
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
    hooks.colour = docStatusColour;
    hooks.shown = [](const ListedValues &row) { return row.value(QStringLiteral("LISTED")).toInt() == 1; };
    hooks.each = [&totals](const ListedValues &row) { totals.add(row); };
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

bool addTypedNumber(const QString &typed, const QString &column, QString &where, QVariantList &values)
{
    const std::optional<qint64> number = typedWholeNumber(typed);
    if (!number)
        return false;
    where += " AND " + column + " = ?";
    values << *number;
    return true;
}
