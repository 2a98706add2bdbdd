#include "db/code_lists.h"
#include "invoice/invoice_list.h"
#include "postings/bank/bank_lists.h"
#include "queries/ledger_details.h"
#include "queries/crdb_list.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_ancp08_rows.h"
#include "queries/list_ancp_rows.h"
#include "queries/list_apcm01_rows.h"
#include "queries/list_cbpt01_rows.h"
#include "queries/list_frdb01_rows.h"
#include "queries/list_ftcr01_rows.h"
#include "queries/list_ftref01_rows.h"
#include "queries/list_hotel_booked_rows.h"
#include "queries/outstanding_list.h"
#include "queries/party_ledger_cbpt.h"
#include "queries/pl_tourwise.h"
#include "queries/unmatched_counts.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/quotation_list.h"
#include "quotation/register/tour_day_list.h"
#include "support/engine_plans.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

// The plans of the lists that read a date window or a party from the ledger:
// every statement a list runs, as the list itself builds and binds it, reaches
// the ledger through the index of its window (or party) and never reads it
// whole, nor every document of every booking, on SQLite before and after it
// has gathered statistics, and on PostgreSQL.
namespace {

const QDate kWindowFrom(2024, 3, 1), kWindowTo(2024, 3, 31);
// The quotation register joins each quotation to its lead. On this small
// ledger, half of it leads, a month's quotations are enough for PostgreSQL to
// rightly read the leads whole instead of looking each one up; a week is not.
const QDate kWeekTo(2024, 3, 7);
const QString kParty = "123";

void fillQuotations(const TestDatabase &t)
{
    // One quotation per lead, dated and starting as its lead, each with its
    // itinerary and booked under its own number.
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, JOURNEY_STRTDT, LEAD_NO, ITINERARY_NO, CBPT_NO) "
           "SELECT ?, DOC_NO, DOC_DATE, DOC_DATE, DOC_NO, DOC_NO, DOC_NO FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?",
           {QString(quotation_db::kHeaderCode), QString(quotation_db::kLeadCode)});
    t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO) SELECT ITINERARY_NO FROM M_TBL_QUOTATION");
}

ListFilter window(const QString &dateColumn = "DOC_DATE") { return {kWindowFrom, kWindowTo, dateColumn, "APPRV"}; }

// The indexes that find a window of documents of one code by their date, or
// by their tour date, and a party's documents.
const QStringList kByDate = {"IX_TRAN_DOC_DATE", "IX_TRAN_CODE_STATUS_DATE_NO"};
const QStringList kByTourDate = {"IX_TRAN_START", "IX_TRAN_CODE_STATUS_START"};
const QStringList kByParty = {"IX_TRAN_PARTY", "IX_TRAN_PARTY_AMOUNTS", "IX_TRAN_PARTY_BOOKING"};
// The lists whose window lies on the quotations.
const QStringList kQuotationsByDate = {"IX_QUOT_DOCDATE"};
const QStringList kQuotationsByTourDay = {"IX_QUOT_TOURDAY", "IX_QUOT_TOUR_DATE"};
const QStringList kQuotationsByStart = {"IX_QUOT_CODE_START"};

// The engine whose plans are checked. A server's statements are caught on an
// embedded database, where a list that reads through a statement of each
// engine's own is told to build the server's.
Engine plannedEngine = Engine::SQLite;

struct ListCase {
    const char *what;
    std::function<void(QSqlDatabase)> run;
    // Every statement that reads the ledger names one of these in its plan.
    QStringList windowIndexes = kByDate;
    // Left open: without statistics SQLite reads this list from every booking.
    bool needsStatistics = false;
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.what; }

DocumentListFilter documents(const QString &docCode, bool byTourDate = false)
{
    DocumentListFilter filter{docCode, kWindowFrom, kWindowTo, "APPRV"};
    filter.byTourDate = byTourDate;
    return filter;
}

const BankRowSink ignoreBankRow = [](BankListRow &&) {};
const ListRowSink ignoreListedRow = [](ListedTextRow &) {};

