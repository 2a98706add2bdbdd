#include "queries/list_frdb01_rows.h"
#include "app/list_totals.h"
#include <tuple>

namespace {

using F = CellFormat;

// The shared selection on receipts `a` and their bank paid into `b`; false
// when the option's box holds nothing that can select.
bool receiptConditions(const ReceiptListFilter &filter, QString &where, QVariantList &values)
{
    where = listConditions(filter.dates, "a", "FRDB01", values);
    switch (filter.option) {
    case ReceiptOption::All:
        return true;
    case ReceiptOption::Party:
    case ReceiptOption::Booking: {
        const std::optional<qint64> number = typedWholeNumber(filter.typed);
        if (!number)
            return false;
        where += filter.option == ReceiptOption::Party ? " AND a.PARTY_CODE = ?" : " AND a.IN_DOCNO = ?";
        values << *number;
        return true;
    }
    case ReceiptOption::Bank:
        // The chosen name selects that name alone: a wild card in a bank's
        // name is a character of it. Names compare as the office typed them,
        // case and surrounding blanks aside.
        if (filter.typed.trimmed().isEmpty())
            return false;
        where += " AND UPPER(TRIM(b.BANK_NAME)) = UPPER(?)";
        values << filter.typed.trimmed();
        return true;
    }
    return true;
}

} // namespace

const QList<ListColumn> &receiptListColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial, ""},
        {"DOCUMNT DT", 1200, "", F::Date, "DOC_DATE"},
        {"DOCUMNT NO", 1600, "", F::Number, "DOC_NO"},
        {"CBPT NO", 1500, "", F::Number, "IN_DOCNO"},
        {"PARTY CODE", 1500, "", F::Number, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"AMOUNT /-", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
        {"DB BANK", 2000, "", F::Text, "DB_BANK"},
        {"PAY MODE", 1500, "", F::Text, "PAY_MODE"},
        {"INSTRUMNT NO", 1800, "", F::Text, "INSTR_NO"},
        {"INSTR DT", 1200, "", F::Date, "INSTR_DATE"},
        {"INSTR BANK", 2000, "", F::Text, "INSTR_BANK"},
        {"REMARKS", 3500, "", F::Text, "REMARKS"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
        {"CNCL BY - ON", 4500, "", F::Stamp, "CNCL_BY", "CNCL_ON"},
    };
    return columns;
}

const QList<ListColumn> &receiptPartyColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 700, "", F::Serial, ""},
        {"PARTY CODE", 1300, "", F::Number, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"AMOUNT", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
        {"STATUS", 900, "", F::Text, "DOC_STATUS"},
    };
    return columns;
}

const QList<ListColumn> &receiptBankColumns()
{
    static const QList<ListColumn> columns = {
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"DB BANK", 2000, "", F::Text, "BANK_NAME"},
        {"AMOUNT", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
    };
    return columns;
}

const QList<ListColumn> &receiptStatusColumns()
{
    static const QList<ListColumn> columns = {
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"TOTAL AMOUNT", 2500, "0.00", F::Amount, "GRAND_TOTAL"},
    };
    return columns;
}

namespace {

// The status, then the party's and the bank's place in the order of their names.
using StatusKey = QString;
using PartyKey = std::tuple<qint64, qint64, QString>;
using BankKey = std::tuple<qint64, QString, QString>;

QString keyOf(const QVariant &value) { return value.isNull() ? QString() : "V" + value.toString(); }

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
            else if (columns[c].field == "GRAND_TOTAL")
                row.cells[c] = group.sum.amountText();
            else if (columns[c].field == "DOC_STATUS")
                row.back = approvedCancelledColour(row.cells[c]);
        }
        rows << row;
    }
    return rows;
}

} // namespace

ReceiptsRead readReceipts(QSqlDatabase db, const ReceiptListFilter &filter, const ListRowSink &sink)
{
    ReceiptsRead read;
    QString where;
    QVariantList values;
    if (!receiptConditions(filter, where, values))
        return read;
    NameOrder parties, banks;
    if (read.outcome = parties.read(db, "M_TBL_PARTY", "PARTY_NAME"); !read.outcome)
        return read;
    if (read.outcome = banks.read(db, "MST_BANK", "BANK_NAME"); !read.outcome)
        return read;
    // The payment mode and instrument bank joined outer: a receipt without
    // them is not listed but still counts in the totals.
    const QString statement =
        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, p.PARTY_NAME, a.GRAND_TOTAL, b.BANK_NAME AS DB_BANK, "
        "m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, ib.BANK_NAME AS INSTR_BANK, a.REMARKS, a.DOC_STATUS, a.CREATED_BY, "
        "a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, b.BANK_NAME, "
        "CASE WHEN m.MODE_ID IS NULL OR ib.BANK_ID IS NULL THEN 0 ELSE 1 END AS LISTED FROM M_TBL_TRANSACTION a "
        "JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
        "LEFT JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID LEFT JOIN MST_BANK ib ON ib.BANK_ID = a.BANK_ID WHERE " +
        where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC";
    GroupSums<PartyKey> byParty;
    GroupSums<BankKey> byBank;
    GroupSums<StatusKey> byStatus;
    ListReadHooks hooks;
    hooks.colour = docStatusColour;
    hooks.shown = [](const ListedValues &row) { return row.value("LISTED").toInt() == 1; };
    hooks.each = [&](const ListedValues &row) {
        const QVariant amount = row.value("GRAND_TOTAL");
        const QVariant status = row.value("DOC_STATUS");
        const QVariant party = row.value("PARTY_NAME");
        const QVariant bank = row.value("BANK_NAME");
        byParty.add({parties.placeOf(party), row.value("PARTY_CODE").toLongLong(), keyOf(status)}, amount,
                    [&] { return listedCells(row, receiptPartyColumns(), 0); });
        byBank.add({banks.placeOf(bank), keyOf(bank), keyOf(status)}, amount,
                   [&] { return listedCells(row, receiptBankColumns(), 0); });
        byStatus.add(keyOf(status), amount, [&] { return listedCells(row, receiptStatusColumns(), 0); });
    };
    read.outcome = readListRowsInto(db, statement, values, receiptListColumns(), hooks,
                                    sink ? sink : ListRowSink([](ListedTextRow &) {}));
    if (!read.outcome)
        return read;
    read.byParty = totalsRows(byParty.groups(), receiptPartyColumns());
    read.byBank = totalsRows(byBank.groups(), receiptBankColumns());
    read.byStatus = totalsRows(byStatus.groups(), receiptStatusColumns());
    return read;
}

ListRows readReceiptList(QSqlDatabase db, const ReceiptListFilter &filter)
{
    ListRows list;
    list.outcome = readReceipts(db, filter, [&list](ListedTextRow &row) {
                       ListedRow listed;
                       for (int c = 0; c < row.cells.cellCount(); ++c)
                           listed.cells << row.cells.text(c);
                       listed.back = row.back;
                       list.rows << listed;
                   }).outcome;
    if (!list.outcome)
        list.rows.clear();
    return list;
}

ListRows readReceiptTotals(QSqlDatabase db, const ReceiptListFilter &filter, ReceiptTotals by)
{
    ReceiptsRead read = readReceipts(db, filter, {});
    ListRows totals{read.outcome, {}};
    if (!read.outcome)
        return totals;
    switch (by) {
    case ReceiptTotals::ByParty: totals.rows = read.byParty; break;
    case ReceiptTotals::ByBank: totals.rows = read.byBank; break;
    case ReceiptTotals::ByStatus: totals.rows = read.byStatus; break;
    }
    return totals;
}
