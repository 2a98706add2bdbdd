#include "db/connection_state.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/reconnect.h"
#include "db/row_cursor.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/server_call.h"
#include "db/server_watch.h"
#include "db/sql_reads.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include "masters/country_master.h"
#include "masters/master_common.h"
#include "registration/itinerary_header.h"
#include "registration/itinerary_tables.h"
#include "server_steps.h"
#include "spinning_window.h"
#include "support/program_session.h"
#include "support/test_database.h"
#include "vanteo/registry_schema.h"
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <sys/resource.h>

// How the window's thread and the database layer's thread take turns on the
// program's connection to the server.
namespace {

constexpr int kHeldRows = 300;  // few enough that the server sends them in one go

class DatabaseThread : public OnProgramSession {};

double processorMs()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1000.0 + usage.ru_utime.tv_usec / 1000.0 + usage.ru_stime.tv_sec * 1000.0 +
           usage.ru_stime.tv_usec / 1000.0;
}

// A call on the database layer's thread that lasts until released.
class HeldCall {
public:
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }
    // Waits to be released, for `longestMs` at most.
    void hold(int longestMs)
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(longestMs), [this] { return m_released; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
};

// The ways the program reads the rows of a statement; each answers the rows read.
struct RowsPath {
    const char *name;
    std::function<int(const QSqlDatabase &, unsigned long long &handOversAfterRun)> read;
    // Letting go of a statement the server prepared may ask it; the long
    // lists' reader holds its rows whole and lets go of them in line.
    unsigned mostHandOversAfterRun = 1;
};

const QString kRowsStatement = QString("SELECT n, 'ROW ' || n FROM generate_series(1, %1) AS n").arg(kHeldRows);

QList<RowsPath> rowsPaths()
{
    return {
        {"a query",
         [](const QSqlDatabase &db, unsigned long long &after) {
             sql::Query query(db);
             if (!query.run(kRowsStatement))
                 return -1;
             after = server_call::handOvers();
             int rows = 0;
             while (query.next())
                 ++rows;
             return query.end().ok ? rows : -1;
         }},
        {"a scrollable query",
         [](const QSqlDatabase &db, unsigned long long &after) {
             sql::Query query(db);
             query.setScrollable(true);
             if (!query.run(kRowsStatement))
                 return -1;
             after = server_call::handOvers();
             if (!query.last() || !query.first())
                 return -1;
             int rows = 1;
             while (query.next())
                 ++rows;
             return rows;
         }},
        {"a long list's reader",
         [](const QSqlDatabase &db, unsigned long long &after) {
             RowCursor rows(db);
             if (!rows.run(kRowsStatement))
                 return -1;
             after = server_call::handOvers();
             int read = 0;
             while (rows.next())
                 ++read;
             return rows.end().ok ? read : -1;
         },
         0},
        {"a cached statement",
         [](const QSqlDatabase &db, unsigned long long &after) {
             CachedStatement rows(db, kRowsStatement);
             if (!rows.exec())
                 return -1;
             after = server_call::handOvers();
             int read = 0;
             while (rows.next())
                 ++read;
             return read;
         }},
    };
}

} // namespace

// A connection through the tests' data source with `options` added to it
// (through ODBC; Qt's own driver takes none), open for the length of a test.
class SourceWith {
public:
    explicit SourceWith(const QString &options)
    {
        m_db = addTestPostgres("source_with", {}, shortLimits());
        if (m_db.driverName() == "QODBC")
            m_db.setDatabaseName(m_db.databaseName() + options);
        EXPECT_TRUE(openLimited(m_db).ok);
    }
    ~SourceWith()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase("source_with");
    }
    SourceWith(const SourceWith &) = delete;
    SourceWith &operator=(const SourceWith &) = delete;
    const QSqlDatabase &db() const { return m_db; }

private:
    QSqlDatabase m_db;
};

