// Several workstations saving documents into one database at once, with the
// ledger's kept sums on and with them stopped, side by side in one run.
// Starts copies of itself, each one a workstation, on a fresh database for
// every case:
//   - receipts: each saves new two-row receipts (FRDB01 + FRCR01) of one
//     party into one bank;
//   - mix: each repeats a new receipt, its edit (another amount, moved to the
//     other of two banks) and its cancellation;
//   - shared: the same new, edit and cancel, the edits and cancellations of
//     the newest receipts of every workstation, so that several of them
//     meet on one receipt (one finds it cancelled by another: a refusal
//     the user is told, counted apart from the errors);
//   - booking: money receipts of one booking saved as the receipt form saves
//     them (the booking's status, lock and party read inside the save),
//     against bookings: each workstation on a booking of its own.
// and one more that reads the balances the kept sums serve (the party
// ledger's, the credit and debit list's) over and over while they save. It
// counts what reached the users (every message, the database's busy refusals
// among them), each save's time, the deadlocks the server broke (and the
// program retried) as its statistics and its log tell them, with the lock
// waits it logged, and checks what the database holds: every document
// whole, and the kept sums equal to the ledger summed by their keys.
//
//   bench_concurrent_saves [processes] [saves per process] [rounds]   (default 8 x 500, 1)
//
// VANTEO_BENCH_CASES names the workloads to run, apart by commas
// (receipts,mix,shared,booking; all of them when unset).
// VANTEO_BENCH_WINDOW_THREAD=1: each saver waits on the server as the
// program's window does, its calls on the database layer's own thread.
// VANTEO_BENCH_PATHS=1: each workload (the kept sums on) runs that way
// against its calls in line, round by round, instead of kept sums on
// against stopped. Each save counts the calls it handed to the database
// layer's thread.
// With VANTEO_BENCH_NO_READER=1 nobody reads while they save: the changes of
// the whole run are then left to the fold timed at its end, as the first
// read after a busy day without one would fold them.
//
// On one SQLite file by default; on PostgreSQL under scripts/with-postgres
// (through ODBC, or VANTEO_PG_DRIVER=QPSQL), whose server log
// (VANTEO_TEST_PG_LOG) it reads for the deadlocks and the lock waits.
#include "bench_store.h"
#include "vanteo/registry_kinds.h"
#include "vanteo/registry_schema.h"
#include "db/code_lists.h"
#include "db/dialect.h"
#include "db/kept_totals.h"
#include "db/ledger.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/server_call.h"
#include "db/sql.h"
#include "postings/receipts/booking_money.h"
#include "queries/crdb_list.h"
#include "queries/ledger_details.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDriver>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

enum class Workload { Receipts, Mix, Shared, OneBooking, Bookings };
const char *nameOf(Workload workload)
{
    switch (workload) {
    case Workload::Receipts: return "receipts";
    case Workload::Mix: return "mix";
    case Workload::Shared: return "shared";
    case Workload::OneBooking: return "booking";
    case Workload::Bookings: return "bookings";
    }
    return "";
}
Workload workloadNamed(const QString &name)
{
    for (Workload w : {Workload::Receipts, Workload::Mix, Workload::Shared, Workload::OneBooking, Workload::Bookings})
        if (name == nameOf(w))
            return w;
    return Workload::Receipts;
}
bool onBookings(Workload workload) { return workload == Workload::OneBooking || workload == Workload::Bookings; }

constexpr qint64 kParty = 7;
constexpr qint64 kFirstBooking = 120;
const QDate kDay(2026, 12, 1);
const char *const kBusyWords = "THE DATABASE IS BUSY";

ledger::Document receipt(double amount, qint64 bank)
{
    ledger::Document doc;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(kDay)}, {"PARTY_CODE", kParty},
                                {"IN_DOCCODE", QString("CBPT01")}, {"IN_DOCNO", 3}, {"TO_BANKID", bank},
                                {"DOC_DESC", QString("MONEY RECEIVED")}};
    doc.rows = {{"FRDB01", common + FieldValues{{"DB_AMT", amount}, {"CR_AMT", 0}}},
                {"FRCR01", common + FieldValues{{"DB_AMT", 0}, {"CR_AMT", amount}}}};
    return doc;
}

