#include "db/counters.h"
#include "db/ledger.h"
#include "db/row_cursor.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/server_limits.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "receipt_document.h"
#include "server_proxy.h"
#include "server_steps.h"
#include "spinning_window.h"
#include "vanteo/registry_schema.h"
#include "support/program_session.h"
#include "support/stopped_process.h"
#include "support/test_database.h"
#include "db/connection.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program's connection to the tests' server, with its limits.
class ServerWaits : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database has no server to wait on";
    }
    void TearDown() override
    {
        db = QSqlDatabase();
        session.reset();
    }

    void start(const ServerLimits &limits = shortLimits())
    {
        db = QSqlDatabase();
        session.reset();
        session.emplace(t, limits);
        db = session->db();
    }

    qint64 count(const QString &statement) { return t.scalar(statement).toLongLong(); }
    qint64 receipts() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'"); }

    // The server's settings of the session, by name; the failure's words when it could not be read.
    QStringList settingsOf(const QStringList &names)
    {
        QStringList columns;
        for (const QString &name : names)
            columns << QString("current_setting('%1')").arg(name);
        const auto row = sql::readOne(db, "SELECT " + columns.join(", "), {}, [count = names.size()](const QSqlQuery &q) {
            QStringList values;
            for (int i = 0; i < count; ++i)
                values << q.value(i).toString();
            return values;
        });
        return row.isFound() ? row.value() : QStringList{row.error()};
    }

    // How the server probes the session's connection, and gives it up.
    QStringList sessionKeepalives()
    {
        return settingsOf({"tcp_keepalives_idle", "tcp_keepalives_interval", "tcp_keepalives_count", "tcp_user_timeout"});
    }

    // JIT, the work memory and its multiplier for hashes, as the session plans its reads.
    QStringList readPlan() { return settingsOf({"jit", "work_mem", "hash_mem_multiplier"}); }
    inline static const QStringList kPlanned = {"off", "32MB", "1"};

    // The session's limits as the server holds them.
    QStringList sessionLimits()
    {
        return settingsOf({"statement_timeout", "lock_timeout", "idle_in_transaction_session_timeout"});
    }

    TestDatabase t;
    std::optional<ProgramSession> session;
    QSqlDatabase db;
};

// A receipt against a booking, as the receipt form saves it: found again by
// its number and its booking when it is saved again.
ledger::Document bookingReceipt(double amount)
{
    ledger::Document doc = receiptDocument(amount);
    for (ledger::Row &row : doc.rows)
        row.fields += FieldValues{{"IN_DOCCODE", QString("CBPT01")}, {"IN_DOCNO", 5}};
    return doc;
}

// A wait that the watch cut: a lost server, told with how long it waited.
void expectToldUnanswered(const Outcome &outcome, int seconds)
{
    expectToldLost(outcome);
    EXPECT_TRUE(outcome.error.endsWith(QString("The database server did not answer within %1 seconds.").arg(seconds)))
        << outcome.error.toStdString();
}

// The server process of the program's session stopped, as a server that
// stops answering while its host still acknowledges every packet.
class StoppedServer : public ServerWaits {
protected:
    void SetUp() override
    {
        ServerWaits::SetUp();
        if (IsSkipped())
            return;
        start();
        if (!mayStop(session->backendPid()))
            GTEST_SKIP() << "this user may not stop the server's processes";
    }
};

// The packets between one connection and the server dropped on loopback
// (nftables), both ways, for as long as this lives: as a server host gone
// from the network. Only that connection's ports are matched.
class DroppedPackets {
public:
    DroppedPackets(int clientPort, int serverPort) : m_table(QString("vanteo_drop_%1").arg(clientPort))
    {
        const QString client = QString::number(clientPort), server = QString::number(serverPort);
        m_dropping = nft({"add", "table", "inet", m_table}) &&
                     nft({"add", "chain", "inet", m_table, "out",
                          "{ type filter hook output priority 0; policy accept; }"}) &&
                     nft({"add", "rule", "inet", m_table, "out", "ip", "daddr", "127.0.0.1", "tcp", "sport", client,
                          "tcp", "dport", server, "drop"}) &&
                     nft({"add", "rule", "inet", m_table, "out", "ip", "daddr", "127.0.0.1", "tcp", "sport", server,
                          "tcp", "dport", client, "drop"});
    }
    ~DroppedPackets() { nft({"delete", "table", "inet", m_table}); }
    DroppedPackets(const DroppedPackets &) = delete;
    DroppedPackets &operator=(const DroppedPackets &) = delete;

