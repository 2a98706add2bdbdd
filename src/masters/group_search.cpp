#include "masters/group_search.h"
#include "db/sql.h"
#include <QSqlQuery>

QList<GroupRow> Group_Search(QSqlDatabase db, const QString &pattern, Outcome *outcome)
{
    QList<GroupRow> rows;
    QSqlQuery query(db);
    const Outcome read = sql::run(query,
                                  "SELECT GROUP_CODE, GROUP_NAME FROM M_TBL_PARTYGROUP WHERE GROUP_NAME LIKE ? ORDER BY GROUP_NAME",
                                  {pattern.trimmed()});
    if (outcome)
        *outcome = read;
    while (read && query.next())
        rows.append({query.value(0).toLongLong(), query.value(1).toString().trimmed()});
    return rows;
}
