/*
 * Reads the banks, payment modes, account heads and party names behind the posting forms, and
 * judges the party of a save. Results come back as found, not found or failed, so that a database
 * error is not taken for a missing row. Keys are trimmed before they are bound. For a save,
 * Posting_PartyName reads the name first and Posting_CheckParty then takes that result together
 * with the same typed code.
 */
#include "postings/voucher_parts/posting_masters.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

ReadResult<qint64> readNumber(QSqlDatabase db, const QString &statement, const QString &key)
{
    // Only the first row's value is used, so the ORDER BY of the caller's statement decides
    // between rows that share a name. With ids 3 and 7 under one name the answer is 3.
    const ReadResult<QVariant> first = sql::readValue(db, statement, {key.trimmed()});
    if (!first.isFound())
        return first.isFailed() ? ReadResult<qint64>::failed(first.error()) : ReadResult<qint64>::notFound();
    return ReadResult<qint64>::found(first.value().toLongLong());
}

} // namespace

ReadResult<QList<PostingBank>> Posting_Banks(QSqlDatabase db)
{
    sql::Query query(db);
    if (const Outcome ran = query.run("SELECT BANK_ID, BANK_NAME FROM MST_BANK ORDER BY BANK_ID"); !ran)
        return ReadResult<QList<PostingBank>>::failed(ran);
    QList<PostingBank> banks;
    while (query.next())
        banks.append({query.value(0).toLongLong(), query.value(1).toString().trimmed()});
    // The loop also stops when fetching fails, so the end is checked: a list cut short is returned
    // as a failure and not as the full set of banks.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<PostingBank>>::failed(ended);
    return ReadResult<QList<PostingBank>>::found(banks);
}

ReadResult<QStringList> Posting_PayModes(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT PAY_MODE FROM MST_PAYMODE ORDER BY PAY_MODE");
}

ReadResult<QStringList> Posting_AccountHeads(QSqlDatabase db, const QString &docCode)
{
    return sql::readTexts(db, "SELECT ACC_CODE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? ORDER BY ACC_CODE",
                          {docCode.trimmed()});
}

ReadResult<QString> Posting_AccountDescription(QSqlDatabase db, const QString &docCode, const QString &accCode)
{
    // The head is matched without regard to case or trailing blanks, the document code as it is
    // bound. A row whose description is blank still counts as found, with an empty text.
    const ReadResult<QVariant> first =
        sql::readValue(db,
                       "SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? "
                       "AND UPPER(RTRIM(ACC_CODE)) = UPPER(RTRIM(?)) ORDER BY ACC_CODE",
                       {docCode.trimmed(), accCode.trimmed()});
    if (!first.isFound())
        return first.isFailed() ? ReadResult<QString>::failed(first.error()) : ReadResult<QString>::notFound();
    return ReadResult<QString>::found(first.value().toString().trimmed());
}

ReadResult<qint64> Posting_BankId(QSqlDatabase db, const QString &bankName)
{
    return readNumber(db, "SELECT BANK_ID FROM MST_BANK WHERE UPPER(RTRIM(BANK_NAME)) = UPPER(RTRIM(?)) ORDER BY BANK_ID",
                      bankName);
}

ReadResult<qint64> Posting_PayModeId(QSqlDatabase db, const QString &modeName)
{
    return readNumber(db,
                      "SELECT MODE_ID FROM MST_PAYMODE WHERE UPPER(RTRIM(PAY_MODE)) = UPPER(RTRIM(?)) ORDER BY MODE_ID",
                      modeName);
}

ReadResult<QString> Posting_PartyName(QSqlDatabase db, const QString &codeText, const QString &statement)
{
    // Text that is no whole number is answered here, without a query.
    const std::optional<qint64> code = wholeNumber(codeText.trimmed());
    if (!code)
        return ReadResult<QString>::notFound();
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, {*code}); !ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query.row());
    return ReadResult<QString>::found(query.value(0).toString().trimmed());
}

bool Posting_CheckParty(PostingPartyCheck &check, const ReadResult<QString> &name, const QString &typedCode,
                        const QString &noNameMessage)
{
    if (name.isFailed()) {
        check.message = name.error();
        return false;
    }
    // Set once the read has succeeded, even if it found nobody, so that an unknown party can be
    // told from one that could not be read.
    check.partyRead = true;
    if (name.isFound())
        check.partyName = *name;
    // A party whose stored name is blank is refused like a code without a row.
    if (check.partyName.isEmpty()) {
        check.message = noNameMessage;
        check.field = "txt_PartyCode";
        return false;
    }
    // The number is taken without a test. That holds only if the name was read for this same typed
    // code, because Posting_PartyName finds a name only for a whole number.
    check.partyCode = *wholeNumber(typedCode.trimmed());
    return true;
}
