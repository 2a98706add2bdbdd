/*
 * Checks the booking search: which bookings a filter finds, in what order, and how the found rows
 * look in the grid. Five bookings are stored before each test, chosen so that each differs in a
 * date, party, status or file number that some filter must notice. A filter joins a date range
 * with one chosen option, and both must hold. The rows then pass through the framing step, which
 * adds the header and closing row around them.
 */
#include "booking/accounts_test_data.h"
#include "booking/booking_search.h"
#include "booking/grid_frame.h"
#include "booking_logic_fixture.h"

namespace {

using accounts_test::Booking;

// Fills the database in its constructor and offers a search reduced to booking numbers, so that a
// test can state its result as a short list.
class BookingSearchTest : public BookingLogicFixture {
protected:
    BookingSearchTest()
    {
        // 1: registered late on 5 December; 2 cancelled, 3 with an empty file
        // number and 4 of a party without a master row, all on 6 December;
        // 5 without a file number on 1 December.
        accounts_test::addBooking(t, {1, "2023-12-05 18:30:00", "2023-12-20 00:00:00", "F-9"});
        // The values are number, registration, tour start, file number, party, quotation and
        // status. The other bookings leave out the last ones and take the defaults.
        accounts_test::addBooking(t, {2, "2023-12-06 00:00:00", "2023-12-10 00:00:00", "G-1", 12, 41, "CNCL"});
        accounts_test::addBooking(t, {3, "2023-12-06 00:00:00", "2024-01-05 00:00:00", ""});
        accounts_test::addBooking(t, {4, "2023-12-06 00:00:00", "2023-12-10 00:00:00", "F-99", 99});
        // A null file number, unlike the empty text of booking 3. The pattern "%" matches the
        // empty text but not null, so it finds 3 and leaves out 5.
        accounts_test::addBooking(t, {5, "2023-12-01 00:00:00", "2023-11-30 00:00:00", QVariant()});
        t.exec("UPDATE M_TBL_TRANSACTION SET CNCL_BY = ' BOSS ', CNCL_ON = '2023-12-07 09:00:00' "
               "WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 2");
    }