const QList<ListCase> &listCases()
{
    static const QList<ListCase> cases = {
        {"InvoiceList",
         [](QSqlDatabase db) {
             Invoice_ReadList(db, {InvoiceKind::Tax, kWindowFrom, kWindowTo, "APPRV"}, ignoreListedRow);
         }},
        {"InvoiceListOfAParty",
         [](QSqlDatabase db) {
             Invoice_ReadList(db, {InvoiceKind::Tax, kWindowFrom, kWindowTo, "APPRV", InvoiceFilter::Party, kParty},
                              ignoreListedRow);
         },
         kByDate + kByParty},
        {"ProformaInvoiceList",
         [](QSqlDatabase db) {
             Invoice_ReadList(db, {InvoiceKind::Proforma, kWindowFrom, kWindowTo, "APPRV"}, ignoreListedRow);
         }},
        {"BankPostings",
         [](QSqlDatabase db) {
             const BankListFilter filter{"BDAP01", kWindowFrom, kWindowTo, kEveryBank, "APPRV"};
             bankPostingRows(db, filter, ignoreBankRow);
             bankTotalsByBank(db, filter);
             bankTotalsByStatus(db, filter);
         }},
        {"BankCreditPostings",
         [](QSqlDatabase db) {
             const BankListFilter filter{"BCAP01", kWindowFrom, kWindowTo, kEveryBank, "APPRV"};
             bankPostingRows(db, filter, ignoreBankRow);
             bankTotalsByBank(db, filter);
             bankTotalsByStatus(db, filter);
         }},
        // The posting and transfer forms read their rows and totals in one pass.
        {"BankPostingsAsTheFormReads",
         [](QSqlDatabase db) { bankPostings(db, {"BDAP01", kWindowFrom, kWindowTo, kEveryBank, "APPRV"}, ignoreBankRow); }},
        {"BankTransfersAsTheFormReads",
         [](QSqlDatabase db) { bankTransfers(db, {"BTCR01", kWindowFrom, kWindowTo, std::nullopt, "APPRV"}, ignoreBankRow); }},
        {"BankTransfers",
         [](QSqlDatabase db) {
             bankTransferRows(db, {"BTCR01", kWindowFrom, kWindowTo, std::nullopt, "APPRV"}, ignoreBankRow);
         }},
        {"BankTransfersOut",
         [](QSqlDatabase db) {
             bankTransferRows(db, {"BTDB01", kWindowFrom, kWindowTo, std::nullopt, "APPRV"}, ignoreBankRow);
         }},
        {"Receipts",
         [](QSqlDatabase db) {
             const ReceiptListFilter filter{window()};
             readReceiptList(db, filter);
             readReceiptTotals(db, filter, ReceiptTotals::ByParty);
             readReceiptTotals(db, filter, ReceiptTotals::ByBank);
         }},
        {"ReceiptsAsTheFormReads",
         [](QSqlDatabase db) { readReceipts(db, {window()}, [](ListedTextRow &) {}); }},
        {"ReceiptsOfAParty", [](QSqlDatabase db) { readReceiptList(db, {window(), ReceiptOption::Party, kParty}); },
         kByDate + kByParty},
        {"Payments",
         [](QSqlDatabase db) {
             const PaymentListFilter filter{window()};
             readPaymentList(db, filter);
             readPaymentPartyTotals(db, filter);
             readPaymentStatusTotals(db, filter);
         }},
        {"PaymentsOfAParty", [](QSqlDatabase db) { readPaymentList(db, {window(), true, kParty}); },
         kByDate + kByParty},
        {"QuotationRegister",
         [](QSqlDatabase db) {
             QuotationList_Read(db, {kWindowFrom, kWeekTo}, ignoreListedRow);
         },
         kQuotationsByDate},
        {"QuotationRegisterOfAParty",
         [](QSqlDatabase db) {
             QuotationList_Read(db, {kWindowFrom, kWeekTo, QuotationListOption::PartyCode, {}, kParty}, ignoreListedRow);
         },
         kQuotationsByDate + kByParty},
        {"BookingList",
         [](QSqlDatabase db) {
             const CodeList codes = readCodeList(db, "PTBAL");
             readBookingList(db, codes, {window()}, plannedEngine);
             readBookingPartySums(db, codes, {window()});
         }},
        {"BookingListByTourDate",
         [](QSqlDatabase db) {
             readBookingList(db, readCodeList(db, "PTBAL"), {window("START_DT")}, plannedEngine);
         },
         kByTourDate},
        {"BookingListOfAParty",
         [](QSqlDatabase db) {
             readBookingList(db, readCodeList(db, "PTBAL"), {window(), BookingOption::Party, kParty}, plannedEngine);
         },
         kByDate + kByParty},
        {"HotelStays",
         [](QSqlDatabase db) { readStayList(db, readCodeList(db, "ANCPBAL1"), {window("START_DT")}); }, kByTourDate},
        {"Refunds",
         [](QSqlDatabase db) {
             list_ftref01::rows(db, documents("FTREF01"));
             list_ftref01::totalsByParty(db, documents("FTREF01"));
             list_ftref01::totalsByStatus(db, documents("FTREF01"));
         }},
        {"RefundsAsTheFormReads",
         [](QSqlDatabase db) { list_ftref01::read(db, documents("FTREF01"), [](ListedTextRow &) {}); }},
        {"ExpenseVouchers",
         [](QSqlDatabase db) {
             list_apcm01::rows(db, documents("APCM01"));
             list_apcm01::totalsByHead(db, documents("APCM01"));
             list_apcm01::totalsByBank(db, documents("APCM01"));
         }},
        {"IncomeVouchers",
         [](QSqlDatabase db) {
             list_apcm01::rows(db, documents("FRDM01"));
             list_apcm01::totalsByHead(db, documents("FRDM01"));
         }},
        {"MiscCreditNotes",
         [](QSqlDatabase db) {
             list_ancp08::rows(db, documents("ANCP08"));
             list_ancp08::totalsByParty(db, documents("ANCP08"));
         }},
        {"MiscDebitNotes", [](QSqlDatabase db) { list_ancp08::rows(db, documents("ANDP08")); }},
        {"OtherChargeNotes",
         [](QSqlDatabase db) {
             list_ancp03::rows(db, documents("ANCP03"), readCodeList(db, list_ancp03::kBalanceCodes));
         }},
        {"HotelNotes",
         [](QSqlDatabase db) { readHotelNotes(db, readCodeList(db, "ANCPBAL1"), {window()}, plannedEngine); }},
        {"HotelNotesByTourDate",
         [](QSqlDatabase db) { readHotelNotes(db, readCodeList(db, "ANCPBAL1"), {window("START_DT")}, plannedEngine); },
         kByTourDate},
        {"VehicleNotes",
         [](QSqlDatabase db) { readVehicleNotes(db, readCodeList(db, "ANCPBAL2"), {window()}, plannedEngine); }},
        {"TourDays",
         [](QSqlDatabase db) {
             TourDay_List(db, {kWindowFrom, kWindowTo, TourDayOption::All, {}, {}, {}, kWindowTo}, [](const TourDayLine &) {});
         },
         kQuotationsByTourDay},
        {"UnmatchedCounts", [](QSqlDatabase db) { Unmatched_Load(db, kWindowFrom, kWindowTo, std::nullopt); }, kByTourDate},
        // Its window lies on the quotation's start date, reached from the
        // booking; SQLite cannot weigh it without statistics.
        {"ProfitByTour", [](QSqlDatabase db) { PlTourwise_Load(db, kWindowFrom, kWindowTo); }, kQuotationsByStart, true},
        {"CreditDebitList",
         [](QSqlDatabase db) {
             const CodeList codes = readCodeList(db, "CRDB");
             Crdb_HeadTotals(db, codes, kWindowFrom, kWindowTo);
             Crdb_BankTotals(db, codes, kWindowFrom, kWindowTo);
         }},
        {"PartyLedger",
         [](QSqlDatabase db) { LedgerDetails_Load(db, readCodeList(db, "LDOP"), kParty.toLongLong(), kWindowFrom, kWindowTo); },
         kByParty},
        {"MiscAccountLedger",
         [](QSqlDatabase db) { LedgerDetails_Load(db, readCodeList(db, "LDMA"), kParty.toLongLong(), kWindowFrom, kWindowTo); },
         kByParty},
        {"PartyLedgerByBooking",
         [](QSqlDatabase db) { PartyLedgerCbpt_Load(db, readCodeList(db, "LDOP"), kParty); }, kByParty},
    };
    return cases;
}

