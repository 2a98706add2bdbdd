/*
 * Drives two list windows and the update dialogs opened from them, entirely through their widgets.
 * Each fixture builds its list over seeded rows. A test then clicks a row to make it the pick,
 * opens the dialog with Toolbar1_2 or F2, saves, and reads the result in three places: the
 * scripted message box, the database and the grid the save reloaded. The pick lives in the list
 * window and outlasts reloads, so the dialog depends on the last good click and not on what the
 * grid shows now. Answers and file names must be scripted before the action that asks for them.
 */
#include "booking/followup/hotel_status.h"
#include "booking/followup/ops_status.h"
#include "booking/followup/frm_UpdateHotelStatus.h"
#include "booking/followup/frm_UpdateHotelStatus2.h"
#include "booking/followup/frm_Update_CBPT_Ops.h"
#include "booking/followup/frm_Update_CBPT_Ops_Upd.h"
#include "followup_form_fixture.h"
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QFocusEvent>
#include <QRadioButton>
#include <memory>

namespace {

// The list is already loaded for 1 to 5 March 2024 when a test body starts, so a test can click
// rows at once. The form is a member of the derived fixture and is therefore destroyed before the
// base fixture.
class HotelListFormTest : public FollowupFormFixture {
protected:
    HotelListFormTest()
    {
        list = std::make_unique<frm_UpdateHotelStatus>(context);
        showActive(list.get());
        child<QDateEdit>(list.get(), "txt_FrmDate")->setDate(QDate(2024, 3, 1));
        child<QDateEdit>(list.get(), "txt_ToDate")->setDate(QDate(2024, 3, 5));
        grid = child<VbGrid>(list.get(), "Grid1");
        click(list.get(), "Cmd_Show");
    }
    // Moving the current cell from code does not count as a mouse click, so the signal is emitted
    // by hand. The cell moves first, so a slot sees the same row whether it reads its argument or
    // the grid's current row.
    void clickRow(int row)
    {
        grid->setCurrentCell(row, 1);
        emit grid->cellClicked(row, 1);
    }
    // The dialog is a separate top-level window, looked up by name after the toolbar action has
    // run. The pointer is not owned here: callers check it for null and close the window when
    // done.
    frm_UpdateHotelStatus2 *openDialog()
    {
        list->findChild<QAction *>("Toolbar1_2")->trigger();
        return topLevel<frm_UpdateHotelStatus2>("frm_UpdateHotelStatus2");
    }
    std::unique_ptr<frm_UpdateHotelStatus> list;
    VbGrid *grid = nullptr;
};

TEST_F(HotelListFormTest, ListsInStatusColoursAndAReloadKeepsThePick)
{
    ASSERT_EQ(grid->rowCount(), 5);  // captions, three lines, the blank foot row
    EXPECT_EQ(grid->textMatrix(1, 9).toStdString(), "40");
    EXPECT_TRUE(grid->textMatrix(4, 9).isEmpty());
    // Loading the list picks nothing by itself; the labels stay empty until a row is clicked.
    EXPECT_EQ(label(list.get(), "lbl_QuoteNO").toStdString(), "");
    clickRow(2);
    // The labels put one space before the value, so the expected text is " 40" and not "40".
    EXPECT_EQ(label(list.get(), "lbl_QuoteNO").toStdString(), " 40");
    EXPECT_EQ(label(list.get(), "lbl_AccCode").toStdString(), " 1");
    EXPECT_EQ(label(list.get(), "lbl_CBPTNO").toStdString(), " 500");
    // A narrower reload leaves the picked line, listed or not.
    child<QDateEdit>(list.get(), "txt_FrmDate")->setDate(QDate(2024, 3, 5));
    click(list.get(), "Cmd_Show");
    // One line is dated 5 March, so the grid has three rows: captions, that line and the foot row.
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(label(list.get(), "lbl_AccCode").toStdString(), " 1");
    ASSERT_TRUE(list->pickedLine().has_value());
    EXPECT_EQ(list->pickedLine()->line, 1);
    // The blank foot row picks nothing.
    clickRow(2);
    // Index 2 was a real line in the five-row grid but is the foot row of this three-row one, so
    // the same click now has to leave the pick alone.
    EXPECT_EQ(label(list.get(), "lbl_AccCode").toStdString(), " 1");
    // An export reads every cell without moving the pick.
    files.saveAnswer = folder.filePath("hotels.xls");
    click(list.get(), "Cmd_ExpXls");
    EXPECT_TRUE(QFile::exists(files.saveAnswer));
    EXPECT_EQ(list->pickedLine()->line, 1);
}

TEST_F(HotelListFormTest, TheDialogUpdatesThePickedLineAndReloadsTheList)
{
    clickRow(2);
    frm_UpdateHotelStatus2 *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "lbl_HotelName").toStdString(), " SEA VIEW");
    EXPECT_EQ(label(dialog, "lbl_StatusCode").toStdString(), " 0");
    setCombo(dialog, "Cmb_Status", "CONFIRMED");
    EXPECT_EQ(label(dialog, "lbl_StatusCode").toStdString(), " 1");
    // The save asks for confirmation while the trigger is still running, so the answer has to be
    // queued beforehand.
    messages.answers = {MsgAnswer::Yes};
    dialog->findChild<QAction *>("Toolbar1_2")->trigger();
    EXPECT_TRUE(messages.last().startsWith(" HOTEL STATUS UPDATION SUCCESSFULLY DONE FOR .. PARTY NAME : SUNRISE TRAVELS"))
        << messages.last().toStdString();
    // The first count takes in the whole table and the next only the picked line. Both being 3
    // shows that the line's three rows changed and that no other row did.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE HOTELSTATUS_CODE = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE HOTELSTATUS_CODE = 1 AND DOC_NO = 40 AND ACC_CODE = 1 "
                    "AND DOC_CODE IN ('QGBL02', 'QGBL03')"),
              3);
    EXPECT_EQ(grid->textMatrix(2, 11).toStdString(), "CONFIRMED");  // the list was reloaded
    EXPECT_TRUE(label(dialog, "lbl_UpdateByOn").startsWith(" ANITA - "));
    dialog->close();
}

