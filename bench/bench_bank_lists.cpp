// The bank debit posting list on 100,000 postings with long remarks: the
// list's statement fetched through QSqlQuery (every column of every row), the
// rows read as the list reads them, and the form's "Show Record" (the grid
// filled, each row raised to its wrapped remarks, the totals read, the first
// screen painted). Prints the ratio of the form's fill to the plain fetch.
#include "app/app_context.h"
#include "app/message_service.h"
#include "app/registry_schema.h"
#include "app/vb_grid.h"
#include "db/schema.h"
#include "db/sql.h"
#include "postings/bank/bank_lists.h"
#include "postings/bank/frm_LstBankPostings.h"
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iostream>
#include <map>

namespace {

constexpr int kPostings = 100000;
const QDate kFirstDay(2024, 1, 1);
const QDate kLastDay(2024, 12, 31);

// A temporary SQLite file holding the postings, made once per run.
class BankBenchData {
public:
    static BankBenchData &instance()
    {
        static BankBenchData data;
        return data;
    }
    QSqlDatabase db() const { return QSqlDatabase::database("bank_bench"); }

private:
    BankBenchData()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bank_bench");
        db.setDatabaseName(m_folder.filePath("bank.db"));
        if (!db.open() || !ensureSchema(db, buildSchema()))
            qFatal("the bench database could not be made");
        sql::run(db, "INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK'), "
                     "(4, 'UNION BANK')");
        sql::run(db, "INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
                     "('BDAP01', 'B01', 'BANK CHARGES'), ('BDAP01', 'B03', 'LOAN INTEREST')");
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, TO_BANKID, TO_ACC, "
                       "GRAND_TOTAL, TOTAL_AMOUNT, CR_AMT, REMARKS, DOC_STATUS, UPDATE_BY, UPDATE_ON) "
                       "VALUES ('BDAP01', ?, 0, ?, ?, ?, ?, ?, ?, ?, 'APPRV', 'BENCH', '2024-06-01 10:00:00')");
        const QString words = "QUARTERLY CHARGES FOR THE STANDING INSTRUCTIONS, CHEQUE BOOKS, SMS ALERTS AND "
                              "THE LOCKER RENT OF THE BRANCH AT THE CITY CENTRE, AS PER THE STATEMENT ";
        const int days = kFirstDay.daysTo(kLastDay) + 1;
        for (int n = 1; n <= kPostings; ++n) {
            const QString amount = QString::number(n % 5000) + "." + QString::number(10 + n % 90);
            // Two postings in three carry remarks of two to four lines; the rest one line.
            const QString remarks = n % 3 == 0 ? QString("CHARGES %1").arg(n)
                                               : words.left(100 + n % 140) + QString::number(n);
            insert.addBindValue(n);
            insert.addBindValue(kFirstDay.addDays(n % days).toString("yyyy-MM-dd") + " 00:00:00");
            insert.addBindValue(2 + n % 3);
            insert.addBindValue(n % 2 ? "B01" : "B03");
            insert.addBindValue(amount);
            insert.addBindValue(amount);
            insert.addBindValue(amount);
            insert.addBindValue(remarks);
            if (!insert.exec())
                qFatal("a posting could not be written");
        }
        db.commit();
        sql::run(db, "ANALYZE");
    }

    QTemporaryDir m_folder;
};

double seconds(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e9; }

BankListFilter everyPosting() { return {"BDAP01", kFirstDay, kLastDay, QString("%"), "APPRV"}; }

// The list's statement through QSqlQuery, every column of every row read.
void BM_PlainFetch(benchmark::State &state)
{
    const QSqlDatabase db = BankBenchData::instance().db();
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare("SELECT a.DOC_DATE, a.DOC_NO, b.BANK_NAME, c.ACCOUNT_DESC, a.REMARKS, a.GRAND_TOTAL, "
                      "a.DOC_STATUS, a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, a.CNCL_BY, a.REASON_CNCL "
                      "FROM M_TBL_TRANSACTION a JOIN MST_BANK b ON b.BANK_ID = a.TO_BANKID "
                      "JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC "
                      "WHERE a.DOC_CODE = ? AND a.DOC_DATE BETWEEN ? AND ? AND a.DOC_STATUS = ? "
                      "ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC");
        for (const QVariant &value : QVariantList{"BDAP01", "2024-01-01 00:00:00", "2024-12-31 23:59:59", "APPRV"})
            query.addBindValue(value);
        if (!query.exec())
            state.SkipWithError("the statement failed");
        const int columns = query.record().count();
        rows = 0;
        while (query.next()) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(query.value(c));
            ++rows;
        }
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = rows;
}

// The rows as the list reads them: texts, dates and amounts made, no grid.
void BM_RowsRead(benchmark::State &state)
{
    const QSqlDatabase db = BankBenchData::instance().db();
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rows = 0;
        if (!bankPostingRows(db, everyPosting(), [&rows](BankListRow &&) { ++rows; }))
            state.SkipWithError("the read failed");
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = rows;
}

// "&Show Record" on the form: the grid filled with its rows' heights, the
// totals read and the first screen painted.
void BM_FormFilled(benchmark::State &state)
{
    LoginValues login;
    login.User_FullName = "BENCH";
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini");
    AppContext context{BankBenchData::instance().db(), &login, &messages, &files, &settings};
    frm_LstBankPostings form(context, BankTwin::Debit);
    form.resize(1600, 1000);
    form.show();
    form.findChild<QDateEdit *>("txt_FrmDate")->setDate(kFirstDay);
    form.findChild<QDateEdit *>("txt_ToDate")->setDate(kLastDay);
    auto *grid = form.findChild<VbGrid *>("Grid1");
    QPushButton *show = form.findChild<QPushButton *>("Cmd_Show");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        show->click();
        grid->viewport()->repaint();
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = grid->dataRowCount() - 1;
}

BENCHMARK(BM_PlainFetch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RowsRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FormFilled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps each benchmark's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const
    {
        const auto fetch = m_times.find("BM_PlainFetch/iterations:5/manual_time");
        if (fetch == m_times.end() || fetch->second <= 0)
            return;
        for (const auto &[name, time] : m_times)
            if (name != fetch->first)
                std::cout << name << ": " << time / fetch->second << " x the plain fetch\n";
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
