/*
 * Drives the four status maintenance forms through their own widgets, found by object name, and
 * checks what they show, say and store. open() builds a form on the shared context and keeps it in
 * form, which the lookup helpers read, so a test using those helpers has to open a form first. A
 * typical save runs from fill() through saveYes(), which queues a Yes and presses the toolbar
 * button, to checks on the messages, the code label, the grid and the tables. The menu test goes
 * through the main window instead.
 */
#include "vanteo/mdi_vanteo.h"
#include "vanteo/registry_forms.h"
#include "app/vb_grid.h"
#include "masters/colour_picker.h"
#include "masters/frm_CBPTSTATUS.h"
#include "masters/frm_CBPTSTATUS_OPS.h"
#include "masters/frm_HotelStatus.h"
#include "masters/frm_LeadStatus.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class StatusFormTest : public ::testing::Test {
protected:
    // The context holds the addresses of the fixture's own members, so a test can change an answer
    // or read a message after the form is open. The name set here is the one expected later in
    // CREATED_BY and in the stamps.
    void SetUp() override
    {
        login.User_FullName = "FRONT DESK";
        context = {t.db(), &login, &messages, &files, &settings};
    }

    template <typename Form>
    Form *open()
    {
        // The new form is built before reset() deletes the one opened earlier, so for a moment
        // both exist. The returned pointer does not own the form.
        auto *made = new Form(context);
        form.reset(made);
        form->show();
        // QApplication::focusWidget() answers for the active window, so without this the focus
        // checks would have no widget to compare.
        QApplication::setActiveWindow(form.get());
        return made;
    }

    // These lookups give null for a name the form does not have. Most callers use the result at
    // once, so a renamed widget crashes the test rather than failing it.
    QLineEdit *box(const char *name) { return form->findChild<QLineEdit *>(name); }
    QComboBox *combo(const QString &name) { return form->findChild<QComboBox *>(name); }
    QString code() { return form->findChild<QLabel *>("lbl_Code")->text(); }
    VbGrid *grid() { return form->findChild<VbGrid *>("Grid1"); }
    // Triggers the toolbar action by its number: in these forms 2 starts a new status and 3 saves.
    void press(int button) { form->findChild<QAction *>(QString("Toolbar1_%1").arg(button))->trigger(); }
    // Sets the boxes in the order back colour R, G, B, then text colour R, G, B. setText() is not
    // held back by a validator, so values that could not be typed can be placed too.
    void fill(const QString &name, const QString &order, QStringList colours)
    {
        box("txt_Status")->setText(name);
        box("txt_SlNO")->setText(order);
        const QStringList names = {"txt_R", "txt_G", "txt_B", "txt_FR", "txt_FG", "txt_FB"};
        // A colour missing from the list becomes "0", while an empty string given in it stays
        // empty. So {"10", "20", "30"} leaves the text colour at 0,0,0, and {""} empties txt_R.
        for (int i = 0; i < 6; ++i)
            box(names[i].toLatin1())->setText(colours.value(i, "0"));
    }
    // Saves with Yes and returns the messages shown.
    QStringList saveYes()
    {
        // Cleared so that the positions in the returned list count from this save. Assigning the
        // answers also drops a Yes that a refused save left unused.
        messages.shown.clear();
        messages.answers = {MsgAnswer::Yes};
        press(3);
        return messages.texts();
    }
    qint64 counter(const QString &c)
    {
        // A null value converts to 0, so a result of 0 can also mean that no number has been
        // stored.
        return t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = ?", {c}).toLongLong();
    }

    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
    // Declared last and so destroyed first, while the database, login and scripted messages its
    // context points to still exist.
    std::unique_ptr<StatusMasterForm> form;
};

} // namespace

