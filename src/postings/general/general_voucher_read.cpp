/*
 * Reads one stored voucher back in the form in which it is displayed. A single query joins the
 * first row of the pair to the names of its bank, payment mode and instrument bank, and the
 * columns are then picked by name into a StoredVoucher, with texts trimmed and dates converted by
 * the dialect.
 */
#include "postings/general/general_voucher_read.h"
#include "app/money.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/voucher_parts/posting_text.h"
#include <QSqlQuery>

namespace {

QString text(const QSqlQuery &query, const char *column)
{
    return query.value(column).toString().trimmed();
}

} // namespace

ReadResult<StoredVoucher> Voucher_Read(QSqlDatabase db, const VoucherTwinTraits &traits, qint64 number)
{
    sql::Query query(db);
    // The income voucher selects a constant under the same name, so the read of COLL_BY below
    // serves both twins.
    const QString collector = traits.collectedBy ? "T.COLL_BY" : "'' AS COLL_BY";
    const Outcome ran = query.run("SELECT T.DOC_NO, T.DOC_DATE, T.TO_ACC, B.BANK_NAME AS OWN_BANK, T.PARTY_CODE, M.PAY_MODE, "
        "I.BANK_NAME AS INSTR_BANK, T.INSTR_DATE, T.INSTR_NO, T.AMT_INWORDS, T.GRAND_TOTAL, T.REMARKS, " +
            collector +
            ", T.DOC_STATUS, T.CREATED_BY, T.CREATED_ON, T.UPDATE_BY, T.UPDATE_ON "
            "FROM M_TBL_TRANSACTION T "
            "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
            "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
            "INNER JOIN MST_BANK I ON I.BANK_ID = T.BANK_ID "
            "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.ROW_ID",
        {traits.code, number});
    if (!ran)
        return ReadResult<StoredVoucher>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredVoucher>(query.row());

    StoredVoucher v;
    v.number = query.value("DOC_NO").toLongLong();
    v.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    v.accountCode = text(query, "TO_ACC");
    v.bankName = text(query, "OWN_BANK");
    v.partyCode = text(query, "PARTY_CODE");
    v.modeName = text(query, "PAY_MODE");
    v.instrumentBankName = text(query, "INSTR_BANK");
    v.instrumentDate = dialect::dateFrom(query.value("INSTR_DATE"));
    v.instrumentNo = text(query, "INSTR_NO");
    v.words = text(query, "AMT_INWORDS");
    const std::optional<Money> amount = Money::fromValue(query.value("GRAND_TOTAL"));
    // A total that Money cannot take is shown as it is stored instead of being dropped.
    v.amount = amount ? amount->amountText() : text(query, "GRAND_TOTAL");
    v.remarks = text(query, "REMARKS");
    v.collectedBy = text(query, "COLL_BY");
    v.status = text(query, "DOC_STATUS");
    v.created = Posting_Stamp(query.value("CREATED_BY"), query.value("CREATED_ON"));
    v.updated = Posting_Stamp(query.value("UPDATE_BY"), query.value("UPDATE_ON"));
    return ReadResult<StoredVoucher>::found(v);
}