    bool dropping() const { return m_dropping; }
    static bool available() { return !QStandardPaths::findExecutable("nft").isEmpty() && nft({"list", "tables"}); }

private:
    // Started with posix_spawn, not QProcess (support/stopped_process.h says why).
    static bool nft(const QStringList &arguments)
    {
        std::vector<QByteArray> texts{"nft"};
        for (const QString &argument : arguments)
            texts.push_back(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (::posix_spawnp(&child, "nft", nullptr, nullptr, argv.data(), environ) != 0)
            return false;
        int status = 0;
        return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    QString m_table;
    bool m_dropping = false;
};

// A socket on 127.0.0.1 that takes connections (the kernel completes them)
// and never answers.
class SilentServer {
public:
    SilentServer() : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
            ::listen(m_socket, 4) == 0 && ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentServer()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    int port() const { return m_port; }

private:
    int m_socket;
    int m_port = 0;
};

} // namespace

TEST_F(ServerWaits, TheProgramsSessionCarriesItsLimitsAlsoWhenOpenedAgain)
{
    start();
    // No statement limit: a long read on a working server runs to its end.
    const QStringList limits = {"0", "1s", "2s"};
    // The server gives up a connection the network lost as soon as the workstation does.
    const QStringList keepalives = {"1", "1", "3", "2000"};
    EXPECT_EQ(sessionLimits(), limits);
    EXPECT_EQ(sessionKeepalives(), keepalives);
    // Its reads are planned without JIT compilation, whatever the server's
    // own setting, and with the work memory to sort a long list in memory
    // (the test server keeps PostgreSQL's 4 MB), hashes given no more.
    EXPECT_EQ(readPlan(), kPlanned);
    EXPECT_EQ(server_watch::answerSeconds(db.driver()), 2);
    session->end();
    expectToldLost(sql::readValue(db, "SELECT 1").outcome());
    EXPECT_EQ(sessionLimits(), limits) << "the connection opened again";
    EXPECT_EQ(sessionKeepalives(), keepalives) << "the connection opened again";
    EXPECT_EQ(readPlan(), kPlanned) << "the connection opened again";
}

// A session whose server already gives it more work memory keeps it, and
// its hashes what they had.
TEST_F(ServerWaits, ASessionGivenMoreWorkMemoryKeepsIt)
{
    start();
    ASSERT_TRUE(sql::run(db, "SELECT set_config('work_mem', '64MB', false), "
                             "set_config('hash_mem_multiplier', '3', false), set_config('jit', 'on', false)"));
    ASSERT_TRUE(planSessionReads(db));
    EXPECT_EQ(readPlan(), (QStringList{"off", "64MB", "3"}));
    // Less than the program's: raised, the hashes keep what they had where it was more.
    ASSERT_TRUE(sql::run(db, "SELECT set_config('work_mem', '16MB', false), "
                             "set_config('hash_mem_multiplier', '4', false)"));
    ASSERT_TRUE(planSessionReads(db));
    EXPECT_EQ(readPlan(), (QStringList{"off", "32MB", "2"}));
}

// Every way a statement reaches the server: a step that meets a server that
// no longer answers is told so within the answer time, stores nothing, and
// the same step once the server runs again works, on a connection opened anew.
TEST_F(StoppedServer, EveryPathToAStoppedServerIsToldWithinTheBoundAndWorksOnceItRunsAgain)
{
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('GRID', 1)");
    const QString search = "SELECT DOC_NO, DOC_CODE, GRAND_TOTAL FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?";
    struct Path {
        const char *name;
        std::function<Outcome()> step;
        bool storesNothing;  // a write outside a transaction may still land once the server runs
    };
    int transactions = 0;
    qint64 gridCounter = 1;
    CounterGrid grid(db);
    ASSERT_TRUE(grid.open().ok);
    const auto save = [&] {
        ledger::Document doc = receiptDocument(100);
        return ledger::save(db, doc, "CLERK");
    };
    ASSERT_TRUE(save().ok) << "the save's statements are prepared before the stop";
    const QList<Path> paths = {
        {"a read", [&] { return sql::readTexts(db, search, {QString("FRDB01")}).outcome(); }, true},
        {"a long list's own reader",
         [&] { return readThroughCursor(db, search, {QString("FRDB01")}); },
         true},
        {"a document saved by its kept statements", save, true},
        {"a transaction begun",
         [&] { return addCounterInTransaction(db, ++transactions); },
         true},
        {"a bound grid read again", [&] { return grid.read(); }, true},
        {"a bound grid's write", [&] { return grid.write(++gridCounter); }, true},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.name);
        const qint64 rowsBefore = count("SELECT COUNT(*) FROM M_TBL_TRANSACTION") +
                                  count("SELECT COUNT(*) FROM MST_COUNTER");
        const int pid = session->backendPid();
        Outcome told;
        QElapsedTimer waited;
        {
            StoppedProcess stopped(pid);
            waited.start();
            told = path.step();
        }
        const qint64 ms = waited.elapsed();
        expectToldUnanswered(told, 2);
        EXPECT_GE(ms, 1900) << "not cut before the answer time";
        EXPECT_LT(ms, 3500) << "told within the answer time and one look of the watch";
        ASSERT_TRUE(waitUntilGone(t.db(), pid)) << "the server ends the session it can no longer answer";
        if (path.storesNothing)
            EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION") + count("SELECT COUNT(*) FROM MST_COUNTER"),
                      rowsBefore);
        const Outcome again = path.step();
        EXPECT_TRUE(again.ok) << again.error.toStdString();
    }
    EXPECT_EQ(receipts(), 2);
}

