// Several workstations saving documents into one embedded database file at
// once, as an office without a server does. Starts copies of itself, each one
// saving a number of two-row documents through the ledger, then counts what
// reached the users and what the file holds:
//
//   bench_concurrent_saves [processes] [saves per process]    (default 8 x 500)
//
// It also counts the statements that SQLite runs for one document.
#include "vanteo/registry_kinds.h"
#include "vanteo/registry_schema.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

ledger::Document receipt(double amount)
{
    ledger::Document doc;
    const FieldValues common = {{"DOC_DATE", dialect::toStored(QDate(2026, 12, 1))}, {"PARTY_CODE", 7},
                                {"IN_DOCCODE", QString("CBPT01")}, {"IN_DOCNO", 3},
                                {"DOC_DESC", QString("MONEY RECEIVED")}};
    doc.rows = {{"FRDB01", common + FieldValues{{"DB_AMT", amount}, {"CR_AMT", 0}}},
                {"FRCR01", common + FieldValues{{"DB_AMT", 0}, {"CR_AMT", amount}}}};
    return doc;
}

// The connection every workstation opens: the program's own settings.
QSqlDatabase open(const QString &name, const QString &file)
{
    ConnectionSettings settings;
    settings.driver = "QSQLITE";
    settings.sqliteFile = file;
    const ConnectResult connected = openConnection(settings, name);
    if (!connected.ok)
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(file), qPrintable(connected.error));
    return QSqlDatabase::database(name, false);
}

// One workstation: prints every message a user would have seen.
int runChild(const QString &file, int saves)
{
    QSqlDatabase db = open("workstation", file);
    int failed = 0;
    for (int i = 0; i < saves; ++i) {
        ledger::Document doc = receipt(100 + i);
        const Outcome saved = ledger::save(db, doc, "BENCH");
        if (!saved) {
            ++failed;
            std::printf("ERROR: %s\n", qPrintable(saved.error));
        }
    }
    std::fflush(stdout);
    return failed == 0 ? 0 : 1;
}

qint64 number(const QSqlDatabase &db, const QString &statement)
{
    return sql::scalar(db, statement).toLongLong();
}

int traceStatement(unsigned, void *context, void *, void *)
{
    ++*static_cast<int *>(context);
    return 0;
}

// What SQLite itself runs for one document, counted by its trace hook.
double statementsPerDocument(const QString &file)
{
    QSqlDatabase db = open("counted", file);
    auto *handle = *static_cast<sqlite3 *const *>(db.driver()->handle().data());
    int statements = 0;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, traceStatement, &statements);
    constexpr int documents = 200;
    for (int i = 0; i < documents; ++i) {
        ledger::Document doc = receipt(1);
        ledger::save(db, doc, "COUNTED");
    }
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return double(statements) / documents;
}

int runParent(int processes, int saves)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("office.db");
    {
        QSqlDatabase db = open("setup", file);
        if (const Outcome made = ensureSchema(db, buildSchema()); !made) {
            std::fprintf(stderr, "schema: %s\n", qPrintable(made.error));
            return 2;
        }
    }
    QList<QProcess *> children;
    QElapsedTimer clock;
    clock.start();
    for (int p = 0; p < processes; ++p) {
        auto *child = new QProcess;
        child->start(QCoreApplication::applicationFilePath(), {"--child", file, QString::number(saves)});
        children << child;
    }
    QHash<QString, int> messages;
    int errors = 0;
    for (QProcess *child : children) {
        child->waitForFinished(-1);
        for (const QByteArray &line : child->readAllStandardOutput().split('\n'))
            if (line.startsWith("ERROR: ")) {
                ++errors;
                ++messages[QString::fromUtf8(line.mid(7))];
            }
        delete child;
    }
    const double seconds = clock.elapsed() / 1000.0;

    QSqlDatabase db = open("check", file);
    const qint64 documents = number(db, "SELECT COUNT(DISTINCT DOC_NO) FROM M_TBL_TRANSACTION");
    const qint64 debitRows = number(db, "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01'");
    const qint64 creditRows = number(db, "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRCR01'");
    const qint64 halves = number(db, "SELECT COUNT(*) FROM (SELECT DOC_NO FROM M_TBL_TRANSACTION GROUP BY DOC_NO "
                                     "HAVING COUNT(*) <> 2) HALF");
    const qint64 drawn = number(db, "SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'FRDB01'");

    std::printf("%d processes x %d saves on one SQLite file: %.1f s, %.0f documents/s\n", processes, saves, seconds,
                documents / seconds);
    std::printf("  errors shown to users: %d\n", errors);
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        std::printf("    %dx %s\n", it.value(), qPrintable(it.key()));
    std::printf("  documents stored: %lld of %d\n", documents, processes * saves);
    std::printf("  duplicates (rows beyond one per code and number): %lld\n",
                (debitRows - documents) + (creditRows - documents));
    std::printf("  half documents: %lld\n", halves);
    std::printf("  numbers drawn but unused (gaps): %lld\n", drawn - documents);
    std::printf("  statements per two-row document: %.2f\n", statementsPerDocument(file));
    return errors == 0 && halves == 0 && documents == processes * saves ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--child")
        return runChild(args[2], args[3].toInt());
    const int processes = args.size() > 1 ? args[1].toInt() : 8;
    const int saves = args.size() > 2 ? args[2].toInt() : 500;
    return runParent(processes, saves);
}