// A money receipt of the booking as the receipt form fills it.
MoneyEntry bookingReceipt(qint64 booking, int amount)
{
    MoneyEntry e;
    e.docDate = kDay;
    e.bookingNo = booking;
    e.partyCode = kParty;
    e.partyName = "BENCH PARTY";
    e.bankName = "BENCH BANK";
    e.bankId = 2;
    e.modeName = "CHEQUE";
    e.modeId = 2;
    e.instrumentNo = "004512";
    e.instrumentDateText = "01/12/2026";
    e.instrumentBankName = "BENCH BANK";
    e.instrumentBankId = 2;
    e.amountText = QString::number(amount);
    return e;
}

QString storeName(Workload workload, bool keeping)
{
    return QString("saves_%1_%2").arg(nameOf(workload), keeping ? "kept" : "unkept");
}

// What a workstation told its user of a refused edit or cancellation of a
// receipt that another had cancelled, or had numbered and not yet stored:
// the answer the office expects, apart from the errors.
bool cancelledBefore(const QString &error)
{
    return error.contains("IS CANCELLED AND CANNOT BE SAVED AGAIN") || error.contains("IS ALREADY CANCELLED") ||
           error.contains("WAS NOT FOUND");
}

// Prints the step's time in microseconds after `mark` with the calls it
// handed to the database layer's thread, and what a user would have read of
// its failure.
void timed(const char *mark, const std::function<Outcome()> &step)
{
    QElapsedTimer timer;
    timer.start();
    const unsigned long long handedBefore = server_call::handOvers();
    const Outcome done = step();
    std::printf("%s %lld %llu\n", mark, timer.nsecsElapsed() / 1000, server_call::handOvers() - handedBefore);
    if (!done)
        std::printf("%s: %s\n", cancelledBefore(done.error) ? "REFUSED" : "ERROR", qPrintable(done.error.simplified()));
}

// The receipt a workstation edits or cancels: an edit one of the eight
// newest of every workstation, a cancellation one of the eight before the
// four newest, a different one each step, so that several meet on one.
qint64 sharedTarget(const QSqlDatabase &db, int index, int step)
{
    const qint64 newest =
        sql::scalar(db, "SELECT MAX(DOC_NO) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'").toLongLong();
    const int older = step % 3 == 2 ? 4 : 0;
    return std::max<qint64>(1, newest - older - (index * 5 + step * 3) % 8);
}

// One workstation saving.
int runSaver(const QString &store, Workload workload, int index, int saves)
{
    BenchStore bench(store);
    QSqlDatabase db = bench.db();
    qint64 number = 0;
    for (int i = 0; i < saves; ++i) {
        // Each workstation starts on a bank of its own: half of them move
        // their receipts from the first bank to the second, half the other way.
        const qint64 bank = 2 + (index + i / 3) % 2;
        if (workload == Workload::Receipts) {
            ledger::Document doc = receipt(100 + i, 2);
            timed("T", [&] { return ledger::save(db, doc, "BENCH"); });
            continue;
        }
        if (onBookings(workload)) {
            MoneyEntry e = bookingReceipt(kFirstBooking + (workload == Workload::Bookings ? index : 0), 100 + i);
            const CheckedMoney checked = BookingMoney_Check(MoneyDocument::Receipt, e);
            timed("T", [&] { return BookingMoney_Save(db, MoneyDocument::Receipt, e, checked, "BENCH", QDateTime::currentDateTime()); });
            continue;
        }
        if (workload == Workload::Shared && i % 3 != 0)
            number = sharedTarget(db, index, i);
        switch (i % 3) {
        case 0: {
            ledger::Document doc = receipt(100 + i, bank);
            timed("T", [&] { return ledger::save(db, doc, "BENCH"); });
            number = doc.number;
            break;
        }
        case 1: {
            ledger::Document doc = receipt(200 + i, 5 - bank);
            doc.number = number;
            doc.write = ledger::Write::EditOnly;
            timed("T", [&] { return ledger::save(db, doc, "BENCH"); });
            break;
        }
        default: timed("T", [&] { return ledger::cancel(db, "FRDB01", number, "BENCH", "BENCH"); }); break;
        }
    }
    std::fflush(stdout);
    return 0;
}