    QList<qint64> numbers(const BookingSearchFilter &filter)
    {
        // Finding nothing gives an empty list, while a failed query is reported as a test failure.
        // An expected empty list therefore cannot hide a database error.
        const ReadResult<GridRows> rows = Booking_Search(t.db(), filter);
        EXPECT_FALSE(rows.isFailed()) << rows.error().toStdString();
        QList<qint64> found;
        if (rows.isFound())
            for (const QStringList &row : rows.value())
                found << row[booking_search::kNumberColumn].toLongLong();
        return found;
    }
};

TEST_F(BookingSearchTest, OptionsModesAndBounds)
{
    using Opt = BookingSearchOption;
    const BookingSearchBy regd = BookingSearchBy::RegisteredOn, tour = BookingSearchBy::TourStart;
    const QDate d1(2023, 12, 1), d5(2023, 12, 5), d6(2023, 12, 6), today = QDate::currentDate();
    // Bookings 3 and 2 share a registration day and come with the higher number first. Booking 4
    // lies within several ranges but is in no result, as its party has no master row. Booking 1,
    // registered at 18:30, is still found when the range ends on that day.
    const struct {
        const char *what;
        BookingSearchBy by;
        QDate from, to;
        Opt option;
        QString typed;
        QList<qint64> expected;
    } cases[] = {
        {"all, newest first, cancelled listed", regd, d1, d6, Opt::All, "", {3, 2, 1, 5}},
        {"the to-day counts whole", regd, d5, d5, Opt::All, "", {1}},
        {"from after to", regd, d6, d5, Opt::All, "", {}},
        {"range at today hides older bookings", regd, today, today, Opt::BookingNo, "1", {}},
        {"tour dates, still newest registration first", tour, QDate(2023, 12, 10), QDate(2023, 12, 20), Opt::All, "",
         {2, 1}},
        {"bill-to party", regd, d1, d6, Opt::BillParty, " 10 ", {3, 1, 5}},
        {"party not a number", regd, d1, d6, Opt::BillParty, "1O", {}},
        {"booking number", regd, d1, d6, Opt::BookingNo, "2", {2}},
        {"booking number outside the range", regd, d1, d5, Opt::BookingNo, "2", {}},
        {"quotation", regd, d1, d6, Opt::QuotationNo, "41", {2}},
        {"file number %: every one not null", regd, d1, d6, Opt::FileNo, "%", {3, 2, 1}},
        {"file number prefix, any case", regd, d1, d6, Opt::FileNo, "f%", {1}},
        {"file number exact", regd, d1, d6, Opt::FileNo, "F-9", {1}},
        {"file number without wildcard is whole", regd, d1, d6, Opt::FileNo, "F", {}},
        {"empty file number", regd, d1, d6, Opt::FileNo, "", {3}},
    };
    for (const auto &c : cases) {
        BookingSearchFilter f;
        f.by = c.by;
        f.from = c.from;
        f.to = c.to;
        f.option = c.option;
        // The typed text goes into all four fields on purpose: only the field of the chosen option
        // may count. With booking number "2", a search that also applied the party code would find
        // nothing.
        f.partyCode = f.bookingNo = f.quotationNo = f.fileNo = c.typed;
        EXPECT_EQ(numbers(f), c.expected) << c.what;
    }
}

// A backslash is a character of the file number on every engine, and small
// letters find capitals; "%" and "_" stay the user's wildcards.
TEST_F(BookingSearchTest, AFileNumberWithABackslashIsFoundByItself)
{
    t.exec("UPDATE M_TBL_TRANSACTION SET FILENO = ? WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 1", {"F\\9/A"});
    // In C++ each pair of backslashes is one character. In "F\\_/A" the underscore must still
    // match the 9, which fails if the backslash is read as an escape. Two real backslashes, as in
    // the last row, match nothing.
    const struct {
        const char *typed;
        QList<qint64> expected;
    } cases[] = {{"F\\9/A", {1}}, {"f\\9/a", {1}}, {"f\\%", {1}}, {"%\\%", {1}},
                 {"F\\_/A", {1}}, {"F9/A", {}},   {"F\\\\9/A", {}}};
    for (const auto &c : cases) {
        // The date kind is left at its default, registration. Booking 1 is registered on 5
        // December but tours on the 20th, outside this range.
        BookingSearchFilter f;
        f.from = QDate(2023, 12, 1);
        f.to = QDate(2023, 12, 6);
        f.option = BookingSearchOption::FileNo;
        f.fileNo = c.typed;
        EXPECT_EQ(numbers(f), c.expected) << c.typed;
    }
}

TEST_F(BookingSearchTest, RowsShowTheBookingInTheFrame)
{
    BookingSearchFilter f;
    f.from = QDate(2023, 12, 6);
    f.to = QDate(2023, 12, 6);
    const ReadResult<GridRows> rows = Booking_Search(t.db(), f);
    ASSERT_TRUE(rows.isFound());
    const GridRows grid = grid_frame::framed(booking_search::layout(), rows.value());
    // One day holds bookings 3, 2 and 4, of which 4 is left out. With the header and the closing
    // row that makes four.
    ASSERT_EQ(grid.size(), 4) << "header, two bookings, one blank row";
    EXPECT_EQ(grid[0][3], "CBPT NO");
    // Row 0 is the header and booking 3 comes first, so the cancelled booking 2 stands in row 2.
    const QStringList &cancelled = grid[2];
    EXPECT_EQ(cancelled[1], "2");
    EXPECT_EQ(cancelled[4], "G-1");
    EXPECT_EQ(cancelled[7], "RAVI KUMAR");
    EXPECT_EQ(cancelled[9], "RAVI");
    EXPECT_EQ(cancelled[13], "100.00");
    EXPECT_EQ(cancelled[14], "CNCL");
    // The cell joins who cancelled and when with " - ", and the blanks around the stored name are
    // gone. Without a cancellation both sides are empty and only the separator remains.
    EXPECT_TRUE(cancelled[17].startsWith("BOSS - ")) << cancelled[17].toStdString();
    EXPECT_EQ(grid[1][17], " - ") << "never cancelled";
    EXPECT_EQ(grid[3], QStringList(booking_search::kColumns, QString())) << "the trailing row is blank";

    // Nothing found: the empty layout, "0.00" under the grand total.
    const GridRows empty = grid_frame::framed(booking_search::layout(), {});
    // The header and one row remain, so the grid keeps its shape. In that row the grand total
    // shows zero while the booking number stays blank.
    ASSERT_EQ(empty.size(), 2);
    EXPECT_EQ(empty[1][13], "0.00");
    EXPECT_TRUE(empty[1][3].isEmpty());
}

} // namespace
