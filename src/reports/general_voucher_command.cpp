/*
 * Reads an expense or income voucher by its number and turns it into the texts to print. The kind
 * of voucher picks the document code, which is bound with the number into one shared statement.
 * Each row is formatted by generalVoucherFrom and kept only if it prints differently from those
 * before it. On failure the outcome is returned with no vouchers.
 */
#include "reports/general_voucher_command.h"
#include "app/money.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "reports/printed_text.h"
#include <QSqlQuery>

namespace {

const char *const kGeneralVoucherRead =
    "SELECT T.DOC_CODE, T.DOC_NO, T.DOC_DATE, T.REMARKS, T.INSTR_NO, T.INSTR_DATE, T.DOC_STATUS, T.GRAND_TOTAL, "
    "T.AMT_INWORDS, T.COLL_BY, A.ACCOUNT_DESC, D.DOC_HEADER, M.PAY_MODE, I.BANK_NAME AS INSTR_BANKNAME "
    "FROM M_TBL_TRANSACTION T "
    "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB A ON A.DOC_CODE = T.DOC_CODE AND A.ACC_CODE = T.TO_ACC "
    "INNER JOIN MST_DOCUMENTCODES D ON D.DOC_CODE = T.DOC_CODE "
    "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
    "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
    "INNER JOIN MST_BANK I ON I.BANK_ID = T.BANK_ID "
    "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
    "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID, D.DOC_HEADER";

// A value that Money does not accept is shown as the database gives it.
QString amountText(const QVariant &value)
{
    const std::optional<Money> amount = Money::fromValue(value);
    return amount ? amount->amountText() : value.toString();
}

PrintedVoucher generalVoucherFrom(const QSqlQuery &row)
{
    PrintedVoucher v;
    v.heading = printed_text::value(row, "DOC_HEADER");
    v.docCode = printed_text::value(row, "DOC_CODE");
    v.docDate = printed_text::date(row.value("DOC_DATE"));
    v.docNo = printed_text::value(row, "DOC_NO");
    v.accountDesc = printed_text::value(row, "ACCOUNT_DESC");
    v.remarks = printed_text::value(row, "REMARKS");
    v.payMode = printed_text::value(row, "PAY_MODE");
    v.instrumentNo = printed_text::value(row, "INSTR_NO");
    v.instrumentDate = printed_text::date(row.value("INSTR_DATE"));
    v.status = printed_text::value(row, "DOC_STATUS");
    v.instrumentBank = printed_text::value(row, "INSTR_BANKNAME");
    v.amount = amountText(row.value("GRAND_TOTAL"));
    v.words = printed_text::value(row, "AMT_INWORDS");
    v.collectedBy = printed_text::value(row, "COLL_BY");
    // Worked out from the status text set above, so it has to come after it.
    v.message = printed_text::statusMessage(v.status);
    return v;
}

} // namespace

QString printedVoucherCode(VoucherPrint which)
{
    return which == VoucherPrint::Expense ? "APCM01" : "FRDM01";
}

PrintedVoucherRead readPrintedVouchers(QSqlDatabase db, VoucherPrint which, qint64 number)
{
    PrintedVoucherRead read;
    sql::Query query(db);
    // The values are bound by position: the code first, then the number, as the WHERE clause asks
    // for them.
    read.outcome = query.run(kGeneralVoucherRead, {printedVoucherCode(which), number});
    if (!read.outcome)
        return read;
    while (query.next()) {
        const PrintedVoucher voucher = generalVoucherFrom(query);
        // Equality covers every printed field, so rows that differ only in columns not printed
        // count as one voucher.
        if (!read.vouchers.contains(voucher))
            read.vouchers << voucher;
    }
    // A read that fails at its end gives up the vouchers gathered so far.
    if (read.outcome = query.end(); !read.outcome)
        read.vouchers.clear();
    return read;
}