// One workstation reading the balances the kept sums serve until `stop` exists.
int runReader(const QString &store, const QString &stop)
{
    BenchStore bench(store);
    QSqlDatabase db = bench.db();
    const CodeList ledgerCodes = readCodeList(db, "LDOP"), listCodes = readCodeList(db, "CRDB");
    while (!QFile::exists(stop)) {
        timed("R", [&] {
            // The day before the saves: the balance as at it, not the day's rows.
            const PartyLedger ledger = LedgerDetails_Load(db, ledgerCodes, kParty, kDay.addDays(-1), kDay.addDays(-1));
            if (!ledger.asAtRead)
                return Outcome::failed(ledger.postings.error);
            if (const auto balances = Crdb_BankBalances(db, listCodes); balances.failed())
                return Outcome::failed(balances.error);
            return Crdb_GrandBalance(db, listCodes).outcome();
        });
    }
    std::fflush(stdout);
    return 0;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

qint64 number(const QSqlDatabase &db, const QString &statement)
{
    return sql::scalar(db, statement).toLongLong();
}

// The deadlocks the server has broken in this database; its statistics
// arrive from each session within a second or so of its end.
qint64 deadlocks(const QSqlDatabase &db)
{
    if (dialect::engineOf(db) != Engine::PostgreSQL)
        return 0;
    qint64 seen = -1;
    for (int look = 0; look < 6; ++look) {
        sql::run(db, "SELECT pg_stat_clear_snapshot()");
        const qint64 now = number(db, "SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()");
        if (now == seen)
            return now;
        seen = now;
        QThread::msleep(500);
    }
    return seen;
}

// What the server's log says from `offset` on: the deadlocks it broke and
// the lock waits it logged (a wait longer than its deadlock_timeout, a
// second by default; scripts/with-postgres has them logged). Nothing when
// there is no log to read (the embedded database).
struct ServerLog {
    qint64 deadlocks = 0;
    qint64 longWaits = 0;
};
QString serverLogFile() { return qEnvironmentVariable("VANTEO_TEST_PG_LOG"); }
qint64 serverLogSize() { return serverLogFile().isEmpty() ? 0 : QFileInfo(serverLogFile()).size(); }
ServerLog serverLogFrom(qint64 offset)
{
    ServerLog log;
    QFile file(serverLogFile());
    if (serverLogFile().isEmpty() || !file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return log;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.contains("ERROR:  deadlock detected"))
            ++log.deadlocks;
        else if (line.contains("still waiting for"))
            ++log.longWaits;
    }
    return log;
}

QStringList rowsOf(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    sql::run(query, statement);
    QStringList rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString().trimmed();
        rows << row.join(' ');
    }
    return rows;
}

// Whether the kept sums equal the ledger summed by their keys.
bool keptEqualsLedger(const QSqlDatabase &db)
{
    // Cast back: a server sums BIGINT as NUMERIC, which a driver may hand over as a double.
    const QString paise = QString("CAST(SUM(%1) AS BIGINT), CAST(SUM(%2) AS BIGINT)")
                              .arg(kept_totals::paiseOf("DB_AMT"), kept_totals::paiseOf("CR_AMT"));
    const QString banks = "DOC_CODE, DOC_STATUS, COALESCE(TO_BANKID, -1)";
    const QString years = "PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4)";
    return rowsOf(db, "SELECT DOC_CODE, DOC_STATUS, TO_BANKID, DOC_ROWS, DB_PAISE, CR_PAISE FROM "
                      "M_TBL_CODE_BANK_SUMS WHERE DOC_ROWS <> 0 ORDER BY 1, 2, 3") ==
               rowsOf(db, QString("SELECT %1, COUNT(*), %2 FROM M_TBL_TRANSACTION WHERE DOC_STATUS IS NOT NULL "
                                  "GROUP BY %1 ORDER BY 1, 2, 3")
                              .arg(banks, paise)) &&
           rowsOf(db, "SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_YEAR, DOC_ROWS, DB_PAISE, CR_PAISE FROM "
                      "M_TBL_PARTY_YEAR_SUMS WHERE DOC_ROWS <> 0 ORDER BY 1, 2, 3, 4") ==
               rowsOf(db, QString("SELECT %1, COUNT(*), %2 FROM M_TBL_TRANSACTION WHERE PARTY_CODE IS NOT NULL "
                                  "AND DOC_STATUS IS NOT NULL AND DOC_DATE IS NOT NULL GROUP BY %1 ORDER BY 1, 2, 3, 4")
                              .arg(years, paise));
}

