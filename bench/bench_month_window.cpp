// One month's window of every list that takes a date window, on the shared
// generated ledger (ledger_data.h) of 10,000, 100,000 and a million rows. The
// office is as busy every month, so a bigger ledger is a longer history and
// the month holds the same documents: each list should cost the same on every
// size. A list's read is what its form runs for the window (its rows and
// totals). The table at the end gives each list's median at every size and
// its growth from the smallest to the largest (target 2x or less).
//
// On the embedded database by default; on PostgreSQL under
// scripts/with-postgres (through ODBC, or VANTEO_PG_DRIVER=QPSQL).
#include "ledger_data.h"
#include "vanteo/registry_kinds.h"
#include "db/code_lists.h"
#include "invoice/invoice_list.h"
#include "postings/bank/bank_lists.h"
#include "queries/crdb_list.h"
#include "queries/ledger_details.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_ancp08_rows.h"
#include "queries/list_ancp_rows.h"
#include "queries/list_apcm01_rows.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"
#include "queries/list_ftref01_rows.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>

namespace {

const QList<int> kSizes = {10000, 100000, 1000000};
const QDate kFrom = LedgerData::monthFrom();
const QDate kTo = LedgerData::monthTo();

ListFilter window(const QString &dateColumn = "DOC_DATE") { return {kFrom, kTo, dateColumn, "APPRV"}; }
DocumentListFilter documents(const QString &code) { return {code, kFrom, kTo, "APPRV"}; }

// Reads the list's window as its form does; the rows it listed.
using WindowRead = std::function<qsizetype(QSqlDatabase)>;

qsizetype bankRows(QSqlDatabase db, const QString &code)
{
    qsizetype rows = 0;
    const BankListFilter filter{code, kFrom, kTo, kEveryBank, "APPRV"};
    bankPostings(db, filter, [&rows](BankListRow &&) { ++rows; });
    return rows;
}

qsizetype transferRows(QSqlDatabase db)
{
    qsizetype rows = 0;
    bankTransfers(db, {"BTCR01", kFrom, kTo, std::nullopt, "APPRV"}, [&rows](BankListRow &&) { ++rows; });
    return rows;
}

qsizetype voucherRows(QSqlDatabase db, const QString &code)
{
    const qsizetype rows = list_apcm01::rows(db, documents(code)).rows.size();
    list_apcm01::totalsByHead(db, documents(code));
    list_apcm01::totalsByBank(db, documents(code));
    return rows;
}

const std::vector<std::pair<const char *, WindowRead>> &windowLists()
{
    static const std::vector<std::pair<const char *, WindowRead>> lists = {
        {"Bookings",
         [](QSqlDatabase db) {
             const CodeList codes = readCodeList(db, "PTBAL");
             readBookingPartySums(db, codes, {window()});
             return readBookingList(db, codes, {window()}).listed.rows.size();
         }},
        {"BookingsByTourDate",
         [](QSqlDatabase db) {
             return readBookingList(db, readCodeList(db, "PTBAL"), {window("START_DT")}).listed.rows.size();
         }},
        {"Receipts",
         [](QSqlDatabase db) {
             qsizetype rows = 0;
             readReceipts(db, {window()}, [&rows](ListedTextRow &) { ++rows; });
             return rows;
         }},
        {"Payments",
         [](QSqlDatabase db) {
             const PaymentListFilter filter{window()};
             readPaymentPartyTotals(db, filter);
             readPaymentStatusTotals(db, filter);
             return readPaymentList(db, filter).rows.size();
         }},
        {"Refunds",
         [](QSqlDatabase db) {
             qsizetype rows = 0;
             list_ftref01::read(db, documents("FTREF01"), [&rows](ListedTextRow &) { ++rows; });
             return rows;
         }},
        {"TaxInvoices",
         [](QSqlDatabase db) {
             return Invoice_ReadList(db, {InvoiceKind::Tax, kFrom, kTo, "APPRV"}, [](ListedTextRow &) {}).count;
         }},
        {"HotelNotes",
         [](QSqlDatabase db) { return readHotelNotes(db, readCodeList(db, "ANCPBAL1"), {window()}).rows.size(); }},
        {"VehicleNotes",
         [](QSqlDatabase db) { return readVehicleNotes(db, readCodeList(db, "ANCPBAL2"), {window()}).rows.size(); }},
        {"OtherChargeNotes",
         [](QSqlDatabase db) {
             return list_ancp03::rows(db, documents("ANCP03"), readCodeList(db, list_ancp03::kBalanceCodes))
                 .rows.size();
         }},
        {"CreditNotes", [](QSqlDatabase db) { return list_ancp08::rows(db, documents("ANCP08")).rows.size(); }},
        {"ExpenseVouchers", [](QSqlDatabase db) { return voucherRows(db, "APCM01"); }},
        {"IncomeVouchers", [](QSqlDatabase db) { return voucherRows(db, "FRDM01"); }},
        {"BankDebits", [](QSqlDatabase db) { return bankRows(db, "BDAP01"); }},
        {"BankCredits", [](QSqlDatabase db) { return bankRows(db, "BCAP01"); }},
        {"BankTransfers", [](QSqlDatabase db) { return transferRows(db); }},
        {"PartyLedger",
         [](QSqlDatabase db) {
             return LedgerDetails_Load(db, readCodeList(db, "LDOP"), LedgerData::kHotelBase + 1, kFrom, kTo)
                 .postings.rows.size();
         }},
        // The credit and debit list's balances over the whole history alone:
        // what the kept sums serve.
        {"CreditDebitBalances",
         [](QSqlDatabase db) {
             const CodeList codes = readCodeList(db, "CRDB");
             Crdb_GrandBalance(db, codes);
             return Crdb_BankBalances(db, codes).rows.size();
         }},
        {"CreditDebitLedger",
         [](QSqlDatabase db) {
             const CodeList codes = readCodeList(db, "CRDB");
             Crdb_BankTotals(db, codes, kFrom, kTo);
             // The form shows the balances over the whole history beside the month.
             Crdb_GrandBalance(db, codes);
             Crdb_BankBalances(db, codes);
             return Crdb_HeadTotals(db, codes, kFrom, kTo).rows.size();
         }},
    };
    return lists;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each list's median milliseconds by ledger size, for the table at the end.
std::map<std::string, std::map<int, double>> &medians()
{
    static std::map<std::string, std::map<int, double>> all;
    return all;
}
bool timedOnPostgres = false;

void timeWindow(benchmark::State &state, const char *name, const WindowRead &read, int size)
{
    const LedgerData &data = LedgerData::ofSize(size);
    std::vector<double> times;
    qsizetype listed = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        listed = read(data.db());
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    if (listed == 0)
        state.SkipWithError("the month's window listed nothing");
    state.counters["rows"] = double(listed);
    state.counters["list_ms"] = median(times);
    medians()[name][size] = median(times);
    timedOnPostgres = data.onPostgres();
}

void printGrowth()
{
    if (medians().empty())
        return;
    std::cout << "\none month's window, median ms (" << (timedOnPostgres ? "PostgreSQL" : "SQLite")
              << ")\n"
              << std::left << std::setw(20) << "list";
    for (int size : kSizes)
        std::cout << std::right << std::setw(10) << size;
    std::cout << std::setw(10) << "growth" << "\n";
    for (const auto &[name, bySize] : medians()) {
        std::cout << std::left << std::setw(20) << name << std::right << std::fixed << std::setprecision(2);
        for (int size : kSizes)
            std::cout << std::setw(10) << (bySize.count(size) ? bySize.at(size) : 0.0);
        const double first = bySize.count(kSizes.first()) ? bySize.at(kSizes.first()) : 0;
        const double last = bySize.count(kSizes.last()) ? bySize.at(kSizes.last()) : 0;
        std::cout << std::setw(9) << (first > 0 ? last / first : 0) << "x\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerDocumentKinds();
    for (const auto &[name, read] : windowLists())
        for (int size : kSizes)
            benchmark::RegisterBenchmark((std::string("Month/") + name + "/" + std::to_string(size)).c_str(),
                                         timeWindow, name, read, size)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(7);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printGrowth();
    benchmark::Shutdown();
    return 0;
}
