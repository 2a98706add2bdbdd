// What it costs to run the program's statements from the window's thread,
// where each call that may wait on the server is handed to the database
// layer's thread while the window keeps its events, against the same calls
// made in line. The work is a save's shape (BEGIN, two INSERTs, a SELECT of
// one row, COMMIT, through the program's own statement types), given whole
// to one write transaction as the postings save, or step by step as a form
// running its own transaction; and a ledger's 10,100 rows, read by a
// statement or by a long list's reader. Wall and processor time (all threads
// of the process) are measured round by round, the two ways alternately,
// with one process and with several at once.
//
//   bench_hand_over [saves per process] [rounds] [processes...]   (default 1000, 5, 1 8)
//
// On PostgreSQL only, under scripts/with-postgres (ODBC, or VANTEO_PG_DRIVER=QPSQL).
#include "db/connection.h"
#include "db/row_cursor.h"
#include "db/server_call.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/statement_cache.h"
#include "db/transaction.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

struct Measured {
    double wallMs = 0;
    double cpuMs = 0;
};

double cpuMsNow()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

ConnectionSettings settingsFromEnvironment()
{
    ConnectionSettings settings;
    settings.driver = qEnvironmentVariable("VANTEO_TEST_PG_DRIVER", "QODBC");
    if (settings.driver == "QPSQL") {
        settings.host = qEnvironmentVariable("VANTEO_TEST_PG_HOST", "127.0.0.1");
        settings.port = qEnvironmentVariable("VANTEO_TEST_PG_PORT", "5432").toInt();
        settings.dataSource = qEnvironmentVariable("VANTEO_TEST_PG_DB", "vanteo");
    } else {
        settings.dataSource = qEnvironmentVariable("VANTEO_TEST_PG");
    }
    settings.user = qEnvironmentVariable("VANTEO_TEST_PG_USER", "postgres");
    return settings;
}

// The window's thread while a call waits, as the program keeps it.
void spinEvents(const server_call::Wait &wait)
{
    QEventLoop loop;
    while (!wait.done())
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

Outcome saveSteps(const QSqlDatabase &db, const QString &table, int n)
{
    for (int line = 0; line < 2; ++line) {
        CachedStatement add(db, "INSERT INTO " + table + " (ID, NOTE) VALUES (?, ?)");
        if (Outcome added = add.exec({n * 2 + line, QString("LINE %1 OF SAVE %2").arg(line + 1).arg(n)}); !added)
            return added;
        if (Outcome done = add.complete(); !done)
            return done;
    }
    return sql::readValue(db, "SELECT COUNT(*) FROM " + table + " WHERE ID >= ?", {n * 2}).outcome();
}

// A ledger's read of many rows, as the party ledger by booking reads them
// (a statement, then its rows one by one), or as a long list's reader does.
const QString kLedgerRows = "SELECT n AS DOC_NO, 'PARTY NUMBER ' || (n % 930) AS PARTY_NAME, n * 1.25 AS AMOUNT, "
                            "repeat('REMARK ', 20) AS REMARKS FROM generate_series(1, 10100) AS n";

bool readRows(const QSqlDatabase &db, bool asList)
{
    long long sum = 0;
    if (asList) {
        RowCursor rows(db);
        if (!rows.run(kLedgerRows))
            return false;
        while (rows.next())
            sum += rows.text(0).size() + rows.text(3).size();
        return rows.end().ok && sum > 0;
    }
    sql::Query query(db);
    if (!query.run(kLedgerRows))
        return false;
    while (query.next())
        sum += query.value(0).toString().size() + query.value(3).toString().size();
    return query.end().ok && sum > 0;
}

// A save as the postings make it (the whole unit of work given to one write
// transaction), or as a form that runs its own transaction step by step.
bool save(const QSqlDatabase &db, const QString &table, int n, bool whole)
{
    if (whole)
        return inWriteTransaction(db, [&] { return saveSteps(db, table, n); }).ok;
    Transaction transaction(db);
    if (!transaction.started() || !saveSteps(db, table, n))
        return false;
    return transaction.commit().ok;
}

// One process's saves, the one way or the other; prints its wall and processor ms.
int runChild(bool windowPath, const QString &shape, int saves)
{
    const ConnectResult opened = openConnection(settingsFromEnvironment(), "bench_hand_over");
    if (!opened.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.error));
        return 1;
    }
    QSqlDatabase db = QSqlDatabase::database("bench_hand_over");
    const QString table = QString("BENCH_HAND_OVER_%1").arg(QCoreApplication::applicationPid());
    // Tables are made unprepared: Qt's PostgreSQL driver cannot prepare them.
    QSqlQuery(db).exec("DROP TABLE IF EXISTS " + table);
    if (QSqlQuery made(db); !made.exec("CREATE TABLE " + table + " (ID INTEGER PRIMARY KEY, NOTE VARCHAR(100))")) {
        std::fprintf(stderr, "the table could not be made: %s\n", qPrintable(made.lastError().text()));
        return 1;
    }
    if (windowPath)
        server_call::setWaiter(spinEvents);
    bool sound = true;
    QElapsedTimer wall;
    const double cpuBefore = cpuMsNow();
    wall.start();
    for (int n = 0; n < saves && sound; ++n)
        sound = shape == "query" || shape == "list" ? readRows(db, shape == "list")
                                                    : save(db, table, n, shape == "whole");
    const double wallMs = wall.nsecsElapsed() / 1e6;
    if (qEnvironmentVariableIsSet("VANTEO_BENCH_COUNT"))
        std::fprintf(stderr, "%.2f hand-overs a save\n", double(server_call::handOvers()) / saves);
    if (qEnvironmentVariableIsSet("VANTEO_BENCH_COUNT"))
        std::fprintf(stderr, "%.2f hand-overs a save\n", double(server_call::handOvers()) / saves);
    const double cpuMs = cpuMsNow() - cpuBefore;
    server_call::setWaiter({});
    QSqlQuery(db).exec("DROP TABLE " + table);
    if (!sound) {
        std::fprintf(stderr, "a save failed\n");
        return 1;
    }
    std::printf("%.3f %.3f\n", wallMs, cpuMs);
    return 0;
}