TEST_F(StatusFormTest, LeadStatusOpensNewWithAnEmptyList)
{
    open<frm_LeadStatus>();
    EXPECT_EQ(form->objectName(), "frm_LeadStatus");
    EXPECT_EQ(form->windowTitle(), "LEAD STATUS MAINTENANCE");
    // Code 0 marks a status not yet stored. The blank before the number is part of the label's
    // text.
    EXPECT_EQ(code(), " 0");
    EXPECT_EQ(box("txt_SlNO")->text(), "1");
    EXPECT_EQ(box("txt_FB")->text(), "0");
    EXPECT_EQ(combo("Cmb_Lock")->count(), 2);
    EXPECT_EQ(combo("Cmb_Lock")->currentText(), "N");
    // The grid has one heading row and one empty row besides the records, so no records give 2
    // rows and one record gives 3.
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_EQ(grid()->columnCount(), 7);
    EXPECT_EQ(grid()->textMatrix(0, 4), "LOCK");
    EXPECT_EQ(form->findChild<QAction *>("Toolbar1_3")->toolTip(), "Save Record { F3 }");

    // A double click on the empty row does nothing.
    form->showListRow(1);
    EXPECT_EQ(code(), " 0");
}

TEST_F(StatusFormTest, LeadStatusSavesPaintsAndSavesTheSameRowAgain)
{
    open<frm_LeadStatus>();
    box("txt_Status")->setFocus();
    // Real key events are sent here because fill() sets text that is already in capitals and would
    // not show the change to upper case.
    QTest::keyClicks(box("txt_Status"), "hot lead");
    EXPECT_EQ(box("txt_Status")->text(), "HOT LEAD");
    fill("HOT LEAD", "3", {"10", "20", "30", "255", "255", "0"});
    combo("Cmb_Lock")->setCurrentText("Y");

    const QStringList shown = saveYes();
    // Stops the test here if a message is missing, since the lines below read both entries by
    // position.
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0], " YOU ARE ABOUT TO UPDATUS LEAD STATUS \r\n STATUS : HOT LEAD\r\n ARE YOU SURE WANT TO "
                        "PROCEED (Y/N) ?");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(shown[1], "LEAD STATUS SUCCESSFULLY UPDATED .....");
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(messages.shown[1].title, "Korvis Datelon");
    EXPECT_EQ(code(), " 1");
    EXPECT_EQ(t.scalar("SELECT LEAD_LOCK FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 1").toString(), "Y");
    // The three parts of the text colour are also stored joined by commas, here 255, 255 and 0.
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR_F FROM M_TBL_LEADSTATUS").toString(), "255,255,0");
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_LEADSTATUS").toString(), "FRONT DESK");

    // The list shows the row in its own colours, with one empty row after it.
    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->textMatrix(1, 2), "HOT LEAD");
    EXPECT_EQ(grid()->textMatrix(1, 3), "1");
    EXPECT_EQ(grid()->textMatrix(1, 4), "Y");
    // Two different columns are checked, the second being the last of the seven, to show that the
    // colours reach across the row.
    EXPECT_EQ(grid()->item(1, 2)->background().color(), QColor(10, 20, 30));
    EXPECT_EQ(grid()->item(1, 6)->foreground().color(), QColor(255, 255, 0));
    EXPECT_EQ(form->findChild<QLabel *>("lbl_CreatedByOn")->text(), "") << "the save does not refresh the stamps";

    // The form still holds code 1 after the first save, so this one updates that row: the counter
    // stays at 1 and the table keeps a single record.
    box("txt_Status")->setText("HOT");
    EXPECT_EQ(saveYes().last(), "LEAD STATUS SUCCESSFULLY UPDATED .....");
    EXPECT_EQ(counter("LEADSTAT"), 1);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS").toInt(), 1);
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS").toString(), "HOT");
}

TEST_F(StatusFormTest, LeadStatusRefusalsWriteNothingAndDrawNothing)
{
    open<frm_LeadStatus>();
    struct Case {
        QString name, order, red;
        QString message;
        const char *focus;
    };
    // Each case has one bad value and is otherwise valid, so the message can come from that value
    // alone. A lone minus matters because the number boxes let it be typed, yet it is no whole
    // number.
    const QList<Case> cases = {
        {"   ", "1", "0", "PLEASE ENTER LEAD STATUS TYPE ....", "txt_Status"},
        {"OPEN", "1", "", "PLEASE ENTER A WHOLE NUMBER IN BACK COLOR R ....", "txt_R"},
        {"OPEN", "1", "-", "PLEASE ENTER A WHOLE NUMBER IN BACK COLOR R ....", "txt_R"},
        {"OPEN", "-", "0", "PLEASE ENTER A WHOLE NUMBER IN LEAD SLNO ....", "txt_SlNO"},
    };
    for (const Case &c : cases) {
        fill(c.name, c.order, {c.red});
        const QStringList shown = saveYes();
        // One message means the save stopped before the confirmation, so the queued Yes was not
        // used.
        ASSERT_EQ(shown.size(), 1) << c.message.toStdString();
        EXPECT_EQ(shown[0], c.message);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
        // The refusal also puts the focus on the box to be corrected.
        EXPECT_EQ(QApplication::focusWidget(), box(c.focus)) << c.focus;
    }
    // No at the confirmation.
    fill("OPEN", "1", {});
    // The button is pressed directly because saveYes() would queue a Yes.
    messages.answers = {MsgAnswer::No};
    press(3);
    EXPECT_EQ(code(), " 0");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_LEADSTATUS").toInt(), 0);
    // Holds both when the counter row is missing and when it stands at 0: a refused save must not
    // use up a code.
    EXPECT_FALSE(t.scalar("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'LEADSTAT'").toLongLong() > 0);
}

