/*
 * Looks up a login by its typed id and stores its web access flag. find() returns the numeric id
 * in Shown, the form in which save() takes it.
 */
#include "admin/web_access.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace web_access {

ReadResult<Shown> find(QSqlDatabase db, const QString &typedId)
{
    bool numeric = false;
    const qint64 id = typedId.trimmed().toLongLong(&numeric);
    // Text that is no whole number cannot match an id, so it is answered without a query.
    if (!numeric)
        return ReadResult<Shown>::notFound();
    return sql::readOne(db, "SELECT FULL_NAME, Web_Access FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?", {id},
                        [id](const QSqlQuery &query) {
                            return Shown{id, query.value(0).toString().trimmed(), query.value(1).toString().trimmed()};
                        });
}

Outcome save(QSqlDatabase db, qint64 loginId, const QString &flag)
{
    sql::Query query(db);
    const Outcome result =
        query.run("UPDATE MST_LOGINDETAILS SET Web_Access = ? WHERE LOGIN_ID = ?", {flag.trimmed(), loginId});
    // The login may have been deleted since it was shown; the update then touches no row and is
    // reported as a failure.
    if (result && query.numRowsAffected() == 0)
        return Outcome::failed(QString("The login %1 no longer exists; nothing was saved.").arg(loginId));
    return result;
}

} // namespace web_access
