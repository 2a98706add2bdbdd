#pragma once
#include "db/outcome.h"
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

// A server connection that was lost (the server stopped for a while, or ended
// this workstation's session) is opened again by the next step that begins
// while nothing is under way on it, so that work goes on once the server is
// back, without a restart. The step that met the loss fails as any failed step.

// Whether the server connection `db` was lost, or could not be opened again;
// never for the embedded database, nor for a connection closed on purpose.
bool connectionLost(const QSqlDatabase &db);
// Whether the driver of a server connection found the connection broken
// itself (without asking the server), whatever words it gave the statement
// that met the break.
bool connectionBroken(const QSqlDriver *driver);

// Marks the connection of `driver` lost: a statement on it failed because the
// server connection was lost, as `why` says. Qt's PostgreSQL driver still
// counts itself open after a statement met the server's farewell, until a
// later one finds the socket closed: without the mark the step after the loss
// would fail too. db/failure.h marks every failure it tells as a lost server.
void markConnectionLost(const QSqlDriver *driver, const QSqlError &why = {});
// What the driver said when the connection was last marked lost; none when
// it said nothing, or the connection was opened since.
QSqlError lossWords(const QSqlDriver *driver);

// Whether a transaction is open on the connection of `driver`.
bool transactionOpen(const QSqlDriver *driver);
// When the transaction open on it began, on the clock of server_watch::nowMs().
qint64 transactionBegunMs(const QSqlDriver *driver);

// Called where a step begins: opens a lost connection again, unless a
// transaction is open on it or one of its cached statements is in use (the
// step under way fails as it is), or a save under way began on it (below).
// A connection whose wait the watch cut (db/server_watch.h) while no step
// told it (a statement let go of, which tells nothing) is not opened again
// within the same short while either: the server did not answer within the
// answer time, and the steps right after, those of the same action, are told
// so at once; an open would only add its own wait to the answer time. Its cached statements are made afresh on the
// new connection, with the limits of its waits (db/server_limits.h). Failed,
// in the program's words, while the server still cannot be reached; an open
// again that waited on the server and failed is not tried again for a short
// while (ServerLimits::reopenPauseMs), the steps in between told at once. One
// the server refused at once is tried again by the next step.
Outcome reopenIfLost(QSqlDatabase db);

// Marks a save under way on a connection for as long as it lives: its one
// hand-over (its checks, a number drawn and committed on its own, its
// transaction; db/transaction.h). The connection as its first step finds it
// (opened again then, if it was lost before) is the save's: a save whose
// connection is lost after that stops there, told as a lost server or as this
// workstation's stop (db/failure.h), and is never carried onto a connection
// opened anew, where its checks, read on the session that went, would no
// longer hold. Nests: the outermost counts.
class SaveUnderWay {
public:
    explicit SaveUnderWay(const QSqlDatabase &db);
    ~SaveUnderWay();
    SaveUnderWay(const SaveUnderWay &) = delete;
    SaveUnderWay &operator=(const SaveUnderWay &) = delete;

private:
    QPointer<QSqlDriver> m_driver;
};
// Whether a save is under way on the connection of `driver`, and since when
// (on the clock of server_watch::nowMs()).
bool saveUnderWay(const QSqlDriver *driver);
qint64 saveBegunMs(const QSqlDriver *driver);

// Marks a transaction open on a connection for as long as it lives: a
// connection lost within a transaction is not opened again under it, where the
// rest of the transaction's work would run outside it. The transaction began
// at `begunMs` (on the clock of server_watch::nowMs()), when its beginning
// went to the server: the server may have begun it, and ended a session idle
// in it, long before its answer was read (this workstation stopped meanwhile).
class OpenTransactionMark {
public:
    OpenTransactionMark(const QSqlDatabase &db, qint64 begunMs);
    // Begun now.
    explicit OpenTransactionMark(const QSqlDatabase &db);
    ~OpenTransactionMark();
    OpenTransactionMark(const OpenTransactionMark &) = delete;
    OpenTransactionMark &operator=(const OpenTransactionMark &) = delete;

private:
    QPointer<QSqlDriver> m_driver;
};
