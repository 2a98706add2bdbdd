#include "queries/money_list_rows.h"
#include "app/list_totals.h"
#include "db/row_cursor.h"
#include <optional>
#include <tuple>

namespace {

// The totals by status: the status. By bank: the bank's place in the order of
// names, the bank, then the status.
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

// A totals grid's columns as a group's cells are taken from its first row:
// its number and its sum are written at the end, so their cells are not.
QList<ListColumn> firstRowColumns(QList<ListColumn> columns)
{
    for (ListColumn &column : columns)
        if (column.format == CellFormat::Serial || column.field == QLatin1StringView("GRAND_TOTAL")) {
            column.format = CellFormat::Text;
            column.field.clear();
        }
    return columns;
}

// The result columns the totals read and the cells of their grids, found by
// name once, on the first row.
struct TotalColumns {
    TotalColumns(const RowCursor &rows, const MoneyList &list)
        : amount(rows.columnOf("GRAND_TOTAL")), status(rows.columnOf("DOC_STATUS")),
          partyFound(rows.columnOf("PARTY_FOUND")), partyCode(rows.columnOf("PARTY_CODE")),
          partyName(rows.columnOf("PARTY_NAME")), bank(rows.columnOf("BANK_NAME")), listed(rows.columnOf("LISTED")),
          statusColumns(firstRowColumns(list.statusColumns)), partyColumns(firstRowColumns(list.partyColumns)),
          statusCells(rows, statusColumns), partyCells(rows, partyColumns)
    {
        if (list.bankColumns) {
            bankColumns = firstRowColumns(*list.bankColumns);
            bankCells.emplace(rows, bankColumns);
        }
    }
    int amount, status, partyFound, partyCode, partyName, bank, listed;
    const QList<ListColumn> statusColumns, partyColumns;
    QList<ListColumn> bankColumns;
    ListedCells statusCells, partyCells;
    std::optional<ListedCells> bankCells;  // where the list totals by bank
};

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
        const RowCursor &rows = row.cursor();
        if (!m_columns)
            m_columns.emplace(rows, m_list);
        const TotalColumns &at = *m_columns;
        // A window holds few statuses and banks: what a row's status, and its
        // bank, make of it is worked out once for each, then found by their
        // values alone. Its party's group is found by the party's code and
        // the status: in a month nearly every receipt is a new party's.
        const CellsKey::Key &key = m_list.bankColumns ? m_key.of(rows, {at.status, at.listed, at.bank})
                                                      : m_key.of(rows, {at.status, at.listed});
        m_last = m_byStatusFound.find(key.only({0, 1}), [&] { return statusOf(rows); });
        const Money amount = listedAmount(rows, at.amount).value_or(Money());
        m_last.status->add(amount);
        if (partyFound(rows))
            partyOf(rows).add(amount);
        if (m_list.bankColumns)
            m_byBankFound.find(key.only({0, 2}), [&] { return &bankOf(rows); })->add(amount);
    }

    // Whether the row last added is listed, and its colour.
    bool lastListed() const { return m_last.listed; }
    QColor lastColour() const { return m_last.colour; }

    void finish(MoneyListRead &read) const
    {
        read.byParty = totalsRows(m_byParty.ordered(), m_list.partyColumns);
        read.byStatus = totalsRows(m_byStatus.groups(), m_list.statusColumns);
        if (m_list.bankColumns)
            read.byBank = totalsRows(m_byBank.groups(), *m_list.bankColumns);
    }

private:
    // What a row's status makes of it: its group, its status as the groups
    // are keyed by it, whether the list shows it and in which colour.
    struct ByStatus {
        SummedGroup *status = nullptr;
        QString statusKey;
        bool listed = false;
        QColor colour;
    };

    ByStatus statusOf(const RowCursor &rows)
    {
        const TotalColumns &at = *m_columns;
        ByStatus found;
        found.listed = rows.value(at.listed).toInt() == 1;
        const QVariant status = rows.value(at.status);
        found.colour = approvedCancelledColour(status.toString());
        found.statusKey = groupKeyOf(status);
        found.status = &m_byStatus.groupOf(found.statusKey, [&] { return at.statusCells.cells(0); });
        return found;
    }

    bool partyFound(const RowCursor &rows) const
    {
        const int column = m_columns->partyFound;
        const std::optional<qint64> found = rows.wholeNumber(column);
        return found ? *found == 1 : rows.value(column).toInt() == 1;
    }

    SummedGroup &partyOf(const RowCursor &rows)
    {
        const TotalColumns &at = *m_columns;
        const std::optional<qint64> code = rows.wholeNumber(at.partyCode);
        return m_byParty.groupOf(code ? *code : rows.value(at.partyCode).toLongLong(), m_last.statusKey, rows,
                                 at.partyName, [&] { return SummedGroup{at.partyCells.cells(0), Money()}; });
    }

    SummedGroup &bankOf(const RowCursor &rows)
    {
        const TotalColumns &at = *m_columns;
        const QVariant bank = rows.value(at.bank);
        return m_byBank.groupOf({m_banks.placeOf(bank), groupKeyOf(bank), m_last.statusKey},
                                [&] { return at.bankCells->cells(0); });
    }

    const MoneyList &m_list;
    std::optional<TotalColumns> m_columns;
    CellsKey m_key;
    FoundByKey<ByStatus> m_byStatusFound;
    FoundByKey<SummedGroup *> m_byBankFound;
    ByStatus m_last;
    NameOrder m_banks;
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

QList<DocumentTotal> documentTotalsOf(const QList<ListedRow> &rows)
{
    QList<DocumentTotal> totals;
    for (const ListedRow &row : rows) {
        const QStringList &cells = row.cells;
        if (cells.size() == 4)
            totals << DocumentTotal{cells[0], cells[1], cells[2], cells[3]};
        else
            totals << DocumentTotal{cells.value(0), QString(), QString(), cells.value(1)};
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
