/*
 * Checks the rebuilding of QGBL03 day rows from QGBL02 cost lines in M_TBL_QUOTATION at three
 * levels: the span rule and progress text as plain functions, the run against a database, and the
 * form that starts it. The database tests write lines and stale day rows with the fixture's
 * helpers, start a run, then read the day rows back by document and account code. The form tests
 * queue their answers in messages before the click, because the confirmation is asked and answered
 * inside it.
 */
#include "db/dialect.h"
#include "quotation/frm_GenerateTourDays.h"
#include "quotation/tour_days_regeneration.h"
#include "support/form_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The leading blank and the \r\n belong to the text, which the form tests compare in full.
const QString kConfirm =
    " YOU ARE ABOUT TO RE-GENERATE TOUR DATE ... \r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";

// Lines and day rows share one table and differ by DOC_CODE, so each helper has to set it or
// filter on it.
class TourDaysRegenerationTest : public FormFixture {
protected:
    // A cost line as the line forms write it; a null check-out for none.
    void addLine(qint64 docNo, qint64 accCode, const QString &kind, const QDate &from, const QDate &to,
                 const QString &remarks = {})
    {
        // An invalid date is bound as a null value, so the column holds NULL and not an empty
        // text. Creator and updater have different names, which lets a test see that each was
        // copied from its own column.
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, LEAD_NO, ITINERARY_NO, "
               "ACC_CODE, ACCOUNT_DESC, TOUR_DATE, CHKOT_DT, TOTAL_AMOUNT, REMARKS, DOC_STATUS, CREATED_BY, "
               "CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES ('QGBL02', ?, ?, 'QGBL01', 7, 3, ?, ?, ?, ?, ?, ?, "
               "'APPRV', 'RAVI', '2024-01-02 10:00:00', 'MEERA', '2024-01-03 11:00:00')",
               {docNo, dialect::toStored(QDate(2024, 1, 2)), accCode, kind,
                from.isValid() ? QVariant(dialect::toStored(from)) : QVariant(QMetaType::fromType<QString>()),
                to.isValid() ? QVariant(dialect::toStored(to)) : QVariant(QMetaType::fromType<QString>()), 1000.5,
                remarks});
    }
    // Account code 99 belongs to no line added in these tests, so dayRows(docNo, 99) finds stale
    // rows and cannot mistake a rebuilt one for them.
    void addOldDayRow(qint64 docNo)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT) "
               "VALUES ('QGBL03', ?, 99, 'HOTEL', ?)",
               {docNo, dialect::toStored(QDate(2020, 5, 5))});
    }
    // Sorted by day, so the result can be compared with a literal list whatever the insert order.
    // A day stored twice would appear twice.
    QList<QDate> dayRows(qint64 docNo, qint64 accCode)
    {
        QSqlQuery q(t.db());
        q.prepare("SELECT CONS_TOURDT FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03' AND DOC_NO = ? "
                  "AND ACC_CODE = ? ORDER BY CONS_TOURDT");
        q.addBindValue(docNo);
        q.addBindValue(accCode);
        EXPECT_TRUE(q.exec());
        QList<QDate> days;
        while (q.next())
            days << dialect::dateFrom(q.value(0));
        return days;
    }
    qint64 dayRowCount() { return count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03'"); }
};

QDate jan(int day) { return QDate(2024, 1, day); }

} // namespace

// The offset counts from the start date, and -1 means no day at all. A hotel line counts nights,
// so 1 to 4 January ends at offset 2, the 3rd; a vehicle line includes the last day and ends at 3.
// Without an end date a vehicle still gets its first day, offset 0, while a hotel gets none. An
// end before the start gives -1 for both.
TEST(TourDaysSpan, LastDayOffsetFollowsTheSpanRule)
{
    struct Case {
        const char *kind;
        QDate from, to;
        int last;
    };
    const Case cases[] = {
        {"HOTEL", jan(1), jan(4), 2},   {"HOTEL", jan(1), jan(1), -1}, {"HOTEL", jan(4), jan(1), -1},
        {"HOTEL", jan(1), QDate(), -1}, {"VEHICLE", jan(1), jan(4), 3}, {"VEHICLE", jan(1), jan(1), 0},
        {"VEHICLE", jan(4), jan(1), -1}, {"VEHICLE", jan(1), QDate(), 0}, {"OTHRCHRG", jan(1), jan(4), -1},
    };
    for (const Case &c : cases) {
        // Names the failing case in the output, since all cases share one expectation.
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.kind, c.from.toString(), c.to.toString()).toStdString());
        EXPECT_EQ(lastDayOffset({"QGBL02", "1", c.kind, c.from, c.to}), c.last);
    }
}