// The rows a driver holds once the statement has run are read on the
// window's thread: reading them hands nothing to the database layer's
// thread. The ODBC driver holds a result whole with its defaults.
TEST_F(DatabaseThread, RowsTheDriverHoldsAreReadWithoutAHandOver)
{
    const SourceWith whole(";UseDeclareFetch=0");
    SpinningWindow window;
    for (const RowsPath &path : rowsPaths()) {
        SCOPED_TRACE(path.name);
        const unsigned long long before = server_call::handOvers();
        unsigned long long afterRun = 0;
        EXPECT_EQ(path.read(whole.db(), afterRun), kHeldRows);
        EXPECT_GT(afterRun, before) << "the statement itself waits on the server";
        EXPECT_LE(server_call::handOvers() - afterRun, path.mostHandOversAfterRun);
    }
}

// Through a data source that fetches by cursor, a statement's rows are read
// whole by its own hand-over, its cursor closed there, so that no row is
// handed over alone; the long lists' reader fetches a block of its own at a
// time, the first with the statement and each further one a hand-over, the
// driver's fetches from the server among them. Every row is read.
TEST_F(DatabaseThread, RowsFetchedByCursorAreHandedOverInBlocks)
{
    if (qEnvironmentVariable("VANTEO_TEST_PG_DRIVER", "QODBC") != "QODBC")
        GTEST_SKIP() << "a data source's fetch by cursor is the ODBC driver's";
    const SourceWith byCursor(";UseDeclareFetch=1;Fetch=50");
    SpinningWindow window;
    for (const RowsPath &path : rowsPaths()) {
        SCOPED_TRACE(path.name);
        unsigned long long afterRun = 0;
        EXPECT_EQ(path.read(byCursor.db(), afterRun), kHeldRows);
        const unsigned long long handedOver = server_call::handOvers() - afterRun;
        if (path.mostHandOversAfterRun == 0) {
            // 300 rows, 256 a block, then the end and the cursor closed: a
            // text of no declared length keeps the cursor open past its block.
            EXPECT_GE(handedOver, 2u);
            EXPECT_LE(handedOver, 4u);
        } else {
            EXPECT_EQ(handedOver, 0u);
        }
    }
}

