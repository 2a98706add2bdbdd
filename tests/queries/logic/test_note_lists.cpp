/*
 * Checks the hotel note, vehicle note and hotel stay lists read from the database: which notes a
 * filter lets through, their order and cell texts, and the paid and balance figures drawn from
 * postings on the same booking and supplier. One fixture holds a handful of notes whose figures
 * can be worked out by hand and are written into the tests. A second generates a season of notes
 * and compares the readers with a plain statement that looks up the figures row by row. In both, a
 * code list from M_TBL_CODES goes in with the filter and settles which document codes count.
 */
#include "app/vb_colour.h"
#include "queries/booking_lists_data.h"
#include "queries/booking_standing.h"
#include "queries/list_ancp_rows.h"
#include "queries/list_hotel_booked_rows.h"

// The amounts set up here are the source of the figures the tests expect, so a changed amount has
// to be followed through to the paid, balance and total texts. GeneratedNotes builds its own rows
// and is not affected.
class NoteListTest : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        bookings();
        // Both lists share the payment code FTCR01 but differ in the note code, so a hotel note's
        // balance takes its credits from ANCP01 and a vehicle note's from ANCP02.
        codeList("ANCPBAL1", {"ANCP01", "FTCR01"});
        codeList("ANCPBAL2", {"ANCP02", "FTCR01"});
        hotelNote(1, 501, 20, "8000");
        hotelNote(2, 501, 20, "2000");
        hotelNote(3, 501, 21, "1500.50");
        // The one hotel note on booking 502, so the booking filter has exactly one row to find.
        hotelNote(4, 502, 22, "700", "APPRV", "2024-04-11 00:00:00");
        hotelNote(5, 501, 20, "3000", "CNCL");
        posting("FTCR01", 1, 501, 20, "11000", "0");   // paid more than credited
        posting("FTCR01", 2, 501, 21, "500", "0", "CNCL");
        // Same supplier and amount on two bookings, with 1200 paid on 501 alone: a standing summed
        // by supplier without the booking would show that payment on both rows.
        vehicleNote(1, 501, 30, "5000");
        vehicleNote(2, 502, 30, "5000");
        posting("FTCR01", 3, 501, 30, "1200", "0");
    }

    NoteListFilter filter(NoteOption option = NoteOption::All, const QString &typed = {},
                          const QString &status = "APPRV")
    {
        NoteListFilter f;
        f.dates = {QDate(2024, 4, 1), QDate(2024, 4, 30), "START_DT", status};
        f.option = option;
        f.typed = typed;
        return f;
    }
};

TEST_F(NoteListTest, HotelNotesShowTheirSuppliersStandingAndCfaColour)
{
    const ListRows notes = readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter());
    ASSERT_TRUE(notes.outcome) << notes.outcome.error.toStdString();
    // Note 5 is cancelled and the filter asks for APPRV, which leaves four of the five. The
    // assertion stops the test before the rows are read by index.
    ASSERT_EQ(notes.rows.size(), 4);
    EXPECT_EQ(notes.rows[0].cells.size(), 39);
    QStringList numbers, paid, balance;
    for (const ListedRow &row : notes.rows) {
        numbers << row.cells[2];
        paid << row.cells[8];
        balance << row.cells[9];
    }
    // Highest note number first. The indexes used further down rest on this order: rows[3] is note
    // 1, the one of 8000.
    EXPECT_EQ(numbers, (QStringList{"4", "3", "2", "1"}));
    // Two notes of one supplier alike; the cancelled note and the cancelled
    // payment do not count; a supplier paid more is owed less than nothing.
    EXPECT_EQ(paid, (QStringList{"0.00", "0.00", "11000.00", "11000.00"}));
    // Row by row: 700 - 0, 1500.50 - 0, then (8000 + 2000) - 11000 = -1000 on both notes of
    // supplier 20. The standing belongs to the supplier on the booking, not to the note, so
    // summing this column would count it twice.
    EXPECT_EQ(balance, (QStringList{"700.00", "1500.50", "-1000.00", "-1000.00"}));
    // CFA "n" (lower case) gives no colour, "Y" cyan, "N" pink.
    EXPECT_FALSE(notes.rows[0].back.isValid());
    // This row and the next are both APPRV, so it is the supplier's CFA that parts them, whatever
    // the names of the colours suggest.
    EXPECT_EQ(notes.rows[1].back, vbColour(kApprovedColour));
    EXPECT_EQ(notes.rows[2].back, vbColour(kPendingColour));
    const QStringList &row = notes.rows[3].cells;
    // 2 rooms at 1500.00 for 2 nights make 6000.00; the closing 1 is the count of single rooms.
    EXPECT_EQ(row.mid(12, 10), (QStringList{"BLUE HOTEL", "MUNNAR", "DELUXE", "SEA VIEW", "CP", "2", "1500.00", "2",
                                            "6000.00", "1"}));

    const ListRows cancelled = readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::All, {}, "CNCL"));
    ASSERT_EQ(cancelled.rows.size(), 1);
    // Supplier 20's CFA turned its approved notes pink; here the cancelled colour wins, so the
    // status outranks the CFA.
    EXPECT_EQ(cancelled.rows[0].back, vbColour(kCancelledColour));
    // The status filter picks the rows and leaves the standing alone: the payment still shows
    // beside a cancelled note.
    EXPECT_EQ(cancelled.rows[0].cells[8], "11000.00");

    EXPECT_EQ(readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::Party, "21")).rows.size(), 1);
    EXPECT_EQ(readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::Booking, "502")).rows.size(), 1);
    // Asking for a supplier with nothing typed lists nothing, rather than dropping the condition
    // and listing every note.
    EXPECT_TRUE(readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::Party, "")).rows.isEmpty());
}

