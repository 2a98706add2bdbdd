// The long lists beside the money and bank lists, 100,000 rows each: the
// hotel advice notes, the other-charge and misc advice notes, the general
// expense vouchers, the quotation register and the address book, each timed
// round by round against the raw engine's run of its row statement (see
// list_timing.h), its totals and counts summed on the way. Run one benchmark
// per process (--benchmark_filter) for its peak memory.
#include "app/app_context.h"
#include "app/registry_schema.h"
#include "db/code_lists.h"
#include "db/schema.h"
#include "db/sql.h"
#include "queries/frm_LstANCP.h"
#include "queries/frm_LstANCP03.h"
#include "queries/frm_LstANCP08.h"
#include "queries/frm_LstAPCM01.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_ancp08_rows.h"
#include "queries/list_ancp_rows.h"
#include "queries/list_apcm01_rows.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/frm_QGBL01.h"
#include "quotation/register/quotation_list.h"
#include "list_timing.h"
#include "registration/address_book_find.h"
#include "registration/address_book_link.h"
#include "registration/frm_LstAddressBook.h"
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kParties = 2000;
const QDate kFirstDay(2024, 1, 1);
const QDate kLastDay(2024, 12, 31);

// "WITH RECURSIVE n(i) ..." counting 1 to `count`, for the generated rows.
QString numbers(int count)
{
    return QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}

// A day of the year by the row's number, as stored.
const QString kDay = "date('2024-01-01', '+' || (i % 366) || ' days') || ' 00:00:00'";