// Through a data source that fetches by cursor, the long lists' reader
// fetches a statement's first block within the statement's own hand-over,
// and lets go of the cursor with the block that ends the result: a month's
// list, a few dozen rows a statement, hands each statement over once. A
// result that ends on a whole block learns its end with one fetch more.
TEST_F(DatabaseThread, ALongListsShortResultIsReadInItsStatementsHandOver)
{
    if (qEnvironmentVariable("VANTEO_TEST_PG_DRIVER", "QODBC") != "QODBC")
        GTEST_SKIP() << "a data source's fetch by cursor is the ODBC driver's";
    const SourceWith byCursor(";UseDeclareFetch=1;Fetch=2000");
    SpinningWindow window;
    const struct {
        int rows;
        unsigned handOversAfterRun;
    } cases[] = {{0, 0}, {40, 0}, {256, 1}, {300, 1}, {600, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        RowCursor rows(byCursor.db());
        ASSERT_TRUE(rows.run("SELECT n, CAST('ROW ' || n AS VARCHAR(20)) FROM generate_series(1, ?) AS n", {c.rows}).ok);
        const unsigned long long afterRun = server_call::handOvers();
        int read = 0;
        while (rows.next())
            ++read;
        EXPECT_TRUE(rows.end().ok);
        EXPECT_EQ(read, c.rows);
        EXPECT_EQ(server_call::handOvers() - afterRun, c.handOversAfterRun);
    }
}

// A save given to one write transaction is handed over once, whatever the
// number of its statements.
TEST_F(DatabaseThread, AWriteTransactionIsOneHandOver)
{
    SpinningWindow window;
    const unsigned long long before = server_call::handOvers();
    const Outcome saved = inWriteTransaction(db, [&]() -> Outcome {
        for (const QString code : {"ONE", "TWO", "THREE"})
            if (Outcome added = sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, 1)", {code}); !added)
                return added;
        return sql::readValue(db, "SELECT COUNT(*) FROM MST_COUNTER").outcome();
    });
    EXPECT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(server_call::handOvers() - before, 1u);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE IN ('ONE', 'TWO', 'THREE')").toInt(), 3);
}

// Two calls that fail, the second made while the first waits: each caller
// is told its own failure, and a call that answers a value passes its
// failure on rather than an answer it never had.
TEST_F(DatabaseThread, EachCallsFailureReachesItsOwnCaller)
{
    SpinningWindow window;
    HeldCall first;
    std::optional<std::string> secondTold;
    QTimer::singleShot(60, [&] {
        // Queued behind the first, which is let go now.
        first.release();
        try {
            server_call::run(db.driver(), [] { throw std::runtime_error("second"); });
        } catch (const std::runtime_error &failure) {
            secondTold = failure.what();
        }
    });
    std::optional<std::string> firstTold;
    try {
        server_call::run(db.driver(), [&] {
            first.hold(5000);
            throw std::runtime_error("first");
        });
    } catch (const std::runtime_error &failure) {
        firstTold = failure.what();
    }
    ASSERT_TRUE(firstTold.has_value());
    EXPECT_EQ(*firstTold, "first");
    // The second may come back only after the first's caller resumed.
    for (int turn = 0; turn < 100 && !secondTold; ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(secondTold.has_value());
    EXPECT_EQ(*secondTold, "second");

    EXPECT_THROW(ServerWait(db).run([]() -> int { throw std::runtime_error("no answer"); }), std::runtime_error);
}

// A statement that a timer runs while a read waits waits for its turn with
// the window's events: the window never stops answering, and both come back.
TEST_F(DatabaseThread, ATimersStatementDuringAReadKeepsTheWindowAnswering)
{
    SpinningWindow window;
    std::optional<Outcome> timers;
    QTimer::singleShot(400, [&] { timers = sql::readValue(db, "SELECT 1").outcome(); });
    window.restart();
    const Outcome read = sql::readValue(db, "SELECT 7 FROM (SELECT pg_sleep(1.2)) AS slept").outcome();
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    for (int turn = 0; turn < 100 && !timers; ++turn)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(timers.has_value()) << "the timer's statement never ran";
    EXPECT_TRUE(timers->ok) << timers->error.toStdString();
    EXPECT_LT(window.longestGapMs(), 200) << "the window's thread stalled";
}

// After Cancel the window's thread waits for the call without turning for
// nothing: the rest of the wait costs next to no processor.
TEST_F(DatabaseThread, ACancelledWaitCostsNoProcessor)
{
    SpinningWindow window;
    HeldCall call;
    std::optional<double> fromCancel;
    QTimer::singleShot(100, [&] {
        server_watch::cancel(db.driver());
        fromCancel = processorMs();
    });
    QTimer::singleShot(900, [&] { call.release(); });
    server_call::run(db.driver(), [&] { call.hold(5000); });
    ASSERT_TRUE(fromCancel.has_value());
    EXPECT_LT(processorMs() - *fromCancel, 200) << "the window's thread turned without waiting";
    EXPECT_TRUE(server_call::actionCancelled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(server_call::actionCancelled()) << "the action is over once the events turn again";
}

// Cancel pressed while the start checks the tables (another workstation
// holds the version's table): the start is told cancelled, not the tables
// broken; the program's next start goes on as ever.
TEST_F(DatabaseThread, ACancelledStartIsToldAsCancelled)
{
    QSqlDatabase peer = t.openPeer("holding_version");
    {
        QSqlQuery hold(peer);
        ASSERT_TRUE(peer.transaction());
        ASSERT_TRUE(hold.exec(QString("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(kSchemaVersionTable)));
        SpinningWindow window(300);
        const SchemaCheck check = upgradeSchema(db, buildSchema, kSchemaVersion, schemaSteps());
        EXPECT_EQ(check.state, SchemaState::Cancelled) << schemaCheckMessage(check).toStdString();
        EXPECT_TRUE(schemaCheckMessage(check).startsWith("The start was cancelled"))
            << schemaCheckMessage(check).toStdString();
        peer.rollback();
    }
    peer.close();
    peer = QSqlDatabase();
    QSqlDatabase::removeDatabase("holding_version");
    server_call::endAction();
    EXPECT_TRUE(upgradeSchema(db, buildSchema, kSchemaVersion, schemaSteps()).ok());
}

namespace {

// An application's event filter, as the program's own are: it keeps state
// of the window's thread's, unguarded (a race the thread sanitizer tells
// should it ever run on another thread), and counts the events it saw on
// another thread.
class FilteredEvents : public QObject {
public:
    FilteredEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~FilteredEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    FilteredEvents(const FilteredEvents &) = delete;
    FilteredEvents &operator=(const FilteredEvents &) = delete;

    int offTheWindowsThread() const { return m_offTheWindowsThread.load(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++m_seen;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            m_offTheWindowsThread.fetch_add(1);
        return QObject::eventFilter(watched, event);
    }

private:
    long long m_seen = 0;
    std::atomic<int> m_offTheWindowsThread{0};
};

} // namespace

// A save handed over whole marks its transaction and its save on the
// connection from the database layer's thread, while the window's thread
// reads them (as a timer's or a repaint's step does as it begins). The state
// is the database layer's own, under its lock: nothing of it is kept on the
// driver, an object of the window's thread, whose every property change
// would be an event sent through the application's filters at once, on the
// database layer's thread. Each connection's state goes with it.
TEST_F(DatabaseThread, TheWindowReadsTheConnectionsStateWhileASaveChangesItOnTheDatabaseThread)
{
    const std::size_t keptBefore = connection_state::kept();
    {
        const SourceWith other("");
        ASSERT_TRUE(inWriteTransaction(other.db(), [&] { return sql::run(other.db(), "SELECT 1"); }).ok);
        EXPECT_EQ(connection_state::kept(), keptBefore + 1);
    }
    EXPECT_EQ(connection_state::kept(), keptBefore) << "a connection's state goes with it";

    const FilteredEvents filtered;
    SpinningWindow window;
    int looks = 0, sawOpen = 0, sawSave = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        ++looks;
        sawOpen += transactionOpen(db.driver()) ? 1 : 0;
        sawSave += saveUnderWay(db.driver()) ? 1 : 0;
    });
    look.start(1);
    const Outcome saved = inWriteTransaction(db, [&]() -> Outcome {
        for (const QString code : {"ONE", "TWO"}) {
            if (Outcome added = sql::run(db, "INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES (?, 1)", {code}); !added)
                return added;
            // Long enough for the window's timer to look in the middle of it.
            if (Outcome slept = sql::run(db, "SELECT pg_sleep(0.15)"); !slept)
                return slept;
        }
        return Outcome::done();
    });
    look.stop();
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_GT(looks, 0);
    EXPECT_GT(sawOpen, 0) << "the window's thread never saw the save's transaction open";
    EXPECT_GT(sawSave, 0) << "the window's thread never saw the save under way";
    EXPECT_FALSE(transactionOpen(db.driver()));
    EXPECT_FALSE(saveUnderWay(db.driver()));
    EXPECT_EQ(filtered.offTheWindowsThread(), 0)
        << "an event went through the application's filters on another thread than the window's";
}

namespace {

// Another workstation's transaction that holds a table until released, and
// sees whether a session of the server waits for it.
class HeldTable {
public:
    HeldTable(const TestDatabase &t, const QString &table) : m_peer(t.openPeer("holding_table"))
    {
        QSqlQuery hold(m_peer);
        m_held = m_peer.transaction() && hold.exec("LOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE");
    }
    ~HeldTable()
    {
        release();
        m_peer.close();
        m_peer = QSqlDatabase();
        QSqlDatabase::removeDatabase("holding_table");
    }
    HeldTable(const HeldTable &) = delete;
    HeldTable &operator=(const HeldTable &) = delete;

    bool held() const { return m_held; }
    bool waitedForBy(int backend)
    {
        QSqlQuery waits(m_peer);
        waits.prepare("SELECT COUNT(*) FROM pg_locks WHERE pid = ? AND NOT granted");
        waits.addBindValue(backend);
        return waits.exec() && waits.next() && waits.value(0).toInt() > 0;
    }
    void release()
    {
        if (m_held)
            m_peer.rollback();
        m_held = false;
    }

private:
    QSqlDatabase m_peer;
    bool m_held = false;
};

} // namespace

// A save that waits on the server works on values of its own. While it waits
// after drawing its number (another workstation holds the table it writes),
// the window's thread finds the caller's key or number as it was, and changes
// what the caller typed: the save stores what it was given, and its number
// reaches the caller once it is back.
TEST_F(DatabaseThread, ASaveThatWaitsTouchesNoValueOfItsCaller)
{
    struct Case {
        const char *what;
        QString table;                        // the other workstation holds it
        std::function<Outcome()> save;        // on the caller's values below
        std::function<qint64()> number;       // the caller's key or number
        std::function<void()> retype;         // the window's thread changes the caller's values
        QStringList given;                    // what they held when the save began
        std::function<QStringList()> stored;  // what the save stored of them
    };
    MasterKey country;
    QString countryName = "ICELAND";

    ledger::Document receipt;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))},
                                {"PARTY_CODE", 7},
                                {"IN_DOCCODE", QString("CBPT01")},
                                {"IN_DOCNO", 3},
                                {"DOC_DESC", QString("MONEY RECEIVED")}};
    receipt.rows = {{"FRDB01", common + FieldValues{{"DB_AMT", 100}, {"CR_AMT", 0}}},
                    {"FRCR01", common + FieldValues{{"DB_AMT", 0}, {"CR_AMT", 100}}}};

    qint64 itinerary = 0;
    ItineraryHeader header;
    header.name = header.states = header.description = header.places = "KERALA";
    header.nights = "3";
    header.active = "Y";
    for (int i = 0; i < itineraryNotes().size(); ++i)
        header.notes << "MEALS";

    const QList<Case> cases = {
        {"a country's code",
         "M_TBL_CSP_COUNTRY",
         [&] { return Country_Save(db, country, countryName); },
         [&] { return country.code; },
         [&] { countryName = "RETYPED"; },
         {"ICELAND"},
         [&] {
             return QStringList{t.scalar("SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = ?",
                                         {country.code})
                                    .toString()
                                    .trimmed()};
         }},
        {"a document's number",
         "M_TBL_TRANSACTION",
         [&] { return ledger::save(db, receipt, "ANITA"); },
         [&] { return receipt.number; },
         [&] {
             for (ledger::Row &row : receipt.rows)
                 for (auto &field : row.fields)
                     if (field.first == QLatin1String("DOC_DESC"))
                         field.second = QString("RETYPED");
         },
         {"MONEY RECEIVED", "MONEY RECEIVED"},
         [&] {
             QStringList stored;
             for (const QString code : {"FRDB01", "FRCR01"})
                 stored << t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                    {code, receipt.number})
                               .toString()
                               .trimmed();
             return stored;
         }},
        {"an itinerary's number",
         "M_TBL_ITINERARY_HEADER",
         [&] { return Save_ItineraryNumbered(db, itinerary, header, "ANITA"); },
         [&] { return itinerary; },
         [&] { header.notes.first() = "RETYPED"; },
         {"MEALS"},
         [&] {
             return QStringList{t.scalar("SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = ? AND "
                                         "ITN_NOTE_CODE = ?",
                                         {itinerary, itineraryNotes().first().code})
                                    .toString()
                                    .trimmed()};
         }},
    };
    const int backend = session->backendPid();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HeldTable held(t, c.table);
        ASSERT_TRUE(held.held());
        std::optional<qint64> whileWaiting;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (whileWaiting || !held.waitedForBy(backend))
                return;
            whileWaiting = c.number();
            c.retype();
            held.release();
            look.stop();
        });
        look.start(5);
        SpinningWindow window;
        const Outcome saved = c.save();
        look.stop();
        ASSERT_TRUE(saved.ok) << saved.error.toStdString();
        ASSERT_TRUE(whileWaiting.has_value()) << "the save never waited for the table held";
        EXPECT_EQ(*whileWaiting, 0) << "the caller's number was written while the save waited";
        EXPECT_GT(c.number(), 0) << "the number drawn reaches the caller";
        EXPECT_EQ(c.stored().join(" | ").toStdString(), c.given.join(" | ").toStdString())
            << "the save stored what was typed after it began";
    }
}
