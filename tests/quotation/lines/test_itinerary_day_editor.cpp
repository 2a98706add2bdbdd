/*
 * Checks the editing of one day line of a quotation's itinerary, first as plain rules and then
 * through the form on a database. The rule tests call the check functions directly with tables of
 * inputs, so they need no form or rows. The form tests insert rows, open the dialog, pick or type
 * a day, press save and then read three places: the messages shown, the stored row and the calls
 * recorded by the host. Rows go in before the form opens, because the listing and the highest
 * serial come from them, and answers to questions are queued before the key or button that raises
 * them.
 */
#include "quotation/lines/frm_BusinessLead_ModItinerary.h"
#include "quotation/lines/itinerary_day_editor.h"
#include "recording_host.h"
#include "support/form_fixture.h"
#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

// The quotation of RecordingHost: itinerary 3, quotation 7.
class DayEditorTest : public FormFixture {
protected:
    // Place and description are built from the day text, so "DAY 5" gives "PLACE DAY 5" and "DESC
    // DAY 5" and a mix-up between rows shows in the values. UPDATE_BY is left unset, so a name
    // found there later came from a save.
    void addDay(qint64 quotation, qint64 slno, const QString &day, const QString &showDist = "Y",
                const QString &showHours = "Y")
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_DAY, ITN_PLACE, "
               "ITN_DIST, SHOW_DIST, ITN_HOURS, SHOW_HOURS, ITN_DESC, CREATED_BY, CREATED_ON) "
               "VALUES (3, ?, ?, ?, ?, '120', ?, '4', ?, ?, 'RAVI', '2026-11-20 10:00:00')",
               {quotation, slno, day, "PLACE " + day, showDist, showHours, "DESC " + day});
    }
    // The column name is joined into the SQL because a placeholder can bind values only; pass
    // literal column names.
    QVariant stored(const QString &column, qint64 slno, qint64 quotation = 7)
    {
        return t.scalar("SELECT " + column +
                            " FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE ITN_DOCNO = 3 AND QUOT_NO = ? AND ITN_SLNO = ?",
                        {quotation, slno});
    }
    frm_BusinessLead_ModItinerary *open()
    {
        auto *form = new frm_BusinessLead_ModItinerary(context, host);
        // The form deletes itself once closed, so each test ends with close() and must not use the
        // form or its child pointers after that.
        form->setAttribute(Qt::WA_DeleteOnClose);
        showActive(form);
        return form;
    }
    QLineEdit *box(QWidget *form, const char *name) { return child<QLineEdit>(form, name); }
    QAction *saveButton(QWidget *form) { return form->findChild<QAction *>("Toolbar1_3"); }

    // A new fixture is built for each test, so the recorded calls start empty and an empty list
    // proves that the form did not notify the host.
    RecordingHost host;
};

ItineraryLine filledLine(const QString &slno)
{
    // The show flags keep their defaults, and the table of required fields relies on them being
    // set: an empty distance is refused there without the case touching showDist.
    ItineraryLine line;
    line.slno = slno;
    line.day = "DAY 1";
    line.place = "KOCHI";
    line.dist = "40";
    line.hours = "2";
    line.description = "ARRIVAL";
    return line;
}

} // namespace

TEST(DayEditorChecks, SerialsAreCheckedAgainstTheListedLinesAndTheRecalledOne)
{
    // Three serials with a highest of 5 keep count and maximum apart: a limit taken from the count
    // would wrongly refuse 5, and a test of the range alone would wrongly accept 4.
    const QList<qint64> serials = {1, 2, 5};
    struct Case {
        QString slno;
        std::optional<qint64> recalled;
        QString message;
        QString field;
    } cases[] = {
        {"6", {}, "Sorry SLNO Cannot Exceed 5", "txt_SlNO"},
        {"0", {}, "ENTER SERIAL NO PROPERLY....", "txt_SlNO"},
        {"", {}, "ENTER SERIAL NO PROPERLY....", "txt_SlNO"},
        // A gap in the serials and a negative serial name no day line.
        {"4", {}, "SERIAL NO 4 IS NOT IN THE ITINERARY, KINDLY SELECT THE DAY FROM THE GRID ....", "txt_SlNO"},
        {"-1", {}, "SERIAL NO -1 IS NOT IN THE ITINERARY, KINDLY SELECT THE DAY FROM THE GRID ....", "txt_SlNO"},
        // The highest serial is reachable although it is above the count of lines.
        {"5", {}, "", ""},
        {"5", 5, "", ""},
        {"1", 2, "THE DETAILS SHOWN ARE OF SERIAL NO 2, KINDLY SELECT SERIAL NO 1 FROM THE GRID ....", "txt_SlNO"},
    };
    for (const Case &c : cases) {
        // The third argument is the serial whose details were picked from the list, or empty when
        // none was. With 2 picked, typing 1 is refused although 1 is listed; with 5 picked, 5
        // passes.
        const FieldCheck check = Check_QuoteDayLine(filledLine(c.slno), serials, c.recalled);
        EXPECT_EQ(check.message, c.message) << c.slno.toStdString();
        EXPECT_EQ(check.field, c.field) << c.slno.toStdString();
    }
}

