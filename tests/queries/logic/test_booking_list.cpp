#include "app/vb_colour.h"
#include "db/date_text.h"
#include "queries/booking_lists_data.h"
#include "queries/list_cbpt01_rows.h"
#include "support/booking_list_per_row.h"

namespace {

QString when(const char *stored) { return DateText().dateTime(QVariant(QString(stored))); }

// Columns of a listed booking, counted from column 1.
enum { Serial, DocDate, DocNo, PartyCode, PartyName, Amount, Paid, Balance, LeadNo, FileNo, Start, End, Itinerary,
       Duration, Adult, Child, Consultant, Status, Created, Updated, Cancelled };

} // namespace

class BookingListTest : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        bookings();
        booking(503, "2024-03-02 00:00:00", "2024-03-22 00:00:00", 9, "3000");  // consultant unknown
        codeList("PTBAL", {"CBPT01", "FRCR01"});
        posting("FRCR01", 1, 501, 10, "0", "5000", "APPRV", "2024-03-05 00:00:00");
        posting("FRCR01", 2, 502, 10, "0", "1000", "APPRV", "2024-02-20 00:00:00");
        posting("FRCR01", 3, 502, 10, "0", "400", "CNCL", "2024-03-06 00:00:00");
        codes = readCodeList(t.db(), "PTBAL");
    }

    BookingListFilter filter(BookingOption option = BookingOption::All, const QString &typed = {},
                             const QString &dateColumn = "DOC_DATE", const QString &status = "APPRV")
    {
        BookingListFilter f;
        f.dates = {QDate(2024, 3, 1), QDate(2024, 3, 31), dateColumn, status};
        f.option = option;
        f.typed = typed;
        return f;
    }

    CodeList codes;
};

TEST_F(BookingListTest, EachBookingShowsItsStandingLeadQuotationAndConsultant)
{
    const BookingList list = readBookingList(t.db(), codes, filter());
    ASSERT_TRUE(list.listed.outcome) << list.listed.outcome.error.toStdString();
    // Latest first; the booking whose consultant no master holds is left out,
    // the one not yet given a consultant is listed with that column blank.
    ASSERT_EQ(list.listed.rows.size(), 2);
    const QStringList &latest = list.listed.rows[0].cells;
    const QStringList &first = list.listed.rows[1].cells;
    EXPECT_EQ(latest[DocNo], "502");
    EXPECT_EQ(first[DocNo], "501");
    EXPECT_EQ(first[Serial], "2");
    EXPECT_EQ(first[DocDate], when("2024-03-01 00:00:00"));
    EXPECT_EQ(first[PartyName], "ASHA TRAVELS");
    EXPECT_EQ((QStringList{first[Amount], first[Paid], first[Balance]}), (QStringList{"12000.00", "5000.00", "7000.00"}));
    // A receipt dated before the range still counts; a cancelled one does not.
    EXPECT_EQ((QStringList{latest[Amount], latest[Paid], latest[Balance]}), (QStringList{"8000.00", "1000.00", "7000.00"}));
    EXPECT_EQ((QStringList{first[LeadNo], first[FileNo], first[Itinerary], first[Duration], first[Adult], first[Child]}),
              (QStringList{"100", "F-77", "KERALA", "4 NIGHTS / 5 DAYS", "2", "1"}));
    EXPECT_EQ(first[Start], when("2024-04-10 00:00:00"));
    EXPECT_EQ(first[Consultant], "MEERA");
    EXPECT_TRUE(latest[Consultant].isEmpty());
    EXPECT_TRUE(latest[LeadNo].isNull()) << "no quotation carries booking 502";
    EXPECT_EQ(first[Created], "ANITA - " + when("2024-03-01 10:30:00"));
    EXPECT_EQ(first[Cancelled], " - ");
    EXPECT_EQ(list.listed.rows[0].back, vbColour(kApprovedColour));
    EXPECT_EQ(bookingTotalsRow(list), (QStringList{"20000.00", "6000.00", "14000.00"}));
}