int traceStatement(unsigned, void *context, void *, void *)
{
    ++*static_cast<int *>(context);
    return 0;
}

// What SQLite itself runs for one document, counted by its trace hook.
double statementsPerDocument(QSqlDatabase db)
{
    auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
    int statements = 0;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceStatement, &statements);
    constexpr int documents = 200;
    for (int i = 0; i < documents; ++i) {
        ledger::Document doc = receipt(1, 2);
        ledger::save(db, doc, "COUNTED");
    }
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return double(statements) / documents;
}

struct Measured {
    Workload workload = Workload::Receipts;
    bool keeping = false;
    double perSecond = 0;
    double p50 = 0, p99 = 0;
    qint64 deadlocks = 0;     // as the server's statistics count them
    ServerLog log;            // as its log tells them
    int busy = 0;
    int errors = 0;
    int refusals = 0;         // edits and cancellations of a receipt cancelled before
    int reads = 0;
    double readP99 = 0;
    double cpuPerSave = 0;  // the workstations' own processor time, the reader's included
    double handOversPerSave = 0;  // calls handed to the database layer's thread
    bool windowPath = false;  // the savers wait on the server as the window does
    bool whole = false;  // every document stored whole, and the kept sums equal to the ledger
};

// Reads a child's output: its times after `mark` (adding up the calls they
// handed over), its messages, the refusals of receipts cancelled before.
void readChild(QProcess &child, const char *mark, std::vector<double> &times, QHash<QString, int> &messages,
               int &refusals, unsigned long long &handOvers)
{
    child.waitForFinished(-1);
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith(mark) && line.size() > 2 && line[1] == ' ') {
            const QList<QByteArray> figures = line.mid(2).split(' ');
            times.push_back(figures.value(0).toLongLong() / 1000.0);
            handOvers += figures.value(1).toULongLong();
        } else if (line.startsWith("ERROR: "))
            ++messages[QString::fromUtf8(line.mid(7))];
        else if (line.startsWith("REFUSED: "))
            ++refusals;
    }
    if (child.exitCode() != 0)
        ++messages[QString("a workstation ended with %1").arg(child.exitCode())];
}

// The bookings the receipts are saved against: approved, their money
// receipts open, billed to the bench's party.
void addBookings(const QSqlDatabase &db, int count)
{
    sql::run(db, "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (?, 'BENCH PARTY', 1)",
             {kParty});
    for (int i = 0; i < count; ++i)
        sql::run(db,
                 "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, DOC_STATUS, "
                 "LCK_MONEYRCPT, DB_AMT, CR_AMT) VALUES ('CBPT01', ?, 0, ?, ?, 'APPRV', 'N', 100000, 0)",
                 {kFirstBooking + i, dialect::toStored(kDay), kParty});
}

// Each case's database, made afresh for each of its rounds.
BenchStore &storeNamed(const QString &name)
{
    static std::map<QString, std::unique_ptr<BenchStore>> stores;
    std::unique_ptr<BenchStore> &store = stores[name];
    if (!store)
        store = std::make_unique<BenchStore>(name);
    return *store;
}

