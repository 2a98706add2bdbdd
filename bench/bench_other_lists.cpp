// The long lists beside the money and bank lists on the shared office's
// ledger (listLedger() in list_timing.h: 100,000 hotel advice notes and
// quotations when VANTEO_BENCH_LEDGER_ROWS is unset): the hotel advice notes,
// the other-charge and misc advice notes, the general expense vouchers, the
// quotation register and a hotel's party ledger, each over the ledger's whole history (/month:0) and
// over its last month (/month:1), and the address book of 100,000 entries,
// each timed round by round against the engine's own client running the
// list's statements (list_timing.h), its totals and counts summed on the way.
// Run one benchmark per process (--benchmark_filter) for its peak memory. On
// the embedded database, or on PostgreSQL under scripts/with-postgres.
#include "app/app_context.h"
#include "vanteo/registry_schema.h"
#include "db/code_lists.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "queries/frm_LstANCP.h"
#include "queries/frm_LstANCP03.h"
#include "queries/frm_LstANCP08.h"
#include "queries/frm_LDOP.h"
#include "queries/frm_LstAPCM01.h"
#include "queries/list_ancp03_rows.h"
#include "queries/list_ancp08_rows.h"
#include "queries/list_ancp_rows.h"
#include "queries/ledger_details.h"
#include "queries/list_apcm01_rows.h"
#include "quotation/register/frm_QGBL01.h"
#include "quotation/register/quotation_list.h"
#include "bench_store.h"
#include "codes_once.h"
#include "ledger_data.h"
#include "list_timing.h"
#include "raw_engine.h"
#include "registration/address_book_find.h"
#include "registration/address_book_link.h"
#include "registration/frm_LstAddressBook.h"
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <map>
#include <utility>

namespace {

constexpr int kAddressBookEntries = 100000;

void runOrStop(QSqlDatabase db, const QString &statement)
{
    if (const Outcome ran = sql::run(db, statement); !ran)
        qFatal("%s", qPrintable(ran.error));
}

// The address book, which the shared office has none of: a store of its own
// with kAddressBookEntries entries, made once and kept like the ledger.
const BenchStore &addressBook()
{
    static BenchStore store(QString("address_book_v1_%1").arg(kAddressBookEntries));
    if (store.alreadyMade())
        return store;
    store.startAfresh();
    QSqlDatabase db = store.db();
    if (!upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps()).ok())
        qFatal("the address book's schema could not be made");
    for (const char *statement :
         {"INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL'), (2, 'AGENT')",
          "INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')",
          "INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA'), (1, 11, 'GOA')",
          "INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
          "(1, 10, 100, 'KOCHI'), (1, 11, 110, 'PANAJI')",
          "INSERT INTO M_TBL_PARTYGROUP (GROUP_CODE, GROUP_NAME) VALUES (1, 'WEDDING FAIR'), (2, 'TRAVEL MEET')"})
        runOrStop(db, statement);
    // The numbers inside the INSERT: the ODBC driver reads a statement that
    // begins with WITH through a cursor when its data source fetches by cursor.
    runOrStop(db, QString("INSERT INTO M_TBL_ADDRESSBOOK (BUSINESS_CODE, GROUP_CODE, BUSINESS_TYPECODE, COUNTRY_CODE, "
                          "STATE_CODE, PLACE_CODE, BUSINESS_NAME, CONT_NAME, MOBILE_NOS, EMAIL_ADDRESS, ADDRESS, "
                          "WEBSITE_ADD, FB_URL, REMARKS, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) "
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "SELECT i, 1 + i % 2, 1 + i % 2, 1, 10 + i % 2, 100 + 10 * (i % 2), 'BUSINESS ' || i, "
                          "'PERSON ' || i, '98470 ' || i, 'mail' || i || '@example.com', 'MG ROAD ' || i, '', '', '', "
                          "'BENCH', '2024-01-05 10:30:00', 'BENCH', '2024-01-05 00:00:00' FROM n")
                      .arg(kAddressBookEntries));
    // Not prepared: PostgreSQL prepares no ANALYZE.
    QSqlQuery(db).exec("ANALYZE");
    store.markMade();
    return store;
}

// The count of a document list's rows handed over one by one.
template <typename Read>
int countDocuments(Read read)
{
    int count = 0;
    read([&count](DocumentListRow &&) { ++count; });
    return count;
}

