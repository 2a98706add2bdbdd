/*
 * Exercises checking, saving, modifying, cancelling and reading hotel advice notes, and choosing
 * the quotation line that fills one, against a real database. Most tests start from one worked
 * entry, pass it through HotelNote_Check and hand entry and check together to a save. The result
 * is then read from the table row itself or through HotelNote_Read. Notes share M_TBL_TRANSACTION
 * with the bookings they refer to and are told apart by DOC_CODE ANCP01, whose counter supplies
 * their numbers.
 */
#include "app/amount_words.h"
#include "db/dialect.h"
#include "postings/hotel_advice/hotel_advice_data.h"
#include "postings/hotel_advice/hotel_note_record.h"
#include "postings/hotel_advice/quotation_hotel_lines.h"
#include "support/database_fixture.h"
#include "support/window_waits.h"
#include <latch>
#include <thread>

namespace {

// googletest builds a new fixture object for each test, so the masters are inserted anew each
// time. Several tests expect the first note to get number 1 and so rely on starting without an
// ANCP01 counter.
class HotelNoteTest : public DatabaseFixture {
protected:
    HotelNoteTest() { addHotelAdviceMasters(t); }

    // The note of the worked example: 10 to 13 March, 2 rooms at 1500.00 and
    // one extra bed at 750.00, for hotel 8 as looked up.
    static HotelNoteEntry example()
    {
        HotelNoteEntry e;
        e.bookingCode = "CBPT01";
        e.bookingNo = 17;
        e.partyCode = "7";
        e.billNo = "B-1";
        e.checkIn = QDate(2024, 3, 10);
        e.checkOut = QDate(2024, 3, 13);
        e.hotelCode = "8";
        // Equal to hotelCode, this marks the name and place below as belonging to that code. A
        // test that changes only hotelCode makes them stale.
        e.hotelShownFor = "8";
        e.hotelName = "SEA VIEW HOTEL";
        e.hotelPlace = "KERALA, KOCHI";
        e.roomTypeCode = 2;
        e.roomType2 = "SEA FACING";
        e.mealPlanCode = 1;
        e.counts = {"2", "0", "1", "0", "0"};
        e.rates = {"1500.00", "0.00", "750.00", "0.00", "0.00"};
        e.remarks = "LATE ARRIVAL";
        // Must come last, since it works from the dates, counts and rates set above. Three nights
        // give 2 x 1500.00 x 3 = 9000.00 for rooms and 1 x 750.00 x 3 = 2250.00 for the extra bed,
        // 11250.00 in all.
        Calc_GrandTotal({e.checkIn, e.checkOut, e.counts, e.rates}, e.figures);
        return e;
    }

    // Checks and saves an entry as user ANITA and returns the number drawn. It uses EXPECT because
    // googletest's ASSERT macros need a function returning void, so after a failed check it still
    // tries the save and the caller gets whatever number resulted.
    qint64 saveNew(const HotelNoteEntry &entry)
    {
        const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Entry, entry);
        EXPECT_TRUE(check.ok()) << check.message.toStdString();
        qint64 number = 0;
        const Outcome saved = HotelNote_SaveNew(t.db(), entry, check, "ANITA", number);
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        return number;
    }

    // Reads one column of a note, whatever its status. The column name is joined into the text
    // because SQL cannot bind an identifier; the number is bound.
    QVariant column(qint64 number, const QString &name)
    {
        return t.scalar("SELECT " + name + " FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP01' AND DOC_NO = ?", {number});
    }
};

} // namespace