TEST(DayEditorChecks, FieldsAreRequiredUnlessTheirShowBoxIsCleared)
{
    struct Case {
        std::function<void(ItineraryLine &)> change;
        QString message;
        QString field;
    } cases[] = {
        {[](ItineraryLine &l) { l.day = "  "; }, "ENTER DAY NO PROPERLY, IT CANNOT BE BLANK ...", "txt_Day"},
        {[](ItineraryLine &l) { l.place = ""; }, "PLEASE ENTER PLACES TO BE COVERED ....", "txt_Place"},
        {[](ItineraryLine &l) { l.dist = ""; }, "DISTANCE CANNOT BLANK....", "txt_Dist"},
        {[](ItineraryLine &l) { l.dist = ""; l.showDist = false; }, "", ""},
        {[](ItineraryLine &l) { l.hours = " "; }, "TIME CANNOT BLANK....", "txt_Time"},
        {[](ItineraryLine &l) { l.hours = ""; l.showHours = false; }, "", ""},
        {[](ItineraryLine &l) { l.description = ""; }, "DESCRIPTION CANNOT BE BLANK...", "txt_Desc"},
    };
    int n = 0;
    for (const Case &c : cases) {
        // Each case starts from a fresh valid line, so exactly one change is in force and an
        // earlier blank field cannot cause the message.
        ItineraryLine line = filledLine("1");
        c.change(line);
        // Serial 1 is the only listed one and nothing was picked, so the serial checks pass and
        // the result comes from the field under test.
        const FieldCheck check = Check_QuoteDayLine(line, {1}, std::nullopt);
        EXPECT_EQ(check.message, c.message) << "case " << n;
        EXPECT_EQ(check.field, c.field) << "case " << n;
        ++n;
    }
}

TEST(DayEditorChecks, SaveIsAllowedForWholeNumbersUpToTheHighestSerial)
{
    const QList<qint64> serials = {1, 2, 5};
    // This rule only drives the save button and is looser than the full check: "0" and "-3" are
    // whole numbers not above 5, so the button stays enabled and the refusal comes on saving.
    EXPECT_TRUE(serialAllowsSave("0", serials));
    EXPECT_TRUE(serialAllowsSave("5", serials));
    EXPECT_TRUE(serialAllowsSave("-3", serials));
    EXPECT_FALSE(serialAllowsSave("6", serials));
    EXPECT_FALSE(serialAllowsSave("", serials));
    EXPECT_FALSE(serialAllowsSave("-", serials));
    // With no lines the highest serial counts as 0, so "0" still passes and "1" does not.
    EXPECT_TRUE(serialAllowsSave("0", {}));
    EXPECT_FALSE(serialAllowsSave("1", {}));
}

