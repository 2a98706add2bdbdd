/*
 * Tests how advice notes for vehicles (ANCP02) and other charges (ANCP03) are checked, numbered,
 * stored and rewritten against booking 120. An entry goes through AdviceNote_Check, whose result
 * is handed to AdviceNote_Save or AdviceNote_Rewrite; the save draws the next number, puts it into
 * the entry and writes one ledger row, which the tests read back. Two helpers for a new vehicle
 * note are tested as well: the date it starts on and the list of itinerary days.
 */
#include "booking_documents_fixture.h"
#include "db/dialect.h"
#include "postings/advice_notes/advice_note.h"
#include "postings/advice_notes/vehicle_days.h"

namespace {

// Adds to the shared booking what a note refers to: the vehicle brands and the charge account O1
// of ANCP03.
class AdviceNoteTest : public BookingDocumentsFixture {
protected:
    AdviceNoteTest()
    {
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA'), (2, 'ETIOS')");
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('ANCP03', 'O1', 'GUIDE')");
    }

    // A vehicle note that passes the check, worth 2 x 1500 = 3000. The document date differs from
    // the start date on purpose, so a test can tell which of them dates the stored row.
    static AdviceNoteEntry vehicle()
    {
        AdviceNoteEntry e;
        e.docDate = QDate(2024, 3, 1);
        e.bookingNo = 120;
        e.partyCode = 501;
        e.partyName = "RAVI TRAVELS";
        e.billNo = "B-7";
        e.start = QDate(2024, 3, 10);
        e.end = QDate(2024, 3, 12);
        e.itemName = "INNOVA";
        e.itemCode = "1";
        e.countText = "2";
        e.rateText = "1500";
        e.remarks = "AIRPORT";
        return e;
    }
    // The same entry turned into a charge of 2 x 10.50, with no end date, which this kind accepts.
    static AdviceNoteEntry otherCharge()
    {
        AdviceNoteEntry e = vehicle();
        e.end = QDate();
        e.itemName = "GUIDE";
        e.itemCode = "O1";
        e.rateText = "10.50";
        return e;
    }
    // Takes the entry by reference because the save writes the drawn number into it. The check is
    // an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    Outcome save(NoteKind kind, AdviceNoteEntry &e)
    {
        const CheckedNote checked = AdviceNote_Check(kind, e);
        EXPECT_TRUE(checked.ok()) << checked.message.toStdString();
        return AdviceNote_Save(t.db(), kind, e, checked, "ANITA", now());
    }
    // Writes the row directly, past the check and the save, so that a test can choose its number
    // and status. The end date also serves as the document date.
    void addVehicleNote(qint64 number, const QString &end, const QString &status)
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, IN_DOCNO, END_DT, DOC_STATUS) "
               "VALUES ('ANCP02', ?, ?, 'CBPT01', 120, ?, ?)",
               {number, end, end, status});
    }
};