TEST_F(HotelNoteTest, SavingANewNoteWritesTheRowOfTheWorkedExample)
{
    // A counter holds the last number drawn, so 41 makes the next note 42 and leaves the counter
    // at 42.
    setCounter("ANCP01", 41);
    const qint64 number = saveNew(example());
    ASSERT_EQ(number, 42);
    EXPECT_EQ(counter("ANCP01").toLongLong(), 42);
    // DAYS_CNB is 3 although the example counts only rooms and an extra bed: the nights are stored
    // for that part even when its count is zero.
    const QList<std::pair<const char *, QVariant>> expected = {
        {"TO_ACC", "ANCP01"},          {"IN_DOCCODE", "CBPT01"},      {"IN_DOCNO", 17},
        {"PARTY_CODE", 7},             {"BILL_NO", "B-1"},            {"TOUR_DAYS", "3"},
        {"HOTEL_CODE", 8},             {"HOTEL_NAME", "SEA VIEW HOTEL"}, {"HOTEL_PLACE", "KERALA, KOCHI"},
        {"ROOMTYPE_CODE", 2},          {"ROOM_TYPE2", "SEA FACING"},  {"MEALPLAN_CODE", 1},
        {"NOOF_ROOM", 2},              {"NOOF_EXTBED", 1},            {"DAYS_ROOM", 3},
        {"DAYS_CNB", 3},               {"REMARKS", "LATE ARRIVAL"},   {"DOC_STATUS", "APPRV"},
        {"CREATED_BY", "ANITA"},       {"UPDATE_BY", "ANITA"},
        {"DOC_DESC", "ANCP01 - HOTEL : RS 11250.00 AGAINST CBPT NO :17 VIDE DOCNO: 42"},
        {"AMT_INWORDS", Amount_InWordsWide(*Money::fromText("11250")) + " Rupees Only /-"},
    };
    // Both sides are compared as text, and the stored one is trimmed, so neither the column's type
    // nor padding blanks decide the result.
    for (const auto &[name, value] : expected)
        EXPECT_EQ(column(number, name).toString().trimmed(), value.toString()) << name;
    // Amounts go through Money so that the number of decimals the database returns does not
    // matter. The note's total stands on the credit side, with the debit at zero.
    for (const auto &[name, value] : {std::pair{"GRAND_TOTAL", "11250.00"}, {"CR_AMT", "11250.00"}, {"DB_AMT", "0.00"},
                                      {"TOTL_ROOMCOST", "9000.00"}, {"TOTL_EXTRABEDCOST", "2250.00"},
                                      {"ROOM_RATE", "1500.00"}})
        EXPECT_EQ(Money::fromValue(column(number, name))->amountText(), value) << name;
    // The document date is expected to be the check-in date, not the day the test runs.
    EXPECT_EQ(dialect::dateFrom(column(number, "DOC_DATE")), QDate(2024, 3, 10));
    EXPECT_EQ(dialect::dateFrom(column(number, "START_DT")), QDate(2024, 3, 10));
    EXPECT_EQ(dialect::dateFrom(column(number, "END_DT")), QDate(2024, 3, 13));

    // The entry carried only codes for these: party 7, room type 2 and meal plan 1. Reading the
    // note back must turn them into RAVI TRAVELS, SUITE and CP from the masters.
    const ReadResult<StoredHotelNote> shown = HotelNote_Read(t.db(), number, HotelNoteRead::ApprovedOnly);
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->partyName, "RAVI TRAVELS");
    EXPECT_EQ(shown->roomType, "SUITE");
    EXPECT_EQ(shown->mealPlan, "CP");
    EXPECT_EQ(shown->grandTotal.amountText(), "11250.00");
    EXPECT_EQ(shown->nights[ExtraBedPart], 3);
    EXPECT_EQ(shown->status, "APPRV");
}