// The statements a list runs, as the embedded engine ran them. A server
// cannot be traced from here: on PostgreSQL they are taken from a run on an
// embedded database of their own, made while the server is set aside.
QStringList listReads(const TestDatabase &t, const ListCase &listCase)
{
    plannedEngine = t.onPostgres() ? Engine::PostgreSQL : Engine::SQLite;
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

void fillListLedger(const TestDatabase &t, bool withStatistics)
{
    fillPlanLedger(t, {"CBPT01", "FRDB01", "FRCR01", "FTCR01", "ANCP01", "ANCP02", "BDAP01", "BCAP01", "BTCR01",
                       "BTDB01", "FTREF01", "APCM01", "FRDM01", "ANCP03", "ANCP08", "ANDP08",
                       invoiceCodes(InvoiceKind::Tax).header, invoiceCodes(InvoiceKind::Proforma).header});
    fillQuotations(t);
    if (withStatistics) {
        gatherPlanStatistics(t);
        for (const char *table : {"M_TBL_QUOTATION", "M_TBL_ITINERARY_HEADER"})
            t.exec(QString("ANALYZE ") + table);
    }
}

// The lists only read their ledger: every case plans on the same one.
SharedPlanLedgers listLedgers(fillListLedger);

// The ledgers go with the suite that filled them, before the database
// connections' own statics at the program's end.
class ListingPlans : public ::testing::TestWithParam<std::tuple<ListCase, bool>> {
protected:
    static void TearDownTestSuite() { listLedgers.reset(); }
};

class BookingListOrder : public ::testing::Test {
protected:
    static void TearDownTestSuite() { listLedgers.reset(); }
};

} // namespace