class OtherListsData {
public:
    static OtherListsData &instance()
    {
        static OtherListsData data;
        return data;
    }
    QSqlDatabase db() const { return QSqlDatabase::database("other_lists_bench"); }
    QString file() const { return m_folder.filePath("other_lists.db"); }

private:
    OtherListsData()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other_lists_bench");
        db.setDatabaseName(file());
        if (!db.open() || !ensureSchema(db, buildSchema()))
            qFatal("the bench database could not be made");
        addMasters(db);
        addNotes(db);
        addVouchers(db);
        addQuotations(db);
        addAddressBook(db);
        sql::run(db, "ANALYZE");
    }

    static void run(QSqlDatabase db, const QString &statement, const QVariantList &values = {})
    {
        if (const Outcome ran = sql::run(db, statement, values); !ran)
            qFatal("%s", qPrintable(ran.error));
    }

    // Every row names known masters, so that the raw run and the list hold the same rows.
    static void addMasters(QSqlDatabase db)
    {
        for (const char *table : {"MST_PAYMODE", "MST_BANK", "M_TBL_HOTELROOMTYPE", "M_TBL_MEALPLAN",
                                  "M_TBL_PARTYTYPE", "M_TBL_CSP_COUNTRY", "M_TBL_CSP_STATE", "M_TBL_CSP_PLACE",
                                  "M_TBL_PARTYGROUP"})
            run(db, QString("DELETE FROM %1").arg(table));
        run(db, "DELETE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE IN ('ANCP03', 'APCM01')");
        run(db, "DELETE FROM M_TBL_CODES WHERE CODE IN ('ANCPBAL1', 'ANCPBAL3')");
        run(db, "DELETE FROM MST_DOCUMENTCODES WHERE DOC_CODE = 'APCM01'");
        run(db, "INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (1, 'CHEQUE'), (2, 'NEFT')");
        run(db, "INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK'), "
                "(4, 'UNION BANK')");
        run(db, "INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE'), (2, 'SUITE')");
        run(db, "INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP'), (2, 'MAP')");
        run(db, "INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
                "('ANCP03', 'GUIDE', 'GUIDE CHARGES'), ('ANCP03', 'ENTRY', 'ENTRY TICKETS'), "
                "('APCM01', 'RENT', 'OFFICE RENT'), ('APCM01', 'POWER', 'ELECTRICITY')");
        run(db, "INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_DESCRIPTION) VALUES (901, 'APCM01', 'EXPENSES')");
        run(db, "INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('ANCPBAL1', '''ANCP01'',''FTCR01'''), "
                "('ANCPBAL3', '''ANCP03'',''FTCR01''')");
        run(db, "INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL'), (2, 'AGENT')");
        run(db, "INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')");
        run(db, "INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA'), "
                "(1, 11, 'GOA')");
        run(db, "INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
                "(1, 10, 100, 'KOCHI'), (1, 11, 110, 'PANAJI')");
        run(db, "INSERT INTO M_TBL_PARTYGROUP (GROUP_CODE, GROUP_NAME) VALUES (1, 'WEDDING FAIR'), (2, 'TRAVEL MEET')");
        run(db, numbers(kParties) + "INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, CFA) "
                                    "SELECT i, 'PARTY ' || i, 1 + i % 2, CASE WHEN i % 2 = 0 THEN 'Y' ELSE 'N' END "
                                    "FROM n");
    }

    static void addNotes(QSqlDatabase db)
    {
        const QString shared = "SELECT ?, i, 0, " + kDay + ", 'CBPT01', 1 + i / 3, 1 + i % " +
                               QString::number(kParties) + ", (i % 5000) + 0.5, (i % 5000) + 0.5, " + kDay +
                               ", 'APPRV', 'BENCH', '2024-06-01 10:00:00'";
        const QString columns = "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, IN_DOCCODE, "
                                "IN_DOCNO, PARTY_CODE, GRAND_TOTAL, CR_AMT, START_DT, DOC_STATUS, CREATED_BY, "
                                "CREATED_ON";
        run(db,
            numbers(kRows) + columns +
                ", BILL_NO, END_DT, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE2, MEALPLAN_CODE, NOOF_ROOM, "
                "ROOM_RATE, DAYS_ROOM, TOTL_ROOMCOST) " +
                shared + ", 'B' || i, " + kDay + ", 'HOTEL ' || (i % 300), 'KOCHI', 1 + i % 2, '', 1 + i % 2, 2, "
                         "1500, 3, 9000 FROM n",
            {"ANCP01"});
        run(db,
            numbers(kRows) + columns + ", BILL_NO, TO_ACC, OTHRCHRG_QTY, OTHRCHRG_RATE) " + shared +
                ", 'B' || i, CASE WHEN i % 2 = 0 THEN 'GUIDE' ELSE 'ENTRY' END, 2, 750 FROM n",
            {"ANCP03"});
        run(db, numbers(kRows) + columns + ", DOC_DESC) " + shared + ", 'MISC NOTE ' || i FROM n", {"ANCP08"});
    }

    static void addVouchers(QSqlDatabase db)
    {
        run(db,
            numbers(kRows) +
                "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, GRAND_TOTAL, "
                "TO_ACC, TO_BANKID, BANK_ID, PAY_MODEID, INSTR_NO, INSTR_DATE, REMARKS, DOC_STATUS, CREATED_BY, "
                "CREATED_ON, UPDATE_BY, UPDATE_ON) SELECT 'APCM01', i, 0, " +
                kDay + ", 1 + i % " + QString::number(kParties) +
                ", (i % 5000) + 0.5, CASE WHEN i % 2 = 0 THEN 'RENT' ELSE 'POWER' END, 2 + i % 3, 2 + i % 3, "
                "1 + i % 2, 'CHQ ' || i, " +
                kDay + ", 'VOUCHER ' || i, 'APPRV', 'BENCH', '2024-06-01 10:00:00', 'BENCH', "
                       "'2024-06-02 10:00:00' FROM n");
    }

    static void addQuotations(QSqlDatabase db)
    {
        run(db,
            numbers(kRows) + "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, "
                             "DOC_STATUS, CREATED_BY, CREATED_ON) SELECT ?, i, 0, " +
                kDay + ", 1 + i % " + QString::number(kParties) + ", 'APPRV', 'BENCH', '2024-06-01 10:00:00' FROM n",
            {QString(quotation_db::kLeadCode)});
        run(db, numbers(500) + "INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME) SELECT i, 'TOUR ' || i "
                               "FROM n");
        run(db,
            numbers(kRows) + "INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, ITINERARY_NO, "
                             "NOOF_ADULT, NOOF_CHILDREN, CHILDREN_AGES, TOTAL_AMOUNT, COMM_AMOUNT, TAX_AMOUNT, "
                             "GRAND_TOTAL, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) SELECT ?, i, " +
                kDay + ", i, 1 + i % 500, 2, 1, '5', 20000, 1000, 1050, 22050, 'BENCH', '2024-06-01 10:00:00', "
                       "'BENCH', '2024-06-02 10:00:00' FROM n",
            {QString(quotation_db::kHeaderCode)});
    }

    static void addAddressBook(QSqlDatabase db)
    {
        run(db, numbers(kRows) +
                    "INSERT INTO M_TBL_ADDRESSBOOK (BUSINESS_CODE, GROUP_CODE, BUSINESS_TYPECODE, COUNTRY_CODE, "
                    "STATE_CODE, PLACE_CODE, BUSINESS_NAME, CONT_NAME, MOBILE_NOS, EMAIL_ADDRESS, ADDRESS, "
                    "WEBSITE_ADD, FB_URL, REMARKS, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) "
                    "SELECT i, 1 + i % 2, 1 + i % 2, 1, CASE WHEN i % 2 = 0 THEN 10 ELSE 11 END, "
                    "CASE WHEN i % 2 = 0 THEN 100 ELSE 110 END, 'BUSINESS ' || i, 'PERSON ' || i, '98470 ' || i, "
                    "'mail' || i || '@example.com', 'MG ROAD ' || i, '', '', '', 'BENCH', '2024-01-05 10:30:00', "
                    "'BENCH', '2024-01-05 00:00:00' FROM n");
    }

    QTemporaryDir m_folder;
};

