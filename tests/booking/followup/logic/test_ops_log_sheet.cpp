/*
 * Checks the operations log sheet against the fixture's database: which bookings a range of days
 * and an option list, what the cells and colours of a row hold, and that the two grouped counts
 * agree with the list. The constructor gives three bookings their assignment times, and the
 * reading tests go through one filter builder, so the list and the counts see the same conditions.
 * The last test covers the writes behind the sheet: assigning a booking renews its time stamp,
 * while saving a status must leave that stamp as it was.
 */
#include "booking/followup/ops_assignment.h"
#include "booking/followup/ops_log_sheet.h"
#include "booking/followup/ops_status.h"
#include "followup_logic_fixture.h"

namespace {

class LogSheetTest : public FollowupLogicFixture {
protected:
    LogSheetTest()
    {
        // 500: RAJ, PENDING, on the 10th; 501 (cancelled): RAJ, DONE, at the
        // last second of the 11th; 502: never given a status, MEERA, the 11th.
        followup_test::assignAt(t, 500, 1, "2024-03-10 08:00:00", 1);
        followup_test::assignAt(t, 501, 1, "2024-03-11 23:59:59", 2);
        followup_test::assignAt(t, 502, 2, "2024-03-11 10:00:00", 0);
    }
    // Both days are in March 2024 and both belong to the range, so range(11, 11) covers the whole
    // of the 11th.
    LogSheetFilter range(int fromDay, int toDay, LogSheetBy by = LogSheetBy::All, const QString &code = {})
    {
        LogSheetFilter f;
        f.from = QDate(2024, 3, fromDay);
        f.to = QDate(2024, 3, toDay);
        f.by = by;
        // One code fills both fields, so only the chosen option decides which of them narrows the
        // list.
        f.consultantCode = f.bookingNo = code;
        return f;
    }
    QStringList bookings(const LogSheetFilter &f)
    {
        QStringList numbers;
        // Cell 4 of a sheet row is the booking number; the order of the rows is kept, since the
        // tests compare it.
        for (const ColouredRow &row : readLogSheet(t.db(), f).value())
            numbers << row.cells[4];
        return numbers;
    }
    // Adds up the last cell of each row. The two count lists differ in width, as "MEERA|NO
    // STATUS|1" and "DONE|1" show, but both end with the count.
    static qint64 total(const QList<ColouredRow> &rows)
    {
        qint64 sum = 0;
        for (const ColouredRow &row : rows)
            sum += row.cells.last().toLongLong();
        return sum;
    }
};

TEST_F(LogSheetTest, ListsByAssignmentTimeThroughTheWholeToDay)
{
    EXPECT_EQ(bookings(range(10, 11)), (QStringList{"501", "502", "500"}));  // latest assignment first
    EXPECT_EQ(bookings(range(11, 11)), (QStringList{"501", "502"}));
    EXPECT_EQ(bookings(range(10, 10)), (QStringList{"500"}));
    EXPECT_TRUE(bookings(range(12, 12)).isEmpty());
    // A from day after the to day gives an empty list, not an error.
    EXPECT_TRUE(bookings(range(11, 10)).isEmpty());
    // A second past the to day is out.
    followup_test::assignAt(t, 501, 1, "2024-03-12 00:00:00", 2);
    EXPECT_EQ(bookings(range(10, 11)), (QStringList{"502", "500"}));
}

TEST_F(LogSheetTest, EachOptionNarrowsTheListAndABlankCodeListsNothing)
{
    // Under All the code is ignored, so "2" still lists all three. A consultant code is trimmed
    // before use, and one that is blank or not a number matches nothing instead of everything.
    const struct {
        LogSheetBy by;
        QString code;
        QStringList listed;
    } cases[] = {
        {LogSheetBy::All, "2", {"501", "502", "500"}},
        {LogSheetBy::Consultant, "1", {"501", "500"}},
        {LogSheetBy::Consultant, " 2 ", {"502"}},
        {LogSheetBy::Consultant, "", {}},
        {LogSheetBy::Consultant, "x", {}},
        {LogSheetBy::Booking, "500", {"500"}},
        {LogSheetBy::Booking, "", {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bookings(range(1, 31, c.by, c.code)), c.listed) << int(c.by) << " " << c.code.toStdString();
        const LogSheetFilter f = range(1, 31, c.by, c.code);
        // Each counted group adds its bookings to the sum, so the sums must equal the list's
        // length: consultant 1 lists 501 and 500, and both sums are 2.
        const qint64 listed = c.listed.size();
        EXPECT_EQ(total(readLogCountsByConsultant(t.db(), f).value()), listed);
        EXPECT_EQ(total(readLogCountsByStatus(t.db(), f).value()), listed);
    }
}

TEST_F(LogSheetTest, RowsCarryTheirColumnsAndStatusColoursAndCountsGroupThem)
{
    const QList<ColouredRow> rows = readLogSheet(t.db(), range(10, 11)).value();
    ASSERT_EQ(rows.size(), 3);
    // The latest assignment comes first, so the third row is booking 500, assigned on the 10th.
    const ColouredRow &pending = rows[2];
    ASSERT_EQ(pending.cells.size(), 17);
    EXPECT_EQ(pending.cells[1].toStdString(), "3");
    EXPECT_EQ(pending.cells[2].toStdString(), "RAJ");
    EXPECT_EQ(pending.cells[3], shownStamp("2024-03-10 08:00:00"));
    EXPECT_EQ(pending.cells[9].toStdString(), "PENDING");
    EXPECT_EQ(pending.cells[10].toStdString(), "ANITA");
    EXPECT_EQ(pending.cells[13].toStdString(), "KERALA DELIGHT");
    EXPECT_EQ(pending.cells[14], shownDate("2024-03-01 00:00:00"));
    EXPECT_EQ(pending.back, QColor(255, 255, 255));
    EXPECT_EQ(pending.fore, QColor(255, 0, 0));
    // Never given a status: listed through the status master's code-0 row.
    EXPECT_EQ(rows[1].cells[9].toStdString(), "NO STATUS");

    const QList<ColouredRow> byConsultant = readLogCountsByConsultant(t.db(), range(10, 11)).value();
    // Groups are pairs of consultant and status: RAJ's PENDING 500 and DONE 501 stay apart, and
    // MEERA's 502 makes the third.
    ASSERT_EQ(byConsultant.size(), 3);
    EXPECT_EQ(byConsultant[0].cells.mid(2).join('|').toStdString(), "MEERA|NO STATUS|1");
    const QList<ColouredRow> byStatus = readLogCountsByStatus(t.db(), range(10, 11)).value();
    ASSERT_EQ(byStatus.size(), 3);
    EXPECT_EQ(byStatus[0].cells.mid(2).join('|').toStdString(), "DONE|1");
    EXPECT_EQ(byStatus[0].fore, QColor(0, 128, 0));
}

TEST_F(LogSheetTest, AStatusOrConsultantWithoutAMasterRowIsNeitherListedNorCounted)
{
    // Consultant 0 is listed through the master's code-0 row.
    followup_test::assignAt(t, 502, 0, "2024-03-11 10:00:00", 0);
    const QList<ColouredRow> rows = readLogSheet(t.db(), range(11, 11)).value();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].cells[2].toStdString(), "NOT ASSIGNED");
    // Code 9 has no master row. Booking 500 loses its status and 502 its consultant, which leaves
    // 501 alone in the list and in the count.
    t.exec("UPDATE M_TBL_TRANSACTION SET CBPTSTATUS_CODE_O = 9 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 500");
    t.exec("UPDATE M_TBL_TRANSACTION SET CONSLT_OPS = 9 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 502");
    EXPECT_EQ(bookings(range(10, 11)), (QStringList{"501"}));
    EXPECT_EQ(total(readLogCountsByStatus(t.db(), range(10, 11)).value()), 1);
}