Measured runCase(Workload workload, bool keeping, bool windowPath, int processes, int saves)
{
    Measured measured{workload, keeping};
    measured.windowPath = windowPath;
    const QString name = storeName(workload, keeping);
    BenchStore &store = storeNamed(name);
    store.startAfresh();
    QSqlDatabase db = store.db();
    if (const SchemaCheck made = upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()); !made.ok()) {
        std::fprintf(stderr, "schema: %s\n", qPrintable(schemaCheckMessage(made)));
        return measured;
    }
    if (!keeping && !kept_totals::stopKeeping(db).ok)
        std::fprintf(stderr, "the kept sums could not be stopped\n");
    if (onBookings(workload))
        addBookings(db, processes);
    const qint64 deadlocksBefore = deadlocks(db);
    const qint64 logBefore = serverLogSize();
    const QString stop = BenchStore::folder() + "/" + name + ".stop";
    QFile::remove(stop);

    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    QList<QProcess *> savers;
    QElapsedTimer clock;
    clock.start();
    for (int p = 0; p < processes; ++p) {
        auto *child = new QProcess;
        child->start(QCoreApplication::applicationFilePath(),
                     {"--saver", name, nameOf(workload), QString::number(p), QString::number(saves),
                      windowPath ? "window" : "inline"});
        savers << child;
    }
    QProcess reader;
    const bool reading = qEnvironmentVariable("VANTEO_BENCH_NO_READER") != "1";
    if (reading)
        reader.start(QCoreApplication::applicationFilePath(), {"--reader", name, stop});

    std::vector<double> times, readTimes;
    QHash<QString, int> messages;
    unsigned long long handOvers = 0, readHandOvers = 0;
    for (QProcess *child : savers) {
        readChild(*child, "T", times, messages, measured.refusals, handOvers);
        delete child;
    }
    const double seconds = clock.elapsed() / 1000.0;
    QFile(stop).open(QIODevice::WriteOnly);
    int readRefusals = 0;
    if (reading)
        readChild(reader, "R", readTimes, messages, readRefusals, readHandOvers);
    QFile::remove(stop);

    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    const double cpu = ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) - ms(before.ru_stime);
    measured.cpuPerSave = times.empty() ? 0 : cpu / double(times.size());
    measured.handOversPerSave = times.empty() ? 0 : double(handOvers) / double(times.size());
    measured.perSecond = double(times.size()) / seconds;
    measured.p50 = percentile(times, 0.5);
    measured.p99 = percentile(times, 0.99);
    measured.reads = int(readTimes.size());
    measured.readP99 = percentile(readTimes, 0.99);
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        measured.errors += it.value();
        if (it.key().contains(kBusyWords))
            measured.busy += it.value();
    }
    measured.deadlocks = deadlocks(db) - deadlocksBefore;
    measured.log = serverLogFrom(logBefore);

    // A receipt is whole when both its rows are there under one status.
    const QString receipts = "FROM M_TBL_TRANSACTION WHERE DOC_CODE IN ('FRDB01', 'FRCR01')";
    const qint64 documents = number(db, "SELECT COUNT(DISTINCT DOC_NO) " + receipts);
    const qint64 halves = number(db, "SELECT COUNT(*) FROM (SELECT DOC_NO " + receipts +
                                         " GROUP BY DOC_NO HAVING COUNT(*) <> 2 OR COUNT(DISTINCT DOC_STATUS) <> 1) HALF");
    const bool everySaveNew = workload == Workload::Receipts || onBookings(workload);
    const qint64 expected = everySaveNew ? qint64(processes) * saves : qint64(processes) * ((saves + 2) / 3);
    measured.whole = halves == 0 && documents == expected;

    std::printf("\n%s, kept sums %s%s: %d processes x %d saves, %.1f s\n", nameOf(workload), keeping ? "on" : "stopped",
                windowPath ? ", the window's path" : "", processes, saves, seconds);
    std::printf("  %.0f saves/s, save p50 %.2f ms, p99 %.1f ms; %lld deadlocks broken (%lld in the server's log, "
                "%lld lock waits over its deadlock timeout logged); %d busy refusals\n",
                measured.perSecond, measured.p50, measured.p99, measured.deadlocks, measured.log.deadlocks,
                measured.log.longWaits, measured.busy);
    if (workload == Workload::Shared)
        std::printf("  edits and cancellations refused, the receipt cancelled by another or not yet stored: %d\n",
                    measured.refusals);
    std::printf("  balances read meanwhile: %d, p99 %.1f ms\n", measured.reads, measured.readP99);
    std::printf("  the workstations' processor time per save: %.2f ms\n", measured.cpuPerSave);
    std::printf("  calls handed to the database layer's thread per save: %.2f\n", measured.handOversPerSave);
    std::printf("  messages shown to users: %d\n", measured.errors);
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        std::printf("    %dx %s\n", it.value(), qPrintable(it.key()));
    std::printf("  documents stored: %lld of %lld, half documents: %lld\n", documents, expected, halves);
    if (keeping) {
        const qint64 waiting = number(db, "SELECT (SELECT COUNT(*) FROM M_TBL_CODE_BANK_CHANGES) + "
                                          "(SELECT COUNT(*) FROM M_TBL_PARTY_YEAR_CHANGES)");
        QElapsedTimer fold;
        fold.start();
        const Outcome folded = kept_totals::fold(db);
        std::printf("  changes not folded at the end: %lld, folded in %.1f ms%s\n", waiting,
                    fold.nsecsElapsed() / 1e6, folded ? "" : qPrintable(" FAILED: " + folded.error));
        const bool equal = keptEqualsLedger(db);
        std::printf("  kept sums equal the ledger by key: %s\n", equal ? "yes" : "NO");
        measured.whole = measured.whole && equal;
    }
    if (!store.onPostgres())
        std::printf("  statements per two-row document: %.2f\n", statementsPerDocument(db));
    return measured;
}

