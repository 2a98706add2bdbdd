/*
 * Reads money receipts and their totals by party, bank and status in one pass over one SELECT.
 * receiptConditions() turns the filter into a WHERE text and bound values, readReceipts() hands
 * these with the column tables to readMoneyList(), and readReceiptList() and readReceiptTotals()
 * are thin calls of readReceipts(). The column tables name columns of the SELECT, and the
 * conditions use its table aliases `a` and `b`, so a renamed column or alias has to change in all
 * of these places.
 */
#include "queries/list_frdb01_rows.h"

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
        return addTypedNumber(filter.typed, "a.PARTY_CODE", where, values);
    case ReceiptOption::Booking:
        return addTypedNumber(filter.typed, "a.IN_DOCNO", where, values);
    case ReceiptOption::Bank:
        // The chosen name selects that name alone: a wild card in a bank's
        // name is a character of it. Names compare as the office typed them,
        // case and surrounding blanks aside.
        if (filter.typed.trimmed().isEmpty())
            return false;
        where += " AND UPPER(TRIM(b.BANK_NAME)) = UPPER(?)";
        // The statement trims the stored name but puts only UPPER on the bound one, so the blanks
        // of the typed name have to go here: " main " is bound as "main" and finds a stored "Main
        // ".
        values << filter.typed.trimmed();
        return true;
    }
    // Reached only by a value outside the four options, which then selects by the conditions of
    // listConditions() alone.
    return true;
}

} // namespace

// An entry gives caption, width, text of the empty layout, format and source column; a Stamp names
// two sources, who and when. SLNO names none, as the SELECT has no such column. DB_BANK and
// INSTR_BANK are aliases, needed because the SELECT joins MST_BANK twice.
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

// The source here is BANK_NAME, not the list's DB_BANK: the SELECT gives b.BANK_NAME a second time
// without an alias.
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

ReceiptsRead readReceipts(QSqlDatabase db, const ReceiptListFilter &filter, const ListRowSink &sink)
{
    QString where;
    QVariantList values;
    // With nothing to select by, the database is not asked and a default-built read goes back.
    if (!receiptConditions(filter, where, values))
        return {};
    // The payment mode and instrument bank joined outer: a receipt without
    // them is not listed but still counts in the totals.
    static const MoneyList receipts{
        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, p.PARTY_NAME, a.GRAND_TOTAL, b.BANK_NAME AS DB_BANK, "
        "m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, ib.BANK_NAME AS INSTR_BANK, a.REMARKS, a.DOC_STATUS, a.CREATED_BY, "
        "a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, b.BANK_NAME, 1 AS PARTY_FOUND, "
        "CASE WHEN m.MODE_ID IS NULL OR ib.BANK_ID IS NULL THEN 0 ELSE 1 END AS LISTED FROM M_TBL_TRANSACTION a "
        "JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
        "LEFT JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID LEFT JOIN MST_BANK ib ON ib.BANK_ID = a.BANK_ID",
        receiptListColumns(), receiptPartyColumns(), receiptStatusColumns(), &receiptBankColumns()};
    // PARTY_FOUND is a fixed 1 because the inner join on M_TBL_PARTY already drops a receipt
    // without a party, while LISTED is worked out per row. A receipt of 500 with a payment mode
    // but no instrument bank gets LISTED 0, so its 500 is in the totals though the list does not
    // show it.
    return readMoneyList(db, receipts, where, values, sink);
}

ListRows readReceiptList(QSqlDatabase db, const ReceiptListFilter &filter)
{
    return keptListRows([&](const ListRowSink &sink) { return readReceipts(db, filter, sink).outcome; });
}

ListRows readReceiptTotals(QSqlDatabase db, const ReceiptListFilter &filter, ReceiptTotals by)
{
    // The empty sink says that the rows are wanted for their sums alone; the same window is read
    // as for the list.
    ReceiptsRead read = readReceipts(db, filter, {});
    ListRows totals{read.outcome, {}};
    if (!read.outcome)
        return totals;
    switch (by) {
    case ReceiptTotals::ByParty: totals.rows = listedRowsOf(read.byParty); break;
    case ReceiptTotals::ByBank: totals.rows = listedRowsOf(read.byBank); break;
    case ReceiptTotals::ByStatus: totals.rows = listedRowsOf(read.byStatus); break;
    }
    return totals;
}