TEST_F(HotelListFormTest, ALineGoneSinceItWasListedIsReportedNotSaved)
{
    clickRow(2);
    frm_UpdateHotelStatus2 *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    setCombo(dialog, "Cmb_Status", "CONFIRMED");
    // The rows go after the dialog has loaded them, as if another user had deleted them, so only
    // the save itself can notice.
    t.exec("DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE IN ('QGBL02', 'QGBL03') AND DOC_NO = 40 AND ACC_CODE = 1");
    messages.answers = {MsgAnswer::Yes};
    dialog->findChild<QAction *>("Toolbar1_2")->trigger();
    // The three numbers are the quotation, the booking and the line, in that order.
    EXPECT_EQ(messages.last(), hotelLineGoneText({40, 500, 1}));
    // All messages are joined, so a success text shown before the last one would be caught as
    // well.
    EXPECT_FALSE(messages.texts().join("|").contains("SUCCESSFULLY"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE HOTELSTATUS_CODE = 1"), 0);
    dialog->close();
}

TEST_F(HotelListFormTest, OpenedBeforeAnyPickTheDialogShowsNothingAndCannotSave)
{
    frm_UpdateHotelStatus2 *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "lbl_Room").toStdString(), " 0");
    EXPECT_FALSE(dialog->findChild<QAction *>("Toolbar1_2")->isEnabled());
    // In the log sheet F2 works even while the button is off, so the key is tried separately here.
    // No message at all means that not even the confirmation was asked.
    QTest::keyClick(dialog, Qt::Key_F2);
    EXPECT_TRUE(messages.shown.isEmpty());
    dialog->close();
}

// Booking 500 goes to consultant 1 and booking 502 to consultant 2 on the same day, so a one-day
// range lists both and a consultant filter tells them apart. Unlike the hotel fixture, this one
// does not press Cmd_Show, which lets a test choose an option first.
class LogSheetFormTest : public FollowupFormFixture {
protected:
    LogSheetFormTest()
    {
        followup_test::assignAt(t, 500, 1, "2024-03-10 08:00:00", 1);
        followup_test::assignAt(t, 502, 2, "2024-03-10 09:00:00", 0);
        sheet = std::make_unique<frm_Update_CBPT_Ops>(context);
        showActive(sheet.get());
        child<QDateEdit>(sheet.get(), "txt_FrmDate")->setDate(QDate(2024, 3, 10));
        child<QDateEdit>(sheet.get(), "txt_ToDate")->setDate(QDate(2024, 3, 10));
        grid = child<VbGrid>(sheet.get(), "Grid1");
    }
    std::unique_ptr<frm_Update_CBPT_Ops> sheet;
    VbGrid *grid = nullptr;
};

