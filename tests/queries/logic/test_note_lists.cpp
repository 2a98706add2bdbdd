#include "app/vb_colour.h"
#include "queries/booking_lists_data.h"
#include "queries/list_ancp_rows.h"
#include "queries/list_hotel_booked_rows.h"

class NoteListTest : public BookingListsFixture {
protected:
    void SetUp() override
    {
        masters();
        bookings();
        codeList("ANCPBAL1", {"ANCP01", "FTCR01"});
        codeList("ANCPBAL2", {"ANCP02", "FTCR01"});
        hotelNote(1, 501, 20, "8000");
        hotelNote(2, 501, 20, "2000");
        hotelNote(3, 501, 21, "1500.50");
        hotelNote(4, 502, 22, "700", "APPRV", "2024-04-11 00:00:00");
        hotelNote(5, 501, 20, "3000", "CNCL");
        posting("FTCR01", 1, 501, 20, "11000", "0");   // paid more than credited
        posting("FTCR01", 2, 501, 21, "500", "0", "CNCL");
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
    ASSERT_EQ(notes.rows.size(), 4);
    EXPECT_EQ(notes.rows[0].cells.size(), 39);
    QStringList numbers, paid, balance;
    for (const ListedRow &row : notes.rows) {
        numbers << row.cells[2];
        paid << row.cells[8];
        balance << row.cells[9];
    }
    EXPECT_EQ(numbers, (QStringList{"4", "3", "2", "1"}));
    // Two notes of one supplier alike; the cancelled note and the cancelled
    // payment do not count; a supplier paid more is owed less than nothing.
    EXPECT_EQ(paid, (QStringList{"0.00", "0.00", "11000.00", "11000.00"}));
    EXPECT_EQ(balance, (QStringList{"700.00", "1500.50", "-1000.00", "-1000.00"}));
    // CFA "n" (lower case) gives no colour, "Y" cyan, "N" pink.
    EXPECT_FALSE(notes.rows[0].back.isValid());
    EXPECT_EQ(notes.rows[1].back, vbColour(kApprovedColour));
    EXPECT_EQ(notes.rows[2].back, vbColour(kPendingColour));
    const QStringList &row = notes.rows[3].cells;
    EXPECT_EQ(row.mid(12, 10), (QStringList{"BLUE HOTEL", "MUNNAR", "DELUXE", "SEA VIEW", "CP", "2", "1500.00", "2",
                                            "6000.00", "1"}));

    const ListRows cancelled = readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::All, {}, "CNCL"));
    ASSERT_EQ(cancelled.rows.size(), 1);
    EXPECT_EQ(cancelled.rows[0].back, vbColour(kCancelledColour));
    EXPECT_EQ(cancelled.rows[0].cells[8], "11000.00");

    EXPECT_EQ(readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::Party, "21")).rows.size(), 1);
    EXPECT_EQ(readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::Booking, "502")).rows.size(), 1);
    EXPECT_TRUE(readHotelNotes(t.db(), readCodeList(t.db(), "ANCPBAL1"), filter(NoteOption::Party, "")).rows.isEmpty());
}

TEST_F(NoteListTest, VehicleNotesShowTheirSuppliersStanding)
{
    const ListRows notes = readVehicleNotes(t.db(), readCodeList(t.db(), "ANCPBAL2"), filter());
    ASSERT_TRUE(notes.outcome) << notes.outcome.error.toStdString();
    ASSERT_EQ(notes.rows.size(), 2);
    EXPECT_EQ(notes.rows[0].cells.size(), 17);
    EXPECT_EQ(notes.rows[1].cells.mid(7, 9), (QStringList{"5000.00", "1200.00", "3800.00", notes.rows[1].cells[10],
                                                          "INNOVA", "2", "2500.00", "5000.00", "APPRV"}));
    EXPECT_EQ(notes.rows[0].cells.mid(8, 2), (QStringList{"0.00", "5000.00"}));
    EXPECT_EQ(notes.rows[0].back, vbColour(kApprovedColour));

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
    const QStringList &first = list.listed.rows[3].cells;
    EXPECT_EQ(first.mid(0, 6), (QStringList{"4", "F-77", "20", "BLUE HOTEL", "BLUE HOTEL", "RAVI"}));
    // 2 rooms and 1 single for 2 nights: 4 room-nights and 2 single nights.
    EXPECT_EQ((QStringList{first[9], first[10], first[11], first[13], first[14]}), (QStringList{"2", "2", "4", "1", "2"}));
    EXPECT_EQ(first.mid(22, 6), (QStringList{"8000.00", "11000.00", "-1000.00", "100", "40", "501"}));
    EXPECT_EQ(stayTotalsRow(list.totals), (QStringList{"12200.50", "16", "8", "24"}));

    f.option = StayOption::Quotation;
    f.typed = "40";
    EXPECT_EQ(readStayList(t.db(), codes, f).listed.rows.size(), 4);
    f.typed = "41";
    const StayList none = readStayList(t.db(), codes, f);
    EXPECT_TRUE(none.listed.rows.isEmpty());
    EXPECT_EQ(stayTotalsRow(none.totals), (QStringList{"0.00", "0", "0", "0"}));

    // A note whose meal plan no master holds is not listed.
    t.exec("UPDATE M_TBL_TRANSACTION SET MEALPLAN_CODE = 9 WHERE DOC_CODE = 'ANCP01' AND DOC_NO = 4");
    f.option = StayOption::All;
    EXPECT_EQ(readStayList(t.db(), codes, f).listed.rows.size(), 3);
}
