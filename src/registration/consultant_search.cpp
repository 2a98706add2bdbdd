/*
 * Builds one SELECT over the chosen twin's table and turns each row into trimmed display text,
 * joining user and time of both audit pairs for the list.
 */
#include "registration/consultant_search.h"
#include "db/sql_reads.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

QString byOn(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " - " + dateTimeText(on);
}

} // namespace

ReadResult<QList<ConsultantFoundRow>> Consultant_Find(QSqlDatabase db, const ConsultantKind &kind, const QString &text)
{
    // The table name has to be concatenated, since a placeholder can only stand for a value; the
    // typed pattern is bound as one.
    return sql::readList(db,
                         "SELECT CONSULTANT_NAME, CONSULTANT_CODE, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON FROM " +
                             QString(kind.table) + " WHERE CONSULTANT_NAME LIKE ? ORDER BY CONSULTANT_NAME",
                         {text.trimmed()}, [](const QSqlQuery &query) {
                             return ConsultantFoundRow{query.value(0).toString().trimmed(),
                                                       query.value(1).toString().trimmed(),
                                                       byOn(query.value(2), query.value(3)),
                                                       byOn(query.value(4), query.value(5))};
                         });
}