TEST_F(HotelNoteTest, ChecksRefuseInTheirOrderBeforeANumberIsDrawn)
{
    // One change to the worked entry with the message and the form field expected from the check.
    // An empty message means the entry must pass, and an empty field that no box is named.
    struct Case {
        const char *name;
        std::function<void(HotelNoteEntry &)> change;
        QString message, field;
    };
    const QString party = "PLEASE ENTER PARTY CODE PROPERLY ....";
    const QString zero = "CANNOT PROCEED AS TOTAL AMOUNT IS ZERO ....";
    // The total cases fix the limit at half a rupee on both sides of zero: 0.50 and -0.50 are
    // refused, 0.51 and -0.51 pass. Hotel 10 exists as a party, but its place has no row, so it
    // does not count as a hotel here.
    const QList<Case> cases = {
        {"no party code", [](HotelNoteEntry &e) { e.partyCode = ""; }, party, "txt_PartyCode"},
        {"a code of no party", [](HotelNoteEntry &e) { e.partyCode = "12"; }, party, "txt_PartyCode"},
        {"a party whose type has no row", [](HotelNoteEntry &e) { e.partyCode = "9"; }, party, "txt_PartyCode"},
        {"a hotel code typed after the look-up that names no hotel",
         [](HotelNoteEntry &e) { e.hotelCode = "10"; }, "PLEASE ENTER HOTEL CODE PROPERLY ....", "txt_HotelCode"},
        {"no room type code", [](HotelNoteEntry &e) { e.roomTypeCode = 0; }, "PLEASE SELECT ROOM TYPE PROPERLY ....",
         "Cmb_RoomType"},
        {"no meal plan code", [](HotelNoteEntry &e) { e.mealPlanCode = 0; }, "PLEASE SELECT MEAL TYPE PROPERLY ....",
         "Cmb_MealType"},
        {"an emptied count", [](HotelNoteEntry &e) { e.counts[ExtraBedPart] = ""; },
         "PLEASE ENTER NO OF EXT BED PROPERLY ....", "txt_NoOfExtrBed"},
        {"a rate that is no number", [](HotelNoteEntry &e) { e.rates[ChildNoBedPart] = "-"; },
         "PLEASE ENTER BASIC RATE OF NO OF CNB PROPERLY ....", "txt_CNBRate"},
        {"a check-out before the check-in", [](HotelNoteEntry &e) { e.checkOut = e.checkIn.addDays(-1); },
         "CHECK OUT DATE CANNOT BE BEFORE CHECK IN DATE ....", "txt_ChkOtDt"},
        {"a total of 0.50", [](HotelNoteEntry &e) { e.figures.grandTotal = *Money::fromText("0.50"); }, zero, ""},
        {"a total of -0.50", [](HotelNoteEntry &e) { e.figures.grandTotal = *Money::fromText("-0.50"); }, zero, ""},
        {"a total of 0.00", [](HotelNoteEntry &e) { e.figures.grandTotal = Money(); }, zero, ""},
        {"a total of 0.51 passes", [](HotelNoteEntry &e) { e.figures.grandTotal = *Money::fromText("0.51"); }, "", ""},
        {"a total of -0.51 passes", [](HotelNoteEntry &e) { e.figures.grandTotal = *Money::fromText("-0.51"); }, "", ""},
        {"a hotel left out of a new note passes",
         [](HotelNoteEntry &e) { e.hotelCode = e.hotelShownFor = e.hotelName = e.hotelPlace = ""; }, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one change from leaking into the next.
        HotelNoteEntry entry = example();
        c.change(entry);
        const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Entry, entry);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.field, c.field);
    }
    HotelNoteEntry pasted = example();
    pasted.billNo = QString("B") + QChar(7);
    const HotelNoteCheck control = HotelNote_Check(t.db(), HotelNoteSave::Entry, pasted);
    EXPECT_FALSE(control.ok()) << "a control character pasted into the bill number";
    EXPECT_EQ(control.field, "txt_BillNo");
    // An invalid value means the counter has no row at all, so none of the checks above, passed or
    // refused, touched it.
    EXPECT_FALSE(counter("ANCP01").isValid()) << "no check draws a number";
}

TEST_F(HotelNoteTest, AHotelCodeChangedSinceItsLookUpIsStoredWithItsOwnNameAndPlace)
{
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE) "
           "VALUES (11, 'HILL TOP', 2, 1, 10, 100)");
    // hotelShownFor stays 8 while the code becomes 11. The mismatch has the name taken from party
    // 11, so the row gets HILL TOP and not the SEA VIEW HOTEL still in the entry.
    HotelNoteEntry entry = example();
    entry.hotelCode = "11";  // typed after hotel 8 was shown, without Enter
    const qint64 number = saveNew(entry);
    EXPECT_EQ(column(number, "HOTEL_CODE").toLongLong(), 11);
    EXPECT_EQ(column(number, "HOTEL_NAME").toString(), "HILL TOP");

    // A fill shows the quotation line's own name: kept while the code is the one filled.
    entry = example();
    // Code and hotelShownFor are both 8 again, so the entry's name is stored even though the
    // master calls party 8 SEA VIEW HOTEL.
    entry.hotelName = "LINE HOTEL";
    EXPECT_EQ(column(saveNew(entry), "HOTEL_NAME").toString(), "LINE HOTEL");
}