// The server had the commit when it stopped, and made it once it ran again:
// the save was told lost, and saving it again (the form keeps the number it
// drew) rewrites that document instead of adding a second one or refusing
// its number as another document's.
TEST_F(StoppedServer, ASaveToldLostWhoseCommitLandedIsSavedAgainAsTheSameDocument)
{
    // Long enough that the stopped process, once it runs, takes the commit
    // before it would end its own idle session.
    ServerLimits limits = shortLimits();
    limits.idleTransactionSeconds = 60;
    start(limits);
    struct Kind {
        const char *name;
        ledger::Write write;
    };
    const Kind kinds[] = {{"a receipt, found again by its number and booking", ledger::Write::FindOrAdd},
                          {"a document that is only ever added", ledger::Write::AddOnly}};
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        t.exec("DELETE FROM M_TBL_TRANSACTION");
        ledger::Document doc = bookingReceipt(100);
        doc.write = kind.write;
        const int pid = session->backendPid();
        std::optional<StoppedProcess> stopped;
        doc.alsoWrite = [&](qint64) {
            stopped.emplace(pid);
            return Outcome::done();
        };
        expectToldUnanswered(ledger::save(db, doc, "CLERK"), 2);
        ASSERT_NE(doc.number, 0);
        stopped.reset();
        ASSERT_TRUE(waitUntilGone(t.db(), pid));
        ASSERT_EQ(receipts(), 1) << "the commit the server had received was made";

        doc.alsoWrite = {};
        for (auto &field : doc.rows[0].fields)
            if (field.first == QLatin1String("DOC_DESC"))
                field.second = QString("SAVED AGAIN");
        const Outcome again = ledger::save(db, doc, "CLERK");
        ASSERT_TRUE(again.ok) << again.error.toStdString();
        EXPECT_EQ(receipts(), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION"), 2);
        EXPECT_EQ(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toString(),
                  "SAVED AGAIN");
    }
}