TEST_F(DayEditorTest, ListsOnlyTheQuotationsDaysAndRewritesTheOnePicked)
{
    addDay(7, 1, "DAY 1");
    addDay(7, 2, "DAY 2");
    addDay(7, 5, "DAY 5", "X", "N");
    addDay(8, 1, "OTHER Q");
    auto *form = open();
    EXPECT_EQ(child<QLabel>(form, "lbl_ItnCode")->text(), " 3");
    EXPECT_EQ(child<QLabel>(form, "lbl_QuotNO")->text(), " 7");
    auto *grid = child<VbGrid>(form, "Grid1");
    // Three days of quotation 7 plus the heading row and one blank row at the end make 5; the day
    // of quotation 8 is left out.
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->item(3, 1)->text(), "5");
    EXPECT_EQ(grid->item(1, 7)->text().left(7), "RAVI - ");

    // Line 5 is beyond the count of lines but is a listed serial: it can be saved.
    openRow(grid, 3);
    EXPECT_EQ(box(form, "txt_SlNO")->text(), "5");
    EXPECT_EQ(box(form, "txt_Day")->text(), "DAY 5");
    EXPECT_EQ(child<QPlainTextEdit>(form, "txt_Desc")->toPlainText(), "DESC DAY 5");
    EXPECT_TRUE(child<QCheckBox>(form, "Chk_Dist")->isChecked());   // "X" shows ticked
    EXPECT_FALSE(child<QCheckBox>(form, "Chk_Hours")->isChecked());
    EXPECT_TRUE(saveButton(form)->isEnabled());

    typeInto(box(form, "txt_Day"), "DAY 5B");
    // An empty time is accepted here because the hours box is unticked for this row.
    typeInto(box(form, "txt_Time"), "");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);

    ASSERT_EQ(messages.shown.size(), 2) << messages.texts().join("|").toStdString();
    const QString values = "\r\n ITINERARY CODE : 3\r\n SERIAL NO : 5\r\n DAY : DAY 5B\r\n PLACES TO VIST : PLACE DAY 5"
                           "\r\n DISTANCE : 120\r\n TIME : ";
    EXPECT_EQ(messages.shown[0].text,
              "YOU ARE ABOUT TO MODIFY ITINERARY DETAILS ...." + values + "\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.shown[1].text, "UPDATION OF ITINERARY DETAILS SUCCESSFULLY DONE ...." + values);
    EXPECT_EQ(messages.shown[1].title, "Korvis Datelon");

    EXPECT_EQ(stored("ITN_DAY", 5).toString(), "DAY 5B");
    // toString() also gives "" for NULL, so this holds for an empty text and for NULL alike.
    EXPECT_EQ(stored("ITN_HOURS", 5).toString(), "");
    // The row held "X"; saving writes the ticked box back as "Y".
    EXPECT_EQ(stored("SHOW_DIST", 5).toString(), "Y");
    EXPECT_EQ(stored("SHOW_HOURS", 5).toString(), "N");
    EXPECT_EQ(stored("UPDATE_BY", 5).toString(), "ANITA");
    EXPECT_EQ(stored("CREATED_BY", 5).toString(), "RAVI");
    EXPECT_EQ(stored("ITN_DAY", 2).toString(), "DAY 2");
    EXPECT_EQ(stored("ITN_DAY", 1, 8).toString(), "OTHER Q");
    EXPECT_EQ(host.calls, QStringList{"Load_Itinerary"});

    // Cleared for the next line; the list shows the new update stamp.
    EXPECT_EQ(box(form, "txt_SlNO")->text(), "0");
    EXPECT_EQ(box(form, "txt_Day")->text(), "");
    EXPECT_EQ(grid->item(3, 8)->text().left(8), "ANITA - ");
    form->close();
}

TEST_F(DayEditorTest, APickedDaysTextIsNeverWrittenOntoAnotherDay)
{
    addDay(7, 1, "DAY 1");
    addDay(7, 2, "DAY 2");
    auto *form = open();
    openRow(child<VbGrid>(form, "Grid1"), 2);
    typeInto(box(form, "txt_SlNO"), "1");
    // Yes is queued although no question should come: if the form did ask, the write would go
    // ahead and the row checks below would fail.
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);

    EXPECT_EQ(messages.texts(),
              QStringList{"THE DETAILS SHOWN ARE OF SERIAL NO 2, KINDLY SELECT SERIAL NO 1 FROM THE GRID ...."});
    EXPECT_EQ(stored("ITN_DAY", 1).toString(), "DAY 1");
    EXPECT_EQ(stored("ITN_PLACE", 1).toString(), "PLACE DAY 1");
    EXPECT_TRUE(host.calls.isEmpty());

    // After New the user's own text may go to any listed day.
    press(form, 2);
    typeInto(box(form, "txt_SlNO"), "1");
    typeInto(box(form, "txt_Day"), "D1");
    typeInto(box(form, "txt_Place"), "MUNNAR");
    child<QPlainTextEdit>(form, "txt_Desc")->setPlainText("HILLS");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(stored("ITN_PLACE", 1).toString(), "MUNNAR");
    // No distance was typed after New, so the box's own "0" replaces the stored 120; "0" counts as
    // filled where a blank would be refused.
    EXPECT_EQ(stored("ITN_DIST", 1).toString(), "0");
    form->close();
}

