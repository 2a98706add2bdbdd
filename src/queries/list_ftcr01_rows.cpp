/*
 * Reads the payments to parties and sums them by party and by status over one SELECT.
 * readPayments() builds the conditions, then leaves reading and summing to readMoneyList(). The
 * three functions after it call it and keep one part of the result, so asking them for the list
 * and both totals reads the window three times. Two flag columns of the SELECT, PARTY_FOUND and
 * LISTED, mark which payments belong in which result.
 */
#include "queries/list_ftcr01_rows.h"

namespace {

using F = CellFormat;

bool paymentConditions(const PaymentListFilter &filter, QString &where, QVariantList &values)
{
    where = listConditions(filter.dates, "a", "FTCR01", values);
    // Without the party option the typed text is not looked at and the selection stays as
    // listConditions() made it; with it, addTypedNumber() decides whether there is anything to
    // select.
    return !filter.oneParty || addTypedNumber(filter.typed, "a.PARTY_CODE", where, values);
}

} // namespace

// The source names have to match the SELECT of readPayments(): DB_BANK is its alias for the name
// of the bank joined on TO_BANKID.
const QList<ListColumn> &paymentListColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial, ""},
        {"DOCUMNT DT", 1200, "", F::Date, "DOC_DATE"},
        {"DOCUMNT NO", 1600, "", F::Number, "DOC_NO"},
        {"CBPT NO", 1500, "", F::Number, "IN_DOCNO"},
        {"PARTY CODE", 1300, "", F::Number, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"AMOUNT /-", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
        {"DB BANK", 2000, "", F::Text, "DB_BANK"},
        {"PAY MODE", 1500, "", F::Text, "PAY_MODE"},
        {"INSTRUMNT NO", 1800, "", F::Text, "INSTR_NO"},
        {"INSTR DT", 1200, "", F::Date, "INSTR_DATE"},
        {"REMARKS", 3500, "", F::Text, "REMARKS"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
        {"CNCL BY - ON", 4500, "", F::Stamp, "CNCL_BY", "CNCL_ON"},
    };
    return columns;
}

const QList<ListColumn> &paymentPartyColumns()
{
    static const QList<ListColumn> columns = {
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"PARTY CODE", 1400, "", F::Number, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"TOTAL AMOUNT", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
    };
    return columns;
}

const QList<ListColumn> &paymentStatusColumns()
{
    static const QList<ListColumn> columns = {
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"TOTAL AMOUNT /-", 2500, "0.00", F::Amount, "GRAND_TOTAL"},
    };
    return columns;
}

MoneyListRead readPayments(QSqlDatabase db, const PaymentListFilter &filter, const ListRowSink &sink)
{
    QString where;
    QVariantList values;
    if (!paymentConditions(filter, where, values))
        return {};
    // Every master joined outer: the status totals count every payment, the
    // party totals those of a known party, the list those with every master.
    static const MoneyList payments{
        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, p.PARTY_NAME, a.GRAND_TOTAL, "
        "c.BANK_NAME AS DB_BANK, d.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, a.REMARKS, a.DOC_STATUS, "
        "a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, "
        "CASE WHEN p.PARTY_CODE IS NULL THEN 0 ELSE 1 END AS PARTY_FOUND, "
        "CASE WHEN p.PARTY_CODE IS NULL OR c.BANK_ID IS NULL OR d.MODE_ID IS NULL THEN 0 ELSE 1 END AS LISTED "
        "FROM M_TBL_TRANSACTION a LEFT JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE "
        "LEFT JOIN MST_BANK c ON c.BANK_ID = a.TO_BANKID LEFT JOIN MST_PAYMODE d ON d.MODE_ID = a.PAY_MODEID",
        paymentListColumns(), paymentPartyColumns(), paymentStatusColumns()};
    // A payment of 900 whose party is known but whose bank is missing has PARTY_FOUND 1 and LISTED
    // 0: it counts in the party and status totals and stays out of the list. With an unknown party
    // both flags are 0 and the status totals alone take it.
    return readMoneyList(db, payments, where, values, sink);
}

ListRows readPaymentList(QSqlDatabase db, const PaymentListFilter &filter)
{
    // The collecting sink comes from keptListRows(); the totals summed on the way are dropped and
    // only the outcome is passed on.
    return keptListRows([&](const ListRowSink &sink) { return readPayments(db, filter, sink).outcome; });
}

ListRows readPaymentPartyTotals(QSqlDatabase db, const PaymentListFilter &filter)
{
    const MoneyListRead read = readPayments(db, filter, {});
    // Sums are copied out only after a read that succeeded; otherwise the rows are empty beside
    // the failed outcome.
    return {read.outcome, read.outcome ? listedRowsOf(read.byParty) : QList<ListedRow>()};
}

ListRows readPaymentStatusTotals(QSqlDatabase db, const PaymentListFilter &filter)
{
    const MoneyListRead read = readPayments(db, filter, {});
    return {read.outcome, read.outcome ? listedRowsOf(read.byStatus) : QList<ListedRow>()};
}