// The whole server stopped while the connection is opened again: the open is
// told lost within the connect limit, the action's further steps at once, and
// the first step after the pause once the server runs opens it. A proxy holds
// the program's new connections, unanswered, as a stopped server's host does,
// so that the other tests' connections go on meanwhile.
TEST_F(StoppedServer, AReopenWhileTheServerIsStoppedIsToldWithinTheConnectLimitAndTheNextStepsAtOnce)
{
    // The client library waits two seconds at the least.
    ServerLimits limits = shortLimits();
    limits.connectSeconds = 2;
    limits.reopenPauseMs = 1000;
    ServerProxy proxy;
    ASSERT_TRUE(proxy.listening());
    const ConnectionThroughProxy program(proxy, session->user(), limits);
    ASSERT_TRUE(program.opened().ok) << program.opened().error.toStdString();
    const QSqlDatabase through = program.db();
    const int backend = sql::readValue(through, "SELECT pg_backend_pid()").value().toInt();
    ASSERT_TRUE(t.scalar("SELECT pg_terminate_backend(?, 10000)", {backend}).toBool());
    expectToldLost(sql::readValue(through, "SELECT 1").outcome());
    {
        proxy.hold();
        QElapsedTimer waited;
        waited.start();
        ledger::Document doc = receiptDocument(100);
        expectToldLost(ledger::save(through, doc, "CLERK"));
        EXPECT_GE(waited.elapsed(), 1900);
        EXPECT_LT(waited.elapsed(), 3500) << "the open waited no longer than its limit";
        waited.restart();
        for (int step = 0; step < 3; ++step)
            expectToldLost(sql::readValue(through, "SELECT 1").outcome());
        EXPECT_LT(waited.elapsed(), 300) << "a reopen that just failed is not tried again";
        proxy.letGo();
    }
    const QDeadlineTimer deadline(limits.reopenPauseMs + 5000);
    Outcome read = sql::readValue(through, "SELECT 1").outcome();
    while (!read && !deadline.hasExpired()) {
        QThread::msleep(50);
        read = sql::readValue(through, "SELECT 1").outcome();
    }
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(receipts(), 0);
}

