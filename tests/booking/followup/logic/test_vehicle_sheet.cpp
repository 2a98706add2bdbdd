/*
 * Checks how vehicle booking sheets are saved, read back and listed, and how a lead's quotation
 * becomes a grid of days. A sheet with number 0 is new: its save draws a number from the VBS001
 * counter and writes it back into the sheet, so a second save of the same object edits the stored
 * row. The listing tests save sheets with chosen times and then filter them by tour day, update
 * day, party, vendor or booking. On PostgreSQL a further test counts how often a save is handed to
 * the database layer's thread.
 */
#include "booking/followup/vehicle_sheet.h"
#include "followup_logic_fixture.h"
#include "support/window_waits.h"

namespace {

class VehicleSheetTest : public FollowupLogicFixture {
protected:
    // Builds a new, unnumbered sheet for lead 100. The spaces around the service are there to show
    // that saving trims them.
    VehicleSheet sheet(qint64 brand = 1)
    {
        VehicleSheet s;
        s.bookingDate = QDate(2024, 3, 1);
        s.lead = 100;
        s.partyCode = 10;
        s.service = " AIRPORT PICKUP ";
        s.brandId = brand;
        s.vehicles = 2;
        s.ownerCode = 12;
        s.remarks = "AC";
        return s;
    }
    // A range of the single day 1 March, the tour day of the sheets built above; with byTourDate
    // false the same day is matched against the update time.
    SheetListFilter all(bool byTourDate = true)
    {
        SheetListFilter f;
        f.from = f.to = QDate(2024, 3, 1);
        f.byTourDate = byTourDate;
        return f;
    }
    QStringList numbers(const SheetListFilter &f)
    {
        QStringList listed;
        for (const QStringList &row : readSheetList(t.db(), f).value())
            listed << row[kSheetNumberColumn];
        return listed;
    }
};

TEST_F(VehicleSheetTest, TwoSavesOfANewSheetDrawOneNumberAndKeepItsCreation)
{
    VehicleSheet s = sheet();
    ASSERT_TRUE(saveVehicleSheet(t.db(), s, "ANITA", QDateTime(QDate(2024, 3, 1), QTime(9, 0))));
    EXPECT_EQ(s.number, 1);
    // The sheet now carries number 1, so the next save updates that row and draws nothing: one
    // row, and a counter still at 1.
    s.vehicles = 3;
    ASSERT_TRUE(saveVehicleSheet(t.db(), s, "RAVI", QDateTime(QDate(2024, 3, 2), QTime(9, 0))));
    EXPECT_EQ(s.number, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'VBS001'"), 1);
    EXPECT_EQ(counter("VBS001").toLongLong(), 1);
    const StoredSheet stored = readVehicleSheet(t.db(), 1).value();
    EXPECT_EQ(stored.sheet.vehicles, 3);
    EXPECT_EQ(stored.sheet.service.toStdString(), "AIRPORT PICKUP");
    EXPECT_EQ(stored.ownerName.toStdString(), "RAVI KUMAR");
    EXPECT_EQ(stored.brandName.toStdString(), "INNOVA");
    // The edit by RAVI changes only the update line; the creation line keeps ANITA and her time.
    EXPECT_EQ(stored.createdByOn, "ANITA - " + shownStamp("2024-03-01 09:00:00"));
    EXPECT_EQ(stored.updateByOn, "RAVI - " + shownStamp("2024-03-02 09:00:00"));
    EXPECT_TRUE(t.scalar("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'VBS001'").isNull());
}

// An administrator set the counter back behind the sheets stored: a new
// sheet is refused under the number in use, the stored sheet left whole, and
// the next save draws afresh.
TEST_F(VehicleSheetTest, ANewSheetUnderANumberInUseIsRefusedAndTheStoredOneKept)
{
    VehicleSheet first = sheet();
    ASSERT_TRUE(saveVehicleSheet(t.db(), first, "ANITA"));
    ASSERT_EQ(first.number, 1);
    // With the counter at 0 the next draw gives 1, the number the first sheet already has.
    t.exec("UPDATE MST_COUNTER SET COUNTER = 0 WHERE CODE = 'VBS001'");

    VehicleSheet second = sheet();
    // These values differ from the first sheet's, so an overwrite of the stored row would show.
    second.vehicles = 7;
    second.remarks = "NON AC";
    const Outcome refused = saveVehicleSheet(t.db(), second, "RAVI");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error.contains("IS ALREADY IN USE")) << refused.error.toStdString();
    EXPECT_EQ(second.number, 0) << "the next save draws afresh";
    const StoredSheet stored = readVehicleSheet(t.db(), 1).value();
    EXPECT_EQ(stored.sheet.vehicles, 2);
    EXPECT_EQ(stored.sheet.remarks.toStdString(), "AC");

    ASSERT_TRUE(saveVehicleSheet(t.db(), second, "RAVI"));
    // The 1 drawn by the refused save stays used up, so this save draws 2.
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(readVehicleSheet(t.db(), 2).value().sheet.vehicles, 7);
    EXPECT_EQ(readVehicleSheet(t.db(), 1).value().sheet.vehicles, 2);
}

TEST_F(VehicleSheetTest, ASheetOfBrandZeroIsFoundAgainAndListed)
{
    // An unknown brand name reads as 0, so sheets with no matching brand can be stored. They must
    // still be found and listed, with a blank brand name.
    EXPECT_EQ(readBrandId(t.db(), "NO SUCH BRAND").value(), 0);
    VehicleSheet s = sheet(0);
    ASSERT_TRUE(saveVehicleSheet(t.db(), s, "ANITA"));
    const auto stored = readVehicleSheet(t.db(), s.number);
    ASSERT_TRUE(stored.isFound());
    EXPECT_EQ(stored->brandName.toStdString(), "");
    EXPECT_EQ(numbers(all()), (QStringList{QString::number(s.number)}));
}

TEST_F(VehicleSheetTest, ListsByTourOrUpdateDayWithEachOption)
{
    VehicleSheet first = sheet();
    // Half a minute before midnight on the 5th, while the second sheet is saved at the very start
    // of the 6th: the pair checks that an update day runs to its end and no further.
    ASSERT_TRUE(saveVehicleSheet(t.db(), first, "ANITA", QDateTime(QDate(2024, 3, 5), QTime(23, 59, 30))));
    VehicleSheet second = sheet();
    // Party and owner are swapped against the first sheet, so a filter that looked in the wrong
    // column would list the other sheet.
    second.partyCode = 12;
    second.ownerCode = 10;
    second.lead = 102;
    ASSERT_TRUE(saveVehicleSheet(t.db(), second, "ANITA", QDateTime(QDate(2024, 3, 6), QTime(0, 0))));
    EXPECT_EQ(numbers(all(true)), (QStringList{"1", "2"}));
    SheetListFilter updated = all(false);
    // Both tours are on 1 March, but neither sheet was saved that day.
    EXPECT_TRUE(numbers(updated).isEmpty());
    updated.from = updated.to = QDate(2024, 3, 5);
    EXPECT_EQ(numbers(updated), (QStringList{"1"}));
    // A sheet holds a lead and no booking number, so the booking option goes through the lead:
    // booking 500 finds the sheet of lead 100, and 502 that of lead 102. A blank vendor code lists
    // nothing.
    const struct {
        SheetListBy by;
        QString typed;
        QStringList listed;
    } cases[] = {
        {SheetListBy::BillToParty, "12", {"2"}}, {SheetListBy::Vendor, "12", {"1"}},
        {SheetListBy::Booking, "500", {"1"}},    {SheetListBy::Booking, "502", {"2"}},
        {SheetListBy::Vendor, "", {}},
    };
    for (const auto &c : cases) {
        SheetListFilter f = all();
        f.by = c.by;
        f.typed = c.typed;
        EXPECT_EQ(numbers(f), c.listed) << int(c.by) << " " << c.typed.toStdString();
    }
    // The slice covers cells 2 to 9, from the tour day to the remarks.
    const QStringList row = readSheetList(t.db(), all()).value().first();
    EXPECT_EQ(row.mid(2, 8).join('|'), shownDate("2024-03-01 00:00:00") +
                                           "|LEAD TOURIST|AIRPORT PICKUP|INNOVA|2|RAVI KUMAR|SUNRISE TRAVELS|AC");
}

TEST_F(VehicleSheetTest, TheLatestPricedQuotationGivesTheDayGrid)
{
    t.exec("UPDATE M_TBL_QUOTATION SET JOURNEY_STRTDT = '2024-03-01 00:00:00' WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    // Inserted out of order and with a stray day '9'. The grid follows ITN_SLNO (10, 20, 30) and
    // counts the days itself, so ALLEPPEY becomes day 3, with its spaces trimmed.
    t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_DAY, ITN_PLACE) VALUES "
           "(5, 40, 30, '9', ' ALLEPPEY '), (5, 40, 10, '1', 'COCHIN'), (5, 40, 20, '2', 'MUNNAR')");
    booking_test::addQuotation(t, 42, 100, "0");  // not priced: passed over
    const auto quotation = readSheetQuotation(t.db(), 100);
    ASSERT_TRUE(quotation.isFound());
    EXPECT_EQ(quotation->number.toStdString(), "40");
    EXPECT_EQ(quotation->adults.toStdString(), "2");
    const QList<QStringList> days = sheetDays(quotation->start, quotation->places);
    ASSERT_EQ(days.size(), 3);
    // Day n falls n - 1 days after the start: day 1 is Friday 1 March, and day 3 is Sunday the
    // 3rd.
    EXPECT_EQ(days[0].join('|').toStdString(), "|1|01/03/2024 - Fri|COCHIN");
    EXPECT_EQ(days[1].join('|').toStdString(), "|2|02/03/2024 - Sat|MUNNAR");
    EXPECT_EQ(days[2].join('|').toStdString(), "|3|03/03/2024 - Sun|ALLEPPEY");
    EXPECT_TRUE(readSheetQuotation(t.db(), 101).isNotFound());
}

} // namespace

// Made on the window's thread, a new sheet (its number drawn) and its edit
// are one hand-over each to the database layer's thread.
TEST_F(VehicleSheetTest, ANewSheetAndItsEditAreOneHandOverEach)
{
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database runs every statement in line";
    WindowWaits window;
    // Declared outside the loop so that the number drawn in the first pass makes the second pass
    // an edit.
    VehicleSheet s = sheet();
    for (const qint64 vehicles : {2, 3}) {
        SCOPED_TRACE(vehicles == 2 ? "new" : "edited");
        s.vehicles = vehicles;
        // Only the save runs inside the measured call; the read below is not counted.
        const auto saved = WindowWaits::handedOver([&] { return saveVehicleSheet(t.db(), s, "ANITA"); });
        EXPECT_EQ(saved.calls, 1u);
        EXPECT_TRUE(saved.outcome.ok) << saved.outcome.error.toStdString();
        EXPECT_EQ(readVehicleSheet(t.db(), s.number).value().sheet.vehicles, vehicles);
    }
}
