/*
 * Looks up a party by the code typed on the form: name and type for display, the name alone for a
 * save, and the balance. Each function first turns the text into a number and answers not found
 * without a query when there is none. A failed query is kept apart from a missing row, so a caller
 * can show the error instead of reporting an unknown party.
 */
#include "postings/general/general_voucher_party.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// The code as a number; nothing for an empty text or one that is no number.
std::optional<qint64> partyCode(const QString &codeText)
{
    return wholeNumber(codeText);
}

} // namespace

ReadResult<VoucherParty> Voucher_ShownParty(QSqlDatabase db, const QString &codeText)
{
    const std::optional<qint64> code = partyCode(codeText);
    if (!code)
        return ReadResult<VoucherParty>::notFound();
    sql::Query query(db);
    const Outcome ran = query.run("SELECT P.PARTY_NAME, T.PARTY_TYPE FROM M_TBL_PARTY P INNER JOIN M_TBL_PARTYTYPE T "
                                 "ON T.PARTYTYPE_CODE = P.PARTYTYPE_CODE WHERE P.PARTY_CODE = ?",
                                 {*code});
    if (!ran)
        return ReadResult<VoucherParty>::failed(ran);
    if (!query.next())
        return sql::missingRow<VoucherParty>(query.row());
    return ReadResult<VoucherParty>::found({query.value(0).toString().trimmed(), query.value(1).toString().trimmed()});
}

ReadResult<QString> Voucher_PartyName(QSqlDatabase db, const QString &codeText)
{
    const std::optional<qint64> code = partyCode(codeText);
    if (!code)
        return ReadResult<QString>::notFound();
    Outcome ran;
    const QVariant name = sql::scalar(db, "SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?", {*code}, &ran);
    if (!ran)
        return ReadResult<QString>::failed(ran);
    if (!name.isValid())
        return ReadResult<QString>::notFound();
    return ReadResult<QString>::found(name.toString().trimmed());
}

ReadResult<Money> Voucher_Balance(QSqlDatabase db, const CodeList &codes, const QString &codeText)
{
    const std::optional<qint64> code = partyCode(codeText);
    if (!code || codes.codes.isEmpty())
        return ReadResult<Money>::notFound();
    sql::Query query(db);
    // Values bind by position: the document codes fill the list condition first and the party code
    // the mark after it, so this order must follow the SQL.
    QVariantList values = codes.values();
    values << *code;
    // GROUP BY makes a party without approved rows return no row. Without it the sums would still
    // come back as one row, and the balance would be found instead of not found.
    const Outcome ran = query.run("SELECT " + Money::roundedSumSql("CR_AMT") + ", " + Money::roundedSumSql("DB_AMT") +
                                     " FROM M_TBL_TRANSACTION WHERE " + codes.inCondition("DOC_CODE") +
                                     " AND PARTY_CODE = ? AND DOC_STATUS = 'APPRV' GROUP BY PARTY_CODE",
                                 values);
    if (!ran)
        return ReadResult<Money>::failed(ran);
    if (!query.next())
        return sql::missingRow<Money>(query.row());
    if (query.value(0).isNull() || query.value(1).isNull())
        return ReadResult<Money>::found(Money());
    const std::optional<Money> credit = Money::fromValue(query.value(0));
    const std::optional<Money> debit = Money::fromValue(query.value(1));
    // Credits of 500.00 and debits of 120.00 give 380.00; larger debits give a negative balance.
    // The result is empty when a sum is no Money or the difference does not fit, and that ends as
    // a failure.
    const std::optional<Money> balance = credit && debit ? credit->minus(*debit) : std::nullopt;
    if (!balance)
        return ReadResult<Money>::failed("THE BALANCE OF THE PARTY IS BEYOND THE LARGEST FIGURE ....");
    return ReadResult<Money>::found(*balance);
}