void setYear(QWidget *form)
{
    form->findChild<QDateEdit *>("txt_FrmDate")->setDate(kFirstDay);
    form->findChild<QDateEdit *>("txt_ToDate")->setDate(kLastDay);
}

void timeList(benchmark::State &state, const TimedList &list)
{
    OtherListsData &data = OtherListsData::instance();
    timeListRounds(state, data.db(), data.file(), list);
}

// The count of a document list's rows handed over one by one.
template <typename Read>
int countDocuments(Read read)
{
    int count = 0;
    read([&count](DocumentListRow &&) { ++count; });
    return count;
}

DocumentListFilter yearOf(const QString &docCode) { return {docCode, kFirstDay, kLastDay, "APPRV"}; }

void BM_HotelNotes(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         NoteListFilter filter;
                         filter.dates = {kFirstDay, kLastDay, "DOC_DATE", "APPRV"};
                         int count = 0;
                         readHotelNotesInto(db, readCodeList(db, "ANCPBAL1"), filter,
                                            [&count](ListedTextRow &) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstANCP01(context); }, setYear});
}
BENCHMARK(BM_HotelNotes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OtherChargeNotes(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         const CodeList codes = readCodeList(db, list_ancp03::kBalanceCodes);
                         return countDocuments([&](const document_list::DocumentRowSink &sink) {
                             list_ancp03::rowsInto(db, yearOf("ANCP03"), codes, sink);
                         });
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstANCP03(context); }, setYear});
}
BENCHMARK(BM_OtherChargeNotes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MiscNotes(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         return countDocuments([&](const document_list::DocumentRowSink &sink) {
                             list_ancp08::read(db, yearOf("ANCP08"), sink);
                         });
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstANCP08(context, MiscNoteList::Credit); },
                     setYear});
}
BENCHMARK(BM_MiscNotes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExpenseVouchers(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         return countDocuments([&](const document_list::DocumentRowSink &sink) {
                             list_apcm01::read(db, yearOf("APCM01"), sink);
                         });
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstAPCM01(context, VoucherList::Expense); },
                     setYear});
}
BENCHMARK(BM_ExpenseVouchers)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QuotationRegister(benchmark::State &state)
{
    timeList(state, {[](QSqlDatabase db) {
                         int count = 0;
                         QuotationList_Read(db, {kFirstDay, kLastDay}, [&count](const QStringList &) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_QGBL01(context); }, setYear});
}
BENCHMARK(BM_QuotationRegister)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AddressBook(benchmark::State &state)
{
    static AddressBookLink link;
    timeList(state, {[](QSqlDatabase db) {
                         AddressBookFind find;
                         find.pattern = "%";
                         int count = 0;
                         AddressBook_ListInto(db, find, [&count](AddressBookRow &&) { ++count; });
                         return count;
                     },
                     [](AppContext &context) -> QWidget * { return new frm_LstAddressBook(context, link); },
                     [](QWidget *form) { form->findChild<QLineEdit *>("txt_Desc")->setText("%"); }});
}
BENCHMARK(BM_AddressBook)->Unit(benchmark::kMillisecond)->Iterations(5);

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