TEST_F(NoteListTest, VehicleNotesShowTheirSuppliersStanding)
{
    const ListRows notes = readVehicleNotes(t.db(), readCodeList(t.db(), "ANCPBAL2"), filter());
    ASSERT_TRUE(notes.outcome) << notes.outcome.error.toStdString();
    ASSERT_EQ(notes.rows.size(), 2);
    EXPECT_EQ(notes.rows[0].cells.size(), 17);
    // This is the note on booking 501: 5000 - 1200 = 3800, and 2 vehicles at 2500.00 make 5000.00.
    // Cell 10 is compared with itself, which leaves its text open while holding its neighbours to
    // their places.
    EXPECT_EQ(notes.rows[1].cells.mid(7, 9), (QStringList{"5000.00", "1200.00", "3800.00", notes.rows[1].cells[10],
                                                          "INNOVA", "2", "2500.00", "5000.00", "APPRV"}));
    EXPECT_EQ(notes.rows[0].cells.mid(8, 2), (QStringList{"0.00", "5000.00"}));
    EXPECT_EQ(notes.rows[0].back, vbColour(kApprovedColour));

    // With no codes to go by, the notes are still listed but the paid cell is a null string, which
    // keeps an unknown standing apart from a supplier paid 0.00.
    t.exec("DELETE FROM M_TBL_CODES");
    const ListRows bare = readVehicleNotes(t.db(), readCodeList(t.db(), "ANCPBAL2"), filter());
    ASSERT_EQ(bare.rows.size(), 2);
    EXPECT_TRUE(bare.rows[0].cells[8].isNull());
}