TEST_F(LogSheetTest, AssignmentStampsTheServerTimeAndTheStatusDialogStampsNothing)
{
    ASSERT_TRUE(assignBooking(t.db(), 502, 1, "ANITA "));
    EXPECT_EQ(booking(502, "CONSLT_OPS").toLongLong(), 1);
    EXPECT_EQ(booking(502, "CBPT_STATUS_O_UPDBY").toString().toStdString(), "ANITA ");
    // Kept to show further down that saving a status does not move it.
    const QString stamp = text(booking(502, "CBPT_STATUS_O_UPDON"));
    EXPECT_NE(stamp.toStdString(), "2024-03-11 10:00:00");
    const Outcome missing = assignBooking(t.db(), 999, 1, "ANITA");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error.contains("999"));

    EXPECT_EQ(saveOpsStatus(t.db(), 502, "  called the hotel  ", 2).state, OpsSave::Saved);
    EXPECT_EQ(text(booking(502, "CONSUTLTANT_RESPONSETXT")).toStdString(), "called the hotel");
    EXPECT_EQ(booking(502, "CBPTSTATUS_CODE_O").toLongLong(), 2);
    EXPECT_EQ(text(booking(502, "CBPT_STATUS_O_UPDON")), stamp);
    // Still null after both the assignment and the status save: neither touches the booking's
    // general update stamp.
    EXPECT_TRUE(booking(502, "UPDATE_ON").isNull());
    EXPECT_EQ(saveOpsStatus(t.db(), 999, "x", 2).state, OpsSave::NoBooking);
    const auto record = readOpsStatusRecord(t.db(), 502);
    ASSERT_TRUE(record.isFound());
    EXPECT_EQ(record->statusName.toStdString(), "DONE");
    // The names come in the order of their codes, 0, 1 and 2.
    EXPECT_EQ(readOpsStatusNames(t.db()).value(), (QStringList{"NO STATUS", "PENDING", "DONE"}));
}

} // namespace
