/*
 * Reads and replaces the menu rights of one login, using only the connection each call is given
 * and keeping nothing between calls. findLogin turns a typed id into the names to show. rightsOf
 * and wholeCatalogue both deliver lists of Right, one from the login's own rows and one from the
 * catalogue, and a list of that form goes back to the database through save.
 */
#include "admin/access_rights.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QSqlQuery>

namespace access_rights {

namespace {

// Reads by position, so the SELECT of rightsOf must keep its order: id, group, caption, flag.
Right rightFrom(const QSqlQuery &query)
{
    return Right{query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                 query.value(3).toString()};
}

} // namespace

ReadResult<LoginShown> findLogin(QSqlDatabase db, const QString &typedId)
{
    bool numeric = false;
    // Spaces around the id are accepted, so " 12 " looks up 12; "12a" or a blank text ends as not
    // found without a query.
    const qint64 id = typedId.trimmed().toLongLong(&numeric);
    if (!numeric)
        return ReadResult<LoginShown>::notFound();
    // The login form keeps the department in Module_For; USER_DEPARTMENT is
    // written by nothing, so the label shows Module_For.
    return sql::readOne(db, "SELECT FULL_NAME, USER_DESIGNATION, Module_For FROM MST_LOGINDETAILS WHERE LOGIN_ID = ?",
                        {id}, [](const QSqlQuery &query) {
                            return LoginShown{query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                                              query.value(2).toString().trimmed()};
                        });
}

ReadResult<QList<Right>> rightsOf(QSqlDatabase db, qint64 loginId)
{
    return sql::readList(db,
                         "SELECT S.MENU_ID, D.GROUP_NAME, D.MENU_CAPTION, S.SHOW_MENU FROM M_TBL_MENUSHOW S "
                         "INNER JOIN M_TBL_MENUDETAILS D ON S.MENU_ID = D.MENU_ID WHERE S.LOGIN_ID = ? ORDER BY D.GROUP_ID",
                         {loginId}, rightFrom);
}

ReadResult<QList<Right>> wholeCatalogue(QSqlDatabase db)
{
    return sql::readList(db, "SELECT MENU_ID, GROUP_NAME, MENU_CAPTION FROM M_TBL_MENUDETAILS ORDER BY GROUP_ID, MENU_ID",
                         {}, [](const QSqlQuery &query) {
                             return Right{query.value(0).toLongLong(), query.value(1).toString(),
                                          query.value(2).toString(), QString("Y")};
                         });
}

// Only a capital Y enables: "Y " gives TRUE after trimming, while "y", "N" and a blank give FALSE.
QString menuDisp(const QString &show)
{
    return show.trimmed() == "Y" ? ".Enabled=TRUE" : ".Enabled=FALSE";
}

Outcome save(QSqlDatabase db, qint64 loginId, const QList<Right> &granted)
{
    // The lambda works by reference, so a list of its own keeps the rows fixed even if the
    // caller's list changes meanwhile.
    const QList<Right> rights = granted;
    return inTransaction(db, [&]() -> Outcome {
        // Deleting first takes away the entries that the new list leaves out; an empty list
        // therefore leaves the login without rows.
        if (Outcome result = sql::run(db, "DELETE FROM M_TBL_MENUSHOW WHERE LOGIN_ID = ?", {loginId}); !result)
            return result;
        sql::Query insert(db);
        for (const Right &right : rights) {
            const QString show = right.show.trimmed();
            if (Outcome result = insert.run("INSERT INTO M_TBL_MENUSHOW (LOGIN_ID, MENU_ID, SHOW_MENU, MENU_DISP) "
                                            "VALUES (?, ?, ?, ?)",
                                            {loginId, right.menuId, show, menuDisp(show)});
                !result)
                return result;
        }
        return Outcome::done();
    });
}

Outcome removeAll(QSqlDatabase db, qint64 loginId)
{
    return sql::run(db, "DELETE FROM M_TBL_MENUSHOW WHERE LOGIN_ID = ?", {loginId});
}

} // namespace access_rights
