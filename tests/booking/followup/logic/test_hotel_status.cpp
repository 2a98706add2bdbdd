/*
 * Tests the hotel status list and the saving of a status on one hotel line. A line is a QGBL02 row
 * and its nights are QGBL03 rows with the same quotation and line number, and a save must change
 * them together. The tests filter the list through readHotelLines, address a line by quotation,
 * booking and line number, and check the stored rows directly.
 */
#include "booking/followup/hotel_status.h"
#include "followup_logic_fixture.h"

namespace {

class HotelStatusTest : public FollowupLogicFixture {
protected:
    // Days are in March 2024, where the seeded check-ins fall on the 1st and the 5th; both ends of
    // the range count.
    HotelListFilter filter(int fromDay, int toDay, const QString &status = kAnyHotelStatus)
    {
        HotelListFilter f;
        f.from = QDate(2024, 3, fromDay);
        f.to = QDate(2024, 3, toDay);
        f.status = status;
        return f;
    }
    // "quotation/line" of each listed row.
    QStringList listed(const HotelListFilter &f)
    {
        QStringList lines;
        for (const ColouredRow &row : readHotelLines(t.db(), f).value())
            lines << row.cells[kHotelQuotationColumn] + "/" + row.cells[kHotelLineColumn];
        return lines;
    }
    // "code:status:by" of every hotel row of the quotations, in order.
    QStringList statuses()
    {
        QStringList rows;
        QSqlQuery q(t.db());
        // Sorting by DOC_CODE within a line puts the QGBL02 row ahead of its QGBL03 nights, so the
        // expected lists have a fixed order.
        q.exec("SELECT DOC_CODE, DOC_NO, ACC_CODE, HOTELSTATUS_CODE, HOTL_STATUPDBY FROM M_TBL_QUOTATION "
               "WHERE DOC_CODE IN ('QGBL02', 'QGBL03') ORDER BY DOC_NO, ACC_CODE, DOC_CODE, CONS_TOURDT");
        while (q.next())
            rows << QString("%1 %2/%3:%4:%5")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString().trimmed());
        return rows;
    }
};

TEST_F(HotelStatusTest, ListsTheHotelLinesOfBookedQuotationsByCheckInDay)
{
    EXPECT_EQ(listed(filter(1, 5)), (QStringList{"40/2", "40/1", "41/1"}));  // latest check-in first
    EXPECT_EQ(listed(filter(1, 1)), (QStringList{"40/1", "41/1"}));
    EXPECT_TRUE(listed(filter(2, 4)).isEmpty());
    // A range that ends before it starts gives an empty list, not an error.
    EXPECT_TRUE(listed(filter(5, 1)).isEmpty());
    // The range takes in all the seeded check-ins, so the booking number alone decides what is
    // listed.
    HotelListFilter byBooking = filter(1, 31);
    byBooking.byBooking = true;
    byBooking.bookingNo = "500";
    EXPECT_EQ(listed(byBooking), (QStringList{"40/2", "40/1"}));
    byBooking.bookingNo = "";
    // An empty booking number lists nothing rather than everything.
    EXPECT_TRUE(listed(byBooking).isEmpty());
    // A quotation whose booking number names no booking gives no rows.
    t.exec("UPDATE M_TBL_QUOTATION SET CBPT_NO = 999 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 41");
    EXPECT_EQ(listed(filter(1, 1)), (QStringList{"40/1"}));
}

TEST_F(HotelStatusTest, AStatusNameMatchesWholeAndThePercentListsAll)
{
    t.exec("UPDATE M_TBL_QUOTATION SET HOTELSTATUS_CODE = 1 WHERE DOC_CODE = 'QGBL02' AND DOC_NO = 40 AND ACC_CODE = 2");
    EXPECT_EQ(listed(filter(1, 5, "%")), (QStringList{"40/2", "40/1", "41/1"}));
    EXPECT_EQ(listed(filter(1, 5, "CONFIRMED")), (QStringList{"40/2"}));
    EXPECT_EQ(listed(filter(1, 5, "no status")), (QStringList{"40/1", "41/1"}));
    // The percent sign alone means "any status"; inside a name, percent and underscore are
    // ordinary characters, and a part of a name does not match.
    for (const char *pattern : {"CONF%", "_ONFIRMED", "CONF"})
        EXPECT_TRUE(listed(filter(1, 5, pattern)).isEmpty()) << pattern;
}

