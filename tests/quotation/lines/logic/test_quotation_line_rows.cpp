/*
 * Saves, reads and deletes quotation lines against a test database and then looks at the stored
 * rows. A line is one 'QGBL02' row plus one 'QGBL03' row for each date passed to saveLine, tied
 * together by quotation, kind and line number. Builder functions make a valid line of each kind,
 * and the fixture's save works out the dates that go with it. A line number of 0 means a new line,
 * which draws its number from the quotation's counter; a set number means rewriting that line.
 */
#include "db/dialect.h"
#include "quotation/lines/quotation_line_rows.h"
#include "support/test_database.h"
#include "support/window_waits.h"
#include <gtest/gtest.h>

using namespace quotation_lines;

namespace {

// Makes a valid stay of two rooms at 1500, so 3000 a night: from 10 to 13 March that is 3 nights
// and 9000. The line number is left unset, so saving it as returned draws a new one.
QuotationLine hotelLine(qint64 docNo, const QDate &in, const QDate &out)
{
    QuotationLine line;
    line.kind = LineKind::Hotel;
    line.docNo = docNo;
    line.docDate = QDate(2026, 12, 1);
    line.leadNo = 15;
    line.itineraryNo = 3;
    line.tourDate = in;
    line.checkOutDate = out;
    line.hotelCode = 501;
    line.hotelName = "SEA VIEW";
    line.hotelPlace = "KERALA, KOCHI";
    line.roomTypeCode = 1;
    line.roomType2 = "SEA FACING";
    line.mealPlanCode = 2;
    // The check-out day is not a night, so the plain difference of the dates is right here.
    const qint64 nights = in.daysTo(out);
    const Money perNight = *Money::fromText("3000");
    line.rooms = {2, *Money::fromText("1500"), nights, *perNight.times(nights)};
    // The other four groups have no count but still carry the nights; the hotel test reads them
    // back from the cnb group.
    line.singleRooms.nights = line.extraBeds.nights = line.cwb.nights = line.cnb.nights = nights;
    line.totalAmount = *perNight.times(nights);
    return line;
}

// For a vehicle checkOutDate is the last day of hire and counts as a day. The cost is one vehicle
// at 2500 and does not grow with the number of days.
QuotationLine vehicleLine(qint64 docNo, const QDate &first, const QDate &last)
{
    QuotationLine line;
    line.kind = LineKind::Vehicle;
    line.docNo = docNo;
    line.tourDate = first;
    line.checkOutDate = last;
    line.vehicleBrandId = 4;
    line.vehicleCount = 1;
    line.vehicleRate = *Money::fromText("2500");
    line.vehicleCost = line.totalAmount = *Money::fromText("2500");
    return line;
}

// Has a single date and no check-out; the amount is 2 x 150 = 300.
QuotationLine otherCharge(qint64 docNo)
{
    QuotationLine line;
    line.kind = LineKind::OtherCharge;
    line.docNo = docNo;
    line.tourDate = QDate(2027, 1, 10);
    line.otherChargeCode = "701";
    line.otherChargeCount = 2;
    line.otherChargeRate = *Money::fromText("150");
    line.otherChargeCost = line.totalAmount = *Money::fromText("300");
    return line;
}

class QuotationLineRows : public ::testing::Test {
protected:
    // The condition is joined into the statement as text, and its question marks take the values
    // in order.
    qint64 count(const QString &where, const QVariantList &values)
    {
        return t.scalar("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE " + where, values).toLongLong();
    }
    // The kind is not part of this lookup; the number alone will do, since the kinds share one
    // sequence. For 'QGBL03' ask only about a line with a single day, as nothing here chooses
    // between several.
    QVariant value(const QString &column, const QString &docCode, qint64 docNo, qint64 lineNo)
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_QUOTATION WHERE DOC_CODE = ? AND DOC_NO = ? AND ACC_CODE = ?",
                        {docCode, docNo, lineNo});
    }
    // Works out the dates that the caller of saveLine has to supply. From 10 to 13 March a hotel
    // gets 3 dates, without the check-out, and a vehicle gets 4, with both ends.
    LineSave save(const QuotationLine &line, const QString &user = "ANITA")
    {
        const qint64 days = line.kind == LineKind::Hotel ? line.tourDate.daysTo(line.checkOutDate)
                                                         : line.tourDate.daysTo(line.checkOutDate) + 1;
        // An other charge passes no dates and so gets no per-day rows; the day count above is not
        // used for it.
        const QList<QDate> dates = line.kind == LineKind::OtherCharge ? QList<QDate>{}
                                                                        : consecutiveDates(line.tourDate, days);
        // A failed save is reported but does not stop the test here: a fatal assertion needs a
        // function returning void, and the callers want the number.
        LineSave saved = saveLine(t.db(), line, dates, user);
        EXPECT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
        return saved;
    }

    // The test framework builds a new fixture for each test, so a counter drawn in one test is not
    // carried into the next.
    TestDatabase t;
};