TEST_F(DayEditorTest, SerialRuleAndRefusalsLeaveTheRowsAlone)
{
    addDay(7, 1, "DAY 1");
    addDay(7, 3, "DAY 3");
    auto *form = open();
    QLineEdit *slno = box(form, "txt_SlNO");

    typeInto(slno, "4");
    EXPECT_FALSE(saveButton(form)->isEnabled());
    QTest::keyClick(form, Qt::Key_F3);  // F3 obeys the disabled button
    EXPECT_TRUE(messages.shown.isEmpty());
    typeInto(slno, "");
    EXPECT_FALSE(saveButton(form)->isEnabled());
    box(form, "txt_Day")->setFocus();   // leaving the blank serial puts "0" back
    EXPECT_EQ(slno->text(), "0");
    EXPECT_TRUE(saveButton(form)->isEnabled());

    // Serial 2 is within the highest serial but names no day line.
    typeInto(slno, "2");
    typeInto(box(form, "txt_Day"), "D2");
    typeInto(box(form, "txt_Place"), "ALLEPPEY");
    child<QPlainTextEdit>(form, "txt_Desc")->setPlainText("BACKWATERS");
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(form, Qt::Key_F3);
    EXPECT_EQ(messages.texts(),
              QStringList{"SERIAL NO 2 IS NOT IN THE ITINERARY, KINDLY SELECT THE DAY FROM THE GRID ...."});
    // The refusal names the serial box as the field at fault, and the form moves the focus there
    // from the description or day.
    EXPECT_EQ(QApplication::focusWidget(), slno);

    // Answering No writes nothing and keeps the fields.
    messages.shown.clear();
    // Serial 3 is listed and no day was picked, so the typed text passes the checks and reaches
    // the question; one message means that no success notice followed.
    typeInto(slno, "3");
    messages.answers = {MsgAnswer::No};
    press(form, 3);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(stored("ITN_DAY", 3).toString(), "DAY 3");
    EXPECT_EQ(box(form, "txt_Place")->text(), "ALLEPPEY");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE").toInt(), 2);
    EXPECT_TRUE(host.calls.isEmpty());
    form->close();
}

TEST_F(DayEditorTest, ADayDeletedSinceTheListingIsReportedAndNothingIsAdded)
{
    addDay(7, 1, "DAY 1");
    auto *form = open();
    openRow(child<VbGrid>(form, "Grid1"), 1);
    // The form still lists serial 1 from its opening, so the checks pass and the loss only shows
    // when the update finds no row.
    t.exec("DELETE FROM M_TBL_ITINERARY_DETAILS_QUOTE");
    messages.answers = {MsgAnswer::Yes};
    press(form, 3);
    EXPECT_EQ(messages.last(), "THE DAY LINE WITH SERIAL NO 1 IS NO LONGER PRESENT, NOTHING UPDATED ....");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS_QUOTE").toInt(), 0);
    EXPECT_EQ(box(form, "txt_Day")->text(), "DAY 1");  // the fields keep what was typed
    EXPECT_TRUE(host.calls.isEmpty());
    form->close();
}

TEST_F(DayEditorTest, AQuotationWithoutDaysCannotSaveAnything)
{
    auto *form = open();
    auto *grid = child<VbGrid>(form, "Grid1");
    EXPECT_EQ(grid->rowCount(), 2);
    openRow(grid, 1);  // the blank row does nothing
    EXPECT_EQ(box(form, "txt_SlNO")->text(), "0");
    // The button is enabled for "0" even with an empty list, so it is the check on saving that
    // stops this press.
    press(form, 3);
    EXPECT_EQ(messages.texts(), QStringList{"ENTER SERIAL NO PROPERLY...."});
    typeInto(box(form, "txt_SlNO"), "1");
    EXPECT_FALSE(saveButton(form)->isEnabled());
    form->close();
}
