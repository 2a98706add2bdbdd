#include "db/failure.h"
#include "db/event_log.h"
#include "db/reconnect.h"
#include "db/server_limits.h"
#include "db/server_watch.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace sql {

const char *const kBusyText = "THE DATABASE IS BUSY WITH ANOTHER WORKSTATION. PLEASE TRY AGAIN IN A MOMENT ....";
const char *const kDiskFullText = "THE DATABASE CANNOT BE WRITTEN: THERE IS NO SPACE LEFT ON ITS DISK ....";
const char *const kReadOnlyText = "THE DATABASE CANNOT BE WRITTEN: THERE IS NO PERMISSION TO WRITE IT ....";
const char *const kServerLostText = "THE DATABASE SERVER CANNOT BE REACHED ....";
const char *const kCancelledText = "CANCELLED: NOTHING FURTHER WAS READ OR SAVED ....";
const char *const kServerCancelledText = "THE DATABASE SERVER CANCELLED THE STATEMENT ....";

namespace {

const char *const kRefusedText = "The database did not accept the statement.";
const char *const kUnansweredWords = "The database server did not answer within";

// PostgreSQL reports its SQLSTATE; through ODBC the code may be the driver's
// own, so the message is read too. SQLite's messages are always in English.
class Reading {
public:
    explicit Reading(const QSqlError &error)
        : m_code(error.nativeErrorCode().trimmed()), m_text(error.databaseText() + ' ' + error.driverText())
    {
    }

