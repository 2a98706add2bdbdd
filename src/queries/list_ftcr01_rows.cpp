#include "queries/list_ftcr01_rows.h"

namespace {

using F = CellFormat;

bool paymentConditions(const PaymentListFilter &filter, QString &where, QVariantList &values)
{
    where = listConditions(filter.dates, "a", "FTCR01", values);
    if (!filter.oneParty)
        return true;
    const std::optional<qint64> party = typedWholeNumber(filter.typed);
    if (!party)
        return false;
    where += " AND a.PARTY_CODE = ?";
    values << *party;
    return true;
}

} // namespace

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

ListRows readPaymentList(QSqlDatabase db, const PaymentListFilter &filter)
{
    QString where;
    QVariantList values;
    if (!paymentConditions(filter, where, values))
        return {};
    return readListRows(db,
                        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, p.PARTY_NAME, a.GRAND_TOTAL, "
                        "c.BANK_NAME AS DB_BANK, d.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, a.REMARKS, a.DOC_STATUS, "
                        "a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON FROM M_TBL_TRANSACTION a "
                        "JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE JOIN MST_BANK c ON c.BANK_ID = a.TO_BANKID "
                        "JOIN MST_PAYMODE d ON d.MODE_ID = a.PAY_MODEID WHERE " +
                            where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                        values, paymentListColumns(), docStatusColour);
}

ListRows readPaymentPartyTotals(QSqlDatabase db, const PaymentListFilter &filter)
{
    QString where;
    QVariantList values;
    if (!paymentConditions(filter, where, values))
        return {};
    return readGrandTotals(db, "a.DOC_STATUS, a.PARTY_CODE, p.PARTY_NAME",
                           "M_TBL_TRANSACTION a JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE", where, values,
                           "p.PARTY_NAME", paymentPartyColumns());
}

ListRows readPaymentStatusTotals(QSqlDatabase db, const PaymentListFilter &filter)
{
    QString where;
    QVariantList values;
    if (!paymentConditions(filter, where, values))
        return {};
    return readGrandTotals(db, "a.DOC_STATUS", "M_TBL_TRANSACTION a", where, values, "a.DOC_STATUS",
                           paymentStatusColumns());
}
