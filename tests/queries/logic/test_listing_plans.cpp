#include "db/code_lists.h"
#include "invoice/invoice_list.h"
#include "postings/bank/bank_lists.h"
#include "queries/ledger_details.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"
#include "queries/list_hotel_booked_rows.h"
#include "queries/outstanding_list.h"
#include "queries/party_ledger_cbpt.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/quotation_list.h"
#include "support/engine_plans.h"
#include <functional>
#include <gtest/gtest.h>

// The plans of the lists that read a date window or a party from the ledger:
// every statement a list runs, as the list itself builds and binds it, reaches
// the ledger through an index and never reads it whole, on SQLite before and
// after it has gathered statistics, and on PostgreSQL.
namespace {

const QDate kFrom(2024, 3, 1), kTo(2024, 3, 31);
const QString kParty = "123";

void fillQuotations(const TestDatabase &t)
{
    // One quotation per lead, dated as its lead, each with its itinerary.
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, ITINERARY_NO) "
           "SELECT ?, DOC_NO, DOC_DATE, DOC_NO, DOC_NO FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?",
           {QString(quotation_db::kHeaderCode), QString(quotation_db::kLeadCode)});
    t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO) SELECT ITINERARY_NO FROM M_TBL_QUOTATION");
}

ListFilter window(const QString &dateColumn = "DOC_DATE") { return {kFrom, kTo, dateColumn, "APPRV"}; }

struct ListCase {
    const char *what;
    std::function<void(QSqlDatabase)> run;
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.what; }

const BankRowSink ignoreBankRow = [](BankListRow &&) {};
const register_reads::RowSink ignoreCells = [](const QStringList &) {};

const QList<ListCase> &listCases()
{
    static const QList<ListCase> cases = {
        {"InvoiceList", [](QSqlDatabase db) { Invoice_List(db, {InvoiceKind::Tax, kFrom, kTo, "APPRV"}); }},
        {"InvoiceListOfAParty",
         [](QSqlDatabase db) {
             Invoice_List(db, {InvoiceKind::Tax, kFrom, kTo, "APPRV", InvoiceFilter::Party, kParty});
         }},
        {"BankPostings",
         [](QSqlDatabase db) {
             const BankListFilter filter{"BDAP01", kFrom, kTo, kEveryBank, "APPRV"};
             bankPostingRows(db, filter, ignoreBankRow);
             bankTotalsByBank(db, filter);
             bankTotalsByStatus(db, filter);
         }},
        {"BankTransfers",
         [](QSqlDatabase db) {
             bankTransferRows(db, {"BTCR01", kFrom, kTo, std::nullopt, "APPRV"}, ignoreBankRow);
         }},
        {"Receipts",
         [](QSqlDatabase db) {
             const ReceiptListFilter filter{window()};
             readReceiptList(db, filter);
             readReceiptTotals(db, filter, ReceiptTotals::ByParty);
             readReceiptTotals(db, filter, ReceiptTotals::ByBank);
         }},
        {"ReceiptsOfAParty",
         [](QSqlDatabase db) { readReceiptList(db, {window(), ReceiptOption::Party, kParty}); }},
        {"Payments",
         [](QSqlDatabase db) {
             const PaymentListFilter filter{window()};
             readPaymentList(db, filter);
             readPaymentPartyTotals(db, filter);
             readPaymentStatusTotals(db, filter);
         }},
        {"PaymentsOfAParty", [](QSqlDatabase db) { readPaymentList(db, {window(), true, kParty}); }},
        {"QuotationRegister",
         [](QSqlDatabase db) {
             QuotationList_Rows(db, {kFrom, kTo}, ignoreCells);
             QuotationList_Total(db, {kFrom, kTo});
         }},
        {"QuotationRegisterOfAParty",
         [](QSqlDatabase db) {
             QuotationList_Rows(db, {kFrom, kTo, QuotationListOption::PartyCode, {}, kParty}, ignoreCells);
         }},
        {"BookingList",
         [](QSqlDatabase db) {
             const CodeList codes = readCodeList(db, "PTBAL");
             readBookingList(db, codes, {window()});
             readBookingPartySums(db, codes, {window()});
         }},
        {"BookingListByTourDate",
         [](QSqlDatabase db) { readBookingList(db, readCodeList(db, "PTBAL"), {window("START_DT")}); }},
        {"BookingListOfAParty",
         [](QSqlDatabase db) {
             readBookingList(db, readCodeList(db, "PTBAL"), {window(), BookingOption::Party, kParty});
         }},
        {"HotelStays",
         [](QSqlDatabase db) { readStayList(db, readCodeList(db, "ANCPBAL1"), {window("START_DT")}); }},
        {"PartyLedger",
         [](QSqlDatabase db) { LedgerDetails_Load(db, readCodeList(db, "LDOP"), kParty.toLongLong(), kFrom, kTo); }},
        {"PartyLedgerByBooking",
         [](QSqlDatabase db) { PartyLedgerCbpt_Load(db, readCodeList(db, "LDOP"), kParty); }},
    };
    return cases;
}

// The statements a list runs, as the embedded engine ran them. A server
// cannot be traced from here: on PostgreSQL they are taken from a run on an
// embedded database of their own, made while the server is set aside.
QStringList listReads(const TestDatabase &t, const ListCase &listCase)
{
    if (!t.onPostgres())
        return capturedReads(t.db(), [&] { listCase.run(t.db()); });
    const QByteArray server = qgetenv("VANTEO_TEST_PG");
    qunsetenv("VANTEO_TEST_PG");
    QStringList reads;
    {
        TestDatabase embedded;
        reads = capturedReads(embedded.db(), [&] { listCase.run(embedded.db()); });
    }
    qputenv("VANTEO_TEST_PG", server);
    return reads;
}

class ListingPlans : public ::testing::TestWithParam<std::tuple<ListCase, bool>> {};

} // namespace

TEST_P(ListingPlans, NoStatementReadsTheLedgerWhole)
{
    const auto &[listCase, withStatistics] = GetParam();
    if (!withStatistics && !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        GTEST_SKIP() << "PostgreSQL always plans with statistics";
    TestDatabase t;
    fillPlanLedger(t, {"CBPT01", "FRDB01", "FRCR01", "FTCR01", "ANCP01", "BDAP01", "BTCR01", "BTDB01",
                       invoiceCodes(InvoiceKind::Tax).header});
    fillQuotations(t);
    if (withStatistics) {
        gatherPlanStatistics(t);
        for (const char *table : {"M_TBL_QUOTATION", "M_TBL_ITINERARY_HEADER"})
            t.exec(QString("ANALYZE ") + table);
    }

    const QStringList reads = listReads(t, listCase);
    int ledgerReads = 0;
    for (const QString &statement : reads) {
        if (!statement.contains("M_TBL_TRANSACTION", Qt::CaseInsensitive))
            continue;
        ++ledgerReads;
        const QStringList plan = planOf(t.db(), {statement, {}});
        EXPECT_EQ(ledgerScans(statement, plan), QStringList())
            << statement.toStdString() << "\n" << plan.join('\n').toStdString();
    }
    EXPECT_GT(ledgerReads, 0) << "the list read nothing from the ledger";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListingPlans, ::testing::Combine(::testing::ValuesIn(listCases()), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) ? "WithStatistics" : "");
                         });