TEST_F(AdviceNoteTest, VehicleNoteWritesItsRowUnderTheNextNumber)
{
    // The counter holds the last number drawn, so 41 makes the next note 42.
    setCounter("ANCP02", 41);
    AdviceNoteEntry e = vehicle();
    ASSERT_TRUE(save(NoteKind::Vehicle, e).ok);
    EXPECT_EQ(e.number, 42);
    EXPECT_EQ(counter("ANCP02").toLongLong(), 42);
    const QList<QSqlRecord> stored = rows("ANCP02", 42);
    ASSERT_EQ(stored.size(), 1);
    const QSqlRecord &r = stored.first();
    EXPECT_EQ(dialect::dateFrom(r.value("DOC_DATE")), QDate(2024, 3, 10)) << "dated by the hire's first day";
    EXPECT_EQ(dialect::dateFrom(r.value("END_DT")), QDate(2024, 3, 12));
    // Both ends count: 10, 11 and 12 March make three days.
    EXPECT_EQ(r.value("TOUR_DAYS").toString().trimmed(), "3");
    EXPECT_EQ(r.value("ACC_CODE").toString(), "0");
    EXPECT_EQ(r.value("TO_ACC").toString(), "ANCP02");
    EXPECT_EQ(r.value("VEH_BRANDID").toLongLong(), 1);
    EXPECT_EQ(r.value("VEH_NOS").toLongLong(), 2);
    EXPECT_EQ(Money::fromValue(r.value("VEH_RATE"))->amountText(), "1500.00");
    // The total is vehicles times rate, 2 x 1500; the three days do not multiply it.
    EXPECT_EQ(Money::fromValue(r.value("GRAND_TOTAL"))->amountText(), "3000.00");
    EXPECT_EQ(Money::fromValue(r.value("CR_AMT"))->amountText(), "3000.00");
    EXPECT_TRUE(Money::fromValue(r.value("DB_AMT"))->isZero());
    EXPECT_EQ(r.value("AMT_INWORDS").toString(), "Three Thousand Rupees Only /-");
    // The text holds the drawn number, so it can only be put together once the number is known.
    EXPECT_EQ(r.value("DOC_DESC").toString(), "ANCP02 - VEHICLE : RS 3000.00 AGAINST CBPT NO :120 VIDE DOCNO: 42");
    // Booking 120 carries quotation 40, but the note does not copy it.
    EXPECT_TRUE(r.value("QUOTATION_NO").isNull());
}

TEST_F(AdviceNoteTest, OtherChargeTotalKeepsTheChargesPaise)
{
    setCounter("ANCP03", 5);
    AdviceNoteEntry e = otherCharge();
    // Remarks may be left empty.
    e.remarks.clear();
    ASSERT_TRUE(save(NoteKind::OtherCharge, e).ok);
    const QSqlRecord r = rows("ANCP03", 6).first();
    EXPECT_EQ(Money::fromValue(r.value("GRAND_TOTAL"))->amountText(), "21.00") << "2 x 10.50";
    EXPECT_EQ(Money::fromValue(r.value("OTHRCHRG_RATE"))->amountText(), "10.50");
    // A charge note names the chosen account here, where a vehicle note names its own document
    // code.
    EXPECT_EQ(r.value("TO_ACC").toString(), "O1");
    EXPECT_EQ(dialect::dateFrom(r.value("DOC_DATE")), QDate(2024, 3, 1)) << "dated by the document date";
    EXPECT_EQ(r.value("DOC_DESC").toString(), "ANCP03 - OTHER : RS 21.00 AGAINST CBPT NO :120 VIDE DOCNO: 6,");
    EXPECT_EQ(r.value("AMT_INWORDS").toString(), "Twenty One Rupees Only /-");
}

