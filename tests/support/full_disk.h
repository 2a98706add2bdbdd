#pragma once
#include <QSqlDatabase>
#include <QString>

// A disk that fills up when a test says so, under the embedded database: a
// connection opened here writes as usual until setFull(true); from then on
// every write to its files fails as on a full disk (the engine's SQLITE_FULL),
// the writes of a commit among them, until setFull(false).
namespace full_disk {

// Opens `file` under `name` through the filling disk.
QSqlDatabase open(const QString &name, const QString &file);
void setFull(bool full);

} // namespace full_disk
