#pragma once
#include <QSqlDatabase>
#include <QString>

// Documents whose save was told that the server was lost: the server may
// have made the commit all the same (it had it, and stopped answering
// before it said so). A later save under the same number that finds it
// stored is that save's own, not another document's: it rewrites it rather
// than letting the number go and storing a second document under a new one.
// Kept for the run of the program, per connection.
namespace unsure_saves {

void remember(const QSqlDatabase &db, const QString &docCode, qint64 number);
bool remembered(const QSqlDatabase &db, const QString &docCode, qint64 number);
void forget(const QSqlDatabase &db, const QString &docCode, qint64 number);

} // namespace unsure_saves