TEST(TourDaysSpan, ProgressTextHasEightLines)
{
    const TourDayLine line{"QGBL02", "15", "HOTEL", jan(1), QDate()};
    // Total 12 and current record 1 leave 11 records; day offset 2 from 1 January gives the 3rd in
    // the last line.
    const QString first = regenerationProgressText(12, 1, line, 2);
    const QStringList lines = first.split("\r\n");
    // Ends the test on a wrong count, because the indexes below could run past the list.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "TOTAL RECORDS : 12");
    EXPECT_EQ(lines[1], " CURRENT RECORD : 1");
    EXPECT_EQ(lines[2], " RECORDS LEFT : 11");
    EXPECT_EQ(lines[3], " DOCUMENT CODE : QGBL02");
    EXPECT_EQ(lines[4], " DOCUMNT NO : 15");
    EXPECT_EQ(lines[5], " ACCOUNT DESC : HOTEL");
    // The line has no end date, so nothing follows the dash. The expected dates are built with the
    // default locale, as their short form depends on the machine's settings.
    EXPECT_EQ(lines[6], " START - END DT : " + QLocale().toString(jan(1), QLocale::ShortFormat) + " - ");
    EXPECT_EQ(lines[7], " CONS TOUR DT : " + QLocale().toString(jan(3), QLocale::ShortFormat));
    EXPECT_TRUE(regenerationProgressText(12, 12, line, 0).split("\r\n")[2].endsWith(": 0"));
}