// The double nearest to 1.005 lies just below it, yet the text must be 1.01, so rounding has to
// follow the decimal reading. A value that rounds to zero loses its minus sign: -0.001 shows as
// 0.00.
TEST(LineAmounts, RoundHalfAwayFromZeroAndShowTwoDecimals)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {{1500, "1500.00"}, {0.5, "0.50"},      {1.005, "1.01"},     {0.125, "0.13"},  {-0.125, "-0.13"},
                 {-3.25, "-3.25"},  {1500.505, "1500.51"}, {-0.001, "0.00"}, {1234567.8, "1234567.80"}};
    for (const auto &c : cases)
        EXPECT_EQ(amountText(c.value), c.text) << c.value;
}

// The second argument is a number of dates, not an end date. Zero or less gives an empty list, and
// the run may cross a year's end.
TEST(LineDates, NightsOrDaysFromTheFirstDate)
{
    EXPECT_EQ(consecutiveDates(QDate(2027, 3, 10), 3),
              (QList<QDate>{QDate(2027, 3, 10), QDate(2027, 3, 11), QDate(2027, 3, 12)}));
    EXPECT_TRUE(consecutiveDates(QDate(2027, 3, 10), 0).isEmpty());
    EXPECT_TRUE(consecutiveDates(QDate(2027, 3, 10), -2).isEmpty());
    EXPECT_EQ(consecutiveDates(QDate(2027, 12, 31), 2), (QList<QDate>{QDate(2027, 12, 31), QDate(2028, 1, 1)}));
}

// Each case breaks one limit of an otherwise valid line, then expects the same message twice: from
// checkLineColumns, which also names the field to focus, and from saveLine, which must make the
// check itself before touching the counter.
TEST_F(QuotationLineRows, ALineItsColumnsCannotHoldIsRefusedBeforeItsNumberIsDrawn)
{
    const struct {
        QuotationLine line;
        const char *message;
        const char *focus;
    } cases[] = {
        {[] {
             QuotationLine l = vehicleLine(7, QDate(2027, 3, 10), QDate(2027, 3, 11));
             l.vehicleCount = 3000000000;
             return l;
         }(),
         "NOS OF VEHICLES IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....", "txt_NoOfVeh"},
        {[] {
             QuotationLine l = hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 11));
             // One more than the largest signed 32-bit figure, 2147483647, so the case sits right
             // at the limit.
             l.extraBeds.count = 2147483648;
             return l;
         }(),
         "NO OF EXTRA BED IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....", "txt_NoOfExtrBed"},
        {[] {
             QuotationLine l = hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 11));
             // One character beyond the 100 that are allowed.
             l.roomType2 = QString(101, 'S');
             return l;
         }(),
         "ROOM TYPE-2 CANNOT BE LONGER THAN 100 CHARACTERS ....", "txt_RoomType2"},
        {[] {
             QuotationLine l = otherCharge(7);
             l.remarks = "PAID\tIN CASH";
             return l;
         }(),
         "REMARKS HOLDS A TAB, WHICH CANNOT BE STORED ....", "txt_Remarks"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const std::optional<LineRefusal> refusal = checkLineColumns(c.line);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->focus, c.focus);
        // The empty date list does not matter, as the refusal comes first; number 0 shows that the
        // line is still a new one.
        const LineSave saved = saveLine(t.db(), c.line, {}, "ANITA");
        EXPECT_EQ(saved.outcome.error, c.message);
        EXPECT_EQ(saved.lineNo, 0);
    }
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER2").toLongLong(), 0) << "no line number was drawn";
    EXPECT_EQ(count("DOC_NO = ?", {7}), 0);

    // A hotel line's remarks take several lines.
    QuotationLine hotel = hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 11));
    hotel.remarks = "LATE CHECK-IN\nSEA FACING";
    EXPECT_FALSE(checkLineColumns(hotel));
}