// The whole server stops as a read lets go of its statement: the let-go asks
// the server (Qt's driver reads the rows it did not take, and unprepares the
// statement; through the README's data source, which fetches by cursor, the
// ODBC driver closes a cursor whose rows were not all read), waits the answer
// time and is cut, while the read had its rows and tells nothing of it. The
// steps right after are told at once that the server did not answer within
// the answer time, instead of opening the connection again and waiting one
// more connect time for a server that takes no connection (a proxy holds the
// program's new ones, as a stopped main process does) to be told it could not
// be reached in time. Once the server runs and that short while is over, the
// next step opens the connection again.
TEST_F(StoppedServer, AStatementLetGoOfAsTheServerStopsLeavesTheNextStepsToldWithinTheAnswerTime)
{
    const QString rows = "SELECT n FROM generate_series(1, 5000) AS n";
    ServerProxy proxy;
    ASSERT_TRUE(proxy.listening());
    const bool odbc = db.driverName() == QLatin1String("QODBC");
    // Qt's driver is watched through the proxy, and its questions whether the
    // server still works on the read go there too, as to a stopped server.
    // The ODBC connection's watch finds its socket by the ends the server
    // tells, which a proxy hides: it goes to the server, and only its later
    // opens through the proxy.
    std::optional<ConnectionThroughProxy> through;
    QSqlDatabase program = db;
    const QString direct = db.databaseName();
    if (odbc) {
        db.close();
        db.setDatabaseName(direct + ";UseDeclareFetch=1;Fetch=2000");
        ASSERT_TRUE(openLimited(db).ok);
    } else {
        through.emplace(proxy, session->user(), shortLimits());
        ASSERT_TRUE(through->opened().ok) << through->opened().error.toStdString();
        program = through->db();
    }
    const int pid = sql::readValue(program, "SELECT pg_backend_pid()").value().toInt();
    ASSERT_NE(pid, 0);
    QElapsedTimer waited;
    qint64 letGoMs = 0;
    Outcome next;
    {
        std::optional<StoppedProcess> stopped;
        const auto serverStops = [&] {
            stopped.emplace(pid);
            proxy.hold();
            if (odbc)
                proxy.route(program);
            waited.start();
        };
        // The let-go that asks the server, as each driver has it.
        if (odbc) {
            RowCursor cursor(program);
            ASSERT_TRUE(cursor.run(rows, {}).ok);
            ASSERT_TRUE(cursor.next());
            serverStops();
        } else {
            sql::Query query(program);
            ASSERT_TRUE(query.run(rows).ok);
            ASSERT_TRUE(query.next());
            serverStops();
        }
        letGoMs = waited.elapsed();
        next = readThroughCursor(program, "SELECT 1", {});
        for (int step = 0; step < 2; ++step)
            expectToldUnanswered(sql::readValue(program, "SELECT 1").outcome(), 2);
    }
    const qint64 ms = waited.elapsed();
    EXPECT_GE(letGoMs, 1900) << "the let-go waited on the server";
    expectToldUnanswered(next, 2);
    EXPECT_LT(ms, 3500) << "told within the answer time and one look of the watch";
    proxy.letGo();
    if (odbc)
        program.setDatabaseName(direct);
    ASSERT_TRUE(waitUntilGone(t.db(), pid));
    const QDeadlineTimer deadline(ServerLimits().reopenPauseMs + 5000);
    Outcome read = sql::readValue(program, "SELECT 1").outcome();
    while (!read && !deadline.hasExpired()) {
        QThread::msleep(50);
        read = sql::readValue(program, "SELECT 1").outcome();
    }
    EXPECT_TRUE(read.ok) << read.error.toStdString();
}