TEST_F(TourDaysRegenerationTest, RebuildsNightsAndDaysAndCopiesEveryFigure)
{
    // Expected rows: three hotel nights, four vehicle days, none for the other charge, one for the
    // vehicle without an end date and none for the same-day hotel, so 3 + 4 + 1 = 8.
    addLine(1, 1, "HOTEL", jan(1), jan(4), "Sea view");
    addLine(1, 2, "VEHICLE", jan(1), jan(4));
    addLine(1, 3, "OTHRCHRG", jan(1), jan(4));
    addLine(2, 1, "VEHICLE", jan(9), QDate());
    addLine(2, 2, "HOTEL", jan(9), jan(9));
    // Fills columns that addLine leaves unset, to show that they are copied too. The rate has
    // three decimals and is expected back with two, as 1500.26.
    t.exec("UPDATE M_TBL_QUOTATION SET NOOF_ROOMSNGL = 2, SNGLROOM_RATE = 1500.255, HOTELSTATUS_CODE = 4, "
           "HOTL_STATUPDBY = 'OPS' WHERE DOC_NO = 1 AND ACC_CODE = 1");
    addOldDayRow(1);  // its line is gone: not rebuilt
    // Document 5 has no lines at all, so clearing must not be limited to documents that get new
    // rows.
    addOldDayRow(5);

    QStringList shown;
    TourDaysRegeneration run;
    const RegenerationResult result = run.run(t.db(), [&](const QString &text, bool) { shown << text; });

    ASSERT_EQ(result.end, RegenerationEnd::Done) << result.error.toStdString();
    EXPECT_EQ(dayRows(1, 1), (QList<QDate>{jan(1), jan(2), jan(3)}));
    EXPECT_EQ(dayRows(1, 2), (QList<QDate>{jan(1), jan(2), jan(3), jan(4)}));
    EXPECT_TRUE(dayRows(1, 3).isEmpty());
    EXPECT_EQ(dayRows(2, 1), QList<QDate>{jan(9)});
    EXPECT_TRUE(dayRows(2, 2).isEmpty());
    EXPECT_EQ(dayRowCount(), 8);
    // Five lines were added, but the OTHRCHRG one is not counted as read. The same-day hotel is
    // counted although it yields no row.
    EXPECT_EQ(result.linesRead, 4);
    EXPECT_EQ(result.rowsMade, 8);

    // A rebuilt row carries all of its line: single rooms, remarks, hotel
    // status and the line's own stamps.
    QSqlQuery q(t.db());
    ASSERT_TRUE(q.exec("SELECT NOOF_ROOMSNGL, SNGLROOM_RATE, REMARKS, HOTELSTATUS_CODE, HOTL_STATUPDBY, "
                       "CREATED_BY, CREATED_ON, UPDATE_BY, TOTAL_AMOUNT, DOC_STATUS, IN_DOCCODE, LEAD_NO, "
                       "ITINERARY_NO, TOUR_DATE, CHKOT_DT FROM M_TBL_QUOTATION "
                       "WHERE DOC_CODE = 'QGBL03' AND DOC_NO = 1 AND ACC_CODE = 1"));
    // Counted because the checks inside the loop would be skipped silently if the query found
    // nothing.
    int rows = 0;
    while (q.next()) {
        ++rows;
        EXPECT_EQ(q.value(0).toInt(), 2);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 1500.26);
        EXPECT_EQ(q.value(2).toString(), "Sea view");
        EXPECT_EQ(q.value(3).toInt(), 4);
        EXPECT_EQ(q.value(4).toString(), "OPS");
        EXPECT_EQ(q.value(5).toString(), "RAVI");
        EXPECT_EQ(dialect::dateTimeFrom(q.value(6)), QDateTime(QDate(2024, 1, 2), QTime(10, 0)));
        EXPECT_EQ(q.value(7).toString(), "MEERA");
        EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 1000.5);
        EXPECT_EQ(q.value(9).toString(), "APPRV");
        EXPECT_EQ(q.value(10).toString(), "QGBL01");
        EXPECT_EQ(q.value(11).toInt(), 7);
        EXPECT_EQ(q.value(12).toInt(), 3);
        EXPECT_EQ(dialect::dateFrom(q.value(13)), jan(1));
        EXPECT_EQ(dialect::dateFrom(q.value(14)), jan(4));
    }
    EXPECT_EQ(rows, 3);

    // The lines themselves stay as they were; a second run gives the same rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02'"), 5);
    // The rows of the first run have to be cleared before new ones are made, or the count would
    // double to 16.
    ASSERT_EQ(run.run(t.db()).end, RegenerationEnd::Done);
    EXPECT_EQ(dayRowCount(), 8);

    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[0], TourDaysRegeneration::kClearingText);
    EXPECT_EQ(shown[1], TourDaysRegeneration::kFetchingText);
    EXPECT_EQ(shown[2], TourDaysRegeneration::kBeginText);
    // The total is the 4 lines read, not the 8 rows made.
    EXPECT_TRUE(shown.last().startsWith("TOTAL RECORDS : 4\r\n CURRENT RECORD : 4\r\n RECORDS LEFT : 0"));
}

