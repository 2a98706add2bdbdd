#include "app/vb_colour.h"
#include "db/date_text.h"
#include "queries/booking_lists_data.h"
#include "queries/list_cbpt01_rows.h"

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
