// The money received, payment, refund and tax invoice lists on a year of
// 100,000 documents each: each round times, one after the other in one
// process, the raw engine's run of the list's own row statement (SQLite's C
// interface on the same file), the rows read as the list reads them (its
// totals summed on the way), and the form's "Show Record" (grid, totals and
// counts); then the first screen painted. The counters give the medians and
// the ratios to the raw run, in wall-clock and processor time. Run one
// benchmark per process (--benchmark_filter) for its peak memory.
#include "app/app_context.h"
#include "app/message_service.h"
#include "app/registry_schema.h"
#include "app/vb_grid.h"
#include "db/schema.h"
#include "db/sql.h"
#include "invoice/frm_LstInv001.h"
#include "invoice/invoice_list.h"
#include "list_timing.h"
#include "queries/frm_LstFRDB01.h"
#include "queries/frm_LstFTCR01.h"
#include "queries/frm_LstFTREF01.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"
#include "queries/list_ftref01_rows.h"
#include "raw_engine.h"
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

constexpr int kDocuments = 100000;
constexpr int kParties = 2000;
const QDate kFirstDay(2024, 1, 1);
const QDate kLastDay(2024, 12, 31);

class MoneyBenchData {
public:
    static MoneyBenchData &instance()
    {
        static MoneyBenchData data;
        return data;
    }
    QSqlDatabase db() const { return QSqlDatabase::database("money_bench"); }
    QString file() const { return m_folder.filePath("money.db"); }

private:
    MoneyBenchData()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "money_bench");
        db.setDatabaseName(file());
        if (!db.open() || !ensureSchema(db, buildSchema()))
            qFatal("the bench database could not be made");
        // Every receipt names known masters, so that the raw run and the list hold the same rows.
        sql::run(db, "DELETE FROM MST_PAYMODE");
        sql::run(db, "DELETE FROM MST_BANK");
        sql::run(db, "INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (1, 'CHEQUE'), (2, 'NEFT')");
        sql::run(db, "INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK'), "
                     "(4, 'UNION BANK')");
        sql::run(db, QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME) SELECT i, 'PARTY ' || i FROM n")
                         .arg(kParties));
        for (const char *code : {"FRDB01", "FTCR01", "FTREF01"})
            addDocuments(db, code, kDocuments);
        addInvoices(db);
        sql::run(db, "ANALYZE");
    }

    static void addDocuments(QSqlDatabase db, const QString &code, int count)
    {
        const int days = kFirstDay.daysTo(kLastDay) + 1;
        sql::run(db,
                 QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, IN_DOCCODE, IN_DOCNO, "
                         "PARTY_CODE, GRAND_TOTAL, TO_BANKID, BANK_ID, PAY_MODEID, INSTR_NO, INSTR_DATE, REMARKS, "
                         "DOC_STATUS, CREATED_BY, CREATED_ON) "
                         "SELECT ?, i, 0, date('2024-01-01', '+' || (i % %2) || ' days') || ' 00:00:00', 'CBPT01', "
                         "1 + i / 3, 1 + i % %3, (i % 5000) + 0.5, 2 + i % 3, 2 + i % 3, 1 + i % 2, 'CHQ ' || i, "
                         "date('2024-01-01', '+' || (i % %2) || ' days') || ' 00:00:00', 'AGAINST BOOKING ' || i, "
                         "'APPRV', 'BENCH', '2024-06-01 10:00:00' FROM n")
                     .arg(count)
                     .arg(days)
                     .arg(kParties),
                 {code});
    }

    // Tax invoices with every amount of the list and its totals.
    static void addInvoices(QSqlDatabase db)
    {
        sql::run(db,
                 QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, GST_INVNO, PARTY_CODE, "
                         "PARTY_ALIASNAME, IN_DOCCODE, IN_DOCNO, QUOTATION_NO, LEAD_NO, TOTAL_AMOUNT, DISC_AMT, "
                         "TAXIBLE_AMT, CGST_AMT, SGST_AMT, IGST_AMT, TAX_AMT, GRAND_TOTAL, DOC_STATUS, CREATED_BY, "
                         "CREATED_ON) "
                         "SELECT 'INV001', i, 0, date('2024-01-01', '+' || (i % %2) || ' days') || ' 00:00:00', "
                         "'GST/' || i, 1 + i % %3, 'ALIAS ' || i, 'CBPT01', 1 + i / 3, i, i, (i % 5000) + 100.25, 10, "
                         "(i % 5000) + 90.25, 4.5, 4.5, 0, 9, (i % 5000) + 99.25, 'APPRV', 'BENCH', "
                         "'2024-06-01 10:00:00' FROM n")
                     .arg(kDocuments)
                     .arg(kFirstDay.daysTo(kLastDay) + 1)
                     .arg(kParties));
    }

    QTemporaryDir m_folder;
};

// One list: its rows read as the list reads them, and its form.
struct MoneyList {
    std::function<int(QSqlDatabase)> readRows;
    std::function<QWidget *(AppContext &)> makeForm;
};

void timeList(benchmark::State &state, const MoneyList &list)
{
    MoneyBenchData &data = MoneyBenchData::instance();
    LoginValues login;
    login.User_FullName = "BENCH";
    DialogMessageService messages;
    NativeFileDialogService files;
    AppSettings settings(QDir::tempPath() + "/vanteo-bench/unused.ini");
    AppContext context{data.db(), &login, &messages, &files, &settings};
    std::unique_ptr<QWidget> form(list.makeForm(context));
    form->resize(1600, 1000);
    form->show();
    form->findChild<QDateEdit *>("txt_FrmDate")->setDate(kFirstDay);
    form->findChild<QDateEdit *>("txt_ToDate")->setDate(kLastDay);
    auto *grid = form->findChild<VbGrid *>("Grid1");
    QPushButton *show = form->findChild<QPushButton *>("Cmd_Show");
    timeAgainstRaw(state, {data.file(), raw_engine::capturedSelect(data.db(), [&] { list.readRows(data.db()); }),
                           [&] { return list.readRows(data.db()); }, [&] { show->click(); },
                           [&] { grid->viewport()->repaint(); }, [&] { return grid->dataRowCount() - 1; }});
}

ListFilter wholeYear() { return {kFirstDay, kLastDay, "DOC_DATE", "APPRV"}; }

void BM_MoneyReceived(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         int count = 0;
                         readReceipts(db, {wholeYear()}, [&count](ListedTextRow &) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstFRDB01(context); }});
}
BENCHMARK(BM_MoneyReceived)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Payments(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         int count = 0;
                         readPayments(db, {wholeYear()}, [&count](ListedTextRow &) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstFTCR01(context); }});
}
BENCHMARK(BM_Payments)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Refunds(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         int count = 0;
                         list_ftref01::read(db, {"FTREF01", kFirstDay, kLastDay, "APPRV"},
                                            [&count](ListedTextRow &) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstFTREF01(context); }});
}
BENCHMARK(BM_Refunds)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TaxInvoices(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         int count = 0;
                         Invoice_ReadList(db, {InvoiceKind::Tax, kFirstDay, kLastDay, "APPRV"},
                                          [&count](ListedTextRow &) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstInv001(context, InvoiceKind::Tax); }});
}
BENCHMARK(BM_TaxInvoices)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