// The counter row is keyed by the quotation number as text. Three kinds saved in quotation 7 take
// 1, 2 and 3, while quotation 8 starts again at 1.
TEST_F(QuotationLineRows, AllKindsShareOneSequencePerQuotation)
{
    EXPECT_EQ(save(hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 13))).lineNo, 1);
    EXPECT_EQ(save(vehicleLine(7, QDate(2027, 3, 10), QDate(2027, 3, 13))).lineNo, 2);
    EXPECT_EQ(save(otherCharge(7)).lineNo, 3);
    EXPECT_EQ(save(otherCharge(8)).lineNo, 1);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER2 WHERE CODE = '7'").toLongLong(), 3);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER2 WHERE CODE = '8'").toLongLong(), 1);
}

TEST_F(QuotationLineRows, HotelStayGetsOneRowPerNightWithTheFullTotals)
{
    const LineSave saved = save(hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 13)));
    EXPECT_EQ(count("DOC_CODE = 'QGBL02' AND DOC_NO = 7", {}), 1);
    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND DOC_NO = 7 AND ACC_CODE = ? AND ACCOUNT_DESC = 'HOTEL'",
                    {saved.lineNo}),
              3);
    // Every night row repeats the total of the whole stay, 9000, not its share of 3000. Adding up
    // the night rows would therefore give 27000 for this line.
    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND DOC_NO = 7 AND TOTAL_AMOUNT = 9000 AND TOTL_ROOMCOST = 9000 "
                    "AND HOTEL_CODE = 501 AND IN_DOCCODE = 'QGBL01' AND DOC_STATUS = 'APPRV'",
                    {}),
              3);
    EXPECT_EQ(readPerDayDates(t.db(), LineKind::Hotel, 7, saved.lineNo).value(),
              (QList<QDate>{QDate(2027, 3, 10), QDate(2027, 3, 11), QDate(2027, 3, 12)}));

    // Reading the line back must restore what was saved, including the nights of a group without a
    // count.
    const ReadResult<QuotationLine> line = readLine(t.db(), LineKind::Hotel, 7, saved.lineNo);
    ASSERT_TRUE(line.isFound());
    EXPECT_EQ(line->checkOutDate, QDate(2027, 3, 13));
    EXPECT_EQ(line->hotelName, "SEA VIEW");
    EXPECT_EQ(line->rooms.count, 2);
    EXPECT_EQ(line->rooms.total.amountText(), "9000.00");
    EXPECT_EQ(line->cnb.nights, 3);
    EXPECT_EQ(line->createdBy, "ANITA");
    EXPECT_TRUE(readLine(t.db(), LineKind::Vehicle, 7, saved.lineNo).isNotFound()) << "the kind is part of the key";
}

TEST_F(QuotationLineRows, VehicleHireGetsARowForEveryDayBothEndsIncluded)
{
    const LineSave span = save(vehicleLine(7, QDate(2027, 3, 10), QDate(2027, 3, 13)));
    EXPECT_EQ(readPerDayDates(t.db(), LineKind::Vehicle, 7, span.lineNo).value().size(), 4);
    // First and last day are the same, which still makes one day of hire and one row.
    const LineSave oneDay = save(vehicleLine(7, QDate(2027, 3, 20), QDate(2027, 3, 20)));
    EXPECT_EQ(readPerDayDates(t.db(), LineKind::Vehicle, 7, oneDay.lineNo).value(), QList<QDate>{QDate(2027, 3, 20)});
    EXPECT_EQ(value("TOTL_VEHCOST", "QGBL03", 7, oneDay.lineNo).toDouble(), 2500);
    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND ACCOUNT_DESC = 'OTHRCHRG'", {}), 0);
}