TEST_F(AdviceNoteTest, RefusalsComeBeforeTheNumberIsDrawn)
{
    // Each case spoils a valid entry just enough to meet one refusal, whose text is compared
    // exactly.
    struct Case {
        NoteKind kind;
        std::function<void(AdviceNoteEntry &)> change;
        const char *refusal;
    };
    // The figures sit at the edges: a count of "2-1" is not worked out as a sum and gives a zero
    // total, 1 x 0.50 still counts as zero, an end one day before the start is too early, and 51
    // characters is one over the limit for a bill number.
    const QList<Case> cases = {
        {NoteKind::Vehicle, [](AdviceNoteEntry &e) { e.partyName.clear(); }, "PLEASE ENTER PARTY CODE ...."},
        {NoteKind::Vehicle, [](AdviceNoteEntry &e) { e.countText = "2-1"; },
         "CANNOT PROCEED AS THE TOTAL AMOUNT IS ZERO ....."},
        {NoteKind::OtherCharge, [](AdviceNoteEntry &e) { e.countText = "1", e.rateText = "0.50"; },
         "TOTAL AMOUNT CANNOT BE ZERO....."},
        {NoteKind::Vehicle, [](AdviceNoteEntry &e) { e.end = e.start.addDays(-1); },
         "CANNOT PROCEED AS TOUR END DATE IS BEFORE TOUR START DATE ...."},
        {NoteKind::Vehicle, [](AdviceNoteEntry &e) { e.itemCode.reset(); },
         "CANNOT PROCEED AS VEHICLE BRAND IS NOT SELECTED ...."},
        {NoteKind::OtherCharge, [](AdviceNoteEntry &e) { e.itemCode.reset(); },
         "CANNOT PROCEED AS OTHER CHARGE IS NOT SELECTED ...."},
        {NoteKind::OtherCharge, [](AdviceNoteEntry &e) { e.billNo = QString(51, 'B'); },
         "BILL NO CANNOT BE LONGER THAN 50 CHARACTERS ...."},
    };
    setCounter("ANCP02", 3);
    for (const Case &c : cases) {
        // A fresh entry for each case keeps one change from hiding the next refusal.
        AdviceNoteEntry e = c.kind == NoteKind::Vehicle ? vehicle() : otherCharge();
        c.change(e);
        EXPECT_EQ(AdviceNote_Check(c.kind, e).message.toStdString(), std::string(c.refusal));
    }
    // The check is given no database, so it cannot see the lock. The save finds it, and must do so
    // before it draws a number: the counter stays at 3 and no row is written.
    lock(120, "LCK_ANCP02");
    AdviceNoteEntry e = vehicle();
    EXPECT_EQ(AdviceNote_Save(t.db(), NoteKind::Vehicle, e, AdviceNote_Check(NoteKind::Vehicle, e), "ANITA", now())
                  .error.toStdString(),
              "CANNOT PROCEED AS ANCP02 - VEHICLE IS LOCKED FOR CBPT NO 120 ....");
    EXPECT_EQ(counter("ANCP02").toLongLong(), 3);
    EXPECT_EQ(rowsOf("ANCP02"), 0);
}

TEST_F(AdviceNoteTest, TotalsOfFiguresAsTyped)
{
    // The count is rounded to a whole number and the rate keeps its paise, so 2.5 x 100 is 2 x 100
    // = 200. A count that is empty or a lone minus sign is taken as zero, while a negative count
    // gives a negative total.
    EXPECT_EQ(AdviceNote_Total("2", "1500").amountText(), "3000.00");
    EXPECT_EQ(AdviceNote_Total("2", "10.50").amountText(), "21.00");
    EXPECT_EQ(AdviceNote_Total("2.5", "100").amountText(), "200.00") << "a count's half goes to the even number";
    EXPECT_EQ(AdviceNote_Total("-2", "100").amountText(), "-200.00");
    EXPECT_EQ(AdviceNote_Total("", "100").amountText(), "0.00");
    EXPECT_EQ(AdviceNote_Total("-", "100").amountText(), "0.00");
    // A tour that starts and ends on the same day lasts one day, not none.
    EXPECT_EQ(AdviceNote_TourDays(QDate(2024, 3, 10), QDate(2024, 3, 10)), 1);
}

TEST_F(AdviceNoteTest, ANewVehicleNoteStartsOnTheLatestEndOfTheBookingsNotesCancelledOnesToo)
{
    const QDate tourStart(2024, 3, 10);
    // With no vehicle note yet, the tour start itself comes back.
    EXPECT_EQ(VehicleNote_ChainedStart(t.db(), 120, tourStart).value(), tourStart);
    addVehicleNote(1, "2024-03-13 00:00:00", "APPRV");
    // The latest end belongs to the cancelled note, which is neither the last number nor the last
    // row added, so the result can only come from comparing the end dates of notes in either
    // status.
    addVehicleNote(2, "2024-03-18 00:00:00", "CNCL");
    addVehicleNote(3, "2024-03-15 00:00:00", "APPRV");
    EXPECT_EQ(VehicleNote_ChainedStart(t.db(), 120, tourStart).value(), QDate(2024, 3, 18));
    EXPECT_EQ(VehicleNote_ChainedStart(t.db(), 121, tourStart).value(), tourStart) << "another booking's notes";
}

