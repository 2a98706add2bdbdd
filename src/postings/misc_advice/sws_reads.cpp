/*
 * Fetches what the service window needs from the database: a party's name, the service types, the
 * code behind a type, and a whole stored service. Each read keeps a database failure apart from a
 * row that is not there, so callers can show the error in one case and ask for better input in the
 * other. A service is reached through its debit half, and swsJoin supplies the credit half, the
 * parties and the head.
 */
#include "postings/misc_advice/sws_reads.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/misc_advice/misc_advice_kinds.h"
#include "postings/misc_advice/sws_join.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

ReadResult<QString> Sws_PartyName(QSqlDatabase db, const QString &codeText)
{
    // Text that is no whole number is answered as not found without a query, so callers treat it
    // like an unknown code.
    const std::optional<qint64> code = wholeNumber(codeText.trimmed());
    if (!code)
        return ReadResult<QString>::notFound();
    sql::Query query(db);
    const Outcome ran = query.run("SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {*code});
    if (!ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query.row());
    return ReadResult<QString>::found(query.value(0).toString().trimmed());
}

ReadResult<QStringList> Sws_ServiceTypes(QSqlDatabase db, ServiceOrder order)
{
    // A sort order cannot be bound as a parameter, so one of two fixed texts is joined in.
    // ACC_CODE as second key keeps heads with equal descriptions in a steady order.
    const QString orderBy = order == ServiceOrder::ByDescription ? "ACCOUNT_DESC, ACC_CODE" : "ACC_CODE";
    return sql::readTexts(db, "SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? ORDER BY " + orderBy,
                          {QString(kDebitNoteCode)});
}

ReadResult<QString> Sws_ServiceCode(QSqlDatabase db, const QString &serviceType)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT ACC_CODE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND "
                                 "UPPER(RTRIM(ACCOUNT_DESC)) = UPPER(?) ORDER BY ACC_CODE",
                                 {QString(kDebitNoteCode), serviceType.trimmed()});
    if (!ran)
        return ReadResult<QString>::failed(ran);
    // Only the first row is used, so the sort by ACC_CODE decides which head wins when
    // descriptions are equal.
    if (!query.next())
        return sql::missingRow<QString>(query.row());
    return ReadResult<QString>::found(query.value(0).toString().trimmed());
}

ReadResult<StoredSws> Sws_Read(QSqlDatabase db, qint64 customerNo)
{
    sql::Query query(db);
    // A is the debit half and B the credit half. The values below are read by position, so a
    // column added in the middle shifts the indexes after it.
    const Outcome ran =
        query.run("SELECT A.DOC_NO, A.IN_DOCNO, A.DOC_DATE, A.START_DT, A.PARTY_CODE, C.PARTY_NAME, A.TO_ACC, "
                 "H.ACCOUNT_DESC, A.REMARKS, A.GRAND_TOTAL, A.AMT_INWORDS, B.PARTY_CODE AS VO_CODE, "
                 "V.PARTY_NAME AS VO_NAME, B.CR_AMT AS VO_CR_AMT, B.AMT_INWORDS AS VO_AMT_INWORDS, A.DOC_STATUS, "
                 "A.CREATED_BY, A.CREATED_ON " +
                     swsJoin() + " WHERE A.DOC_CODE = ? AND A.DOC_NO = ?",
                 {QString(kDebitNoteCode), customerNo});
    if (!ran)
        return ReadResult<StoredSws>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredSws>(query.row());
    auto text = [&query](int column) { return query.value(column).toString().trimmed(); };
    StoredSws sws;
    sws.customerNo = query.value(0).toLongLong();
    sws.vendorNo = query.value(1).toLongLong();
    sws.docDate = dialect::dateFrom(query.value(2));
    sws.tourDate = dialect::dateFrom(query.value(3));
    sws.customerCode = text(4);
    sws.customerName = text(5);
    sws.serviceCode = text(6);
    sws.serviceType = text(7);
    sws.details = text(8);
    sws.customerAmount = Money::fromValue(query.value(9)).value_or(Money());
    sws.customerWords = text(10);
    sws.vendorCode = text(11);
    sws.vendorName = text(12);
    // The vendor's amount comes from the credit column of the partner row, whereas the customer's
    // comes from GRAND_TOTAL; a value that is no Money reads as zero in both.
    sws.vendorAmount = Money::fromValue(query.value(13)).value_or(Money());
    sws.vendorWords = text(14);
    sws.status = text(15);
    sws.createdByOn = text(16) + " " + dateTimeText(query.value(17));
    return ReadResult<StoredSws>::found(sws);
}