TEST_F(NoteListTest, HotelStaysCountRoomNightsAndTheirTotals)
{
    StayListFilter f;
    f.dates = {QDate(2024, 4, 1), QDate(2024, 4, 30), "START_DT", "APPRV"};
    const CodeList codes = readCodeList(t.db(), "ANCPBAL1");
    const StayList list = readStayList(t.db(), codes, f);
    ASSERT_TRUE(list.listed.outcome) << list.listed.outcome.error.toStdString();
    ASSERT_EQ(list.listed.rows.size(), 4);
    // The last row is note 1, of 8000.00, so the "4" in its first cell is its place in the list
    // and not its note number.
    const QStringList &first = list.listed.rows[3].cells;
    EXPECT_EQ(first.mid(0, 6), (QStringList{"4", "F-77", "20", "BLUE HOTEL", "BLUE HOTEL", "RAVI"}));
    // 2 rooms and 1 single for 2 nights: 4 room-nights and 2 single nights.
    EXPECT_EQ((QStringList{first[9], first[10], first[11], first[13], first[14]}), (QStringList{"2", "2", "4", "1", "2"}));
    EXPECT_EQ(first.mid(22, 6), (QStringList{"8000.00", "11000.00", "-1000.00", "100", "40", "501"}));
    // 8000 + 2000 + 1500.50 + 700 = 12200.50. Four notes at 4 room-nights and 2 single nights give
    // 16 and 8, together 24.
    EXPECT_EQ(stayTotalsRow(list.totals), (QStringList{"12200.50", "16", "8", "24"}));

    f.option = StayOption::Quotation;
    // All four notes come back, so bookings 501 and 502 both answer to quotation 40.
    f.typed = "40";
    EXPECT_EQ(readStayList(t.db(), codes, f).listed.rows.size(), 4);
    f.typed = "41";
    const StayList none = readStayList(t.db(), codes, f);
    EXPECT_TRUE(none.listed.rows.isEmpty());
    EXPECT_EQ(stayTotalsRow(none.totals), (QStringList{"0.00", "0", "0", "0"}));

    // A note whose meal plan no master holds is not listed.
    t.exec("UPDATE M_TBL_TRANSACTION SET MEALPLAN_CODE = 9 WHERE DOC_CODE = 'ANCP01' AND DOC_NO = 4");
    // The filter still carries the typed 41 that found nothing above. Under All it has no effect,
    // so the three rows are what remains once note 4 drops out.
    f.option = StayOption::All;
    EXPECT_EQ(readStayList(t.db(), codes, f).listed.rows.size(), 3);
}

