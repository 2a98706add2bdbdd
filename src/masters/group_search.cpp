/*
 * Runs one LIKE query with the trimmed pattern as a bound value, so a quote typed in it cannot
 * break the statement.
 */
#include "masters/group_search.h"
#include "db/sql_reads.h"

ReadResult<QList<GroupRow>> Group_Search(QSqlDatabase db, const QString &pattern)
{
    return sql::readList(db, "SELECT GROUP_CODE, GROUP_NAME FROM M_TBL_PARTYGROUP WHERE GROUP_NAME LIKE ? ORDER BY GROUP_NAME",
                         {pattern.trimmed()}, [](const QSqlQuery &query) {
                             return GroupRow{query.value(0).toLongLong(), query.value(1).toString().trimmed()};
                         });
}