TEST_F(StatusFormTest, EmptiedNumberBoxesGetTheirDefaultWhenLeft)
{
    open<frm_LeadStatus>();
    QLineEdit *red = box("txt_R");
    red->setFocus();
    // The box is emptied while it has the focus, and the default appears when the focus moves on
    // to the next box. For the order number the default is 1, and blanks alone count as empty.
    red->clear();
    box("txt_G")->setFocus();
    EXPECT_EQ(red->text(), "0");
    QLineEdit *order = box("txt_SlNO");
    order->setFocus();
    order->setText("  ");
    box("txt_Status")->setFocus();
    EXPECT_EQ(order->text(), "1");
    QTest::keyClicks(red, "a1 -");
    // The box still holds its default 0 from above, so just the last two characters are compared.
    EXPECT_EQ(red->text().trimmed().right(2), "1-") << "letters and blanks are dropped, the minus passes";
}

TEST_F(StatusFormTest, LeadStatusShowsAChosenRowAndNewKeepsTheLockChoice)
{
    // The rows go in before the form opens because it fills its list on opening. BOOKED has a red
    // part above 255 and no red part for its text; NEW has no colours and a lock value the combo
    // does not offer.
    t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, LEAD_LOCK, L_RED, L_GREEN, L_BLUE, "
           "L_F_RED, L_F_GREEN, L_F_BLUE, CREATED_BY, CREATED_ON) VALUES (7, 'BOOKED', 2, 'Y', 999, 0, 0, NULL, 1, 2, "
           "'ADMIN', '2024-03-05 10:20:30')");
    t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, LEAD_LOCK) VALUES (8, 'NEW', 1, 'Q')");
    open<frm_LeadStatus>();
    ASSERT_EQ(grid()->rowCount(), 4);
    // The list follows LEAD_SLNO and not the code: NEW with code 8 has order 1 and comes before
    // BOOKED with code 7 and order 2.
    EXPECT_EQ(grid()->textMatrix(1, 2), "NEW");
    EXPECT_EQ(grid()->item(2, 1)->background().color(), QColor(255, 0, 0)) << "999 is painted as 255";
    EXPECT_EQ(grid()->item(2, 1)->foreground(), QBrush()) << "a missing component leaves the text colour alone";

    // Emits the grid's own signal, so that its connection to the form is tested as well; other
    // tests call showListRow() directly.
    emit grid()->cellDoubleClicked(2, 2);
    EXPECT_EQ(code(), " 7");
    EXPECT_EQ(box("txt_Status")->text(), "BOOKED");
    // The box shows the stored 999 unchanged; the limit of 255 applies to the painting.
    EXPECT_EQ(box("txt_R")->text(), "999");
    EXPECT_EQ(box("txt_FR")->text(), "0") << "no value: as the new status had it";
    EXPECT_EQ(combo("Cmb_Lock")->currentText(), "Y");
    EXPECT_TRUE(form->findChild<QLabel *>("lbl_CreatedByOn")->text().startsWith(" ADMIN - "));

    form->showListRow(1);  // lock "Q" matches no item: the choice stays
    EXPECT_EQ(code(), " 8");
    EXPECT_EQ(combo("Cmb_Lock")->currentText(), "Y");

    press(2);
    EXPECT_EQ(code(), " 0");
    EXPECT_EQ(box("txt_Status")->text(), "");
    EXPECT_EQ(combo("Cmb_Lock")->currentText(), "Y") << "New leaves the lock choice alone";
}