// The check is made once, while the booking is still open, and reused for every save. The refusals
// therefore come from the save itself, which must test the booking again at the time of writing.
TEST_F(HotelNoteTest, ABookingThatNoLongerTakesNotesRefusesTheSaveAndTheNumberIsKeptForTheNextTry)
{
    const HotelNoteEntry entry = example();
    const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Entry, entry);
    ASSERT_TRUE(check.ok());
    // The second statement sets the lock back to N, so that round is refused for the cancelled
    // status alone.
    for (const char *change : {"UPDATE M_TBL_TRANSACTION SET LCK_ANCP01 = 'Y' WHERE DOC_CODE = 'CBPT01'",
                               "UPDATE M_TBL_TRANSACTION SET LCK_ANCP01 = 'N', DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01'"}) {
        t.exec(change);
        qint64 number = 0;
        HotelNoteEntry again = entry;
        // Carries the number forward as the form would. In the first round there is no counter, so
        // this is 0 and the save draws 1; in the second it is 1, and the save must keep it instead
        // of drawing 2.
        again.number = counter("ANCP01").toLongLong();
        const Outcome saved = HotelNote_SaveNew(t.db(), again, check, "ANITA", number);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.error, "BOOKING CBPT01 NO 17 NO LONGER TAKES HOTEL ADVICE NOTES ....");
        EXPECT_EQ(number, 1) << "the number drawn stays on the form";
    }
    // A refused save leaves no note row, yet the number it drew stays drawn, which is why the form
    // has to hold on to it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP01'"), 0);

    // Only the status needs restoring, as the last change already left the lock at N.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'APPRV' WHERE DOC_CODE = 'CBPT01'");
    HotelNoteEntry retry = entry;
    retry.number = 1;
    qint64 number = 0;
    ASSERT_TRUE(HotelNote_SaveNew(t.db(), retry, check, "ANITA", number).ok);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(counter("ANCP01").toLongLong(), 1) << "one number drawn for the note";
}

TEST_F(HotelNoteTest, TwoWorkstationsSavingAtOnceGetTwoNumbers)
{
    const HotelNoteEntry entry = example();
    const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Entry, entry);
    ASSERT_TRUE(check.ok());
    // Holds each thread until both have an open connection, so that the two saves really overlap
    // instead of running one after the other.
    std::latch start(2);
    Outcome outcomes[2];
    qint64 numbers[2] = {0, 0};
    // Each thread opens its own connection under its own name, because Qt allows a connection to
    // be used only in the thread that created it. The entry and check are shared but only read,
    // and each thread writes only its own slot of the two arrays, so no lock is needed.
    const auto station = [&](int which) {
        const QString name = QString("hotel_station_%1").arg(which);
        {
            // The inner block ends the life of this handle before removeDatabase runs; Qt warns
            // that the connection is still in use if a handle outlives it.
            QSqlDatabase db = openTestConnection(name, t.location(), t.onPostgres());
            start.arrive_and_wait();
            outcomes[which] = HotelNote_SaveNew(db, entry, check, QString("STATION %1").arg(which), numbers[which]);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    };
    std::thread first(station, 0);
    std::thread second(station, 1);
    // Both joins come before any assertion, since a failing ASSERT returns at once and destroying
    // a thread that is still joinable ends the program.
    first.join();
    second.join();
    ASSERT_TRUE(outcomes[0].ok) << outcomes[0].error.toStdString();
    ASSERT_TRUE(outcomes[1].ok) << outcomes[1].error.toStdString();
    EXPECT_NE(numbers[0], numbers[1]);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP01'"), 2);
}

TEST_F(HotelNoteTest, QuotationLinesAndTheLineThatFillsANote)
{
    addQuotationHotelLine(t, 3, 8, "2024-03-10 00:00:00", "2024-03-13 00:00:00", 2, 2, "1500", 3, "4000");
    addQuotationHotelLine(t, 1, 8, "2024-03-10 00:00:00", "2024-03-12 00:00:00", 1, 1, "900", 2, "1800");
    addQuotationHotelLine(t, 2, 8, "2024-03-08 00:00:00", "2024-03-10 00:00:00", 1, 1, "700", 2, "1400");
    addQuotationHotelLine(t, 4, 8, "2024-03-20 10:30:00", "2024-03-21 00:00:00", 1, 1, "700", 1, "700");
    addQuotationHotelLine(t, 5, 8, "2024-03-22 00:00:00", "2024-03-23 00:00:00", 1, 1, "700", 1, "700");
    t.exec("UPDATE M_TBL_QUOTATION SET MEALPLAN_CODE = 77 WHERE ACC_CODE = 5");  // no such meal plan

    // The quotation number arrives as typed text, and a leading blank must not stop it from being
    // found.
    const ReadResult<QList<QuotationHotelLine>> lines = QuotationHotel_Lines(t.db(), " 5");
    ASSERT_TRUE(lines.isFound());
    QList<qint64> order;
    for (const QuotationHotelLine &line : *lines)
        order << line.lineNo;
    EXPECT_EQ(order, (QList<qint64>{2, 1, 3, 4})) << "earliest check-in first; a line without its meal plan is left out";
    EXPECT_EQ(lines->at(2).roomType, "SUITE");
    EXPECT_EQ(lines->at(2).roomType2, "SEA FACING");
    EXPECT_EQ(lines->at(2).checkOut, QDate(2024, 3, 13));

    const QDate march10(2024, 3, 10);
    EXPECT_EQ(QuotationHotel_Line(t.db(), "5", "8", march10)->lineNo, 1) << "the lowest line of that hotel and date";
    EXPECT_EQ(QuotationHotel_Line(t.db(), "5", "8", march10, 3)->lineNo, 3) << "the clicked line";
    const ReadResult<QuotationHotelLine> clicked = QuotationHotel_Line(t.db(), "5", "8", march10, 3);
    // The product would be 2 x 1500 x 3 = 9000, but the row stores 4000, and the stored figure
    // must win.
    EXPECT_EQ(clicked->totals[RoomPart]->amountText(), "4000.00") << "the stored total, not the product";
    EXPECT_EQ(clicked->nights[RoomPart], 3);
    EXPECT_TRUE(QuotationHotel_Line(t.db(), "5", "8", march10.addDays(1)).isNotFound()) << "a later night";
    EXPECT_TRUE(QuotationHotel_Line(t.db(), "5", "7", march10).isNotFound()) << "another hotel";
    EXPECT_TRUE(QuotationHotel_Line(t.db(), "5", "8", QDate(2024, 3, 20)).isNotFound()) << "a time of day";
    EXPECT_TRUE(QuotationHotel_Line(t.db(), "", "8", march10).isNotFound());
    // A hotel code that is not a number ends as not found, not as a failed read.
    EXPECT_TRUE(QuotationHotel_Line(t.db(), "5", "x", march10).isNotFound());
}