TEST_F(TourDaysRegenerationTest, AFailingLineLeavesTheOldRowsWhole)
{
    // A valid line stands beside the bad one, so the failure must undo the clearing and also any
    // rows already made from this line.
    addLine(1, 1, "HOTEL", jan(1), jan(3));
    addLine(1, 2, "VEHICLE", QDate(), jan(3));  // cannot be spread over days
    addOldDayRow(1);
    addOldDayRow(2);

    const RegenerationResult result = TourDaysRegeneration().run(t.db());

    EXPECT_EQ(result.end, RegenerationEnd::Failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(dayRowCount(), 2);
    // The count alone would not prove the rollback, since the valid hotel line would also make two
    // rows, for the 1st and 2nd. Finding the stale row does.
    EXPECT_EQ(dayRows(1, 99), QList<QDate>{QDate(2020, 5, 5)});
}

TEST_F(TourDaysRegenerationTest, FormAnsweredNoChangesNothing)
{
    addLine(1, 1, "HOTEL", jan(1), jan(3));
    addOldDayRow(1);
    frm_GenerateTourDays form(context);
    form.show();
    messages.answers = {MsgAnswer::No};

    QTest::mouseClick(child<QPushButton>(&form, "Cmd_GenerateTourDays"), Qt::LeftButton);

    EXPECT_EQ(messages.texts(), QStringList{kConfirm});
    EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown[0].title, "Korvis Datelon");
    EXPECT_EQ(dayRows(1, 99), QList<QDate>{QDate(2020, 5, 5)});
    EXPECT_TRUE(child<QLabel>(&form, "lbl_Msg")->text().isEmpty());
}

TEST_F(TourDaysRegenerationTest, FormWithoutLinesClearsTheRowsAndSaysSo)
{
    // An OTHRCHRG line is not fetched, so the run finds nothing to do. The clearing still takes
    // effect, and the label keeps the text of the step reached.
    addLine(1, 1, "OTHRCHRG", jan(1), jan(3));
    addOldDayRow(1);
    frm_GenerateTourDays form(context);
    form.show();
    messages.answers = {MsgAnswer::Yes};

    QTest::mouseClick(child<QPushButton>(&form, "Cmd_GenerateTourDays"), Qt::LeftButton);

    EXPECT_EQ(messages.last(), "SORRY CANNOT PROCEED AS NO RECORDS AVAILABLE ....");
    EXPECT_EQ(messages.shown.last().icon, MsgIcon::Information);
    EXPECT_EQ(dayRowCount(), 0);
    EXPECT_EQ(child<QLabel>(&form, "lbl_Msg")->text(), TourDaysRegeneration::kFetchingText);
}

TEST_F(TourDaysRegenerationTest, FormRunCannotBeRestartedOrClosedWhileItRuns)
{
    addLine(1, 1, "VEHICLE", jan(1), jan(5));
    frm_GenerateTourDays form(context);
    form.show();
    auto *button = child<QPushButton>(&form, "Cmd_GenerateTourDays");
    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};

    // While the run lets the window repaint, a user presses the button and Esc.
    bool triedDuringRun = false;
    // The zero timer fires when events are next processed. The click below returns only after the
    // run has ended, so the lambda can act in the middle only because the run processes events.
    QTimer::singleShot(0, &form, [&] {
        triedDuringRun = form.running();
        EXPECT_FALSE(button->isEnabled());
        button->click();
        QTest::keyClick(&form, Qt::Key_Escape);
        form.close();
    });
    button->click();

    // Shows that the lambda fired, and did so during the run; otherwise the checks below could
    // pass with nothing attempted.
    EXPECT_TRUE(triedDuringRun);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.texts(), (QStringList{kConfirm, "RE-GENERATION SUCCESSFULLY DONE ...."}));
    EXPECT_EQ(dayRowCount(), 5);
    EXPECT_TRUE(child<QLabel>(&form, "lbl_Msg")->text().isEmpty());
    EXPECT_TRUE(button->isEnabled());

    // Once it is done, Esc closes the form.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TourDaysRegenerationTest, FailureIsShownAndLeavesTheProgressText)
{
    // Without a start date the line fails once its progress text is on the label, and that text
    // stays there to show where the run stopped.
    addLine(1, 1, "HOTEL", QDate(), jan(3));
    addOldDayRow(1);
    frm_GenerateTourDays form(context);
    form.show();
    messages.answers = {MsgAnswer::Yes};

    QTest::mouseClick(child<QPushButton>(&form, "Cmd_GenerateTourDays"), Qt::LeftButton);

    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_NE(messages.last(), "RE-GENERATION SUCCESSFULLY DONE ....");
    EXPECT_TRUE(child<QLabel>(&form, "lbl_Msg")->text().startsWith("TOTAL RECORDS : 1"));
    EXPECT_EQ(dayRowCount(), 1);
}