TEST_F(StatusFormTest, ColourButtonsHandTheirOwnBoxesToThePicker)
{
    // Pairs a way to open a form with the caller numbers its two colour buttons must hand to the
    // picker.
    struct Case {
        std::function<StatusMasterForm *()> make;
        int back, fore;
    };
    const QList<Case> cases = {{[&] { return open<frm_LeadStatus>(); }, 1, 2},
                               {[&] { return open<frm_HotelStatus>(); }, 3, 4},
                               {[&] { return open<frm_CBPTSTATUS>(); }, 5, 6},
                               {[&] { return open<frm_CBPTSTATUS_OPS>(); }, 7, 8}};
    for (const Case &c : cases) {
        // The result can be ignored because open() also stores the form, which replaces that of
        // the previous case.
        c.make();
        QTest::mouseClick(form->findChild<QPushButton *>("Cmb_PickColor"), Qt::LeftButton);
        // The picker is modal, yet the click has returned with it still open, so the test can go
        // on to work its widgets.
        Colour_Picker *picker = form->colourPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->ColourPicker_Caller, c.back);
        EXPECT_TRUE(picker->isModal());
        picker->findChild<QLineEdit *>("G_Value")->setText("40");
        QTest::mouseClick(picker->findChild<QPushButton *>("OK"), Qt::LeftButton);
        // Only green was changed, so the 255 is the picker's own starting value; the box held 0
        // before. The text colour must stay at 0.
        EXPECT_EQ(box("txt_R")->text(), "255");
        EXPECT_EQ(box("txt_G")->text(), "40");
        EXPECT_EQ(box("txt_FG")->text(), "0");

        QTest::mouseClick(form->findChild<QPushButton *>("Cmb_PickColor2"), Qt::LeftButton);
        // Fetched again because the second button opens the picker anew. It starts from its own
        // values, which is why green comes back as 255 and not as the 40 chosen before.
        picker = form->colourPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->ColourPicker_Caller, c.fore);
        QTest::mouseClick(picker->findChild<QPushButton *>("Apply"), Qt::LeftButton);
        EXPECT_EQ(box("txt_FG")->text(), "255");
        EXPECT_EQ(box("txt_G")->text(), "40");
    }
}

TEST_F(StatusFormTest, AnEmptyTextHandedBackByThePickerIsRefusedAtTheSave)
{
    open<frm_LeadStatus>();
    box("txt_Status")->setText("OPEN");
    QTest::mouseClick(form->findChild<QPushButton *>("Cmb_PickColor2"), Qt::LeftButton);
    Colour_Picker *picker = form->colourPicker();
    picker->findChild<QLineEdit *>("B_Value")->clear();  // the bar goes to 0 and writes 0
    picker->findChild<QLineEdit *>("B_Value")->clear();  // now the box stays empty
    QTest::mouseClick(picker->findChild<QPushButton *>("OK"), Qt::LeftButton);
    EXPECT_EQ(box("txt_FB")->text(), "");

    EXPECT_EQ(saveYes(), QStringList{"PLEASE ENTER A WHOLE NUMBER IN FORE COLOR B ...."});
    // Counting rows above 0 gives 0 whether the counter row is missing or untouched.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = 'LEADSTAT' AND COUNTER > 0").toInt(), 0);
}

