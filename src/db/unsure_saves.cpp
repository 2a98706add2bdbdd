/*
 * Holds the doubtful saves in one set whose keys all three functions build through keyOf: the code
 * is trimmed there, so a code padded with blanks finds the same entry. Number 0 is never added, so
 * asking for it answers false.
 */
#include "db/unsure_saves.h"
#include <set>
#include <tuple>

namespace {

using Key = std::tuple<QString, QString, qint64>;  // connection, code, number

std::set<Key> &unsure()
{
    static std::set<Key> saves;
    return saves;
}

Key keyOf(const QSqlDatabase &db, const QString &docCode, qint64 number)
{
    return {db.connectionName(), docCode.trimmed(), number};
}

} // namespace

namespace unsure_saves {

void remember(const QSqlDatabase &db, const QString &docCode, qint64 number)
{
    if (number != 0)
        unsure().insert(keyOf(db, docCode, number));
}

bool remembered(const QSqlDatabase &db, const QString &docCode, qint64 number)
{
    return unsure().count(keyOf(db, docCode, number)) > 0;
}

void forget(const QSqlDatabase &db, const QString &docCode, qint64 number)
{
    unsure().erase(keyOf(db, docCode, number));
}

} // namespace unsure_saves