// Several processes at once; the longest wall time and the mean processor time.
Measured runProcesses(bool windowPath, const QString &shape, int processes, int saves)
{
    std::vector<std::unique_ptr<QProcess>> children;
    for (int p = 0; p < processes; ++p) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--child", windowPath ? "window" : "inline", shape, QString::number(saves)});
        children.push_back(std::move(child));
    }
    Measured measured;
    for (auto &child : children) {
        child->waitForFinished(-1);
        const QStringList figures = QString::fromUtf8(child->readAllStandardOutput()).split(' ');
        if (figures.size() != 2)
            continue;
        measured.wallMs = std::max(measured.wallMs, figures[0].toDouble());
        measured.cpuMs += figures[1].toDouble() / processes;
    }
    return measured;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "--child")
        return runChild(args[2] == "window", args[3], args[4].toInt());
    if (qEnvironmentVariableIsEmpty("VANTEO_TEST_PG")) {
        std::fprintf(stderr, "run under scripts/with-postgres\n");
        return 2;
    }
    const int saves = args.size() > 1 ? args[1].toInt() : 1000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    QList<int> counts;
    for (int a = 3; a < args.size(); ++a)
        counts << args[a].toInt();
    if (counts.isEmpty())
        counts = {1, 8};
    std::printf("%s, %d saves of 5 statements a process, %d rounds\n",
                qPrintable(qEnvironmentVariable("VANTEO_TEST_PG_DRIVER", "QODBC")), saves, rounds);
    const QList<std::pair<QString, const char *>> shapes = {
        {"whole", "a save in one write transaction"},
        {"steps", "a save, its transaction step by step"},
        {"query", "10,100 ledger rows read by a statement (a tenth as many rounds)"},
        {"list", "10,100 ledger rows read by a long list's reader (a tenth as many rounds)"}};
    for (const auto &[shape, title] : shapes) {
        const int times = shape == "query" || shape == "list" ? std::max(1, saves / 100) : saves;
        for (const int processes : counts) {
            std::vector<double> wallRatios, cpuRatios, inlineWall, windowWall, inlineCpu, windowCpu;
            for (int r = 0; r < rounds; ++r) {
                const Measured inLine = runProcesses(false, shape, processes, times);
                const Measured window = runProcesses(true, shape, processes, times);
                inlineWall.push_back(inLine.wallMs);
                windowWall.push_back(window.wallMs);
                inlineCpu.push_back(inLine.cpuMs);
                windowCpu.push_back(window.cpuMs);
                if (inLine.wallMs > 0 && inLine.cpuMs > 0) {
                    wallRatios.push_back(window.wallMs / inLine.wallMs);
                    cpuRatios.push_back(window.cpuMs / inLine.cpuMs);
                }
            }
            std::printf("%s, %d process(es): in line %.0f ms wall, %.0f ms processor; window's path %.0f ms wall, "
                        "%.0f ms processor; median ratios %.2fx wall, %.2fx processor\n",
                        title, processes, median(inlineWall),
                        median(inlineCpu), median(windowWall), median(windowCpu), median(wallRatios),
                        median(cpuRatios));
        }
    }
    return 0;
}