TEST_F(StatusFormTest, HotelStatusKeepsEveryLockAndListsTheSeedRow)
{
    open<frm_HotelStatus>();
    EXPECT_EQ(form->windowTitle(), "HOTEL STATUS");
    ASSERT_EQ(grid()->rowCount(), 3) << "the row with code 0";
    EXPECT_EQ(grid()->textMatrix(1, 3), "0");

    for (const QString &name : {"CONFIRMED", "WAITLISTED"}) {
        press(2);
        fill(name, "1", {});
        combo("Cmb_Lock")->setCurrentText("Y");
        EXPECT_EQ(saveYes().last(), "HOTEL STATUS SUCCESSFULLY UPDATED .....");
    }
    // Both rows must still be locked: saving the second with "Y" may not clear the lock of the
    // first.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_HOTELSTATUS WHERE HOTEL_LOCK = 'Y'").toInt(), 2);

    // Choosing the seed row and saving adds a new status; row 0 stays.
    form->showListRow(1);
    EXPECT_EQ(code(), " 0");
    box("txt_Status")->setText("FROM SEED");
    EXPECT_EQ(saveYes().last(), "HOTEL STATUS SUCCESSFULLY UPDATED .....");
    // The seed row's code 0 is also the mark of a new status, so the save draws the next code
    // after 1 and 2 instead of updating row 0.
    EXPECT_EQ(code(), " 3");
    EXPECT_EQ(t.scalar("SELECT HOTEL_STATUS FROM M_TBL_HOTELSTATUS WHERE HOTELSTATUS_CODE = 0").toString(), "NO STATUS");
    // Four records, the seed row and three added ones, plus the heading and the empty last row.
    EXPECT_EQ(grid()->rowCount(), 6);
}

TEST_F(StatusFormTest, HotelStatusEnterMovesFromTheTextColourToTheList)
{
    open<frm_HotelStatus>();
    box("txt_FB")->setFocus();
    QTest::keyClick(box("txt_FB"), Qt::Key_Return);
    // Lets events still pending after the key press run before the focus is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grid());
    grid()->setCurrentCell(1, 2);
    // Return in the list shows the current row, as a double click does, and then moves the focus
    // to the text colour button.
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(code(), " 0") << "the seed row is shown";
    EXPECT_EQ(box("txt_Status")->text(), "NO STATUS");
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<QPushButton *>("Cmb_PickColor2"));
}

TEST_F(StatusFormTest, AccountsStatusHasEightFlagsAndShowsTheSavedRow)
{
    open<frm_CBPTSTATUS>();
    EXPECT_EQ(form->windowTitle(), "MAINTAIN CBPT STATUS");
    EXPECT_EQ(grid()->columnCount(), 6);
    EXPECT_EQ(grid()->textMatrix(0, 4), "CREATED BY - ON");
    const QStringList combos = {"Cmb_LckLead",   "Cmb_LckQuot",   "Cmb_LckMR",      "Cmb_LckANCP01",
                                "Cmb_LckANCP02", "Cmb_LckANCP03", "Cmb_LckPayment", "Cmb_LckCBPT"};
    for (const QString &name : combos)
        ASSERT_NE(combo(name), nullptr) << name.toStdString();
    EXPECT_EQ(combo("Cmb_Lock"), nullptr);

    fill("PAID", "2", {"0", "128", "255"});
    combo("Cmb_LckLead")->setCurrentText("Y");
    combo("Cmb_LckCBPT")->setCurrentText("Y");
    EXPECT_EQ(saveYes().last(), "CBPT STATUS SUCCESSFULLY UPDATED .....");
    EXPECT_EQ(code(), " 1");
    // Unlike the lead status form, this one shows the stored row again after a save, so the stamps
    // are filled at once.
    EXPECT_TRUE(form->findChild<QLabel *>("lbl_CreatedByOn")->text().startsWith(" FRONT DESK - "))
        << "the saved row is shown again with its stamps";
    EXPECT_TRUE(form->findChild<QLabel *>("lbl_UpdateByOn")->text().startsWith(" FRONT DESK - "));
    EXPECT_EQ(combo("Cmb_LckLead")->currentText(), "Y");
    EXPECT_EQ(t.scalar("SELECT LCK_CBPT FROM M_TBL_CBPT_STATUS WHERE CBPTSTATUS_CODE = 1").toString(), "Y");
    // A flag that was not touched is stored as "N", so each combo writes to its own column.
    EXPECT_EQ(t.scalar("SELECT LCK_QUOT FROM M_TBL_CBPT_STATUS WHERE CBPTSTATUS_CODE = 1").toString(), "N");
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR FROM M_TBL_CBPT_STATUS WHERE CBPTSTATUS_CODE = 1").toString(), "0,128,255");
    EXPECT_EQ(grid()->rowCount(), 4);

    // New sets every flag back to "N".
    press(2);
    for (const QString &name : combos)
        EXPECT_EQ(combo(name)->currentText(), "N") << name.toStdString();
    // New has emptied the name and fill() is not called, so the save ends with the refusal alone.
    EXPECT_EQ(saveYes().size(), 1) << "blank name refused";
    EXPECT_EQ(messages.last(), "PLEASE ENTER CBPT STATUS TYPE ....");
}

