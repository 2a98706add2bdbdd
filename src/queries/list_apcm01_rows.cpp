#include "queries/list_apcm01_rows.h"
#include "app/money.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/bank/bank_lists.h"
#include <QSqlQuery>

namespace list_apcm01 {

using namespace document_list;

namespace {

// The bank narrowing compares the "TO BANK" bank's name as chosen.
const QString kToBankName = QStringLiteral("k.BANK_NAME");

} // namespace

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredRows(
        db, filter,
        "SELECT a.DOC_DATE, a.DOC_NO, p.PARTY_NAME, a.PARTY_CODE, a.REMARKS, c.ACCOUNT_DESC, "
        "k.BANK_NAME AS DEP_BANK, m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, i.BANK_NAME AS INSTR_BANKNAME, "
        "a.GRAND_TOTAL, a.DOC_STATUS, a.CREATED_ON, a.CREATED_BY, a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, "
        "a.CNCL_BY "
        "FROM M_TBL_TRANSACTION a "
        "JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC "
        "JOIN MST_DOCUMENTCODES d ON d.DOC_CODE = a.DOC_CODE "
        "JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID "
        "JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID "
        "JOIN MST_BANK i ON i.BANK_ID = a.BANK_ID "
        "JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE",
        [](const QSqlQuery &query, const DateText &dates, int) {
            DocumentListRow row;
            row.status = text(query, 12);
            row.cells = {trimBlanks(dates.date(query.value(0))),
                         text(query, 1),
                         joined(text(query, 2), text(query, 3)),
                         text(query, 4),
                         text(query, 5),
                         text(query, 6),
                         text(query, 7),
                         text(query, 8),
                         trimBlanks(dates.date(query.value(9))),
                         text(query, 10),
                         amount(query.value(11)),
                         row.status,
                         joined(trimBlanks(dates.dateTime(query.value(13))), text(query, 14)),
                         joined(trimBlanks(dates.dateTime(query.value(15))), text(query, 16)),
                         joined(trimBlanks(dates.dateTime(query.value(17))), text(query, 18))};
            return row;
        },
        kToBankName);
}

DocumentTotalsRead totalsByHead(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredTotals(db, filter,
                              "SELECT a.DOC_STATUS, c.ACCOUNT_DESC, " + Money::roundedSumSql("a.GRAND_TOTAL") +
                                  " FROM M_TBL_TRANSACTION a "
                                  "JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC "
                                  "JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID",
                              "GROUP BY a.DOC_STATUS, c.ACCOUNT_DESC ORDER BY a.DOC_STATUS, c.ACCOUNT_DESC", 1,
                              kToBankName);
}

DocumentTotalsRead totalsByBank(QSqlDatabase db, const DocumentListFilter &filter)
{
    return readFilteredTotals(db, filter,
                              "SELECT a.DOC_STATUS, k.BANK_NAME, " + Money::roundedSumSql("a.GRAND_TOTAL") +
                                  " FROM M_TBL_TRANSACTION a JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID",
                              "GROUP BY a.DOC_STATUS, k.BANK_NAME ORDER BY a.DOC_STATUS, k.BANK_NAME", 1, kToBankName);
}

namespace {

ReadResult<QStringList> readTexts(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, statement, values); !ran)
        return ReadResult<QStringList>::failed(ran);
    QStringList texts;
    while (query.next())
        texts << text(query, 0);
    if (const Outcome end = sql::fetchEnd(query); !end)
        return ReadResult<QStringList>::failed(end);
    return ReadResult<QStringList>::found(texts);
}

} // namespace

ReadResult<QStringList> bankNames(QSqlDatabase db)
{
    return readTexts(db, "SELECT BANK_NAME FROM MST_BANK ORDER BY BANK_ID", {});
}

ReadResult<QStringList> accountCodes(QSqlDatabase db, const QString &docCode)
{
    return readTexts(db, "SELECT ACC_CODE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? ORDER BY ACC_CODE",
                     {docCode});
}

ReadResult<QString> accountDescription(QSqlDatabase db, const QString &docCode, const QString &accCode)
{
    QSqlQuery query(db);
    if (const Outcome ran = sql::run(query,
                                     "SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND "
                                     "ACC_CODE = ?",
                                     {docCode, trimBlanks(accCode)});
        !ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query);
    return ReadResult<QString>::found(text(query, 0));
}

std::optional<quint32> rowColour(const QString &status)
{
    const QString s = trimBlanks(status);
    if (s == "APPRV")
        return 0xFFFFC0;
    if (s == "NC")
        return 0xFFC0FF;
    if (s == "CNCL")
        return 0x80C0FF;
    return std::nullopt;
}

} // namespace list_apcm01