TEST_F(LogSheetFormTest, ThePickedBookingGoesToTheStatusDialogWhoseSaveReloadsTheSheet)
{
    click(sheet.get(), "Cmd_Show");
    // Two bookings plus the captions and the foot row make four rows; booking 500 is in row 2.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->textMatrix(2, 4).toStdString(), "500");
    EXPECT_EQ(child<VbGrid>(sheet.get(), "Grid3")->rowCount(), 4);
    grid->setCurrentCell(2, 1);
    emit grid->cellClicked(2, 1);
    EXPECT_EQ(label(sheet.get(), "lbl_CBPTCode").toStdString(), " 500");
    // The blank foot row turns the button off and keeps the pick; F2 still opens the dialog.
    emit grid->cellClicked(3, 1);
    // Only the signal was sent for row 3. The grid's current cell is still on row 2, and the
    // label's booking 500 is what F2 must pass on.
    EXPECT_FALSE(sheet->findChild<QAction *>("Toolbar1_2")->isEnabled());
    QTest::keyClick(grid, Qt::Key_F2);
    auto *dialog = topLevel<frm_Update_CBPT_Ops_Upd>("frm_Update_CBPT_Ops_Upd");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "lbl_CBPTCode").toStdString(), " 500");
    EXPECT_EQ(child<QComboBox>(dialog, "Cmb_Status")->currentText().toStdString(), "PENDING");
    // The blanks around the text test trimming: the column and the grid must both hold "ROOMS
    // CONFIRMED" without them.
    box(dialog, "txt_Action")->setText("  ROOMS CONFIRMED ");
    setCombo(dialog, "Cmb_Status", "DONE");
    dialog->findChild<QAction *>("Toolbar1_2")->trigger();
    EXPECT_EQ(messages.last().toStdString(), "UPDATION OF CBPT LOG SHEET SUCCESSFULLY DONE ....");
    EXPECT_EQ(booking(500, "CONSUTLTANT_RESPONSETXT").toString().toStdString(), "ROOMS CONFIRMED");
    // Cmd_Show is not pressed again, so the new values can only come from the reload that the
    // dialog's save starts.
    EXPECT_EQ(grid->textMatrix(2, 9).toStdString(), "DONE");
    EXPECT_EQ(grid->textMatrix(2, 7).toStdString(), "ROOMS CONFIRMED");
    dialog->close();

    // The export writes the detail list.
    files.saveAnswer = folder.filePath("log.xls");
    click(sheet.get(), "Cmd_ExpXls");
    QFile file(files.saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_TRUE(lines[0].contains("\"ALLOTED TO\"")) << lines[0].toStdString();
    EXPECT_TRUE(lines[2].contains("\"500\""));
}

TEST_F(LogSheetFormTest, AStatusSaveTheDatabaseRefusesIsShown)
{
    click(sheet.get(), "Cmd_Show");
    grid->setCurrentCell(2, 1);
    emit grid->cellClicked(2, 1);
    sheet->findChild<QAction *>("Toolbar1_2")->trigger();
    auto *dialog = topLevel<frm_Update_CBPT_Ops_Upd>("frm_Update_CBPT_Ops_Upd");
    ASSERT_NE(dialog, nullptr);
    const QVariant before = booking(500, "CONSUTLTANT_RESPONSETXT");
    box(dialog, "txt_Action")->setText("ROOMS CONFIRMED");
    // Cleared so that the count below covers this save alone.
    messages.shown.clear();
    // Hiding the table makes the save's SQL fail. It happens after the dialog has opened, since
    // loading needs the table, and it is undone before booking() reads the column again.
    t.hideTable("M_TBL_TRANSACTION");
    dialog->findChild<QAction *>("Toolbar1_2")->trigger();
    t.restoreTable("M_TBL_TRANSACTION");
    ASSERT_EQ(messages.shown.size(), 1) << "the database's refusal, and no success";
    EXPECT_NE(messages.last(), kOpsSavedText);
    EXPECT_FALSE(messages.last().isEmpty());
    EXPECT_EQ(box(dialog, "txt_Action")->text(), "ROOMS CONFIRMED") << "the entry stays for another try";
    EXPECT_EQ(booking(500, "CONSUTLTANT_RESPONSETXT"), before);
    dialog->close();
}

TEST_F(LogSheetFormTest, AConsultantLookedUpChoosesItsOption)
{
    // The look-up both names the consultant and selects Option2, so the load that follows is
    // filtered: one booking, hence three rows.
    enter(sheet.get(), "txt_ConsCode", "2");
    EXPECT_EQ(label(sheet.get(), "lbl_Name").toStdString(), " MEERA");
    EXPECT_TRUE(child<QRadioButton>(sheet.get(), "Option2")->isChecked());
    click(sheet.get(), "Cmd_Show");
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->textMatrix(1, 4).toStdString(), "502");
    EXPECT_EQ(child<VbGrid>(sheet.get(), "Grid2")->textMatrix(1, 4).toStdString(), "1");
}

TEST_F(LogSheetFormTest, EnteringACodeBoxChoosesItsOption)
{
    const std::pair<const char *, const char *> cases[] = {{"txt_CBPTCode", "Option3"}, {"txt_ConsCode", "Option2"}};
    for (const auto &[boxName, optionName] : cases) {
        // The event is sent directly instead of moving the focus, so the result does not depend on
        // the window being active. sendEvent runs at once and takes no ownership, which is why an
        // event on the stack will do.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box(sheet.get(), boxName), &in);
        EXPECT_TRUE(child<QRadioButton>(sheet.get(), optionName)->isChecked()) << boxName;
    }
}

} // namespace