TEST_F(StatusFormTest, OperationsStatusHasNoLockAndItsOwnCounter)
{
    open<frm_CBPTSTATUS_OPS>();
    EXPECT_EQ(form->windowTitle(), "CBPT STATUS BY OPERATION TEAM");
    EXPECT_TRUE(form->findChildren<QComboBox *>().isEmpty());
    EXPECT_EQ(grid()->columnCount(), 6);
    fill("ON TOUR", "1", {"10", "20", "30"});
    const QStringList shown = saveYes();
    EXPECT_TRUE(shown.first().startsWith(" YOU ARE ABOUT TO UPDATUS CBPT STATUS \r\n STATUS : ON TOUR"));
    EXPECT_EQ(shown.last(), "CBPT STATUS SUCCESSFULLY UPDATED .....");
    EXPECT_EQ(counter("CBPTSTAT_OPS"), 1);
    // The two CBPT forms keep separate tables and counters: a save here must leave the other
    // counter at 0.
    EXPECT_EQ(counter("CBPTSTAT"), 0);
    EXPECT_EQ(t.scalar("SELECT RGB_COLOR FROM M_TBL_CBPT_STATUS_OPS WHERE CBPTSTATUS_CODE_O = 1").toString(),
              "10,20,30");
    // The saved code stands in the second list row, so another record is listed above it.
    EXPECT_EQ(grid()->textMatrix(2, 3), "1");
}

TEST_F(StatusFormTest, MenuEntriesOpenTheStatusFormsModally)
{
    // Uses the fixture's context but not its form member, so the lookup helpers cannot be used in
    // this test.
    MDI_VANTEO window(context, formTable());
    const QList<QPair<QString, QString>> entries = {{"mnu_LeadStatus", "frm_LeadStatus"},
                                                    {"mnu_HotelStatus", "frm_HotelStatus"},
                                                    {"mnu_CBPTStatus", "frm_CBPTSTATUS"},
                                                    {"mnu_CBPTStatus_OPS", "frm_CBPTSTATUS_OPS"}};
    for (const auto &[entry, formName] : entries) {
        QWidget *opened = window.openEntry(entry);
        ASSERT_NE(opened, nullptr) << entry.toStdString();
        EXPECT_EQ(opened->objectName(), formName);
        EXPECT_NE(qobject_cast<QDialog *>(opened), nullptr);
        EXPECT_EQ(opened->windowModality(), Qt::ApplicationModal);
        // Closed before the next entry is opened, so that no application-modal dialog stays in
        // front of it.
        opened->close();
    }
}

TEST_F(StatusFormTest, ACodeTheCounterHandedOutAgainIsToldAndNeverOverwritesAnotherStatus)
{
    open<frm_LeadStatus>();
    fill("KEEP ME", "1", {});
    saveYes();
    // The counter is set back behind the table (a counter reset by hand).
    t.exec("UPDATE MST_COUNTER SET COUNTER = 0 WHERE CODE = 'LEADSTAT'");
    // New puts the code back to 0. Without it the save would update KEEP ME, and no code would be
    // drawn at all.
    press(2);
    fill("NEW ONE", "2", {});
    QStringList shown = saveYes();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], "CODE 1 IS ALREADY IN USE: THE COUNTER LEADSTAT STANDS BELOW THE CODES IN USE. NOTHING WAS "
                        "SAVED ....");
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_EQ(code(), " 0") << "no code shown for a status not stored";
    // The list still holds KEEP ME alone, between the heading and the empty row.
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 1").toString(), "KEEP ME");

    // The taken code was given back: saving again draws past it and adds.
    EXPECT_EQ(saveYes().last(), "LEAD STATUS SUCCESSFULLY UPDATED .....");
    // The boxes still held NEW ONE after the refusal, so pressing Save again was enough to store
    // it under the next free code.
    EXPECT_EQ(code(), " 2");
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 1").toString(), "KEEP ME");
    EXPECT_EQ(t.scalar("SELECT LEAD_STATUS FROM M_TBL_LEADSTATUS WHERE LEADSTATUS_CODE = 2").toString(), "NEW ONE");
}