namespace {

// A generated season of hotel and vehicle notes that covers what each
// engine's statement must list as a note read on its own lists it: several
// notes a day and two rows of one note number, suppliers paid on some
// bookings and not others (a payment cancelled, one of another supplier, a
// code outside the list), notes cancelled and pending, and a check-in apart
// from the note's date.
class GeneratedNotes : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        bookings();
        t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (2, 'SUITE')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (2, 'MAP')");
        codeList("ANCPBAL1", {"ANCP01", "FTCR01"});
        codeList("ANCPBAL2", {"ANCP02", "FTCR01"});
        const qint64 suppliers[] = {20, 21, 22};
        for (int n = 1; n <= 120; ++n) {
            // Odd notes go to 501 and even ones to 502 while the supplier follows n % 3, so each
            // supplier has notes on both bookings: note 3 is supplier 20 on 501, note 6 the same
            // supplier on 502.
            const qint64 booking = n % 2 ? 501 : 502, party = suppliers[n % 3];
            // Whole division puts up to four notes on one start date; note 120 falls 30 days after
            // March 1, on March 31.
            const QString date = QDate(2024, 3, 1).addDays(n / 4).toString("yyyy-MM-dd") + " 00:00:00";
            // No number up to 120 divides by both 11 and 13, so the order of the two tests would
            // matter only from 143 on.
            const QString status = n % 11 == 0 ? "CNCL" : n % 13 == 0 ? "PND" : "APPRV";
            hotelNote(n, booking, party, QString::number(1000 + n * 7) + ".25", status, date);
            // DOC_DATE steps by n / 3 and START_DT by n / 4, so a window on one column holds other
            // notes than the same window on the other. This update must run before the second row
            // is added, because it matches on the note number and would rewrite both.
            t.exec("UPDATE M_TBL_TRANSACTION SET DOC_DATE = ?, ROOMTYPE_CODE = ?, MEALPLAN_CODE = ? "
                   "WHERE DOC_CODE = 'ANCP01' AND DOC_NO = ?",
                   {QDate(2024, 2, 1).addDays(n / 3).toString("yyyy-MM-dd") + " 00:00:00", 1 + n % 2, 2 - n % 2, n});
            // Notes 17, 34 and so on to 119. The pair shares DOC_DATE and DOC_NO, which leaves
            // ROW_ID to order it, and the extra 10 adds to the supplier's credit.
            if (n % 17 == 0)  // a second row of the same note number
                ledger({{"DOC_CODE", "ANCP01"}, {"DOC_NO", n}, {"DOC_SLNO", 2},
                        {"DOC_DATE", QDate(2024, 2, 1).addDays(n / 3).toString("yyyy-MM-dd") + " 00:00:00"},
                        {"START_DT", date}, {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking}, {"PARTY_CODE", party},
                        {"ROOMTYPE_CODE", 1}, {"MEALPLAN_CODE", 1}, {"GRAND_TOTAL", "10"}, {"CR_AMT", "10"},
                        {"DB_AMT", "0"}, {"DOC_STATUS", status}});
            if (n % 2 == 0) {
                // Vehicle notes all fall on 502, as n is even. Supplier 30 takes n = 2, 6, 10; the
                // others go to the hotel suppliers, so the 1200 paid to supplier 21 counts in both
                // lists.
                vehicleNote(n, booking, n % 4 ? 30 : party, QString::number(500 + n) + ".50", status);
                t.exec("UPDATE M_TBL_TRANSACTION SET DOC_DATE = ?, START_DT = ? WHERE DOC_CODE = 'ANCP02' AND DOC_NO = ?",
                       {QDate(2024, 2, 1).addDays(n / 3).toString("yyyy-MM-dd") + " 00:00:00", date, n});
            }
        }
        posting("FTCR01", 1, 501, 20, "2500.75", "0");
        posting("FTCR01", 2, 502, 21, "1200", "0");
        posting("FTCR01", 3, 501, 21, "300", "0", "CNCL");
        posting("FTCR01", 4, 502, 30, "800.40", "0");
        posting("XXXX01", 5, 501, 20, "999", "0");  // a code outside the lists
    }

    static NoteListFilter filter(QDate from, QDate to, const QString &dateColumn = "DOC_DATE",
                                 const QString &status = "APPRV", NoteOption option = NoteOption::All,
                                 const QString &typed = {})
    {
        NoteListFilter f;
        f.dates = {from, to, dateColumn, status};
        f.option = option;
        f.typed = typed;
        return f;
    }

    // Each note read on its own: its supplier's figures looked up for it,
    // nothing grouped, the rows in the lists' order.
    ListRows perNote(const CodeList &codes, const NoteListFilter &f, bool hotel)
    {
        // The ? marks are filled by position, so values must be gathered in the order they stand
        // in the statement: the standing's in the select list, then the window and status, then
        // the typed number.
        QVariantList values;
        const StandingJoin standing =
            standingJoin(codes, StandingSide::Supplier, "a.IN_DOCNO", "a.PARTY_CODE", StandingRead::PerRow);
        values << standing.values;
        QString where = listConditions(f.dates, "a", hotel ? "ANCP01" : "ANCP02", values);
        // Anything but Party is taken as a booking number. Text that is no number would turn into
        // 0 here, so the cases type digits.
        if (f.option != NoteOption::All) {
            where += f.option == NoteOption::Party ? " AND a.PARTY_CODE = ?" : " AND a.IN_DOCNO = ?";
            values << f.typed.toLongLong();
        }
        // Room type and meal plan are looked up by subquery, so a code without a master would give
        // an empty name and keep the note, where an inner join would lose it.
        const QString hotelColumns =
            "a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.BILL_NO, a.PARTY_CODE, a.GRAND_TOTAL, a.START_DT, a.END_DT, "
            "a.HOTEL_NAME, a.HOTEL_PLACE, (SELECT b.ROOM_TYPE FROM M_TBL_HOTELROOMTYPE b WHERE b.ROOMTYPE_CODE = "
            "a.ROOMTYPE_CODE) AS ROOM_TYPE, a.ROOM_TYPE2, (SELECT c.MEAL_PLAN FROM M_TBL_MEALPLAN c WHERE "
            "c.MEALPLAN_CODE = a.MEALPLAN_CODE) AS MEAL_PLAN, a.NOOF_ROOM, a.ROOM_RATE, a.DAYS_ROOM, a.TOTL_ROOMCOST, "
            "a.NOOF_ROOMSNGL, a.SNGLROOM_RATE, a.DAYS_ROOMSNGL, a.TOTL_SNGLROOMCOST, a.NOOF_EXTBED, a.EXTRBED_RATE, "
            "a.DAYS_EXTBED, a.TOTL_EXTRABEDCOST, a.NOOF_CWB, a.CWB_RATE, a.DAYS_CWB, a.TOTL_CWBCOST, a.NOOF_CNB, "
            "a.CNB_RATE, a.DAYS_CNB, a.TOTL_CNBCOST, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON";
        const QString vehicleColumns =
            "a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.BILL_NO, a.PARTY_CODE, a.GRAND_TOTAL, a.START_DT, "
            "(SELECT c.VEH_BRAND FROM MST_VEHICLEBRANDTYPE c WHERE c.VEH_BRANDID = a.VEH_BRANDID) AS VEH_BRAND, "
            "a.VEH_NOS, a.VEH_RATE, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON";
        const QString statement = "SELECT " + (hotel ? hotelColumns : vehicleColumns) + ", d.PARTY_NAME, d.CFA, " +
                                  standing.columns +
                                  " FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY d ON d.PARTY_CODE = a.PARTY_CODE WHERE " +
                                  where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC, a.ROW_ID DESC";
        // Cells are laid out by hotelNoteColumns() or vehicleNoteColumns(), and the colour needs
        // DOC_STATUS and CFA among the selected names.
        return readListRows(t.db(), statement, values, hotel ? hotelNoteColumns() : vehicleNoteColumns(),
                            [](const ListedValues &q) { return cfaColour(q.text("DOC_STATUS"), q.text("CFA")); });
    }
};

} // namespace