TEST_F(BookingListTest, OptionsDatesAndStatusSelectTheBookings)
{
    booking(504, "2024-03-03 00:00:00", "2024-03-25 00:00:00", 5, "500", "PND");
    booking(505, "2024-03-31 10:00:00", "2024-03-25 00:00:00", 5, "500");  // later than the to day at midnight
    struct Case {
        const char *name;
        BookingListFilter filter;
        QStringList numbers;
    };
    const Case cases[] = {
        {"registered in the range", filter(), {"505", "502", "501"}},
        {"touring in the range, still by registration date", filter(BookingOption::All, {}, "START_DT"),
         {"505", "502"}},
        {"one party", filter(BookingOption::Party, " 10 "), {"505", "502", "501"}},
        {"another party", filter(BookingOption::Party, "11"), {}},
        {"one booking", filter(BookingOption::Booking, "501"), {"501"}},
        {"a box without a number", filter(BookingOption::Booking, "5O1"), {}},
        {"an empty box", filter(BookingOption::Party, ""), {}},
        {"pending", filter(BookingOption::All, {}, "DOC_DATE", "PND"), {"504"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BookingList list = readBookingList(t.db(), codes, c.filter);
        ASSERT_TRUE(list.listed.outcome);
        QStringList numbers;
        for (const ListedRow &row : list.listed.rows)
            numbers << row.cells[DocNo];
        EXPECT_EQ(numbers, c.numbers);
    }
    // Pending bookings are pink in the detail only.
    EXPECT_EQ(readBookingList(t.db(), codes, filter(BookingOption::All, {}, "DOC_DATE", "PND")).listed.rows[0].back,
              vbColour(kPendingColour));
    const ListRows parties = readBookingPartySums(t.db(), codes, filter(BookingOption::All, {}, "DOC_DATE", "PND"));
    ASSERT_EQ(parties.rows.size(), 1);
    EXPECT_FALSE(parties.rows[0].back.isValid());
}

TEST_F(BookingListTest, PartySumsCountTheCodeRowsByTheirOwnDates)
{
    // Booking 503 is not listed (unknown consultant) but its party exists; the
    // receipt of February lies outside; the cancelled receipt has another status.
    const ListRows parties = readBookingPartySums(t.db(), codes, filter());
    ASSERT_TRUE(parties.outcome);
    ASSERT_EQ(parties.rows.size(), 1);
    EXPECT_EQ(parties.rows[0].cells, (QStringList{"1", "10", "ASHA TRAVELS", "23000.00", "5000.00", "18000.00"}));

    const ListRows one = readBookingPartySums(t.db(), codes, filter(BookingOption::Booking, "501"));
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_EQ(one.rows[0].cells.mid(3), (QStringList{"12000.00", "5000.00", "7000.00"}));
}

TEST_F(BookingListTest, WithoutTheCodeListTheStandingCellsStayAsLaidOut)
{
    t.exec("DELETE FROM M_TBL_CODES");
    const CodeList none = readCodeList(t.db(), "PTBAL");
    const BookingList list = readBookingList(t.db(), none, filter());
    ASSERT_EQ(list.listed.rows.size(), 2);
    EXPECT_TRUE(list.listed.rows[0].cells[Amount].isNull());
    EXPECT_EQ(bookingTotalsRow(list), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_TRUE(readBookingPartySums(t.db(), none, filter()).rows.isEmpty());
}

TEST_F(BookingListTest, ARefusedQueryIsAFailureNotAnEmptyList)
{
    t.hideTable("M_TBL_CONSULTANT_OP");
    const BookingList list = readBookingList(t.db(), codes, filter());
    t.restoreTable("M_TBL_CONSULTANT_OP");
    EXPECT_FALSE(list.listed.outcome);
    EXPECT_EQ(bookingTotalsRow(list), (QStringList{"0.00", "0.00", "0.00"}));
}

namespace {

// A generated office of a few hundred bookings that covers what the list's
// statements must get as the per-row statement got it: bookings without a
// quotation, with several (the first of them without its lead, or both
// whole), with one whose itinerary is gone, leads of two rows (of two file
// numbers, of one twice, of a number and none, of none), consultants
// none, 0, known and unknown, receipts of other parties and other bookings,
// cancelled ones, a code outside the list, amounts with paise, and a row
// without a debit.
class GeneratedOffice : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, CFA) VALUES (11, 'SUN TOURS', 'N'), "
               "(12, 'MOON HOLIDAYS', 'N')");
        t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) VALUES (7, 'KERALA', "
               "'4 NIGHTS / 5 DAYS'), (8, 'GOA', '2 NIGHTS / 3 DAYS')");
        codeList("PTBAL", {"CBPT01", "FRCR01", "FTREF02"});
        for (int n = 1; n <= kBookings; ++n)
            generated(n);
        codes = readCodeList(t.db(), "PTBAL");
        // A server plans with the statistics its own vacuum gathers as rows
        // arrive; the test reads its rows before that has run.
        if (t.onPostgres())
            for (const char *table : {"M_TBL_TRANSACTION", "M_TBL_QUOTATION", "M_TBL_ITINERARY_HEADER", "M_TBL_PARTY",
                                      "M_TBL_CONSULTANT_OP"})
                t.exec(QString("ANALYZE ") + table);
    }

    void generated(int n)
    {
        const qint64 number = 1000 + n;
        const qint64 party = 10 + n % 3;
        const QString date = QDate(2024, 1, 1).addDays(n / 2).toString("yyyy-MM-dd") +
                             (n % 7 == 0 ? " 15:45:00" : " 00:00:00");
        const QString status = n % 11 == 0 ? "CNCL" : n % 13 == 0 ? "PND" : "APPRV";
        const QVariant consultants[] = {0, 5, QVariant(), 9};
        const QString paise = QString::number(n % 100).rightJustified(2, '0');
        ledger({{"DOC_CODE", "CBPT01"}, {"DOC_NO", number}, {"DOC_DATE", date}, {"START_DT", date},
                {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", number}, {"PARTY_CODE", party},
                {"DB_AMT", QString::number(5000 + n * 37) + "." + paise}, {"CR_AMT", "0"},
                {"CONSLT_OPS", consultants[n % 4]}, {"DOC_STATUS", status}, {"CREATED_BY", "ANITA"},
                {"CREATED_ON", date}});
        posting("FRCR01", n, number, party, "0", QString::number(n * 11) + ".3" + paise.left(1));
        if (n % 3 == 0)
            posting("FRCR01", 10000 + n, number, party, "0", "99.99", "CNCL");
        if (n % 4 == 0)
            posting("FRCR01", 20000 + n, number, party + 1, "0", "150.25");  // another party's receipt
        if (n % 6 == 0)
            posting("FTREF02", n, number, party, "42.10", "0");
        if (n % 8 == 0)
            posting("XXXX01", n, number, party, "0", "7.00");  // a code outside the list
        if (n % 9 == 0)
            ledger({{"DOC_CODE", "FRCR01"}, {"DOC_NO", 5000 + n}, {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", number},
                    {"PARTY_CODE", party}, {"CR_AMT", "10.05"}, {"DOC_STATUS", "APPRV"}});  // no debit at all
        const qint64 lead = 700 + n;
        switch (n % 5) {
        case 0:  // no quotation
            break;
        case 1:
            // A lead of one row; of two rows with one file number; of a row
            // without a file number before a row with one.
            leadOf(lead, 1, n % 3 == 1 ? QVariant() : QVariant("F-" + QString::number(n)));
            if (n % 3 != 2)
                leadOf(lead, 2, "F-" + QString::number(n));
            quotation(number, lead, 7, n);
            if (n % 10 == 1) {  // a later quotation of its own lead and itinerary: the first is taken
                leadOf(lead + 50000, 1, "L-" + QString::number(n));
                quotation(number, lead + 50000, 8, n + 5000);
            }
            break;
        case 2:  // the first quotation's lead is missing, the second is taken
            leadOf(lead, 1, "G-" + QString::number(n));
            quotation(number, 99999, 7, n);
            quotation(number, lead, 8, n + 1);
            break;
        case 3:  // its itinerary is gone
            leadOf(lead, 1, "H-" + QString::number(n));
            quotation(number, lead, 77, n);
            break;
        default:  // a lead of two rows, or of two without a file number; the quotation also has a line
            leadOf(lead, 1, n % 7 == 0 ? QVariant() : QVariant("K-" + QString::number(n)));
            leadOf(lead, 2, n % 7 == 0 ? QVariant() : QVariant("J-" + QString::number(n)));
            quotation(number, lead, 8, n);
            t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, CBPT_NO, LEAD_NO) VALUES ('QGBL02', ?, ?, ?)",
                   {n, number, lead});
        }
    }

    void leadOf(qint64 lead, int line, const QVariant &file)
    {
        ledger({{"DOC_CODE", "BLFC01"}, {"DOC_NO", lead}, {"DOC_SLNO", line}, {"FILENO", file},
                {"DOC_STATUS", "APPRV"}});
    }

    void quotation(qint64 booking, qint64 lead, qint64 itinerary, int n)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, CBPT_NO, LEAD_NO, ITINERARY_NO, JOURNEY_STRTDT, "
               "JOURNEY_ENDDT, NOOF_ADULT, NOOF_CHILDREN) VALUES ('QGBL01', ?, ?, ?, ?, '2024-06-10 00:00:00', "
               "'2024-06-14 00:00:00', ?, ?)",
               {n, booking, lead, itinerary, 1 + n % 4, n % 3});
    }

    BookingListFilter filter(QDate from, QDate to, const QString &dateColumn = "DOC_DATE",
                             const QString &status = "APPRV", BookingOption option = BookingOption::All,
                             const QString &typed = {})
    {
        BookingListFilter f;
        f.dates = {from, to, dateColumn, status};
        f.option = option;
        f.typed = typed;
        return f;
    }

    static constexpr int kBookings = 300;
    CodeList codes;
};

} // namespace

