/*
 * Exercises the whole save of a quotation: the checks before it, the number drawn, the header row,
 * the traveller data written back to the lead and the repricing of an approved booking. Most tests
 * save through the fixture and then read single columns to see what changed and what did not.
 * Quotation_Save draws a number when the header has none and copies the itinerary;
 * Quotation_SaveSilent does neither but follows the figures into header, lead and booking.
 * Refusals are checked by their message and by the counter, header and lead staying as they were.
 * Further tests cover locking between workstations, the state shown by the form and the number of
 * hand-overs to the database thread.
 */
#include "quotation_save_fixture.h"
#include "quotation/quotation_header.h"
#include "app/money.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "support/lock_wait.h"
#include "support/window_waits.h"
#include <memory>

using Save = QuotationSaveFixture;

TEST(QuotationChecks, FirstEmptyFieldStopsWithItsMessageAndFocus)
{
    const struct {
        // A lambda without captures converts to this plain function pointer, so each case can
        // carry its own small change to a valid input.
        void (*blank)(QuotationSaveInput &);
        const char *message;
        // The name of the box the form is to focus, checked together with the message because
        // several cases share one message or one box.
        const char *focus;
    } cases[] = {
        {[](QuotationSaveInput &in) { in.partyCode = "  "; }, "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...",
         "txt_LeadCode"},
        {[](QuotationSaveInput &in) { in.itineraryName = ""; },
         "CANNOT PROCEED, PLEASE ENTER CORRECT ITINERARY NO ...", "txt_ItineraryNO"},
        {[](QuotationSaveInput &in) { in.header.bookedBy = " "; }, "PLEASE MENTION BOOKED BY, ITS COMPULSORY ......",
         "txt_BookBy"},
        {[](QuotationSaveInput &in) { in.header.touristName = ""; },
         "PLEASE MENTION TOURIST NAME, ITS COMPULSORY ......", "txt_TouristName"},
        {[](QuotationSaveInput &in) { in.header.touristMobNo = "   "; },
         "PLEASE MENTION TOURIST MOBILE NO, ITS COMPULSORY ......", "txt_TouristMobNO"},
        {[](QuotationSaveInput &in) { in.header.touristEmail = ""; },
         "PLEASE MENTION TOURIST E-MAIL ADDRESS, ITS COMPULSORY ......", "txt_TouristEmail"},
        // A number box typed over without Enter no longer names what is shown.
        {[](QuotationSaveInput &in) { in.typedLeadNo = "101"; }, "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...",
         "txt_LeadCode"},
        {[](QuotationSaveInput &in) { in.typedLeadNo = ""; }, "CANNOT PROCEED, PLEASE ENTER CORRECT LEAD NO ...",
         "txt_LeadCode"},
        {[](QuotationSaveInput &in) { in.typedItineraryNo = "32"; },
         "CANNOT PROCEED, PLEASE ENTER CORRECT ITINERARY NO ...", "txt_ItineraryNO"},
        // What the lead takes back is checked as the lead form checks it.
        {[](QuotationSaveInput &in) { in.header.adults = "-2"; }, "PLEASE ENTER NO OF PAX ....", "txt_Adult"},
        {[](QuotationSaveInput &in) { in.header.adults = "0"; }, "PLEASE ENTER NO OF PAX ....", "txt_Adult"},
        {[](QuotationSaveInput &in) { in.header.children = "-1"; }, "PLEASE ENTER NO OF CHILD PROPERLY ....",
         "txt_Children"},
        {[](QuotationSaveInput &in) { in.header.journeyEnd = QDate(2024, 3, 9); },
         "JOURNEY END DATE CANNOT BE BEFORE THE START DATE ....", "txt_JEndDt"},
    };
    QuotationSaveInput full;
    full.partyCode = "10";
    full.itineraryName = "KERALA";
    full.header.leadNo = "100";
    // The typed number is compared without its outer blanks, so " 100 " still names lead 100.
    full.typedLeadNo = " 100 ";
    full.header.itineraryNo = "31";
    full.typedItineraryNo = "31";
    full.header.bookedBy = "RAVI";
    full.header.touristName = "MEERA";
    full.header.touristMobNo = "98";
    full.header.touristEmail = "m@x.in";
    full.header.adults = "2";
    full.header.children = "0";
    full.header.journeyStart = QDate(2024, 3, 10);
    full.header.journeyEnd = QDate(2024, 3, 10);  // a one-day journey
    // The unchanged input has to pass first; otherwise a case below could be stopped by a rule
    // other than the one it breaks.
    EXPECT_TRUE(Quotation_Check(full).ok()) << Quotation_Check(full).message.toStdString();
    for (const auto &c : cases) {
        // A fresh copy for each case means that exactly one thing is wrong at a time.
        QuotationSaveInput in = full;
        c.blank(in);
        const QuotationCheck check = Quotation_Check(in);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.focus, c.focus) << c.message;
    }
    // The order: the lead is named before the tourist.
    QuotationSaveInput both = full;
    // With two fields empty the check reports the first in its order, so reordering the checks
    // changes which box gets the focus.
    both.partyCode.clear();
    both.header.touristName.clear();
    EXPECT_EQ(Quotation_Check(both).focus, "txt_LeadCode");
}

