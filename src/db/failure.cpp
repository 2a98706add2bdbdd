#include "db/failure.h"
#include "db/reconnect.h"
#include "db/server_watch.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>

namespace sql {

const char *const kBusyText = "THE DATABASE IS BUSY WITH ANOTHER WORKSTATION. PLEASE TRY AGAIN IN A MOMENT ....";
const char *const kDiskFullText = "THE DATABASE CANNOT BE WRITTEN: THERE IS NO SPACE LEFT ON ITS DISK ....";
const char *const kReadOnlyText = "THE DATABASE CANNOT BE WRITTEN: THERE IS NO PERMISSION TO WRITE IT ....";
const char *const kServerLostText = "THE DATABASE SERVER CANNOT BE REACHED ....";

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

private:
    QString m_code;
    QString m_text;
};

bool serverLost(const Reading &error)
{
    // Class 57P: the server ended the session (an administrator, a crash, a
    // start or stop under way).
    if (error.connectionClass() || error.code("57P01") || error.code("57P02") || error.code("57P03"))
        return true;
    // libpq's words, and the PostgreSQL ODBC driver's, which gives no SQLSTATE through Qt.
    return error.saysAny({"server closed the connection unexpectedly", "terminating connection due to",
                          "no connection to the server", "could not connect to server", "connection to server at",
                          "could not send data to server", "could not receive data from server",
                          "the database system is shutting down", "the database system is starting up",
                          "the connection has been lost", "unable due to the connection lost",
                          "could not send query to backend", "communication link failure",
                          // The server's statement timeout, set a little below the program's own
                          // watch, and the watch itself.
                          "canceling statement due to statement timeout", kUnansweredWords});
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
    if (serverLost(error))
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

Outcome marked(const Outcome &failed, const QSqlDriver *driver)
{
    if (server_watch::wasCut(driver)) {
        markConnectionLost(driver);
        return failure(unanswered(driver));
    }
    if (failed.serverLost())
        markConnectionLost(driver);
    return failed;
}

bool isServer(const QSqlDriver *driver) { return driver && driver->dbmsType() != QSqlDriver::SQLite; }

} // namespace

Outcome failure(const QSqlError &error)
{
    const Outcome::Fault fault = faultOf(error);
    const QString detail = databaseWords(error);
    switch (fault) {
    case Outcome::Fault::Locked: return Outcome::failed(kBusyText, fault);
    case Outcome::Fault::DiskFull: return Outcome::failed(told(kDiskFullText, detail), fault);
    case Outcome::Fault::ReadOnly: return Outcome::failed(told(kReadOnlyText, detail), fault);
    case Outcome::Fault::ServerLost: return Outcome::failed(told(kServerLostText, detail), fault);
    default: break;
    }
    return Outcome::failed(detail.isEmpty() ? QString(kRefusedText) : detail, fault);
}

Outcome failure(const QSqlQuery &query)
{
    const QSqlError error = query.lastError();
    // Qt's PostgreSQL driver refuses every statement without an error once
    // its connection broke.
    if (databaseWords(error).isEmpty() && isServer(query.driver()) && !query.driver()->isOpen())
        return marked(Outcome::failed(kServerLostText, Outcome::Fault::ServerLost), query.driver());
    return marked(failure(error), query.driver());
}

Outcome failure(const QSqlDatabase &db)
{
    const QSqlError error = db.lastError();
    if (databaseWords(error).isEmpty() && isServer(db.driver()) && !db.isOpen())
        return marked(Outcome::failed(kServerLostText, Outcome::Fault::ServerLost), db.driver());
    return marked(failure(error), db.driver());
}

Outcome failure(const QSqlError &error, const QSqlDriver *driver) { return marked(failure(error), driver); }

QSqlError unanswered(const QSqlDriver *driver)
{
    const QString words = QString("%1 %2 seconds.").arg(kUnansweredWords).arg(server_watch::answerSeconds(driver));
    return QSqlError(QString(), words, QSqlError::ConnectionError);
}

Outcome serverLost(const QSqlError &error)
{
    return Outcome::failed(told(kServerLostText, databaseWords(error)), Outcome::Fault::ServerLost);
}

} // namespace sql