QString engineName()
{
    if (qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        return "SQLite";
    return qEnvironmentVariable("VANTEO_TEST_PG_DRIVER") == "QPSQL" ? "PostgreSQL through QPSQL"
                                                                    : "PostgreSQL through ODBC";
}

// The median of each round's figure.
template <typename Figure>
double medianOf(const std::vector<Measured> &rounds, Figure figure)
{
    std::vector<double> values;
    for (const Measured &m : rounds)
        values.push_back(figure(m));
    return percentile(values, 0.5);
}

// Two cases compared: the second's rate over the first's.
struct Pair {
    Workload first, second;
    bool firstKeeping, secondKeeping;
    const char *ratio;  // what the ratio says
    bool firstWindow = false, secondWindow = false;  // the savers on the window's path
};

QList<Pair> pairsToRun()
{
    const QStringList named = qEnvironmentVariable("VANTEO_BENCH_CASES", "receipts,mix,shared,booking").split(',');
    QList<Pair> pairs;
    if (qEnvironmentVariableIntValue("VANTEO_BENCH_PATHS") == 1) {
        for (Workload w : {Workload::Receipts, Workload::Mix, Workload::Shared, Workload::Bookings})
            if (named.contains(onBookings(w) ? "booking" : nameOf(w)))
                pairs.append({w, w, true, true, "the window's path / in line", false, true});
        return pairs;
    }
    const bool window = qEnvironmentVariableIntValue("VANTEO_BENCH_WINDOW_THREAD") == 1;
    for (Workload w : {Workload::Receipts, Workload::Mix, Workload::Shared})
        if (named.contains(nameOf(w)))
            pairs.append({w, w, false, true, "kept sums on / stopped", window, window});
    if (named.contains("booking"))
        pairs.append({Workload::Bookings, Workload::OneBooking, true, true, "one booking / a booking each", window, window});
    return pairs;
}

void printRow(const std::vector<Measured> &runs, bool &sound)
{
    qint64 broken = 0, logged = 0, waits = 0;
    int busy = 0, errors = 0, refusals = 0;
    bool whole = true;
    for (const Measured &m : runs) {
        broken += m.deadlocks;
        logged += m.log.deadlocks;
        waits += m.log.longWaits;
        busy += m.busy;
        errors += m.errors;
        refusals += m.refusals;
        whole = whole && m.whole;
    }
    std::printf("%-9s %-8s %-7s %8.0f %7.2f %7.1f %9lld %6lld %6lld %5d %7d %7d %7.0f %7.1f %8.2f %9.2f %6s\n",
                nameOf(runs[0].workload), runs[0].keeping ? "on" : "stopped", runs[0].windowPath ? "window" : "inline",
                medianOf(runs, [](const Measured &m) { return m.perSecond; }),
                medianOf(runs, [](const Measured &m) { return m.p50; }),
                medianOf(runs, [](const Measured &m) { return m.p99; }), broken, logged, waits, busy, errors, refusals,
                medianOf(runs, [](const Measured &m) { return double(m.reads); }),
                medianOf(runs, [](const Measured &m) { return m.readP99; }),
                medianOf(runs, [](const Measured &m) { return m.cpuPerSave; }),
                medianOf(runs, [](const Measured &m) { return m.handOversPerSave; }), whole ? "yes" : "NO");
    sound = sound && whole && errors == 0;
}

// Each pair's two cases once a round, one after the other (which first
// alternating by round), so that both meet the same load of the machine.
int runParent(int processes, int saves, int rounds)
{
    const QList<Pair> pairs = pairsToRun();
    std::vector<std::vector<Measured>> firsts(pairs.size()), seconds(pairs.size());
    for (int round = 0; round < rounds; ++round)
        for (qsizetype p = 0; p < pairs.size(); ++p) {
            const Pair &pair = pairs[p];
            const auto first = [&] {
                firsts[p].push_back(runCase(pair.first, pair.firstKeeping, pair.firstWindow, processes, saves));
            };
            const auto second = [&] {
                seconds[p].push_back(runCase(pair.second, pair.secondKeeping, pair.secondWindow, processes, saves));
            };
            if (round % 2 == 0) {
                first();
                second();
            } else {
                second();
                first();
            }
        }

    bool sound = true;
    std::printf("\n%s, %d processes x %d saves, %s; medians of %d rounds, counts summed\n",
                qPrintable(engineName()), processes, saves,
                qEnvironmentVariable("VANTEO_BENCH_NO_READER") == "1" ? "no reader" : "one reader", rounds);
    std::printf("%-9s %-8s %-7s %8s %7s %7s %9s %6s %6s %5s %7s %7s %7s %7s %8s %9s %6s\n", "workload", "kept",
                "path", "saves/s", "p50 ms", "p99 ms", "deadlocks", "in log", "waits", "busy", "errors", "refused",
                "reads", "read99", "cpu/save", "hand/save", "whole");
    for (qsizetype p = 0; p < pairs.size(); ++p) {
        printRow(firsts[p], sound);
        printRow(seconds[p], sound);
    }
    for (qsizetype p = 0; p < pairs.size(); ++p) {
        const double first = medianOf(firsts[p], [](const Measured &m) { return m.perSecond; });
        const double second = medianOf(seconds[p], [](const Measured &m) { return m.perSecond; });
        std::vector<double> ratios, medianRatios, cpuRatios;
        for (size_t r = 0; r < firsts[p].size(); ++r) {
            if (firsts[p][r].perSecond > 0)
                ratios.push_back(seconds[p][r].perSecond / firsts[p][r].perSecond);
            if (firsts[p][r].p50 > 0)
                medianRatios.push_back(seconds[p][r].p50 / firsts[p][r].p50);
            if (firsts[p][r].cpuPerSave > 0)
                cpuRatios.push_back(seconds[p][r].cpuPerSave / firsts[p][r].cpuPerSave);
        }
        if (first > 0)
            std::printf("%s: %s = %.2fx (ratio of the medians; median of the rounds' ratios %.2fx; of a save's "
                        "median time %.2fx, its processor time %.2fx)\n",
                        nameOf(pairs[p].second), pairs[p].ratio, second / first, percentile(ratios, 0.5),
                        percentile(medianRatios, 0.5), percentile(cpuRatios, 0.5));
    }
    return sound ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    const QStringList args = app.arguments();
    // A saver on the window's path, and the reader with VANTEO_BENCH_WINDOW_THREAD=1,
    // wait on the server as the program's window does, their calls run on
    // the database layer's thread.
    const bool saverOnWindowPath = args.size() == 7 && args[1] == "--saver" && args[6] == "window";
    const bool readerOnWindowPath =
        args.size() == 4 && args[1] == "--reader" && qEnvironmentVariableIntValue("VANTEO_BENCH_WINDOW_THREAD") == 1;
    if (saverOnWindowPath || readerOnWindowPath)
        server_call::setWaiter([](const server_call::Wait &wait) {
            QEventLoop loop;
            while (!wait.done())
                loop.processEvents(QEventLoop::WaitForMoreEvents);
        });
    if (args.size() == 7 && args[1] == "--saver")
        return runSaver(args[2], workloadNamed(args[3]), args[4].toInt(), args[5].toInt());
    if (args.size() == 4 && args[1] == "--reader")
        return runReader(args[2], args[3]);
    const int processes = args.size() > 1 ? args[1].toInt() : 8;
    const int saves = args.size() > 2 ? args[2].toInt() : 500;
    const int rounds = args.size() > 3 ? args[3].toInt() : 1;
    return runParent(processes, saves, std::max(1, rounds));
}