// Each engine's statement lists the rows and figures the per-row statement
// did, cell for cell, over every window and option: the embedded engine runs
// the server's statement too.
TEST_F(GeneratedOffice, TheListAgreesWithThePerRowStatement)
{
    const QList<Engine> statements =
        t.onPostgres() ? QList<Engine>{Engine::PostgreSQL} : QList<Engine>{Engine::SQLite, Engine::PostgreSQL};
    const QDate first(2024, 1, 1), last(2024, 12, 31);
    struct Case {
        const char *name;
        BookingListFilter filter;
        bool withCodes;
    };
    const Case cases[] = {
        {"the whole history", filter(first, last), true},
        {"one month", filter(QDate(2024, 2, 1), QDate(2024, 2, 29)), true},
        {"by tour date", filter(QDate(2024, 3, 1), QDate(2024, 4, 30), "START_DT"), true},
        {"pending", filter(first, last, "DOC_DATE", "PND"), true},
        {"one party", filter(first, last, "DOC_DATE", "APPRV", BookingOption::Party, "11"), true},
        {"one booking", filter(first, last, "DOC_DATE", "APPRV", BookingOption::Booking, "1004"), true},
        {"without the code list", filter(first, last), false},
    };
    const CodeList none;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CodeList &used = c.withCodes ? codes : none;
        QVariantList values;
        const QString perRow = bookingStatementPerRow(used, c.filter, values);
        const ListRows reference =
            readListRows(t.db(), perRow, values, bookingListColumns(), [](const ListedValues &) { return QColor(); });
        ASSERT_TRUE(reference.outcome) << reference.outcome.error.toStdString();
        ASSERT_GT(reference.rows.size(), 0);
        for (const Engine engine : statements) {
            SCOPED_TRACE(engine == Engine::SQLite ? "the embedded engine's statement" : "a server's statement");
            const BookingList list = readBookingList(t.db(), used, c.filter, engine);
            ASSERT_TRUE(list.listed.outcome) << list.listed.outcome.error.toStdString();
            ASSERT_EQ(list.listed.rows.size(), reference.rows.size());
            for (qsizetype r = 0; r < reference.rows.size(); ++r)
                ASSERT_EQ(list.listed.rows[r].cells, reference.rows[r].cells) << "row " << r;
        }
    }
}
