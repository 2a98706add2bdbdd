#include "reports/money_voucher_command.h"
#include "app/money.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QLocale>
#include <QSqlQuery>

namespace {

const char *const kCommand =
    "SELECT T.DOC_NO, T.DOC_DATE, T.IN_DOCNO, T.PARTY_CODE, P.PARTY_NAME, C.TOURIST_NAME, C.LEAD_NO, "
    "C.QUOTATION_NO, M.PAY_MODE, B.BANK_NAME AS DB_BANK, T.INSTR_NO, T.INSTR_DATE, T.REMARKS, I.ITN_NAME, "
    "T.GRAND_TOTAL, T.AMT_INWORDS, T.DOC_STATUS "
    "FROM M_TBL_TRANSACTION T "
    "INNER JOIN M_TBL_TRANSACTION C ON C.DOC_CODE = T.IN_DOCCODE AND C.DOC_NO = T.IN_DOCNO "
    "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
    "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
    "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
    "INNER JOIN M_TBL_QUOTATION Q ON Q.DOC_CODE = 'QGBL01' AND Q.DOC_NO = C.QUOTATION_NO "
    "INNER JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
    "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID";

QString valueText(const QSqlQuery &row, const char *column)
{
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString().trimmed();
}

QString dateText(const QVariant &value)
{
    const QDate date = dialect::dateFrom(value);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString messageOf(const QString &status)
{
    if (status == "CNCL")
        return "CANCELLED VOUCHER";
    if (status == "NC")
        return "PENDING VOUCHER";
    return QString();
}

PrintedMoney voucherFrom(const QSqlQuery &row)
{
    PrintedMoney m;
    m.docNo = valueText(row, "DOC_NO");
    m.docDate = dateText(row.value("DOC_DATE"));
    m.bookingNo = valueText(row, "IN_DOCNO");
    m.partyCode = valueText(row, "PARTY_CODE");
    m.partyName = valueText(row, "PARTY_NAME");
    m.touristName = valueText(row, "TOURIST_NAME");
    m.leadNo = valueText(row, "LEAD_NO");
    m.quotationNo = valueText(row, "QUOTATION_NO");
    m.payMode = valueText(row, "PAY_MODE");
    m.bank = valueText(row, "DB_BANK");
    m.instrumentNo = valueText(row, "INSTR_NO");
    m.instrumentDate = dateText(row.value("INSTR_DATE"));
    m.remarks = valueText(row, "REMARKS");
    m.itinerary = valueText(row, "ITN_NAME");
    const std::optional<Money> amount = Money::fromValue(row.value("GRAND_TOTAL"));
    m.amount = amount ? amount->amountText() : valueText(row, "GRAND_TOTAL");
    m.words = valueText(row, "AMT_INWORDS");
    m.message = messageOf(valueText(row, "DOC_STATUS"));
    return m;
}

} // namespace

PrintedMoneyRead readPrintedMoney(QSqlDatabase db, MoneyVoucher which, qint64 number)
{
    PrintedMoneyRead read;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    read.outcome = sql::run(query, kCommand, {QString(which == MoneyVoucher::Receipt ? "FRDB01" : "FTCR01"), number});
    if (!read.outcome)
        return read;
    while (query.next()) {
        const PrintedMoney voucher = voucherFrom(query);
        if (!read.vouchers.contains(voucher))
            read.vouchers << voucher;
    }
    return read;
}
