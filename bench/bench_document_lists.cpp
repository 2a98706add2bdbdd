// The other-charge advice note list and the general expense list on a ledger
// of 100,000 documents (40,000 other-charge notes, 30,000 supplier payments,
// 30,000 expense vouchers with long remarks): the notes' paid amount and
// balance joined from one grouped read against one read per note, and the
// expense list's "Show Records" (grid filled, rows raised to their wrapped
// remarks, totals read, first screen painted).
#include "app/app_context.h"
#include "app/message_service.h"
#include "app/registry_schema.h"
#include "app/vb_grid.h"
#include "db/code_lists.h"
#include "db/schema.h"
#include "db/sql.h"
#include "queries/frm_LstAPCM01.h"
#include "queries/list_ancp03_rows.h"
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kNotes = 40000;
constexpr int kPayments = 30000;
constexpr int kVouchers = 30000;
constexpr int kBookings = 8000;
constexpr int kSuppliers = 200;
const QDate kFirstDay(2024, 1, 1);
const QDate kLastDay(2024, 12, 31);

class ListBenchData {
public:
    static ListBenchData &instance()
    {
        static ListBenchData data;
        return data;
    }
    QSqlDatabase db() const { return QSqlDatabase::database("list_bench"); }

private:
    ListBenchData()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "list_bench");
        db.setDatabaseName(m_folder.filePath("lists.db"));
        if (!db.open() || !ensureSchema(db, buildSchema()))
            qFatal("the bench database could not be made");
        sql::run(db, "INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK')");
        sql::run(db, "INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (2, 'CHEQUE')");
        sql::run(db, "INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
                     "('ANCP03', 'O01', 'GUIDE CHARGES'), ('APCM01', 'E01', 'OFFICE RENT'), "
                     "('APCM01', 'E02', 'POSTAGE')");
        sql::run(db, "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_HEADER) VALUES (92, 'FTCR01', 'PAYMENT')");
        sql::run(db, "DELETE FROM M_TBL_CODES WHERE CODE = 'ANCPBAL3'");
        sql::run(db, "INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('ANCPBAL3', '''ANCP03'',''FTCR01''')");
        db.transaction();
        QSqlQuery insert(db);
        for (int party = 1; party <= kSuppliers; ++party) {
            insert.prepare("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, CFA) VALUES (?, ?, ?)");
            insert.addBindValue(party);
            insert.addBindValue(QString("SUPPLIER %1").arg(party));
            insert.addBindValue(party % 2 ? "Y" : "N");
            insert.exec();
        }
        const int days = kFirstDay.daysTo(kLastDay) + 1;
        auto day = [days](int n) { return kFirstDay.addDays(n % days).toString("yyyy-MM-dd") + " 00:00:00"; };
        insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, START_DT, IN_DOCCODE, "
                       "IN_DOCNO, PARTY_CODE, TO_ACC, OTHRCHRG_QTY, OTHRCHRG_RATE, GRAND_TOTAL, CR_AMT, DB_AMT, "
                       "DOC_STATUS, CREATED_BY, CREATED_ON) VALUES ('ANCP03', ?, 0, ?, ?, 'CBPT01', ?, ?, 'O01', 2, "
                       "?, ?, ?, 0, ?, 'BENCH', '2024-06-01 10:00:00')");
        for (int n = 1; n <= kNotes; ++n) {
            const QString amount = QString::number(100 + n % 900);
            for (const QVariant &value : QVariantList{n, day(n), day(n + 30), n % kBookings, 1 + n % kSuppliers,
                                                      amount, amount, amount, n % 20 ? "APPRV" : "CNCL"})
                insert.addBindValue(value);
            if (!insert.exec())
                qFatal("a note could not be written");
        }
        insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, IN_DOCCODE, IN_DOCNO, "
                       "PARTY_CODE, GRAND_TOTAL, DB_AMT, CR_AMT, DOC_STATUS) "
                       "VALUES ('FTCR01', ?, 0, ?, 'CBPT01', ?, ?, ?, ?, 0, 'APPRV')");
        for (int n = 1; n <= kPayments; ++n) {
            const QString amount = QString::number(50 + n % 400);
            for (const QVariant &value : QVariantList{n, day(n), n % kBookings, 1 + n % kSuppliers, amount, amount})
                insert.addBindValue(value);
            if (!insert.exec())
                qFatal("a payment could not be written");
        }
        insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, TO_ACC, "
                       "TO_BANKID, BANK_ID, PAY_MODEID, GRAND_TOTAL, REMARKS, DOC_STATUS, CREATED_BY, CREATED_ON, "
                       "UPDATE_BY, UPDATE_ON) VALUES ('APCM01', ?, 0, ?, ?, ?, ?, 2, 2, ?, ?, 'APPRV', 'BENCH', "
                       "'2024-06-01 10:00:00', 'BENCH', '2024-06-02 10:00:00')");
        const QString words = "RENT OF THE BRANCH OFFICE FOR THE QUARTER WITH THE MAINTENANCE CHARGES, THE PARKING "
                              "OF TWO CARS AND THE SHARE OF THE WATER BILL OF THE BUILDING ";
        for (int n = 1; n <= kVouchers; ++n) {
            // Two vouchers in three carry remarks of two to four lines; the rest one line.
            const QString remarks = n % 3 == 0 ? QString("POSTAGE %1").arg(n) : words.left(90 + n % 140);
            for (const QVariant &value : QVariantList{n, day(n), 1 + n % kSuppliers, n % 2 ? "E01" : "E02",
                                                      2 + n % 2, QString::number(n % 5000) + ".25", remarks})
                insert.addBindValue(value);
            if (!insert.exec())
                qFatal("a voucher could not be written");
        }
        db.commit();
        sql::run(db, "ANALYZE");
    }

    QTemporaryDir m_folder;
};

double seconds(const QElapsedTimer &timer) { return timer.nsecsElapsed() / 1e9; }

// A quarter of notes: enough rows for the read per note to tell.
DocumentListFilter quarterOfNotes()
{
    DocumentListFilter filter;
    filter.docCode = "ANCP03";
    filter.from = QDate(2024, 1, 1);
    filter.to = QDate(2024, 3, 31);
    filter.status = "APPRV";
    return filter;
}

void runNotes(benchmark::State &state, bool grouped)
{
    const QSqlDatabase db = ListBenchData::instance().db();
    const CodeList codes = readCodeList(db, list_ancp03::kBalanceCodes);
    qsizetype rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const DocumentListRead read = grouped ? list_ancp03::rows(db, quarterOfNotes(), codes)
                                              : list_ancp03::rowsNoteByNote(db, quarterOfNotes(), codes);
        if (!read.outcome)
            state.SkipWithError("the read failed");
        rows = read.rows.size();
        state.SetIterationTime(seconds(timer));
    }
    state.counters["rows"] = double(rows);
}

void BM_NotesGrouped(benchmark::State &state) { runNotes(state, true); }
void BM_NotesPerNote(benchmark::State &state) { runNotes(state, false); }

void BM_ExpenseListShown(benchmark::State &state)
{
    LoginValues login;
    login.User_FullName = "BENCH";
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini");
    AppContext context{ListBenchData::instance().db(), &login, &messages, &files, &settings};
    frm_LstAPCM01 form(context, VoucherList::Expense);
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

BENCHMARK(BM_NotesGrouped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NotesPerNote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpenseListShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