// The line row is updated, so its creator, creation time and hotel status survive. The night rows
// are deleted and written anew, so they lose theirs and take the second user as creator.
TEST_F(QuotationLineRows, ResavingRewritesInPlaceAndRebuildsThePerNightRows)
{
    QuotationLine line = hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 13));
    // Putting the drawn number back into the line is what turns the next save into a rewrite; left
    // at 0 it would draw another number.
    line.lineNo = save(line).lineNo;
    // Another subsystem sets a hotel status on the line and its nights.
    t.exec("UPDATE M_TBL_QUOTATION SET CREATED_ON = '2026-01-01 08:00:00', HOTELSTATUS_CODE = 4, "
           "HOTL_STATUPDBY = 'DESK' WHERE DOC_NO = 7");

    // One more night, so the rebuilt rows must number 4 where there were 3.
    line.checkOutDate = QDate(2027, 3, 14);
    const LineSave again = save(line, "BINU");
    EXPECT_EQ(again.lineNo, line.lineNo);
    EXPECT_EQ(t.scalar("SELECT COUNTER FROM MST_COUNTER2 WHERE CODE = '7'").toLongLong(), 1) << "no second draw";
    EXPECT_EQ(count("DOC_CODE = 'QGBL02' AND DOC_NO = 7", {}), 1);
    EXPECT_EQ(value("CREATED_BY", "QGBL02", 7, line.lineNo).toString(), "ANITA");
    EXPECT_EQ(dialect::dateTimeFrom(value("CREATED_ON", "QGBL02", 7, line.lineNo)),
              QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    EXPECT_EQ(value("UPDATE_BY", "QGBL02", 7, line.lineNo).toString(), "BINU");
    EXPECT_EQ(dialect::dateFrom(value("CHKOT_DT", "QGBL02", 7, line.lineNo)), QDate(2027, 3, 14));
    EXPECT_EQ(value("HOTELSTATUS_CODE", "QGBL02", 7, line.lineNo).toLongLong(), 4) << "the line row keeps its status";

    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND DOC_NO = 7", {}), 4);
    // The old creation time was set to 1 January 2026 above, so a later time proves that a row is
    // new and not an updated one.
    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND DOC_NO = 7 AND COALESCE(HOTELSTATUS_CODE, 0) = 0 "
                    "AND HOTL_STATUPDBY IS NULL AND CREATED_BY = 'BINU' "
                    "AND CREATED_ON > '2026-01-01 08:00:00'",
                    {}),
              4)
        << "new nights start again without hotel status";
}

// Each amount is rounded by itself: 150.456 becomes 150.46 and 300.912 becomes 300.91. The total
// is not worked out again from the rounded rate, which would give 300.92, so totals that must
// agree have to be reckoned before the save.
TEST_F(QuotationLineRows, AmountsAreStoredRoundedToTwoDecimals)
{
    QuotationLine line = otherCharge(7);
    line.otherChargeRate = *Money::fromText("150.456");
    line.otherChargeCost = line.totalAmount = *Money::fromText("300.912");
    const LineSave saved = save(line);
    EXPECT_DOUBLE_EQ(value("OTHRCHRG_RATE", "QGBL02", 7, saved.lineNo).toDouble(), 150.46);
    EXPECT_DOUBLE_EQ(value("TOTAL_AMOUNT", "QGBL02", 7, saved.lineNo).toDouble(), 300.91);
}

// The hotel takes number 1 with two nights, the vehicle number 2 with three days, and the other
// charge number 3. Deleting the vehicle removes 4 rows and must leave the others alone.
TEST_F(QuotationLineRows, DeletingKeepsOtherNumbersAndReportsALineAlreadyGone)
{
    save(hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 12)));
    const LineSave second = save(vehicleLine(7, QDate(2027, 3, 10), QDate(2027, 3, 12)));
    save(otherCharge(7));

    const LineDelete gone = deleteLine(t.db(), LineKind::Vehicle, 7, second.lineNo);
    EXPECT_TRUE(gone.outcome.ok);
    EXPECT_EQ(gone.deletedRows, 4) << "the line and its three days";
    EXPECT_FALSE(gone.nothingDeleted());
    EXPECT_EQ(count("DOC_NO = 7 AND ACC_CODE = ?", {second.lineNo}), 0);
    EXPECT_EQ(count("DOC_CODE = 'QGBL02' AND DOC_NO = 7 AND ACC_CODE IN (1, 3)", {}), 2);
    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND DOC_NO = 7 AND ACC_CODE = 1", {}), 2);

    // Deleting a line that is gone succeeds with no rows; callers tell the two apart by
    // nothingDeleted, not by the outcome.
    const LineDelete again = deleteLine(t.db(), LineKind::Vehicle, 7, second.lineNo);
    EXPECT_TRUE(again.outcome.ok);
    EXPECT_TRUE(again.nothingDeleted());
    EXPECT_TRUE(deleteLine(t.db(), LineKind::Hotel, 7, 3).nothingDeleted()) << "line 3 is not a hotel line";

    EXPECT_EQ(save(otherCharge(7)).lineNo, 4) << "a deleted number is not given back";
    EXPECT_EQ(deleteLine(t.db(), LineKind::OtherCharge, 7, 4).deletedRows, 1);
}

