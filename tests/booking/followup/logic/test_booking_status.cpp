/*
 * Tests reading a booking for a status change, looking up a status by name, and saving that status
 * over three rows: the booking, its lead and its quotation. Most tests read the booking and the
 * status first and pass both to saveBookingStatus, then check the tables with plain SQL. Booking
 * 500 is the one changed; 501 shares its lead and quotation and shows what must stay untouched.
 */
#include "booking/followup/booking_status.h"
#include "followup_logic_fixture.h"

namespace {

class BookingStatusTest : public FollowupLogicFixture {
protected:
    BookingForStatus shown(qint64 number = 500)
    {
        const auto read = readBookingForStatus(t.db(), QString::number(number));
        EXPECT_TRUE(read.isFound());
        // ASSERT cannot be used in a function that returns a value, so a failed read is recorded
        // and an empty booking is returned instead of calling value() on it.
        return read.isFound() ? read.value() : BookingForStatus{};
    }
    CbptStatus status(const QString &name)
    {
        const auto read = readCbptStatus(t.db(), name);
        EXPECT_TRUE(read.isFound()) << name.toStdString();
        return read.isFound() ? read.value() : CbptStatus{};
    }
    // A fixed time, so the stored stamps can be compared with a literal text.
    const QDateTime now{QDate(2024, 2, 1), QTime(9, 30, 0)};
};

TEST_F(BookingStatusTest, ShowsTheBookingWithItsLeadQuotationAndStatusWhateverItsStatus)
{
    // 500 is approved and 501 cancelled, both of lead 100 and quotation 40, so the same values are
    // expected for both.
    for (qint64 number : {500, 501}) {
        const BookingForStatus b = shown(number);
        EXPECT_EQ(b.partyName.toStdString(), "SUNRISE TRAVELS");
        EXPECT_EQ(b.statusName.toStdString(), "NO STATUS");  // the code-0 row of a booking never set
        EXPECT_EQ(b.consultant.toStdString(), "ASHA");
        EXPECT_EQ(b.fileNo.toStdString(), "F-9");
        EXPECT_EQ(b.itineraryName.toStdString(), "KERALA DELIGHT");
        // The booking's own total of 100, not the 45000 of quotation 40.
        EXPECT_EQ(b.grandTotal.toStdString(), "100.00");
        // With neither a user nor a time stored, just the separator between them is left.
        EXPECT_EQ(b.statusByOn.toStdString(), " - ");
    }
    // An empty text, a text that is no number and an unknown number all give "not found" rather
    // than an error.
    for (const QString &typed : {QString(), QString("x"), QString("999")})
        EXPECT_TRUE(readBookingForStatus(t.db(), typed).isNotFound()) << typed.toStdString();
    // A status code that names no status row: the booking is not shown.
    t.exec("UPDATE M_TBL_TRANSACTION SET CBPTSTATUS_CODE = 9 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 500");
    EXPECT_TRUE(readBookingForStatus(t.db(), "500").isNotFound());
}

TEST_F(BookingStatusTest, StatusNamesAreFoundWhateverTheirCaseAndBlanks)
{
    // The seed adds LOCKED and " OPEN " with blanks around it; NO STATUS is in the table already,
    // and the names come back trimmed.
    EXPECT_EQ(readCbptStatusNames(t.db()).value(), (QStringList{"NO STATUS", "LOCKED", "OPEN"}));
    EXPECT_EQ(status("open").code, 2);
    // One entry for each of the eight LCK_ columns that the seed fills with "Y" for this status.
    EXPECT_EQ(status(" Locked ").flags, QStringList(8, "Y"));
    EXPECT_TRUE(readCbptStatus(t.db(), "CLOSED").isNotFound());
}

TEST_F(BookingStatusTest, ASaveWritesTheFlagsOntoTheBookingItsLeadAndItsQuotationWithStamps)
{
    ASSERT_TRUE(saveBookingStatus(t.db(), shown(), status("LOCKED"), "ANITA", now));
    const QString stamp = "2024-02-01 09:30:00";
    EXPECT_EQ(booking(500, "CBPTSTATUS_CODE").toLongLong(), 1);
    for (const QString &column : kLockColumns)
        EXPECT_EQ(text(booking(500, column)).toStdString(), "Y") << column.toStdString();
    for (const char *column : {"CBPT_STATUS_UPDBY", "LCK_UPDATEBY"})
        EXPECT_EQ(text(booking(500, column)).toStdString(), "ANITA");
    // The first 19 characters reach to the seconds, so anything a database adds after them is
    // ignored.
    for (const char *column : {"CBPT_STATUS_UPDON", "LCK_UPDATEON"})
        EXPECT_EQ(text(booking(500, column)).left(19).toStdString(), stamp.toStdString());
    // "Y/ANITA/" takes 8 of the 25 characters, so 17 of the stamp are compared: "2024-02-01
    // 09:30:".
    EXPECT_EQ(text(t.scalar("SELECT LCK_LEAD || '/' || LCK_UPDATEBY || '/' || LCK_UPDATEON FROM M_TBL_TRANSACTION "
                            "WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100")).left(25).toStdString(),
              ("Y/ANITA/" + stamp).left(25).toStdString());
    EXPECT_EQ(text(t.scalar("SELECT LCK_QUOT || '/' || LCK_UPDATEBY FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' "
                            "AND DOC_NO = 40")).toStdString(),
              "Y/ANITA");
    // The other booking of the same lead and quotation keeps its own status and flags.
    EXPECT_EQ(booking(501, "CBPTSTATUS_CODE").toLongLong(), 0);
    // Null and not "N": no save has written flags to booking 501.
    EXPECT_TRUE(booking(501, "LCK_MONEYRCPT").isNull());

    // A status of "N" flags unlocks what the other locked.
    ASSERT_TRUE(saveBookingStatus(t.db(), shown(), status("OPEN"), "RAVI", now));
    for (const QString &column : kLockColumns)
        EXPECT_EQ(text(booking(500, column)).toStdString(), "N") << column.toStdString();
    EXPECT_EQ(text(t.scalar("SELECT LCK_QUOT FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40")).toStdString(),
              "N");
}

TEST_F(BookingStatusTest, AMissingLeadOrQuotationOrBookingStoresNothing)
{
    struct Case {
        const char *what;
        const char *remove;
        const char *named;
    };
    const Case cases[] = {
        {"quotation", "DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40", "QUOTATION NO 40"},
        {"lead", "DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 100", "LEAD NO 100"},
        {"booking", "DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 500", "CBPT NO 500"},
    };
    for (const Case &c : cases) {
        // Each case deletes a row that the others need, so each gets its own seeded database.
        TestDatabase fresh;
        followup_test::seed(fresh);
        // Booking and status are read before the delete, as when a row disappears between showing
        // the form and saving it.
        const BookingForStatus b = readBookingForStatus(fresh.db(), "500").value();
        const CbptStatus locked = readCbptStatus(fresh.db(), "LOCKED").value();
        fresh.exec(c.remove);
        const Outcome saved = saveBookingStatus(fresh.db(), b, locked, "ANITA", now);
        ASSERT_FALSE(saved) << c.what;
        EXPECT_TRUE(saved.error.contains(c.named)) << saved.error.toStdString();
        // In the quotation and lead cases the booking still exists, so a save that had updated it
        // before finding the gap would leave a status code or a stamp here. Zero rows means the
        // save is all or nothing.
        EXPECT_EQ(fresh.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE CBPTSTATUS_CODE <> 0 OR LCK_UPDATEBY IS NOT NULL")
                      .toLongLong(),
                  0)
            << c.what;
        EXPECT_EQ(fresh.scalar("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE LCK_UPDATEBY IS NOT NULL").toLongLong(), 0)
            << c.what;
    }
}

TEST_F(BookingStatusTest, TheQuestionAndReportNameTheBookingAsShown)
{
    const BookingForStatus b = shown();
    // Compared as a whole, since spacing, line ends and the order of the lines are part of the
    // text the user sees.
    EXPECT_EQ(statusConfirmText(b, "LOCKED").toStdString(),
              " YOU ARE ABOUT TO UPDATE CBPT STATUS TO ... \r\n CBPT NO : 500\r\n BILL PARTY : SUNRISE TRAVELS\r\n"
              " ITN NAME : KERALA DELIGHT\r\n CBPT STATUS :LOCKED\r\n DO YOU WANT TO PROCEED (Y/N) ?");
    EXPECT_TRUE(statusSavedText(b, "LOCKED").startsWith(" UPDATION OF CBPT STATUS SUCCESSFULLY DONE ... \r\n"));
    EXPECT_TRUE(statusSavedText(b, "LOCKED").endsWith(" CBPT STATUS :LOCKED"));
}

} // namespace