// Each engine's statement lists the notes and figures a note read on its own
// has, cell for cell and colour for colour, in the same order, over every
// window and option: the embedded engine runs the server's statement too.
TEST_F(GeneratedNotes, EachEngineListsTheRowsOfTheNotesReadOneByOne)
{
    // The engine chooses the statement text, not the connection: every run goes to t.db(). On
    // PostgreSQL its own statement is the only one tried.
    const QList<Engine> statements =
        t.onPostgres() ? QList<Engine>{Engine::PostgreSQL} : QList<Engine>{Engine::SQLite, Engine::PostgreSQL};
    const QDate first(2024, 1, 1), last(2024, 12, 31);
    struct Case {
        const char *name;
        NoteListFilter filter;
        bool withCodes;
    };
    // The month window ends with note 86, dated February 29; note 87 falls on March 1. The
    // check-in window holds notes 16 to 79, less those not approved.
    const Case cases[] = {
        {"the whole season", filter(first, last), true},
        {"one month", filter(QDate(2024, 2, 1), QDate(2024, 2, 29)), true},
        {"by check-in", filter(QDate(2024, 3, 5), QDate(2024, 3, 20), "START_DT"), true},
        {"cancelled", filter(first, last, "DOC_DATE", "CNCL"), true},
        {"one supplier", filter(first, last, "DOC_DATE", "APPRV", NoteOption::Party, "21"), true},
        {"one booking", filter(first, last, "DOC_DATE", "APPRV", NoteOption::Booking, "502"), true},
        {"without the code lists", filter(first, last), false},
    };
    const CodeList none;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool hotel : {true, false}) {
            SCOPED_TRACE(hotel ? "hotel notes" : "vehicle notes");
            const CodeList codes = c.withCodes ? readCodeList(t.db(), hotel ? "ANCPBAL1" : "ANCPBAL2") : none;
            const ListRows reference = perNote(codes, c.filter, hotel);
            ASSERT_TRUE(reference.outcome) << reference.outcome.error.toStdString();
            // Two empty lists would agree with each other, so each case has to find something
            // before the comparison means anything.
            ASSERT_GT(reference.rows.size(), 0);
            for (const Engine engine : statements) {
                SCOPED_TRACE(engine == Engine::SQLite ? "the embedded engine's statement" : "a server's statement");
                const ListRows listed = hotel ? readHotelNotes(t.db(), codes, c.filter, engine)
                                              : readVehicleNotes(t.db(), codes, c.filter, engine);
                ASSERT_TRUE(listed.outcome) << listed.outcome.error.toStdString();
                // Equal sizes come first, since the loop indexes both lists by the reference's
                // count.
                ASSERT_EQ(listed.rows.size(), reference.rows.size());
                for (qsizetype r = 0; r < reference.rows.size(); ++r) {
                    ASSERT_EQ(listed.rows[r].cells, reference.rows[r].cells) << "row " << r;
                    ASSERT_EQ(listed.rows[r].back, reference.rows[r].back) << "row " << r;
                }
            }
        }
    }
}