TEST(QuotationTexts, ConfirmationAndClosingMessage)
{
    // The lead number is given with blanks and expected without them.
    EXPECT_EQ(Quotation_ConfirmText(" 501 ", "31"),
              " YOU ARE ABOUT TO GENERATE QUOTATION NO ....\r\n LEAD NO : 501\r\n ITINERARY NO : 31\r\n"
              " ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(Quotation_SavedText(42), "QUOTATION IS OPEN FOR ENTRY ... \r\n QUOTATION NO : 42");
}

TEST_F(Save, FirstSaveDrawsTheNextNumberAndWritesTheHeader)
{
    // A stored counter of 41 makes the next number 42, so the test sees that the counter is
    // continued and not started at 1.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('QGBL01', 41)");
    QuotationSaveInput in = input();
    const Outcome saved = Quotation_Save(t.db(), in, user, now);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    // The save hands the drawn number back through the input, which is how the caller learns it
    // and how the next save knows that the quotation exists.
    EXPECT_EQ(in.header.docNo, 42);
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QGBL01'"), 42);

    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_NO = 42"), 1);
    EXPECT_EQ(header(42, "IN_DOCCODE").toString(), "BLFC01");
    EXPECT_EQ(header(42, "DOC_STATUS").toString(), "QOFE");
    EXPECT_EQ(header(42, "LCK_QUOT").toString(), "N");
    EXPECT_EQ(header(42, "LEAD_NO").toLongLong(), 501);
    EXPECT_EQ(header(42, "ITINERARY_NO").toLongLong(), 31);
    // The input holds " RAVI ", so the outer blanks are gone before the text is stored.
    EXPECT_EQ(header(42, "BOOKED_BY").toString(), "RAVI");
    EXPECT_EQ(header(42, "JOURNEY_STRTDT").toString(), "2024-03-10 00:00:00");
    EXPECT_EQ(header(42, "CREATED_BY").toString(), "ANITA");
    EXPECT_EQ(header(42, "CREATED_ON").toString(), "2024-03-01 09:15:00");
    // Three figures are stored in two decimals, the others as shown.
    EXPECT_DOUBLE_EQ(header(42, "COMM_AMOUNT").toDouble(), 150.46);
    // The two amounts lie on either side of the half cent: 40150.456 goes up to 40150.46 and
    // 40150.454 goes down to 40150.45.
    EXPECT_DOUBLE_EQ(header(42, "TOTAL_AMOUNT2").toDouble(), 40150.46);
    EXPECT_DOUBLE_EQ(header(42, "TAXIBLE_AMT").toDouble(), 40150.45);
    EXPECT_DOUBLE_EQ(header(42, "COMM_PER").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(header(42, "GRAND_TOTAL").toDouble(), 45000);

    // Read back as a saved quotation shows it.
    const auto shown = Quotation_Read(t.db(), " QGBL01 ", 42);
    ASSERT_TRUE(shown.isFound());
    // The input gives no more than tax code 1; the name is looked up when the header is read.
    EXPECT_EQ(shown->taxName, "GST");
    EXPECT_EQ(shown->commPer, "12.5");
    EXPECT_EQ(shown->commAmount, "150.46");
    // Figures read back carry no needless decimals: what was entered as 40000.00 shows as 40000,
    // while 150.46 keeps both.
    EXPECT_EQ(shown->totalAmount, "40000");
    EXPECT_EQ(shown->grandTotal, "45000");
    EXPECT_EQ(shown->taxAmount, "2007.52");
    EXPECT_EQ(shown->adults, "2");
    EXPECT_EQ(shown->journeyEnd, QDate(2024, 3, 14));
    EXPECT_EQ(shown->lockQuot, "N");
    // A quotation that was not locked has neither a name nor a time for the lock, and the stamp
    // text shrinks to its separator.
    EXPECT_EQ(Quotation_StampText(shown->lockUpdateBy, shown->lockUpdateOn), " - ");
}

TEST_F(Save, LaterSaveRewritesTheSameHeaderAndKeepsItsCreation)
{
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    const qint64 number = in.header.docNo;
    // The counter is remembered before the second save, since a later save must not use up a
    // number.
    const qint64 counter = count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QGBL01'");

    in.header.touristName = "MEERA NAIR";
    // The number in the header turns this into a rewrite of the same row. User and time both
    // differ from the first save, so the creation columns and the update columns can be told
    // apart.
    ASSERT_TRUE(Quotation_Save(t.db(), in, "BIJU", now.addDays(1)).ok);
    EXPECT_EQ(in.header.docNo, number);
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QGBL01'"), counter);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01'"), 1);
    EXPECT_EQ(header(number, "TOURIST_NAME").toString(), "MEERA NAIR");
    EXPECT_EQ(header(number, "CREATED_BY").toString(), "ANITA");
    EXPECT_EQ(header(number, "CREATED_ON").toString(), "2024-03-01 09:15:00");
    EXPECT_EQ(header(number, "UPDATE_BY").toString(), "BIJU");
    EXPECT_EQ(header(number, "UPDATE_ON").toString(), "2024-03-02 09:15:00");
}

TEST_F(Save, LeadTakesTheTravellerDataButKeepsItsStamps)
{
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    // Both end days count: 14 - 10 + 1 = 5. The last line of this test shows the same rule for a
    // single day, which gives 1 and not 0.
    EXPECT_EQ(lead("TOUR_DAYS").toLongLong(), 5);  // 10 to 14 March
    // The head count of the lead takes the adults alone; the child goes into its own column.
    EXPECT_EQ(lead("NOOF_PAX").toLongLong(), 2);
    EXPECT_EQ(lead("NOOF_CHILD").toLongLong(), 1);
    EXPECT_EQ(lead("CHILD_AGES").toString(), "7");
    EXPECT_EQ(lead("TOURIST_EMAIL").toString(), "meera@mail.in");
    EXPECT_EQ(lead("START_DT").toString(), "2024-03-10 00:00:00");
    // The stamps still name the lead's own last editor, although the save has just changed other
    // columns of that row.
    EXPECT_EQ(lead("UPDATE_BY").toString(), "LEADMAKER");
    EXPECT_EQ(lead("UPDATE_ON").toString(), "2024-01-02 11:00:00");
    EXPECT_EQ(Quotation_TourDays(QDate(2024, 3, 10), QDate(2024, 3, 10)), 1);
}

TEST_F(Save, LeadWithoutRowStillSavesTheHeader)
{
    QuotationSaveInput in = input();
    // No row exists for lead 777, so there is nothing to write the traveller data to; the header
    // is still expected to keep the number. The typed number stays 501, which the save itself does
    // not object to.
    in.header.leadNo = "777";
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    EXPECT_EQ(header(in.header.docNo, "LEAD_NO").toLongLong(), 777);
    EXPECT_EQ(header(in.header.docNo, "IN_DOCCODE").toString(), "BLFC01");
    // Lead 501 must not receive the data in place of the absent one.
    EXPECT_EQ(lead("TOURIST_NAME").toString(), "");
}

TEST_F(Save, FirstApprovedBookingIsRepricedOthersStay)
{
    // Fixing the next number at 42 lets the bookings below point to the quotation before it is
    // saved.
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('QGBL01', 41)");
    addBooking(12, "APPRV", 42);
    // Also approved and for the same quotation, but behind booking 12: one booking is repriced for
    // each save, so this one keeps its 100.
    addBooking(13, "APPRV", 42);
    addBooking(14, "CNCL", 42);
    addBooking(15, "APPRV", 99);  // another quotation of the same lead
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    ASSERT_EQ(in.header.docNo, 42);

    // The date is the booking's own, 5 January, in the day-first form that the fixture's locale
    // gives, and not the date of the save.
    EXPECT_EQ(booking(12, "DOC_DESC").toString(), "RS 45000.00 AGAINST PACKAGE VIDE CBPT NO : 12, DT05/01/2024");
    EXPECT_DOUBLE_EQ(booking(12, "GRAND_TOTAL").toDouble(), 45000);
    // The grand total also becomes the debit amount and the credit stays 0, so the booking's
    // balance moves along with its price.
    EXPECT_DOUBLE_EQ(booking(12, "DB_AMT").toDouble(), 45000);
    EXPECT_DOUBLE_EQ(booking(12, "CR_AMT").toDouble(), 0);
    EXPECT_DOUBLE_EQ(booking(12, "TOTAL_AMOUNT").toDouble(), 40000);
    EXPECT_DOUBLE_EQ(booking(12, "TAX_AMT").toDouble(), 2007.52);
    EXPECT_EQ(booking(12, "AMT_INWORDS").toString(), "Fourty Five Thousand Rupees Only /-");
    // Here the column takes the duration text of the itinerary, whereas the same column of the
    // lead gets the number of days, 5.
    EXPECT_EQ(booking(12, "TOUR_DAYS").toString(), "4 N / 5 D");
    EXPECT_EQ(booking(12, "NOOF_PAX").toLongLong(), 2);
    EXPECT_EQ(booking(12, "MARKUP_ON").toString(), "%");
    EXPECT_EQ(booking(12, "UPDATE_BY").toString(), "ANITA");
    // Columns the quotation does not own are left as the booking had them.
    EXPECT_EQ(booking(12, "FILENO").toString(), "F-9");
    EXPECT_EQ(booking(12, "DOC_DATE").toString(), "2024-01-05 00:00:00");
    EXPECT_EQ(booking(12, "CREATED_BY").toString(), "BOOKER");
    EXPECT_EQ(booking(12, "DOC_STATUS").toString(), "APPRV");
    // The second approved one, the cancelled one and the one for quotation 99 still show the 100
    // that addBooking gave them.
    for (const qint64 untouched : {13, 14, 15})
        EXPECT_DOUBLE_EQ(booking(untouched, "GRAND_TOTAL").toDouble(), 100) << untouched;
}

// The booking of a quotation is being saved on another workstation (its row
// held, as the booking's save holds it before it writes the quotation's
// header) when the quotation is saved again: the quotation's save waits for
// the booking, its header not yet held, so the booking's save goes on and
// commits, and the quotation's save then re-prices the booking.
TEST_F(Save, AQuotationSavedWhileItsBookingIsSavedWaitsForTheBookingFirst)
{
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    addBooking(12, "APPRV", in.header.docNo);
    // Declared outside the block because the second save has to outlast the booking's transaction:
    // it starts while the row is held and is finished after the commit.
    std::unique_ptr<Station> save;
    {
        QSqlDatabase bookingDesk = openTestConnection("booking_desk", t.location(), t.onPostgres());
        {
            // The inner block ends the transaction before the connection is closed. The outer one
            // lets go of bookingDesk itself, since Qt wants no QSqlDatabase object left in use
            // when removeDatabase is called.
            Transaction booking(bookingDesk);
            ASSERT_TRUE(booking.started()) << booking.error().toStdString();
            ASSERT_TRUE(ledger::holdDocument(bookingDesk, "CBPT01", 12).isFound());
            // Set before the lambda copies the input, so the other workstation saves 46000 and
            // shares no data with this thread.
            in.header.grandTotal = "46000";
            save = std::make_unique<Station>(t, "quotation_desk", [this, in](QSqlDatabase db) {
                return Quotation_SaveSilent(db, in, "QUOTER", now);
            });
            // The test goes on once the other save is really blocked; checking the header row
            // earlier could find it free just because that save had not got so far.
            EXPECT_TRUE(waitUntilWaitingForLock(t.db(), save->process())) << "the quotation waits for its booking";
            // This is the lock order under test: booking first, then quotation header. If the
            // quotation's save held its header while waiting for the booking, the update below
            // would wait for that header and neither side could finish.
            EXPECT_TRUE(rowsFree(t, "M_TBL_QUOTATION", "QGBL01", in.header.docNo)) << "its header not yet held";
            ASSERT_TRUE(sql::run(bookingDesk, "UPDATE M_TBL_QUOTATION SET CBPT_NO = 12 WHERE DOC_CODE = 'QGBL01' AND "
                                              "DOC_NO = ?",
                                 {in.header.docNo})
                            .ok);
            // The commit releases the booking's row, and the waiting save can carry on.
            ASSERT_TRUE(booking.commit().ok);
        }
        bookingDesk.close();
    }
    QSqlDatabase::removeDatabase("booking_desk");
    const Outcome saved = save->finish();
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_DOUBLE_EQ(booking(12, "GRAND_TOTAL").toDouble(), 46000);
    // The booking number written by the other workstation survives the waiting save, so that save
    // does not put an older value back over it.
    EXPECT_EQ(header(in.header.docNo, "CBPT_NO").toLongLong(), 12);
}

TEST_F(Save, LockedBookingKeepsItsFigures)
{
    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    // Booking 12 is locked by its own flag and booking 13, below, by LCK_QUOT; either of them is
    // enough to keep the figures.
    addBooking(12, "APPRV", in.header.docNo, "Y");
    addBooking(13, "APPRV", in.header.docNo);
    t.exec("UPDATE M_TBL_TRANSACTION SET LCK_QUOT = 'Y' WHERE DOC_NO = 13 AND DOC_CODE = 'CBPT01'");
    in.header.grandTotal = "46000";
    ASSERT_TRUE(Quotation_SaveSilent(t.db(), in, user, now).ok);
    // The lock protects the booking and not the quotation, whose header still takes the new total.
    EXPECT_DOUBLE_EQ(header(in.header.docNo, "GRAND_TOTAL").toDouble(), 46000);
    EXPECT_DOUBLE_EQ(booking(12, "GRAND_TOTAL").toDouble(), 100);
    EXPECT_DOUBLE_EQ(booking(13, "GRAND_TOTAL").toDouble(), 100);
    EXPECT_TRUE(booking(12, "DOC_DESC").isNull());
}

TEST_F(Save, SilentSaveFollowsTheFiguresWithoutNumberOrCopy)
{
    // Without a number the silent save succeeds and does nothing: no header row is written and no
    // counter row is created.
    QuotationSaveInput fresh = input();
    ASSERT_TRUE(Quotation_SaveSilent(t.db(), fresh, user, now).ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'QGBL01'"), 0);

    QuotationSaveInput in = input();
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    addBooking(12, "APPRV", in.header.docNo);
    // With the day lines gone, a copy made by the silent save would show up as rows at the end of
    // this test.
    t.exec("DELETE FROM M_TBL_ITINERARY_DETAILS_QUOTE");
    // A quotation whose lines are all gone has a total of zero, and that zero must reach header
    // and booking instead of being taken as nothing to store.
    in.header.totalAmount = " 0.00";
    in.header.grandTotal = " 0";
    in.header.adults = "3";
    ASSERT_TRUE(Quotation_SaveSilent(t.db(), in, "BIJU", now).ok);
    EXPECT_DOUBLE_EQ(header(in.header.docNo, "TOTAL_AMOUNT").toDouble(), 0);
    EXPECT_DOUBLE_EQ(booking(12, "GRAND_TOTAL").toDouble(), 0);
    // Zero has no words of its own, so just the fixed part of the text is left.
    EXPECT_EQ(booking(12, "AMT_INWORDS").toString(), "Rupees Only /-");
    EXPECT_EQ(lead("NOOF_PAX").toLongLong(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE"), 0);
}

TEST_F(Save, FailureStoresNothingButTheDrawnNumberStays)
{
    // No counter row exists, so the save will draw number 1; the booking already points to it and
    // would be repriced if any part of the save were kept.
    addBooking(12, "APPRV", 1);
    // Dropping the notes table makes the copy of the itinerary fail, a step that comes after the
    // number is drawn.
    t.exec("DROP TABLE M_TBL_ITINERARY_NOTES_QUOTE");
    QuotationSaveInput in = input();
    const Outcome saved = Quotation_Save(t.db(), in, user, now);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
    // The number stays both in the input and in the counter, while header, day lines, booking and
    // lead are rolled back together. The draw therefore must not depend on the transaction that
    // fails.
    EXPECT_EQ(in.header.docNo, 1);
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QGBL01'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE"), 0);
    EXPECT_DOUBLE_EQ(booking(12, "GRAND_TOTAL").toDouble(), 100);
    EXPECT_EQ(lead("TOURIST_NAME").toString(), "");
}

TEST_F(Save, TextThatIsNoNumberIsRefusedBeforeAnyWrite)
{
    QuotationSaveInput in = input();
    // The percent sign makes the text unreadable as a number. The message repeats the text so that
    // the user can find it.
    in.header.taxPer = "5%";
    const Outcome saved = Quotation_Save(t.db(), in, user, now);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("5%")) << saved.error.toStdString();
    EXPECT_EQ(in.header.docNo, 0);
    // Not even a counter row exists, which shows that the figures are read before a number is
    // drawn.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'QGBL01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
}

TEST_F(Save, FiguresBeyondTheAmountColumnsAreRefusedBeforeAnyWrite)
{
    // A 1 with 308 zeros still fits a double, so it is refused for its size. 2e308 in the last
    // case is beyond the range of a double and is therefore reported as not being a number.
    const QString huge = "1" + QString(308, '0');
    const struct {
        // Function pointers cannot capture, so the huge text is handed to each lambda as an
        // argument, whether it uses it or not.
        void (*set)(QuotationHeader &, const QString &huge);
        QString message;
    } cases[] = {
        {[](QuotationHeader &h, const QString &v) { h.commAmount = v; }, Money::tooLargeMessage("COMMISSION AMOUNT")},
        {[](QuotationHeader &h, const QString &) { h.totalAmount2 = " 19999999999999.98"; },
         Money::tooLargeMessage("TOTAL AMOUNT -2")},
        {[](QuotationHeader &h, const QString &v) { h.taxPer = v; }, Money::tooLargeMessage("TAX %")},
        {[](QuotationHeader &h, const QString &) { h.grandTotal = " 2e308"; }, "GRAND TOTAL \"2e308\" IS NOT A NUMBER ...."},
    };
    for (const auto &c : cases) {
        // Each case starts from a valid input without a number; the checks after the loop then
        // cover all four refusals at once.
        QuotationSaveInput in = input();
        c.set(in.header, huge);
        const Outcome saved = Quotation_Save(t.db(), in, user, now);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.error, c.message);
        EXPECT_EQ(in.header.docNo, 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'QGBL01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    EXPECT_EQ(lead("TOURIST_NAME").toString(), "");
}

// What the quotation stores and writes back into the lead must fit both
// tables' columns: refused with the box to focus, before a number is drawn.
TEST_F(Save, TextsAndCountsTheColumnsCannotHoldAreRefusedBeforeAnyWrite)
{
    // The limits are met by one step: 2147483648 is one above the largest 32-bit integer, and 51
    // letters are one above the 50 allowed. The zero character is appended as a QChar because a C
    // string literal would end at it.
    const struct {
        void (*set)(QuotationHeader &);
        const char *message;
        const char *focus;
    } cases[] = {
        {[](QuotationHeader &h) { h.adults = "2147483648"; },
         "NO OF ADULTS IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....", "txt_Adult"},
        {[](QuotationHeader &h) { h.children = "5000000000"; },
         "NO OF CHILDREN IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....", "txt_Children"},
        {[](QuotationHeader &h) { h.touristName = QString(51, 'M'); },
         "TOURIST NAME CANNOT BE LONGER THAN 50 CHARACTERS ....", "txt_TouristName"},
        {[](QuotationHeader &h) { h.childrenAges = "7,\t9"; },
         "CHILDREN AGES HOLDS A TAB, WHICH CANNOT BE STORED ....", "txt_Ages"},
        {[](QuotationHeader &h) { h.bookedBy = QString("RAVI") + QChar(0); },
         "BOOKED BY HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ....", "txt_BookBy"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        QuotationSaveInput in = input();
        c.set(in.header);
        // The form asks the check first and the save repeats it, so both must give the same
        // message; only the check names the box.
        const QuotationCheck check = Quotation_Check(in);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.focus, c.focus);
        const Outcome saved = Quotation_Save(t.db(), in, user, now);
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.error, c.message);
        EXPECT_EQ(in.header.docNo, 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'QGBL01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION"), 0);
    // The lead still has the 1 it was seeded with.
    EXPECT_EQ(lead("NOOF_PAX").toLongLong(), 1) << "the lead is not rewritten";
}

// Both saves hold the lead form's checks on what the lead takes back, and its
// role rule on whose lead it is: refused before anything is written.
TEST_F(Save, TravellerFiguresAndLeadRightsTheLeadFormRefusesAreRefusedByBothSaves)
{
    // Saved once with full rights, so that both kinds of save below have a numbered header to
    // rewrite and known figures to leave alone.
    QuotationSaveInput stored = input();
    ASSERT_TRUE(Quotation_Save(t.db(), stored, user, now).ok);
    // The lead gets its owner, consultant 7, after the first save. The operator defined below has
    // code 8 and so works on another's lead.
    t.exec("UPDATE M_TBL_TRANSACTION SET CONSULTANT_CODE = 7 WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 501");
    LeadAccess operatorOfAnother;
    operatorOfAnother.role = ConsultantRole::Operator;
    operatorOfAnother.ownCode = 8;
    LeadAccess noRole;
    noRole.role = ConsultantRole::Blank;

    const struct {
        void (*change)(QuotationSaveInput &);
        // Used just in the cases without a change function; the others keep the admin rights of
        // the input, so that their refusal comes from the figures.
        LeadAccess access;
        const char *message;
    } cases[] = {
        {[](QuotationSaveInput &in) { in.header.adults = "-2"; }, {}, "PLEASE ENTER NO OF PAX ...."},
        {[](QuotationSaveInput &in) { in.header.children = "-1"; }, {}, "PLEASE ENTER NO OF CHILD PROPERLY ...."},
        {[](QuotationSaveInput &in) { in.header.journeyEnd = QDate(2024, 3, 1); }, {},
         "JOURNEY END DATE CANNOT BE BEFORE THE START DATE ...."},
        {nullptr, operatorOfAnother, "YOU CAN UPDATE YOUR OWN BUSINESS LEADS ONLY ...."},
        {nullptr, noRole, "YOU ARE NOT ALLOWED TO SAVE BUSINESS LEADS ...."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        for (const bool silent : {false, true}) {
            QuotationSaveInput in = stored;
            // A changed name goes into each attempt, so a header written in spite of the refusal
            // would be noticed.
            in.header.touristName = "CHANGED";
            if (c.change)
                c.change(in);
            else
                in.access = c.access;
            const Outcome saved =
                silent ? Quotation_SaveSilent(t.db(), in, user, now) : Quotation_Save(t.db(), in, user, now);
            EXPECT_FALSE(saved.ok);
            EXPECT_EQ(saved.error, c.message);
            // The 2 adults and 5 days are what the first save wrote to the lead, not the seeded
            // values of 1.
            EXPECT_EQ(lead("NOOF_PAX").toLongLong(), 2);
            EXPECT_EQ(lead("TOUR_DAYS").toLongLong(), 5);
            EXPECT_EQ(header(stored.header.docNo, "TOURIST_NAME").toString(), "MEERA");
        }
    }

    // The owner himself may; a new quotation of another's lead draws no number.
    QuotationSaveInput own = stored;
    // The same operator with code 7 owns the lead, and the save goes through. This shows that the
    // refusals above came from the code and not from the role.
    own.access = operatorOfAnother;
    own.access.ownCode = 7;
    own.header.adults = "3";
    ASSERT_TRUE(Quotation_SaveSilent(t.db(), own, user, now).ok);
    EXPECT_EQ(lead("NOOF_PAX").toLongLong(), 3);
    QuotationSaveInput fresh = input();
    fresh.access = operatorOfAnother;
    // Taken before the attempt, because the first save has already moved the counter: the rights
    // have to be settled before a number is drawn.
    const qint64 counter = count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QGBL01'");
    EXPECT_FALSE(Quotation_Save(t.db(), fresh, user, now).ok);
    EXPECT_EQ(fresh.header.docNo, 0);
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'QGBL01'"), counter);
}

TEST_F(Save, HeaderWhoseTaxHasNoRowIsStillRead)
{
    QuotationSaveInput in = input();
    // No tax is expected under code 77. Reading must still return the header with an empty name,
    // which a strict join on the tax table would drop.
    in.header.taxCode = "77";
    ASSERT_TRUE(Quotation_Save(t.db(), in, user, now).ok);
    const auto shown = Quotation_Read(t.db(), "QGBL01", in.header.docNo);
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->taxCode, "77");
    EXPECT_EQ(shown->taxName, "");
    // An unknown number is reported as not found, a result of its own that callers can tell from a
    // header with empty fields.
    EXPECT_TRUE(Quotation_Read(t.db(), "QGBL01", in.header.docNo + 1).isNotFound());
}

TEST(QuotationState, FromLockAndStatusLabels)
{
    // Lock and status come as the labels show them, with or without a leading blank. Lock Y gives
    // Locked whatever the status; with N, an empty status means New and QOFE means Saved. Other
    // pairs, such as a blank lock or the status APPRV, give Unchanged.
    const struct {
        const char *lock, *status;
        QuotationState state;
    } cases[] = {
        {"N", "", QuotationState::New},       {" N", " QOFE", QuotationState::Saved},
        {" Y", " QOFE", QuotationState::Locked}, {"Y", "", QuotationState::Locked},
        {" ", " QOFE", QuotationState::Unchanged}, {"N", " APPRV", QuotationState::Unchanged},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Quotation_State(c.lock, c.status), c.state) << c.lock << "|" << c.status;
}

// Made on the window's thread, a new quotation (its checks read, its number
// drawn, its copy of the itinerary), its later save and its silent save are
// one hand-over each to the database layer's thread.
TEST_F(Save, EachSaveOfAQuotationIsOneHandOver)
{
    // Hand-overs can be counted only where statements go to another thread, so the test has
    // nothing to measure on the embedded database.
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    QuotationSaveInput in = input();
    WindowWaits window;
    // The call is wrapped so that both its result and the number of hand-overs it caused come
    // back. The counts read between the saves stay outside and do not add to it.
    const auto added = WindowWaits::handedOver([&] { return Quotation_Save(t.db(), in, user, now); });
    EXPECT_EQ(added.calls, 1u) << "new";
    ASSERT_TRUE(added.outcome.ok) << added.outcome.error.toStdString();
    ASSERT_GT(in.header.docNo, 0);
    // Two copied day lines show that the single hand-over really included the copy of the
    // itinerary.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE"), 2);

    // A new head count before each further save gives the lead something to take; the 4 read at
    // the end can come from the silent save alone.
    in.header.adults = "3";
    const auto later = WindowWaits::handedOver([&] { return Quotation_Save(t.db(), in, "BIJU", now); });
    EXPECT_EQ(later.calls, 1u) << "saved again";
    EXPECT_TRUE(later.outcome.ok) << later.outcome.error.toStdString();
    EXPECT_EQ(header(in.header.docNo, "UPDATE_BY").toString(), "BIJU");

    in.header.adults = "4";
    const auto silent = WindowWaits::handedOver([&] { return Quotation_SaveSilent(t.db(), in, "RAJ", now); });
    EXPECT_EQ(silent.calls, 1u) << "saved silently";
    EXPECT_TRUE(silent.outcome.ok) << silent.outcome.error.toStdString();
    EXPECT_EQ(lead("NOOF_PAX").toLongLong(), 4);
}