DocumentListFilter filterOf(const QString &docCode, const ListWindow &window)
{
    return {docCode, window.from, window.to, "APPRV"};
}

// The engine of the shared ledger. The hotel notes read through a statement
// of each engine's own, and the yardstick catches a server's statements on an
// embedded database: the list is told which engine's to build.
Engine ledgerEngine() { return listLedger().onPostgres() ? Engine::PostgreSQL : Engine::SQLite; }

void BM_HotelNotes(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    readCodesBeforeTiming("ANCPBAL1");
    timeListForm(state, listLedger(), window,
                 {[window](QSqlDatabase db) {
                      NoteListFilter filter;
                      filter.dates = {window.from, window.to, "DOC_DATE", "APPRV"};
                      CountedRows counted;
                      readHotelNotesInto(db, codesOnce(db, "ANCPBAL1"), filter, counted.sink(), ledgerEngine());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstANCP01(context); }});
}
BENCHMARK(BM_HotelNotes)->Apply(bothWindows);

void BM_OtherChargeNotes(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    readCodesBeforeTiming(list_ancp03::kBalanceCodes);
    timeListForm(state, listLedger(), window,
                 {[window](QSqlDatabase db) {
                      const CodeList &codes = codesOnce(db, list_ancp03::kBalanceCodes);
                      return countDocuments([&](const document_list::DocumentRowSink &sink) {
                          list_ancp03::rowsInto(db, filterOf("ANCP03", window), codes, sink);
                      });
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstANCP03(context); }});
}
BENCHMARK(BM_OtherChargeNotes)->Apply(bothWindows);

void BM_MiscNotes(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      list_ancp08::read(db, filterOf("ANCP08", window), counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstANCP08(context, MiscNoteList::Credit); }});
}
BENCHMARK(BM_MiscNotes)->Apply(bothWindows);

void BM_ExpenseVouchers(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      list_apcm01::readInto(db, filterOf("APCM01", window), counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * {
                      return new frm_LstAPCM01(context, VoucherList::Expense);
                  }});
}
BENCHMARK(BM_ExpenseVouchers)->Apply(bothWindows);

void BM_QuotationRegister(benchmark::State &state)
{
    const ListWindow window = windowOf(state);
    timeListForm(state, listLedger(), window,
                 {[window](QSqlDatabase db) {
                      CountedRows counted;
                      QuotationList_Read(db, {window.from, window.to}, counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_QGBL01(context); }});
}
BENCHMARK(BM_QuotationRegister)->Apply(bothWindows);

// The ledger of the first hotel: its advice notes and the payments to it,
// some 4,800 postings over the whole history and a few in the month; the
// form reads the party's name and the balance at the to day first.
void BM_PartyLedger(benchmark::State &state)
{
    constexpr qint64 kHotel = LedgerData::kHotelBase + 1;
    const ListWindow window = windowOf(state);
    const CodeList codes = readCodeList(listLedger().db(), "LDOP");
    timeListForm(state, listLedger(), window,
                 {[window, codes](QSqlDatabase db) {
                      Ledger_PartyName(db, QString::number(kHotel));
                      return int(LedgerDetails_Load(db, codes, kHotel, window.from, window.to).postings.rows.size());
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LDOP(context, LedgerBook::Party); },
                  [window](QWidget *form) {
                      form->findChild<QDateEdit *>("txt_FrmDate")->setDate(window.from);
                      form->findChild<QDateEdit *>("txt_ToDate")->setDate(window.to);
                      form->findChild<QLineEdit *>("txt_PartyCode")->setText(QString::number(kHotel));
                  }});
}
BENCHMARK(BM_PartyLedger)->Apply(bothWindows);

void BM_AddressBook(benchmark::State &state)
{
    static AddressBookLink link;
    const BenchStore &store = addressBook();
    timeListForm(state, store,
                 {[](QSqlDatabase db) {
                      AddressBookFind find;
                      find.pattern = "%";
                      CountedRows counted;
                      AddressBook_ListInto(db, find, counted.sink());
                      return counted.rows;
                  },
                  [](AppContext &context) -> QWidget * { return new frm_LstAddressBook(context, link); },
                  [](QWidget *form) { form->findChild<QLineEdit *>("txt_Desc")->setText("%"); }});
}
BENCHMARK(BM_AddressBook)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
