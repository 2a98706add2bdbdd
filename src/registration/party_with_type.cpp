/*
 * Looks up one party by its typed code and returns its name with its type's name, or a not-found
 * or failed result.
 */
#include "registration/party_with_type.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

ReadResult<PartyWithType> Party_WithType(QSqlDatabase db, const QString &typedCode)
{
    // " 42 " looks up party 42, while "12A" ends here without a query.
    const std::optional<qint64> code = wholeNumber(typedCode.trimmed());
    if (!code)
        return ReadResult<PartyWithType>::notFound();
    sql::Query query(db);
    const Outcome ran = query.run("SELECT P.PARTY_NAME, PT.PARTY_TYPE FROM M_TBL_PARTY P INNER JOIN M_TBL_PARTYTYPE PT "
                                 "ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE WHERE P.PARTY_CODE = ?",
                                 {*code});
    if (!ran)
        return ReadResult<PartyWithType>::failed(ran);
    // The query's own row result is handed on, because no row can also mean a failed fetch.
    if (!query.next())
        return sql::missingRow<PartyWithType>(query.row());
    return ReadResult<PartyWithType>::found({query.value(0).toString().trimmed(), query.value(1).toString().trimmed()});
}