// Cancel pressed while a lost connection is opened again, the server taking
// the connection and not answering (a proxy holds the program's new
// connections, as a stopped server's host does): the wait ends within a
// second of Cancel, for a read as for a save, nothing is told, and nothing is
// stored. Once the server answers, the next step opens the connection and works.
TEST_F(ServerWaits, CancelEndsTheWaitOfAReopenWithinASecond)
{
    start();
    ServerLimits limits = shortLimits();
    limits.connectSeconds = 4;
    ServerProxy proxy;
    ASSERT_TRUE(proxy.listening());
    const ConnectionThroughProxy program(proxy, session->user(), limits);
    ASSERT_TRUE(program.opened().ok) << program.opened().error.toStdString();
    const QSqlDatabase through = program.db();
    const struct {
        const char *name;
        std::function<Outcome()> step;
    } steps[] = {
        {"a read", [&] { return sql::readValue(through, "SELECT 1").outcome(); }},
        {"a save", [&] {
             ledger::Document doc = receiptDocument(100);
             return ledger::save(through, doc, "CLERK");
         }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        const int backend = sql::readValue(through, "SELECT pg_backend_pid()").value().toInt();
        ASSERT_TRUE(t.scalar("SELECT pg_terminate_backend(?, 10000)", {backend}).toBool());
        expectToldLost(sql::readValue(through, "SELECT 1").outcome());
        QCoreApplication::processEvents();
        {
            proxy.hold();
            SpinningWindow window(600);
            QElapsedTimer took;
            took.start();
            const Outcome cancelled = step.step();
            EXPECT_TRUE(cancelled.cancelled()) << cancelled.error.toStdString();
            EXPECT_GE(window.cancelToEndMs(), 0) << "Cancel was pressed";
            EXPECT_LT(window.cancelToEndMs(), 1000) << "the wait ended within a second of Cancel";
            EXPECT_LT(took.elapsed(), 2500) << "the open's limit, not Cancel, ended the wait";
            proxy.letGo();
        }
        QCoreApplication::processEvents();
        const Outcome next = sql::readValue(through, "SELECT 1").outcome();
        EXPECT_TRUE(next.ok) << next.error.toStdString();
    }
    EXPECT_EQ(receipts(), 0);
}

// The whole server freezes just after it let a login of the program's in:
// the drivers' own first statements as they open (both run some), and the
// session's limits, wait on a server that takes them and never answers (a
// proxy passes the login on, then nothing, and holds every new connection).
// The first open and each reopen, whether it froze on the question whether
// the server lets the connection in or on the open itself, is told within
// the connect limit that the server could not be reached in time, or ends
// within a second of Cancel; nothing is stored, and once the server runs
// again the next step opens the connection and works.
TEST_F(ServerWaits, AnOpenWhoseServerFreezesJustAfterTheLoginIsBoundedAsEveryWait)
{
    start();
    ServerLimits limits = shortLimits();
    limits.connectSeconds = 2;
    limits.reopenPauseMs = 500;
    // Long past the limit: today's wait would end only with the server's thaw.
    constexpr int kThawMs = 9000;
    ServerProxy proxy;
    ASSERT_TRUE(proxy.listening());
    const auto save = [](const QSqlDatabase &db) {
        ledger::Document doc = receiptDocument(100);
        return ledger::save(db, doc, "CLERK");
    };
    const auto read = [](const QSqlDatabase &db) { return sql::readValue(db, "SELECT 1").outcome(); };
    const struct {
        const char *name;
        bool reopen;     // else the connection's first open
        int frozenLogin; // of the logins the step makes: a reopen asks the server first
        bool cancel;
        std::function<Outcome(const QSqlDatabase &)> step;
    } cases[] = {
        {"the first open", false, 1, false, {}},
        {"the first open, cancelled", false, 1, true, {}},
        {"a reopen's question whether the server lets it in, for a read", true, 1, false, read},
        {"a reopen's own open, for a save", true, 2, false, save},
        {"a reopen's own open, for a read, cancelled", true, 2, true, read},
        {"a reopen's question, for a save, cancelled", true, 1, true, save},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = "frozen_after_login";
        {
            QSqlDatabase db = addTestPostgres(name, session->user(), limits);
            proxy.route(db);
            if (c.reopen) {
                ASSERT_TRUE(openLimited(db).ok);
                const int backend = sql::readValue(db, "SELECT pg_backend_pid()").value().toInt();
                ASSERT_TRUE(t.scalar("SELECT pg_terminate_backend(?, 10000)", {backend}).toBool());
                expectToldLost(read(db));
                QCoreApplication::processEvents();
            }
            proxy.freezeAfterLogin(c.frozenLogin, kThawMs);
            Outcome told;
            QElapsedTimer took;
            qint64 cancelToEndMs = -1;
            {
                SpinningWindow window(c.cancel ? 600 : -1);
                took.start();
                told = c.reopen ? c.step(db) : openLimited(db);
                cancelToEndMs = window.cancelToEndMs();
            }
            const qint64 ms = took.elapsed();
            EXPECT_TRUE(proxy.froze()) << "the server froze after the login";
            proxy.thaw();
            if (c.cancel) {
                EXPECT_TRUE(told.cancelled()) << told.error.toStdString();
                EXPECT_GE(cancelToEndMs, 0) << "Cancel was pressed";
                EXPECT_LT(cancelToEndMs, 1000) << "the wait ended within a second of Cancel";
            } else {
                expectToldLost(told);
                EXPECT_TRUE(told.error.endsWith("The database server could not be reached in time."))
                    << told.error.toStdString();
                EXPECT_GE(ms, 1900) << "not cut before the connect limit";
                EXPECT_LT(ms, 3500) << "told within the connect limit and a moment";
            }
            QCoreApplication::processEvents();
            // The program lives on: the server runs again, and the next step works.
            const QDeadlineTimer deadline(limits.reopenPauseMs + 5000);
            Outcome next = read(db);
            while (!next && !deadline.hasExpired()) {
                QThread::msleep(50);
                next = read(db);
            }
            EXPECT_TRUE(next.ok) << next.error.toStdString();
            if (c.reopen) {
                const Outcome again = c.step(db);
                EXPECT_TRUE(again.ok) << again.error.toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    EXPECT_EQ(receipts(), 2) << "only the steps after the thaw stored a receipt";
}

// A server that refuses a connection at once (restarting, or not letting the
// login in) costs no wait: the step after the refusal asks it again, and
// works as soon as the server lets the program in.
TEST_F(ServerWaits, AServerThatRefusedAtOnceIsAskedAgainByTheNextStep)
{
    start();
    session->down();
    expectToldLost(sql::readValue(db, "SELECT 1").outcome());
    expectToldLost(sql::readValue(db, "SELECT 1").outcome());
    session->up();
    const Outcome read = sql::readValue(db, "SELECT 1").outcome();
    EXPECT_TRUE(read.ok) << read.error.toStdString();
}

// A workstation frozen inside a save (a laptop asleep, a program stopped)
// holds the document's row only until the server ends its idle session:
// another workstation's save of the document then goes through, and the
// frozen one is told when it wakes that the server ended its save, which is
// kept nowhere.
TEST_F(ServerWaits, AWorkstationFrozenInsideASaveHoldsItsLocksOnlyUntilTheServerEndsItsSession)
{
    start();
    ledger::Document doc = bookingReceipt(100);
    ASSERT_TRUE(ledger::save(db, doc, "CLERK").ok);
    QSqlDatabase other = t.openPeer("other_workstation");
    ASSERT_TRUE(other.isOpen());
    {
        Transaction frozen(db);
        ASSERT_TRUE(frozen.started()) << frozen.error().toStdString();
        ASSERT_TRUE(sql::run(db, "UPDATE M_TBL_TRANSACTION SET DOC_DESC = 'FROZEN' WHERE DOC_NO = ?", {doc.number}).ok);

        ledger::Document edited = bookingReceipt(250);
        edited.number = doc.number;
        QElapsedTimer waited;
        waited.start();
        const Outcome saved = ledger::save(other, edited, "OTHER");
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_GE(waited.elapsed(), 1500) << "the other save waited for the frozen one's lock";
        EXPECT_LT(waited.elapsed(), 5000) << "the lock was held no longer than the idle limit";
        const Outcome woke = frozen.commit();
        EXPECT_TRUE(woke.serverLost()) << "the connection is opened again by the next step";
        EXPECT_EQ(woke.error, "THIS WORKSTATION STOPPED IN THE MIDDLE OF THE SAVE FOR MORE THAN 2 SECONDS; THE "
                              "SERVER ENDED IT; NOTHING WAS SAVED ....");
    }
    EXPECT_EQ(t.scalar("SELECT DB_AMT FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND DOC_NO = ?", {doc.number})
                  .toDouble(),
              250);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_DESC = 'FROZEN'"), 0);
    const Outcome next = sql::readValue(db, "SELECT 1").outcome();
    EXPECT_TRUE(next.ok) << next.error.toStdString();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("other_workstation");
}

// A lock that another workstation holds while it works: each statement waits
// the lock limit, the save tries again until its wait is over, then is told busy.
TEST_F(ServerWaits, ASaveWaitingOnAnotherWorkstationsLockIsToldBusyAfterItsWait)
{
    start();
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('HELD', 1)");
    Transaction holder(t.db());
    ASSERT_TRUE(holder.started());
    ASSERT_TRUE(sql::run(t.db(), "UPDATE MST_COUNTER SET COUNTER = 2 WHERE CODE = 'HELD'").ok);
    QElapsedTimer waited;
    waited.start();
    const Outcome busy = inWriteTransaction(
        db, [&] { return sql::run(db, "UPDATE MST_COUNTER SET COUNTER = 3 WHERE CODE = 'HELD'"); }, 1500);
    EXPECT_TRUE(busy.locked()) << busy.error.toStdString();
    EXPECT_EQ(busy.error, QString(sql::kBusyText));
    EXPECT_GE(waited.elapsed(), 1500);
    EXPECT_LT(waited.elapsed(), 4000) << "the last try waited one lock limit at most";
}

// An upgrade step longer than the answer time runs whole, though a save's
// wait would be cut; the session has its limits again afterwards.
TEST_F(ServerWaits, TheSchemaUpgradeRunsWithoutTheLimitsAndGivesThemBack)
{
    start();
    const QList<UpgradeStep> steps = {{kSchemaVersion + 1, "a long step", [](QSqlDatabase upgraded) {
                                           return sql::run(upgraded, "SELECT pg_sleep(2.5)");
                                       }}};
    const SchemaCheck upgraded = upgradeSchema(db, buildSchema(), kSchemaVersion + 1, steps);
    EXPECT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(sessionLimits(), (QStringList{"0", "1s", "2s"}));
    EXPECT_FALSE(server_watch::wasCut(db.driver()));
}

// A server host gone from the network while a read is under way: told lost
// within the answer time (the kernel's own limit on unacknowledged data, or
// the watch), and the next step, on a connection of its own, works. The
// server, which heard nothing of the cut, ends the old session itself while
// the packets are still lost, as the program's session asked of it.
TEST_F(ServerWaits, AServerHostGoneFromTheNetworkIsToldWithinTheAnswerTime)
{
    if (!DroppedPackets::available())
        GTEST_SKIP() << "nftables cannot be used here (it needs root and Debian's nftables)";
    start();
    const auto ports = sql::readOne(db, "SELECT inet_client_port(), inet_server_port()", {},
                                    [](const QSqlQuery &q) { return std::pair(q.value(0).toInt(), q.value(1).toInt()); });
    ASSERT_TRUE(ports.isFound()) << ports.error().toStdString();
    const int lostSession = session->backendPid();
    QElapsedTimer waited;
    {
        DroppedPackets dropped(ports.value().first, ports.value().second);
        ASSERT_TRUE(dropped.dropping());
        waited.start();
        expectToldLost(sql::readValue(db, "SELECT COUNT(*) FROM M_TBL_TRANSACTION").outcome());
        EXPECT_LT(waited.elapsed(), 3500);
        const Outcome next = sql::readValue(db, "SELECT 1").outcome();
        EXPECT_TRUE(next.ok) << "a new connection has ports of its own: " << next.error.toStdString();
        EXPECT_TRUE(waitUntilGone(t.db(), lostSession, 15000)) << "the server kept the session the network lost";
    }
}

// A server that takes the connection and never answers (here a socket that
// listens and does nothing): the open is told within the connect limit.
TEST_F(ServerWaits, AServerThatTakesTheConnectionAndNeverAnswersIsToldWithinTheConnectLimit)
{
    const SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    ConnectionSettings settings;
    settings.driver = qEnvironmentVariable("VANTEO_TEST_PG_DRIVER", "QODBC");
    settings.host = "127.0.0.1";
    settings.port = silent.port();
    // Through ODBC the data source's port gives way to the connection string's.
    settings.dataSource = settings.driver == "QPSQL" ? QString("vanteo")
                                                     : QString("%1;Port=%2").arg(qEnvironmentVariable("VANTEO_TEST_PG")).arg(silent.port());
    settings.user = "postgres";
    settings.limits.connectSeconds = 2;
    QElapsedTimer waited;
    waited.start();
    const ConnectResult connected = openConnection(settings, "silent_server");
    EXPECT_FALSE(connected.ok);
    EXPECT_GE(waited.elapsed(), 1900);
    EXPECT_LT(waited.elapsed(), 3500) << connected.error.toStdString();
    QSqlDatabase::removeDatabase("silent_server");
}