TEST_F(HotelStatusTest, RowsShowTheHotelTextAndTheStatusColours)
{
    t.exec("UPDATE M_TBL_QUOTATION SET HOTELSTATUS_CODE = 1 WHERE DOC_CODE = 'QGBL02' AND DOC_NO = 40 AND ACC_CODE = 1");
    const QList<ColouredRow> rows = readHotelLines(t.db(), filter(1, 1)).value();
    ASSERT_EQ(rows.size(), 2);
    const QStringList &cells = rows[0].cells;
    // The check-out is the check-in plus the nights: the 1st and two nights give the 3rd.
    EXPECT_EQ(cells.mid(1, 4).join('|'),
              "1|" + shownDate("2024-03-01 00:00:00") + "|" + shownDate("2024-03-03 00:00:00") + "|2");
    // DELUXE is the master's name for room type code 1 and TWIN the text kept on the line itself;
    // the counts are the fixed ones of addHotelLine.
    EXPECT_EQ(cells[kHotelTextColumn].toStdString(),
              "SEA VIEW\r\nROOM TYPE : DELUXE-TWIN\r\nMEAL : MAP\r\nROOM : 2\r\nSINGLE : 1\r\nEXTRA : 0\r\nCWB : 1\r\n"
              "CNB : 0");
    // The status was set by plain SQL without a user or time, so the last cell holds the bare
    // separator.
    EXPECT_EQ(cells.mid(6).join('|').toStdString(), "SUNRISE TRAVELS|RAVI KUMAR|500|40|1|CONFIRMED| - ");
    EXPECT_EQ(rows[0].back, QColor(200, 220, 255));
    EXPECT_EQ(rows[0].fore, QColor(0, 0, 255));
    EXPECT_EQ(rows[1].back, QColor(255, 255, 255));  // the code-0 row's white
}

TEST_F(HotelStatusTest, ASaveSetsTheLineAndItsNightsOnly)
{
    const auto line = readHotelLine(t.db(), {40, 500, 1});
    ASSERT_TRUE(line.isFound());
    EXPECT_EQ(line->statusName.toStdString(), "NO STATUS");
    EXPECT_EQ(line->roomType.toStdString(), "DELUXE");
    EXPECT_EQ(line->roomType2.toStdString(), "TWIN");
    EXPECT_EQ(line->updateByOn.toStdString(), " - ");
    ASSERT_TRUE(saveHotelStatus(t.db(), line->key, "confirmed", "ANITA"));
    EXPECT_EQ(statuses(), (QStringList{"QGBL02 40/1:1:ANITA", "QGBL03 40/1:1:ANITA", "QGBL03 40/1:1:ANITA",
                                       "QGBL02 40/2:0:", "QGBL03 40/2:0:", "QGBL02 40/3:0:", "QGBL02 41/1:0:",
                                       "QGBL03 41/1:0:"}));
    // One line and two nights make the three stamped rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE HOTL_STATUPDON IS NOT NULL"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE ACCOUNT_DESC = 'VEHICLE' AND HOTELSTATUS_CODE <> 0"), 0);
    // A line of a quotation whose booking is cancelled is shown too.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 500");
    EXPECT_TRUE(readHotelLine(t.db(), {40, 500, 1}).isFound());
    // Quotation 40 and booking 502 both exist, but 502 belongs to quotation 41, so the pair finds
    // no line.
    EXPECT_TRUE(readHotelLine(t.db(), {40, 502, 1}).isNotFound());
}

TEST_F(HotelStatusTest, AStatusGoneFromTheMasterIsRefused)
{
    // The line itself still exists, so the refusal can come from the status name alone.
    t.exec("DELETE FROM M_TBL_HOTELSTATUS WHERE HOTELSTATUS_CODE = 1");
    const Outcome saved = saveHotelStatus(t.db(), {40, 500, 1}, "CONFIRMED", "ANITA");
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error.contains("CONFIRMED"));
    // The refused save must leave no user name on the line or on its nights.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE HOTL_STATUPDBY IS NOT NULL"), 0);
}

// A line removed from its quotation since the list was read changes no row:
// the save says so instead of reporting success.
TEST_F(HotelStatusTest, ALineGoneSinceTheListWasReadIsNotSaved)
{
    // The key stands for one taken from a list read earlier. Both the line and its nights are then
    // deleted, so the save has no row left to change, which SQL by itself does not report as an
    // error.
    const HotelLineKey gone{40, 500, 1};
    t.exec("DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE IN ('QGBL02', 'QGBL03') AND DOC_NO = 40 AND ACC_CODE = 1");
    const Outcome saved = saveHotelStatus(t.db(), gone, "CONFIRMED", "ANITA");
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.error, hotelLineGoneText(gone));
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE HOTL_STATUPDBY IS NOT NULL"), 0);
}

} // namespace