TEST_F(HotelNoteTest, AModificationRewritesTheFetchedNoteOnly)
{
    const qint64 number = saveNew(example());
    // Backdates the creation stamp, so that a modification rewriting it would show; one made
    // within the same day would otherwise go unnoticed.
    t.exec("UPDATE M_TBL_TRANSACTION SET CREATED_ON = '2024-01-01 09:00:00' WHERE DOC_CODE = 'ANCP01'");
    HotelNoteEntry changed = example();
    changed.number = number;
    changed.counts[RoomPart] = "1";
    // The figures do not follow the counts by themselves and must be worked out again: 1 x 1500.00
    // x 3 = 4500.00 plus 2250.00 for the extra bed gives 6750.00.
    Calc_GrandTotal({changed.checkIn, changed.checkOut, changed.counts, changed.rates}, changed.figures);
    const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Modification, changed);
    ASSERT_TRUE(check.ok()) << check.message.toStdString();
    const Outcome saved = HotelNote_SaveModified(t.db(), changed, check, "RAJ");
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_EQ(Money::fromValue(column(number, "CR_AMT"))->amountText(), "6750.00");
    EXPECT_EQ(column(number, "DOC_DESC").toString(), "ANCP01 - HOTEL : RS 6750.00 AGAINST CBPT NO :17 VIDE DOCNO: 1");
    // The creator and creation date stay as first saved, while UPDATE_BY moves to the user who
    // modified the note.
    EXPECT_EQ(column(number, "CREATED_BY").toString(), "ANITA");
    EXPECT_EQ(column(number, "CREATED_ON").toString().left(10), "2024-01-01");
    EXPECT_EQ(column(number, "UPDATE_BY").toString(), "RAJ");
    EXPECT_EQ(counter("ANCP01").toLongLong(), 1) << "no number drawn";

    // A booking number of 0 stands for a form on which no note was fetched, and the check refuses
    // it with a message of its own.
    HotelNoteEntry unfetched = changed;
    unfetched.bookingNo = 0;
    EXPECT_EQ(HotelNote_Check(t.db(), HotelNoteSave::Modification, unfetched).message,
              "CANNOT PROCEED, PLEASE FETCH ANCP RECORD PROPERLY ....");
    HotelNoteEntry noHotel = changed;
    noHotel.hotelCode = "10";
    noHotel.partyCode = "12";
    EXPECT_EQ(HotelNote_Check(t.db(), HotelNoteSave::Modification, noHotel).message,
              "PLEASE ENTER HOTEL CODE PROPERLY ....")
        << "the hotel is tested first";
}