    // The code, or the code or any of the words in the message.
    bool code(const char *state) const { return m_code == QLatin1String(state); }
    bool either(const char *state, const char *words) const
    {
        return code(state) || m_text.contains(QLatin1String(state)) || says(words);
    }
    bool says(const char *words) const { return m_text.contains(QLatin1String(words), Qt::CaseInsensitive); }
    bool saysAny(std::initializer_list<const char *> words) const
    {
        return std::any_of(words.begin(), words.end(), [this](const char *w) { return says(w); });
    }
    // SQLSTATE class 08 is a connection failure, through either driver.
    bool connectionClass() const { return m_code.size() == 5 && m_code.startsWith(QLatin1String("08")); }
    const QString &text() const { return m_text; }

private:
    QString m_code;
    QString m_text;
};

// The server ended the session of a workstation that stopped inside a
// transaction for longer than the idle limit.
bool endedIdleSession(const Reading &error)
{
    return error.code("25P03") || error.says("idle-in-transaction timeout") ||
           error.says("idle-in-transaction session timeout");
}

// The server cancelled a statement itself (its own statement limit, or an
// administrator): the server works, the connection stands.
bool cancelledByServer(const Reading &error)
{
    return error.code("57014") || error.says("canceling statement due to");
}

bool serverLost(const Reading &error)
{
    // Class 57P: the server ended the session (an administrator, a crash, a
    // start or stop under way).
    if (error.connectionClass() || error.code("57P01") || error.code("57P02") || error.code("57P03"))
        return true;
    // libpq's words (on an encrypted connection too), and the PostgreSQL ODBC
    // driver's, which gives no SQLSTATE through Qt.
    return error.saysAny({"server closed the connection unexpectedly", "terminating connection due to",
                          "no connection to the server", "could not connect to server", "connection to server at",
                          "could not send data to server", "could not receive data from server",
                          "SSL SYSCALL error", "SSL connection has been closed unexpectedly",
                          "the database system is shutting down", "the database system is starting up",
                          "the connection has been lost", "unable due to the connection lost",
                          "could not send query to backend", "communication link failure", "communication error",
                          "communication down", kUnansweredWords});
}

// The plain cause of a lost server, for the user; the driver's own text goes
// to the workstation's log.
QString lostCause(const Reading &error)
{
    if (error.says(kUnansweredWords)) {
        const qsizetype at = error.text().indexOf(QLatin1String(kUnansweredWords), 0, Qt::CaseInsensitive);
        const qsizetype end = error.text().indexOf(u'.', at);
        return error.text().mid(at, end < 0 ? -1 : end - at + 1);
    }
    if (error.code("57P03") || error.saysAny({"the database system is starting up", "the database system is shutting down"}))
        return "The database server is starting up or shutting down.";
    if (error.saysAny({"timeout expired", "timed out"}))
        return "The database server could not be reached in time.";
    if (error.saysAny({"connection refused", "could not connect to server", "no pg_hba.conf entry",
                       "authentication failed", "could not translate host name", "no route to host"}))
        return "The database server refused the connection, or could not be found.";
    if (error.code("57P01") || error.code("57P02") ||
        error.saysAny({"terminating connection due to", "server closed the connection unexpectedly",
                       "the connection has been lost", "unable due to the connection lost"}))
        return "The database server ended the connection: it was restarted or stopped.";
    return "The connection to the database server was lost.";
}

Outcome::Fault faultOf(const QSqlError &sqlError)
{
    const Reading error(sqlError);
    if (error.either("23505", "duplicate key value") || error.says("UNIQUE constraint failed"))
        return Outcome::Fault::DuplicateKey;
    // Deadlock, serialization failure, lock not available.
    if (error.either("40P01", "deadlock detected") || error.either("40001", "could not serialize") ||
        error.either("55P03", "could not obtain lock") || error.says("canceling statement due to lock timeout"))
        return Outcome::Fault::Locked;
    if (error.says("database is locked") || error.says("database table is locked"))
        return Outcome::Fault::Locked;
    if (endedIdleSession(error) || serverLost(error))
        return Outcome::Fault::ServerLost;
    if (error.code("53100") || error.saysAny({"database or disk is full", "No space left on device"}))
        return Outcome::Fault::DiskFull;
    if (error.code("25006") || error.saysAny({"attempt to write a readonly database", "in a read-only transaction"}))
        return Outcome::Fault::ReadOnly;
    return Outcome::Fault::Other;
}

QString databaseWords(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

// The program's words, the engine's own on one line below them when it gave
// any. Qt's PostgreSQL driver ends its text with the SQLSTATE in brackets,
// empty brackets when the server sent none.
QString told(const char *words, const QString &detail)
{
    QString line = detail.simplified();
    if (line.endsWith(QLatin1String("()")))
        line = line.chopped(2).trimmed();
    return line.isEmpty() ? QString(words) : QString(words) + "\r\n" + line;
}

// The seconds a session may stay idle inside a transaction on the server of `driver`.
int idleSeconds(const QSqlDriver *driver)
{
    ServerLimits limits;
    serverLimitsOf(driver, &limits);
    return limits.idleTransactionSeconds;
}

// Whether what was open on `driver` since `sinceMs` has lasted as long as its
// server lets a session idle in a transaction; never on a session given no
// idle limit.
bool openPastIdleLimit(const QSqlDriver *driver, qint64 sinceMs)
{
    ServerLimits limits;
    if (!serverLimitsOf(driver, &limits))
        return false;
    const qint64 idleMs = std::max(1, limits.idleTransactionSeconds) * qint64(1000);
    return server_watch::nowMs() - sinceMs >= idleMs;
}

// The server gave another reason for ending the session than this
// workstation's idling in a transaction: a restart, a crash, an administrator.
bool endedForAnotherReason(const Reading &error)
{
    return !endedIdleSession(error) && (error.code("57P01") || error.code("57P02") || error.code("57P03") ||
                                        error.saysAny({"terminating connection", "the database system is"}));
}

// Qt's PostgreSQL driver reads outside any transaction; the ODBC driver,
// through a data source that fetches by cursor, reads each result inside a
// transaction of its own, which the server's idle limit ends as any other.
bool mayReadInTransactionsOfItsOwn(const QSqlDriver *driver)
{
    return driver && driver->dbmsType() != QSqlDriver::SQLite && qstrcmp(driver->handle().typeName(), "pg_conn*") != 0;
}

// Since when the server may have been ending the session for idling in a
// transaction: from the beginning of the save's transaction; before it, from
// the beginning of the save whose checks the driver reads inside
// transactions of its own. None outside both.
std::optional<qint64> idleSpanBegun(const QSqlDriver *driver)
{
    if (!driver)
        return std::nullopt;
    if (transactionOpen(driver))
        return transactionBegunMs(driver);
    if (saveUnderWay(driver) && mayReadInTransactionsOfItsOwn(driver))
        return saveBegunMs(driver);
    return std::nullopt;
}

// Why the server ended the session of `driver` because this workstation
// stopped in the middle of a save (db/server_limits.h); none when it did not.
// The server says so, but its words may not reach the program: sent while
// the program was stopped inside a wait, they come with that wait's answer,
// and the client library takes them for a mere notice. The save tells then:
// the server ends a session for idling only in a transaction open longer than
// its idle limit, counted from when its beginning went to the server (or,
// before the save's own transaction, from when the save began). The watch
// may also have seen the workstation stop since.
std::optional<QString> stoppedInSave(const Reading &error, const QSqlDriver *driver)
{
    if (endedIdleSession(error))
        return QString("the server said so");
    const std::optional<qint64> since = idleSpanBegun(driver);
    if (!since || endedForAnotherReason(error))
        return std::nullopt;
    if (server_watch::stoppedSince(*since))
        return QString("this workstation was seen stopped since the save began");
    if (openPastIdleLimit(driver, *since))
        return QString("the save had been under way for %1 seconds, the server giving no other reason")
            .arg(double(server_watch::nowMs() - *since) / 1000.0, 0, 'f', 1);
    return std::nullopt;
}

// What the user reads of a failure, in the program's words; nothing logged.
Outcome toldServerLost(const QSqlError &error)
{
    return Outcome::failed(QString(kServerLostText) + "\r\n" + lostCause(Reading(error)), Outcome::Fault::ServerLost);
}

Outcome toldFailure(const QSqlError &error)
{
    const Outcome::Fault fault = faultOf(error);
    const QString detail = databaseWords(error);
    switch (fault) {
    case Outcome::Fault::Locked: return Outcome::failed(kBusyText, fault);
    case Outcome::Fault::DiskFull: return Outcome::failed(told(kDiskFullText, detail), fault);
    case Outcome::Fault::ReadOnly: return Outcome::failed(told(kReadOnlyText, detail), fault);
    case Outcome::Fault::ServerLost: return toldServerLost(error);
    default: break;
    }
    if (cancelledByServer(Reading(error)))
        return Outcome::failed(QString(kServerCancelledText) + "\r\n" +
                                   "It ran longer than the server allows, or an administrator cancelled it; "
                                   "nothing of it was saved.",
                               fault);
    return Outcome::failed(detail.isEmpty() ? QString(kRefusedText) : detail, fault);
}

// The user's words, their lines joined, for one line of the log.
QString toldLine(const Outcome &told) { return told.error.split(QStringLiteral("\r\n")).join(QStringLiteral(" / ")); }

// A failure told in the program's words goes to the workstation's log: why
// it was told (whose doing it was), the driver's own words, and what the
// user read.
void logTold(const QString &why, const QString &driverWords, const Outcome &told)
{
    event_log::write(why + ": " + (driverWords.isEmpty() ? QString("the driver gave no words.") : driverWords) +
                     " Told: " + toldLine(told));
}

// While a save tries its transaction again on a lock (db/transaction.h), each
// try's lock is not logged; the last one's words are kept for the log of the
// BUSY it ends with. The tries run on one thread.
thread_local int t_lockRetries = 0;
thread_local QString t_lockWords;

void logged(const QSqlError &error, const Outcome &told)
{
    const QString detail = databaseWords(error);
    if (told.cancelled()) {
        logTold("The user cancelled the wait for the database server", detail, told);
    } else if (told.locked()) {
        if (t_lockRetries > 0)
            t_lockWords = detail;
        else
            logTold("Another workstation held what this one needed past the lock limit", detail, told);
    } else if (told.serverLost()) {
        logTold("The database server could not be reached", detail, told);
    } else if (told.fault == Outcome::Fault::Other && cancelledByServer(Reading(error))) {
        logTold("The database server cancelled a statement", detail, told);
    }
}

// What the user is told of a failure on the connection of `driver`, which the
// user did not cancel and its watch did not end: as failure(error), or as a
// lost server whatever the error says when `lost`. Logged.
Outcome toldOn(const QSqlError &error, const QSqlDriver *driver, bool lost)
{
    const Outcome failed = lost ? toldServerLost(error) : toldFailure(error);
    // The driver's own words for a statement on a connection it found broken
    // (the PostgreSQL ODBC driver's "internal SAVEPOINT failed") tell a lost
    // server too.
    const bool broken = failed.fault == Outcome::Fault::Other && connectionBroken(driver);
    const Outcome told = broken ? toldServerLost(error) : failed;
    if (!told.serverLost()) {
        logged(error, told);
        return told;
    }
    markConnectionLost(driver, error);
    const std::optional<QString> stopped = stoppedInSave(Reading(error), driver);
    if (!stopped) {
        logged(error, told);
        return told;
    }
    const int idle = idleSeconds(driver);
    const Outcome stoppedSave =
        Outcome::failed(QString("THIS WORKSTATION STOPPED IN THE MIDDLE OF THE SAVE FOR MORE THAN %1 SECONDS; "
                                "THE SERVER ENDED IT; NOTHING WAS SAVED ....")
                            .arg(idle),
                        Outcome::Fault::ServerLost);
    logTold(QString("The database server ended the session of a save: this workstation stopped in the middle of it "
                    "for longer than the server lets a session idle in a transaction (%1 seconds); %2")
                .arg(idle)
                .arg(*stopped),
            databaseWords(error), stoppedSave);
    return stoppedSave;
}

// The seconds an open of the connection of `driver` may take before the program cuts it.
int openSeconds(const QSqlDriver *driver)
{
    ServerLimits limits;
    serverLimitsOf(driver, &limits);
    return limits.openSeconds();
}

// A failure of the opening under way on the connection of `driver` (the
// driver's open, or a statement of it) after the program cut it, for its
// time or for the user's Cancel; the driver's words are `error`'s.
Outcome openingCut(const QSqlError &error, const QSqlDriver *driver, server_watch::OpeningEnd end)
{
    markConnectionLost(driver, error);
    if (end == server_watch::OpeningEnd::Cancelled) {
        const Outcome told = cancelled();
        logged(error, told);
        return told;
    }
    const Outcome told = toldServerLost(notOpenedInTime(driver));
    logTold(QString("The database server had not let the connection open within %1 seconds, and the program cut it")
                .arg(openSeconds(driver)),
            databaseWords(error), told);
    return told;
}

Outcome marked(const QSqlError &error, const QSqlDriver *driver, bool lost)
{
    if (const server_watch::OpeningEnd end = server_watch::openingEnd(driver);
        end != server_watch::OpeningEnd::NotCut)
        return openingCut(error, driver, end);
    // The server's words for the statement the user cancelled ("canceling
    // statement due to user request") are the user's Cancel.
    if (server_watch::wasCancelled(driver)) {
        if (server_watch::wasCut(driver))
            markConnectionLost(driver, error);
        const Outcome told = cancelled();
        logged(error, told);
        return told;
    }
    // The connection was shut because the server had not taken a Cancel of
    // an earlier step in time (db/server_watch.h): it is opened again, and
    // nothing of this step went to the server.
    if (server_watch::wasDropped(driver)) {
        markConnectionLost(driver, error);
        const Outcome told = Outcome::failed(QString(kServerLostText) + "\r\n" +
                                                 "The connection was closed: the server had not yet taken the Cancel "
                                                 "of an earlier step.",
                                             Outcome::Fault::ServerLost);
        logTold("The program closed the connection: the server had not taken the Cancel of an earlier step",
                databaseWords(error), told);
        return told;
    }
    if (server_watch::wasCut(driver)) {
        markConnectionLost(driver, error);
        server_watch::markCutTold(driver);
        const Outcome told = toldServerLost(unanswered(driver));
        logTold(QString("The database server did not answer within %1 seconds, and the program cut the connection")
                    .arg(server_watch::answerSeconds(driver)),
                databaseWords(error), told);
        return told;
    }
    return toldOn(error, driver, lost);
}

bool isServer(const QSqlDriver *driver) { return driver && driver->dbmsType() != QSqlDriver::SQLite; }

} // namespace

Outcome failure(const QSqlError &error)
{
    const Outcome told = toldFailure(error);
    logged(error, told);
    return told;
}

Outcome failure(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    // Qt's PostgreSQL driver refuses every statement without an error once
    // its connection broke.
    const bool refusedUnopened = databaseWords(error).isEmpty() && isServer(query.driver()) && !query.driver()->isOpen();
    return marked(error, query.driver(), refusedUnopened);
}

Outcome failure(const QSqlDatabase &db)
{
    const QSqlError error = db.lastError();
    return marked(error, db.driver(), databaseWords(error).isEmpty() && isServer(db.driver()) && !db.isOpen());
}

Outcome failure(const QSqlError &error, const QSqlDriver *driver) { return marked(error, driver, false); }

QSqlError unanswered(const QSqlDriver *driver)
{
    const QString words = QString("%1 %2 seconds.").arg(kUnansweredWords).arg(server_watch::answerSeconds(driver));
    return QSqlError(QString(), words, QSqlError::ConnectionError);
}

Outcome serverLost(const QSqlError &error)
{
    const Outcome told = toldServerLost(error);
    logged(error, told);
    return told;
}

QSqlError notOpenedInTime(const QSqlDriver *driver)
{
    const QString words =
        QString("The connection timed out: the database server had not let it open within %1 seconds.")
            .arg(openSeconds(driver));
    return QSqlError(QString(), words, QSqlError::ConnectionError);
}

Outcome openFailure(const QSqlDatabase &db)
{
    const QSqlError error = db.lastError();
    if (const server_watch::OpeningEnd end = server_watch::openingEnd(db.driver());
        end != server_watch::OpeningEnd::NotCut)
        return openingCut(error, db.driver(), end);
    return serverLost(error);
}

Outcome brokenConnection(const QSqlDriver *driver)
{
    // The words of the failure that marked the connection lost, if one did.
    return marked(lossWords(driver), driver, true);
}

LockRetries::LockRetries()
{
    ++t_lockRetries;
    t_lockWords.clear();
}

LockRetries::~LockRetries() { --t_lockRetries; }

void LockRetries::loggedBusy(const Outcome &told, qint64 triedMs) const
{
    logTold(QString("Another workstation held what this save needed past the lock limit, tried again for %1 seconds")
                .arg(double(triedMs) / 1000.0, 0, 'f', 1),
            t_lockWords, told);
}

Outcome cancelled() { return Outcome::failed(kCancelledText, Outcome::Fault::Cancelled); }

} // namespace sql