TEST_P(ListingPlans, NoStatementReadsTheLedgerWhole)
{
    const auto &[listCase, withStatistics] = GetParam();
    if (!withStatistics && !qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        GTEST_SKIP() << "PostgreSQL always plans with statistics";
    if (!withStatistics && listCase.needsStatistics)
        GTEST_SKIP() << "left open: SQLite plans this list well only with statistics";
    const TestDatabase *ledgerRead = listLedgers.ledger(withStatistics);
    ASSERT_NE(ledgerRead, nullptr) << "the ledger could not be filled";
    const TestDatabase &t = *ledgerRead;

    const QStringList reads = listReads(t, listCase);
    int ledgerReads = 0;
    for (const QString &statement : reads) {
        if (!statement.contains("M_TBL_TRANSACTION", Qt::CaseInsensitive))
            continue;
        ++ledgerReads;
        const QStringList plan = planOf(t.db(), {statement, {}});
        const QStringList scans = ledgerScans(statement, plan);
        EXPECT_TRUE(scans.isEmpty()) << scans.join('\n').toStdString() << "\nin\n"
                                     << statement.toStdString() << "\n" << plan.join('\n').toStdString();
        const QString text = plan.join('\n');
        const bool windowed = std::any_of(listCase.windowIndexes.begin(), listCase.windowIndexes.end(),
                                          [&](const QString &index) { return text.contains(index, Qt::CaseInsensitive); });
        EXPECT_TRUE(windowed) << "none of " << listCase.windowIndexes.join(", ").toStdString() << " in\n"
                              << statement.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_GT(ledgerReads, 0) << "the list read nothing from the ledger";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListingPlans, ::testing::Combine(::testing::ValuesIn(listCases()), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) ? "WithStatistics" : "");
                         });

// On the embedded engine the booking list walks its window's bookings in the
// order it shows them: neither its groups nor its order are sorted apart, for
// a month or the whole history, so a long list costs no temporary B-tree of
// its text columns.
TEST_F(BookingListOrder, TheEmbeddedEngineSortsNothing)
{
    if (!qEnvironmentVariableIsEmpty("VANTEO_TEST_PG"))
        GTEST_SKIP() << "a server groups and orders the list as it judges best";
    const ListFilter whole{QDate(2000, 1, 1), QDate(2030, 12, 31), "DOC_DATE", "APPRV"};
    for (const bool withStatistics : {false, true}) {
        SCOPED_TRACE(withStatistics ? "with statistics" : "without statistics");
        const TestDatabase *ledgerRead = listLedgers.ledger(withStatistics);
        ASSERT_NE(ledgerRead, nullptr) << "the ledger could not be filled";
        const QSqlDatabase db = ledgerRead->db();
        const CodeList codes = readCodeList(db, "PTBAL");
        for (const ListFilter &dates : {window(), whole}) {
            const QStringList reads =
                capturedReads(db, [&] { readBookingList(db, codes, {dates}, Engine::SQLite); });
            ASSERT_EQ(reads.size(), 1);
            const QStringList plan = planOf(db, {reads.first(), {}});
            EXPECT_FALSE(plan.join('\n').contains("TEMP B-TREE", Qt::CaseInsensitive)) << plan.join('\n').toStdString();
        }
    }
}