TEST_F(HotelNoteTest, ANoteCancelledOnAnotherWorkstationIsNeverRevivedAndASecondCancelNeverRestamps)
{
    const qint64 number = saveNew(example());
    HotelNoteEntry fetched = example();
    fetched.number = number;
    // Passed while the note is still approved, this check is out of date once the other station
    // cancels. The save below must find that out for itself.
    const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Modification, fetched);
    ASSERT_TRUE(check.ok());

    {
        // The peer connection plays the second workstation. Its block closes before
        // removeDatabase, so no handle is left on the connection.
        QSqlDatabase other = t.openPeer("other_station");
        const Outcome cancelled = HotelNote_Cancel(other, number, "DUPLICATE", "RAJ");
        ASSERT_TRUE(cancelled.ok) << cancelled.error.toStdString();
    }
    QSqlDatabase::removeDatabase("other_station");

    const Outcome saved = HotelNote_SaveModified(t.db(), fetched, check, "ANITA");
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(column(number, "DOC_STATUS").toString(), "CNCL");
    // A cancelled note is not found when only approved ones are asked for; the read with AnyStatus
    // further down still returns it with its reason.
    EXPECT_TRUE(HotelNote_Read(t.db(), number, HotelNoteRead::ApprovedOnly).isNotFound());

    // Moves the cancellation stamp into the past, so that a second cancel writing a new one would
    // be seen even within the same second.
    t.exec("UPDATE M_TBL_TRANSACTION SET CNCL_ON = '2024-01-01 09:00:00' WHERE DOC_CODE = 'ANCP01'");
    const Outcome again = HotelNote_Cancel(t.db(), number, "ANOTHER", "ANITA");
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(column(number, "CNCL_BY").toString(), "RAJ");
    EXPECT_EQ(column(number, "REASON_CNCL").toString(), "DUPLICATE");
    EXPECT_EQ(column(number, "CNCL_ON").toString().left(10), "2024-01-01");
    const ReadResult<StoredHotelNote> shown = HotelNote_Read(t.db(), number, HotelNoteRead::AnyStatus);
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->status, "CNCL");
    EXPECT_EQ(shown->reason, "DUPLICATE");
    // The note is already cancelled, yet the message is about the reason: a reason of blanks
    // counts as none and is refused before the note's state matters.
    EXPECT_EQ(HotelNote_Cancel(t.db(), number, "  ", "ANITA").error, "MENTION REASON FOR CANCELLATION...");
}

// Made on the window's thread, a new note (its number drawn), its
// modification and its cancellation are one hand-over each to the database
// layer's thread.
TEST_F(HotelNoteTest, EachSaveOfANoteIsOneHandOver)
{
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    const HotelNoteEntry entry = example();
    const HotelNoteCheck check = HotelNote_Check(t.db(), HotelNoteSave::Entry, entry);
    ASSERT_TRUE(check.ok()) << check.message.toStdString();
    WindowWaits window;
    qint64 number = 0;
    // Runs the save and returns its outcome together with the number of hand-overs it took.
    // Drawing the number, testing the booking and writing the row must all fit into one.
    const auto added =
        WindowWaits::handedOver([&] { return HotelNote_SaveNew(t.db(), entry, check, "ANITA", number); });
    EXPECT_EQ(added.calls, 1u) << "new";
    ASSERT_TRUE(added.outcome.ok) << added.outcome.error.toStdString();
    ASSERT_GT(number, 0);
    // The description contains the number drawn in that same hand-over, so the text cannot have
    // been completed before the call.
    EXPECT_EQ(column(number, "DOC_DESC").toString(),
              QString("ANCP01 - HOTEL : RS 11250.00 AGAINST CBPT NO :17 VIDE DOCNO: %1").arg(number));

    // The check made for the new note serves again here, since only the remarks differ and the
    // codes and figures it covered are unchanged.
    HotelNoteEntry changed = entry;
    changed.number = number;
    changed.remarks = "EARLY ARRIVAL";
    const auto modified =
        WindowWaits::handedOver([&] { return HotelNote_SaveModified(t.db(), changed, check, "RAJ"); });
    EXPECT_EQ(modified.calls, 1u) << "modified";
    EXPECT_TRUE(modified.outcome.ok) << modified.outcome.error.toStdString();
    EXPECT_EQ(column(number, "REMARKS").toString(), "EARLY ARRIVAL");

    const auto cancelled =
        WindowWaits::handedOver([&] { return HotelNote_Cancel(t.db(), number, "DUPLICATE", "ANITA"); });
    EXPECT_EQ(cancelled.calls, 1u) << "cancelled";
    EXPECT_TRUE(cancelled.outcome.ok) << cancelled.outcome.error.toStdString();
    EXPECT_EQ(column(number, "DOC_STATUS").toString(), "CNCL");
}