TEST_F(AdviceNoteTest, ItineraryDaysFollowTheLinesFromTheTourStart)
{
    // Quotation 40 points to itinerary 5, and a line must match both numbers. The lines of
    // quotation 41 and itinerary 6 are there to be left out, and the others are stored out of
    // order to show that ITN_SLNO sorts them.
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ITINERARY_NO) VALUES ('QGBL01', 40, 5)");
    t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_PLACE) VALUES "
           "(5, 40, 20, ' MUNNAR '), (5, 40, 10, 'COCHIN'), (5, 40, 30, 'THEKKADY'), (5, 41, 10, 'OTHER QUOTE'), "
           "(6, 40, 10, 'OTHER ITINERARY')");
    const ReadResult<QList<ItineraryDay>> days = VehicleNote_Days(t.db(), 40, QDate(2024, 3, 10));
    ASSERT_TRUE(days.isFound());
    ASSERT_EQ(days->size(), 3);
    // Each line is one day further on: the first falls on the tour start, the third on 12 March.
    // The blanks around a place are trimmed.
    EXPECT_EQ(days->at(0).dateText, "10/03/2024 - Sun");
    EXPECT_EQ(days->at(0).places, "COCHIN");
    EXPECT_EQ(days->at(1).places, "MUNNAR");
    EXPECT_EQ(days->at(2).day, 3);
    EXPECT_EQ(days->at(2).dateText, "12/03/2024 - Tue");
    // A quotation without an itinerary gives an empty list.
    EXPECT_TRUE(VehicleNote_Days(t.db(), 99, QDate(2024, 3, 10))->isEmpty());
}

TEST_F(AdviceNoteTest, ARewriteKeepsNumberAndStampsAndNeverTouchesACancelledNote)
{
    AdviceNoteEntry e = vehicle();
    ASSERT_TRUE(save(NoteKind::Vehicle, e).ok);
    const QVariant counterAfterSave = counter("ANCP02");

    // The entry already has its number from the save, so the rewrite finds the stored row by it
    // and changes the total to 3 x 1500 = 4500.
    e.countText = "3";
    ASSERT_TRUE(AdviceNote_Rewrite(t.db(), NoteKind::Vehicle, e, AdviceNote_Check(NoteKind::Vehicle, e), "BASIL", now()).ok);
    ASSERT_EQ(rows("ANCP02", e.number).size(), 1);
    const QSqlRecord r = rows("ANCP02", e.number).first();
    EXPECT_EQ(Money::fromValue(r.value("GRAND_TOTAL"))->amountText(), "4500.00");
    EXPECT_EQ(r.value("CREATED_BY").toString(), "ANITA");
    EXPECT_EQ(r.value("UPDATE_BY").toString(), "BASIL");
    EXPECT_EQ(counter("ANCP02"), counterAfterSave) << "no number drawn";

    // Cancelled on another workstation after this one fetched it.
    QSqlDatabase peer = t.openPeer("note_peer");
    // The cancellation comes through a second connection, so the entry held here knows nothing of
    // it and the rewrite has to read the stored status itself.
    ASSERT_TRUE(ledger::cancel(peer, "ANCP02", e.number, "WRONG SUPPLIER", "BOSS").ok);
    e.countText = "4";
    const Outcome refused =
        AdviceNote_Rewrite(t.db(), NoteKind::Vehicle, e, AdviceNote_Check(NoteKind::Vehicle, e), "BASIL", now());
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("CANCELLED")) << refused.error.toStdString();
    // The total is still 4500.00; the refused rewrite would have made it 6000.00.
    EXPECT_EQ(Money::fromValue(rows("ANCP02", e.number).first().value("GRAND_TOTAL"))->amountText(), "4500.00");
}

} // namespace
