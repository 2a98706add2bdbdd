/*
 * Pins how a database error becomes an Outcome: the fault that code can branch on and the text the
 * user reads. The first test hands made-up QSqlErrors to sql::failure and compares both parts. The
 * other two bring about real failures through ledger::save, one on a database that may not grow
 * and one on a connection that may not write, and then look at what was left stored.
 */
#include "db/counters.h"
#include "db/failure.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "receipt_document.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

namespace {

// One error and what must come of it. With null words the detail is not looked at, and a Locked
// case is compared without it as well, so a detail set on such a row would test nothing.
struct Case {
    const char *name;
    QSqlError error;
    Outcome::Fault fault;
    const char *words;  // what the user reads first; null: the database's message as it stands
    const char *detail = nullptr;  // the line below them; null: the database's message on one line
};

// The driver text is the same for every case, the SQLite and ODBC ones included, so only the
// database text and the native code can tell the cases apart.
QSqlError engineError(const QString &text, const QString &code)
{
    return QSqlError("QPSQL: Unable to create query", text, QSqlError::StatementError, code);
}

} // namespace

// How each engine and driver words the failures the program tells in its own
// words, with the engine's text, or the plain cause of a lost server, on one
// line below them.
TEST(FailureWords, EachKnownFailureIsToldInTheProgramsWordsWithTheEnginesBelow)
{
    // The last seven characters are the code "(57P01)"; the case of the closed connection chops
    // them off to get the same loss without its code.
    const QString lostPg = "FATAL:  terminating connection due to administrator command\nserver closed the "
                           "connection unexpectedly\n(57P01)";
    const char *const restarted = "The database server ended the connection: it was restarted or stopped.";
    const char *const lost = "The connection to the database server was lost.";
    // Both cancelled cases expect Fault::Other and yet have words of their own, so the fault alone
    // does not decide the text.
    const char *const cancelledWhy =
        "It ran longer than the server allows, or an administrator cancelled it; nothing of it was saved.";
    // A lost server is told by its plain cause; the driver's words go to the log.
    const QList<Case> cases = {
        {"SQLite full disk", engineError("database or disk is full", "13"), Outcome::Fault::DiskFull, sql::kDiskFullText},
        {"PostgreSQL full disk", engineError("ERROR:  could not extend file \"base/1/2\": No space left on device", "53100"),
         Outcome::Fault::DiskFull, sql::kDiskFullText},
        {"SQLite read-only file", engineError("attempt to write a readonly database", "8"), Outcome::Fault::ReadOnly,
         sql::kReadOnlyText},
        {"PostgreSQL read-only transaction",
         engineError("ERROR:  cannot execute UPDATE in a read-only transaction\n(25006)", "25006"),
         Outcome::Fault::ReadOnly, sql::kReadOnlyText},
        {"QPSQL session ended", engineError(lostPg, "57P01"), Outcome::Fault::ServerLost, sql::kServerLostText,
         restarted},
        {"QPSQL server gone", engineError("no connection to the server\n", ""), Outcome::Fault::ServerLost,
         sql::kServerLostText, lost},
        {"QPSQL connection closed",
         engineError(lostPg.chopped(7) + "\n\tThis probably means the server terminated\n()", ""),
         Outcome::Fault::ServerLost, sql::kServerLostText, restarted},
        {"QPSQL server refused", engineError("connection to server at \"127.0.0.1\", port 5432 failed: Connection refused", ""),
         Outcome::Fault::ServerLost, sql::kServerLostText,
         "The database server refused the connection, or could not be found."},
        {"QPSQL server starting",
         engineError("FATAL:  the database system is starting up\n(57P03)", "57P03"), Outcome::Fault::ServerLost,
         sql::kServerLostText, "The database server is starting up or shutting down."},
        {"QPSQL connect timed out",
         engineError("connection to server at \"10.0.0.9\", port 5432 failed: timeout expired", ""),
         Outcome::Fault::ServerLost, sql::kServerLostText, "The database server could not be reached in time."},
        {"QODBC session ended", engineError(lostPg + ";\nThe connection has been lost ", "35"),
         Outcome::Fault::ServerLost, sql::kServerLostText, restarted},
        {"QODBC after the loss", engineError("SQLPrepareW unable due to the connection lost ", "35"),
         Outcome::Fault::ServerLost, sql::kServerLostText, restarted},
        {"ODBC link failure", engineError("Could not send Query(connection dead)", "08S01"), Outcome::Fault::ServerLost,
         sql::kServerLostText, lost},
        {"QPSQL encrypted connection cut", engineError("SSL SYSCALL error: EOF detected\n()", ""),
         Outcome::Fault::ServerLost, sql::kServerLostText, lost},
        {"QPSQL encrypted connection closed", engineError("SSL connection has been closed unexpectedly\n()", ""),
         Outcome::Fault::ServerLost, sql::kServerLostText, lost},
        {"QODBC reading cut", engineError("Communication Error: Connection reset by peer", "35"),
         Outcome::Fault::ServerLost, sql::kServerLostText, lost},
        {"the server's own statement limit",
         engineError("ERROR:  canceling statement due to statement timeout\n(57014)", "57014"), Outcome::Fault::Other,
         sql::kServerCancelledText, cancelledWhy},
        {"an administrator's cancel", engineError("ERROR:  canceling statement due to user request", ""),
         Outcome::Fault::Other, sql::kServerCancelledText, cancelledWhy},
        {"lock", engineError("database is locked", "5"), Outcome::Fault::Locked, sql::kBusyText},
        {"PostgreSQL lock limit", engineError("ERROR:  canceling statement due to lock timeout\n(55P03)", "55P03"),
         Outcome::Fault::Locked, sql::kBusyText},
        {"unique key", engineError("UNIQUE constraint failed: T.K", "2067"), Outcome::Fault::DuplicateKey, nullptr},
        {"anything else", engineError("no such table: T", "1"), Outcome::Fault::Other, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome told = sql::failure(c.error);
        EXPECT_FALSE(told.ok);
        EXPECT_EQ(told.fault, c.fault);
        if (!c.words) {
            // An error without words of its own must come through exactly, line breaks included.
            EXPECT_EQ(told.error, c.error.databaseText());
        } else if (c.fault == Outcome::Fault::Locked) {
            // A lock is told by the words alone: no second line, and nothing of the engine's text.
            EXPECT_EQ(told.error, c.words);
        } else {
            // simplified() turns each run of white space into one blank, so "read-only
            // transaction\n(25006)" is expected as "read-only transaction (25006)".
            const QString detail = c.detail ? QString(c.detail) : c.error.databaseText().simplified();
            EXPECT_EQ(told.error, QString(c.words) + "\r\n" + detail);
        }
    }
}

// The database itself refusing a save: the page limit stands for a full disk.
TEST(FailureWords, ASaveOnAFullDiskSaysSoAndKeepsCounterAndLedgerInStep)
{
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "the page limit is the embedded engine's";
    const qint64 pages = t.scalar("PRAGMA page_count").toLongLong();
    // The limit is set from the present size, as SQLite does not go below the pages already in
    // use: a database of 40 pages may grow to 42, which a few receipts fill.
    t.exec(QString("PRAGMA max_page_count = %1").arg(pages + 2));
    Outcome saved;
    int saves = 0;
    // The loop starts because a fresh Outcome counts as success. The count also goes up after the
    // save that fails: if the fifth save fails, saves is 5 and four receipts must be stored. The
    // bound of 2000 ends the loop should the limit not take hold.
    for (; saves < 2000 && saved; ++saves) {
        ledger::Document doc = receiptDocument(100 + saves);
        saved = ledger::save(t.db(), doc, "CLERK");
    }
    ASSERT_FALSE(saved.ok) << "the database never filled up";
    EXPECT_EQ(saved.fault, Outcome::Fault::DiskFull);
    EXPECT_TRUE(saved.error.startsWith(sql::kDiskFullText)) << saved.error.toStdString();
    EXPECT_TRUE(saved.error.contains("database or disk is full")) << saved.error.toStdString();

    const qint64 counter = t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = ?", {receiptCounter()}).toLongLong();
    // The counter may stand ahead of the highest stored number but not behind it, or a number
    // already used could be given out again.
    EXPECT_LE(t.scalar("SELECT MAX(DOC_NO) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toLongLong(), counter);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toLongLong(), saves - 1)
        << "every save but the last stored one receipt under a number of its own";
}

// A database this workstation may not write: a file opened read-only, a
// server session whose transactions are read-only.
TEST(FailureWords, AWriteToAReadOnlyDatabaseSaysThereIsNoPermission)
{
    TestDatabase t;
    // Built on the name of the test's own connection, because adding a connection under a name in
    // use replaces the one that has it.
    const QString name = "read_only_" + t.connectionName();
    {
        // The block ends the life of readOnly before removeDatabase below; Qt wants no
        // QSqlDatabase or query left on a connection that is removed.
        QSqlDatabase readOnly;
        if (t.onPostgres()) {
            readOnly = t.openPeer(name);
            // A setting, which PostgreSQL does not prepare.
            QSqlQuery readOnlySession(readOnly);
            // This sets the default for the transactions that follow in the session, so it has to
            // run before the save begins its own.
            ASSERT_TRUE(readOnlySession.exec("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        } else {
            readOnly = QSqlDatabase::addDatabase("QSQLITE", name);
            readOnly.setDatabaseName(t.location());
            // Connect options take effect only when the connection opens, so they are set before
            // open(). This mode does not create a file either; it opens the one that t already
            // made.
            readOnly.setConnectOptions("QSQLITE_OPEN_READONLY");
            ASSERT_TRUE(readOnly.open());
        }
        ledger::Document doc = receiptDocument(100);
        const Outcome saved = ledger::save(readOnly, doc, "CLERK");
        EXPECT_EQ(saved.fault, Outcome::Fault::ReadOnly);
        EXPECT_TRUE(saved.error.startsWith(sql::kReadOnlyText)) << saved.error.toStdString();
        // The engine's own words must still be in the text, and the two engines spell it
        // differently, with and without the hyphen.
        EXPECT_TRUE(saved.error.contains(t.onPostgres() ? "read-only transaction" : "readonly database"))
            << saved.error.toStdString();
        readOnly.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Counted over the test's own connection, which stays open after the read-only one is gone:
    // the refused save left no row behind.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION").toLongLong(), 0);
}