// A failure among the per-night rows leaves the line as it was before the save.
TEST_F(QuotationLineRows, AFailedSaveWritesNothingButKeepsItsNumber)
{
    QuotationLine line = hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 12));
    line.lineNo = save(line).lineNo;
    // The table gets a unique index for this test only, so that passing the same night twice makes
    // the second night row fail in the database.
    t.exec("CREATE UNIQUE INDEX UX_TEST_NIGHT ON M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT)");

    QuotationLine changed = line;
    changed.hotelName = "CHANGED";
    const QDate night(2027, 3, 10);
    // The dates are handed over directly, because the fixture's save would build distinct ones and
    // expect success.
    const LineSave failed = saveLine(t.db(), changed, {night, night}, "ANITA");
    EXPECT_FALSE(failed.outcome.ok);
    EXPECT_FALSE(failed.outcome.error.isEmpty());
    EXPECT_EQ(value("HOTEL_NAME", "QGBL02", 7, line.lineNo).toString(), "SEA VIEW");
    EXPECT_EQ(count("DOC_CODE = 'QGBL03' AND DOC_NO = 7", {}), 2) << "the old nights stay";

    QuotationLine fresh = hotelLine(7, QDate(2027, 4, 1), QDate(2027, 4, 3));
    // A new line fails in the same way. Its rows are undone but the draw from the counter is not,
    // so number 2 is taken and comes back to the caller.
    const LineSave newFailed = saveLine(t.db(), fresh, {night.addDays(30), night.addDays(30)}, "ANITA");
    EXPECT_FALSE(newFailed.outcome.ok);
    EXPECT_EQ(newFailed.lineNo, 2) << "the drawn number stays with the dialog";
    EXPECT_EQ(count("DOC_NO = 7 AND ACC_CODE = 2", {}), 0);
    // Trying again with the number already drawn uses it up, so the sequence gets no gap: one line
    // row and two nights are stored under 2.
    fresh.lineNo = newFailed.lineNo;
    EXPECT_EQ(save(fresh).lineNo, 2);
    EXPECT_EQ(count("DOC_NO = 7 AND ACC_CODE = 2", {}), 3);
}

} // namespace

// Made on the window's thread, a new line (its number drawn from the
// quotation's counter) and its later save are one hand-over each.
TEST_F(QuotationLineRows, ANewLineAndItsLaterSaveAreOneHandOverEach)
{
    // Handing work over from the window's thread happens on PostgreSQL only, so there would be
    // nothing to count elsewhere.
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    WindowWaits window;
    QuotationLine line = hotelLine(7, QDate(2027, 3, 10), QDate(2027, 3, 13));
    // The first pass saves a line with number 0 as ANITA; the second saves the same line as BINU
    // under the number stored in the first.
    for (const QString user : {"ANITA", "BINU"}) {
        SCOPED_TRACE(line.lineNo == 0 ? "new" : "saved again");
        const auto saved = WindowWaits::handedOver([&] {
            const LineSave stored = save(line, user);
            line.lineNo = stored.lineNo;
            return stored.outcome;
        });
        // Drawing the number, writing the line and writing its nights must travel together;
        // sending them one by one would make the window wait several times.
        EXPECT_EQ(saved.calls, 1u);
        EXPECT_EQ(value("UPDATE_BY", "QGBL02", 7, line.lineNo).toString(), user);
    }
    EXPECT_EQ(line.lineNo, 1);
}
