/*
 * Exercises the check of a single day line and the details form, which button 5 of the header form
 * opens for the itinerary on display. The fields are filled by typing or by double-clicking a grid
 * row. A confirmed save then writes the line under its itinerary and serial number, clears the
 * fields and reloads the grids of both forms. Deleting follows the line picked from the grid, or
 * the highlighted row when the Delete key is used, and not the serial number typed in the box.
 */
#include "itinerary_fixture.h"
#include "registration/frm_Itinerary_Details.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/itinerary_lines.h"
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

class ItineraryLinesTest : public ItineraryFixture {
protected:
    // The order matters: the lines must be stored before the header form loads itinerary 8, and
    // the itinerary must be loaded before button 5 is enabled.
    ItineraryLinesTest()
    {
        addItinerary(8, "KERALA");
        addLine(8, 1, "1", "KOCHI", "FORT KOCHI WALK");
        // The flag is neither Y nor N, to show how the form treats any other stored value.
        addLine(8, 2, "2", "MUNNAR", "TEA GARDENS", "X");
        header = std::make_unique<frm_Itinerary_Header>(context);
        header->show();
        header->receiveItineraryCode("8");
        press(header.get(), 5);
        // An ASSERT cannot be used in a constructor, so the first test that works with the form
        // checks this pointer.
        details = header->findChild<frm_Itinerary_Details *>("frm_Itinerary_Details");
    }
    QLineEdit *box(const char *name) { return child<QLineEdit>(details, name); }
    VbGrid *grid() { return child<VbGrid>(details, "Grid1"); }
    VbGrid *headerGrid() { return child<VbGrid>(header.get(), "Grid1"); }
    // Leaves distance, time and the two check boxes alone, so they keep the form's starting values
    // unless a test changes them.
    void enterLine(const QString &slno, const QString &day, const QString &place, const QString &desc)
    {
        box("txt_SlNO")->setText(slno);
        box("txt_Day")->setText(day);
        box("txt_Place")->setText(place);
        child<QPlainTextEdit>(details, "txt_Desc")->setPlainText(desc);
    }
    // The column name is pasted into the statement because a placeholder can stand for a value but
    // not for a column. NULL and empty text both come back as an empty string.
    QString stored(const char *column, qint64 slno)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 8 AND ITN_SLNO = ?")
                            .arg(column),
                        {slno})
            .toString();
    }

    // Owns the details form as well, so the pointer below is valid just as long as this one is.
    std::unique_ptr<frm_Itinerary_Header> header;
    frm_Itinerary_Details *details = nullptr;
};

} // namespace

TEST_F(ItineraryLinesTest, ChecksRefuseEachFieldInTurn)
{
    // Passes every check, with both show flags on. The flags matter because they make distance and
    // time mandatory.
    const ItineraryLine good{"3", "3", "KOCHI", "10", "4", "DESC", true, true};
    struct Case {
        ItineraryLine line;
        QString message;
    };
    auto with = [&](auto change) {
        ItineraryLine line = good;
        change(line);
        return line;
    };
    // A serial number must be a whole number other than zero: "00" is still zero and "1-2" is no
    // number. The last case shows what is allowed: a negative serial, and a blank distance or time
    // as long as its show flag is off.
    const QList<Case> cases = {
        {with([](auto &l) { l.slno = "0"; }), "ENTER SERIAL NO PROPERLY...."},
        {with([](auto &l) { l.slno = "00"; }), "ENTER SERIAL NO PROPERLY...."},
        {with([](auto &l) { l.slno = "-"; }), "ENTER SERIAL NO PROPERLY...."},
        {with([](auto &l) { l.slno = "1-2"; }), "ENTER SERIAL NO PROPERLY...."},
        {with([](auto &l) { l.day = " "; }), "ENTER DAY NO PROPERLY, IT CANNOT BE BLANK ..."},
        {with([](auto &l) { l.place = ""; }), "PLEASE ENTER PLACES TO BE COVERED ...."},
        {with([](auto &l) { l.dist = ""; }), "DISTANCE CANNOT BLANK...."},
        {with([](auto &l) { l.hours = ""; }), "TIME CANNOT BLANK...."},
        {with([](auto &l) { l.description = " "; }), "DESCRIPTION CANNOT BE BLANK..."},
        {with([](auto &l) { l.slno = "-4"; l.dist = ""; l.showDist = false; l.hours = ""; l.showHours = false; }), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(Check_ItineraryLine(c.line).message, c.message);
    }
}

TEST_F(ItineraryLinesTest, AddingALineStoresItAndReloadsBothGrids)
{
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(child<QLabel>(details, "lbl_ItnCode")->text(), " 8");
    EXPECT_EQ(grid()->rowCount(), 4);
    enterLine("-1", "0", "  ARRIVAL ", "  \tPICK UP\nHOTEL\n ");
    // Without this tick the time may stay empty. With it, the save would be refused for the blank
    // time.
    child<QCheckBox>(details, "Chk_Hours")->setChecked(false);
    box("txt_Time")->clear();

    messages.answers = {MsgAnswer::Yes};
    press(details, 3);
    ASSERT_EQ(messages.shown.size(), 2);
    // The distance of 0 is the form's starting value, as the test does not set one.
    EXPECT_EQ(messages.shown[0].text, "YOU ARE ABOUT TO UPDATE ITINERARY DETAILS ....\r\n ITINERARY CODE : 8\r\n"
                                      " SERIAL NO : -1\r\n DAY : 0\r\n PLACES TO VIST : ARRIVAL\r\n DISTANCE : 0\r\n"
                                      " TIME : \r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_TRUE(messages.shown[1].text.startsWith("UPDATION OF ITINERARY DETAILS SUCCESSFULLY DONE ....\r\n"
                                                  " ITINERARY CODE : 8"));
    EXPECT_EQ(stored("ITN_PLACE", -1), "ARRIVAL");
    EXPECT_EQ(stored("ITN_DESC", -1), "\tPICK UP\nHOTEL\n") << "only blanks are trimmed";
    EXPECT_EQ(stored("SHOW_DIST", -1), "Y");
    EXPECT_EQ(stored("SHOW_HOURS", -1), "N");
    EXPECT_EQ(stored("ITN_HOURS", -1), "");
    EXPECT_EQ(stored("CREATED_BY", -1), "ANITA");

    EXPECT_EQ(box("txt_SlNO")->text(), "0") << "the fields are cleared for the next line";
    // Two lines from the fixture, the new one, the heading and the blank row make five. Serial -1
    // sorts ahead of 1 and so lands in row 1.
    ASSERT_EQ(grid()->rowCount(), 5);
    EXPECT_EQ(grid()->item(1, 1)->text(), "-1");
    // The header form lies behind the details form, and its grid has to follow the save as well.
    ASSERT_EQ(headerGrid()->rowCount(), 5);
    EXPECT_EQ(headerGrid()->item(1, 3)->text(), "ARRIVAL");
}

TEST_F(ItineraryLinesTest, PickingALineLoadsItAndSavingReplacesItKeepingItsCreation)
{
    // Changes the row after the grids were filled. Seeing the new text in the box below shows that
    // a pick reads the line from the database and not from the grid.
    t.exec("UPDATE M_TBL_ITINERARY_DETAILS SET ITN_DESC = ? WHERE ITN_DOCNO = 8 AND ITN_SLNO = 2",
           {QString(" \tTEA GARDENS\n")});
    // Emitting the signal does not move the current cell, so a double click is imitated in two
    // steps. Row 2 holds serial 2 because row 0 is the heading.
    grid()->setCurrentCell(2, 1);
    emit grid()->cellDoubleClicked(2, 1);
    EXPECT_EQ(box("txt_SlNO")->text(), "2");
    EXPECT_EQ(child<QPlainTextEdit>(details, "txt_Desc")->toPlainText(), "\tTEA GARDENS\n");
    EXPECT_EQ(box("txt_Place")->text(), "MUNNAR");
    EXPECT_EQ(box("txt_Dist")->text(), "12.5");
    EXPECT_TRUE(child<QCheckBox>(details, "Chk_Dist")->isChecked()) << "a flag stored as X loads ticked";

    box("txt_Place")->setText("MUNNAR AND TOP STATION");
    child<QCheckBox>(details, "Chk_Dist")->setChecked(false);
    messages.answers = {MsgAnswer::Yes};
    press(details, 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = 8"), 2);
    EXPECT_EQ(stored("ITN_PLACE", 2), "MUNNAR AND TOP STATION");
    EXPECT_EQ(stored("ITN_DESC", 2), "\tTEA GARDENS\n") << "an untouched description is saved whole";
    EXPECT_EQ(stored("SHOW_DIST", 2), "N");
    EXPECT_EQ(stored("CREATED_BY", 2), "OLD");
    EXPECT_EQ(stored("UPDATE_BY", 2), "ANITA");

    // The blank last row picks nothing.
    emit grid()->cellDoubleClicked(3, 1);
    EXPECT_EQ(box("txt_SlNO")->text(), "0");
}

TEST_F(ItineraryLinesTest, DeletingActsOnTheChosenLineAndSaysWhenItWasAlreadyGone)
{
    // Nothing chosen yet: a typed serial number is not enough.
    box("txt_SlNO")->setText("1");
    // The delete is refused before any question, so no reply needs to be queued.
    press(details, 4);
    EXPECT_EQ(messages.last(), "KINDLY SELECT RECORD PROPERLY FROM THE GRID....");

    grid()->setCurrentCell(2, 1);
    emit grid()->cellDoubleClicked(2, 1);
    box("txt_SlNO")->setText("1");  // typed over after the pick: line 2 is still the one chosen
    messages.answers = {MsgAnswer::Yes};
    press(details, 4);
    EXPECT_TRUE(messages.shown[messages.shown.size() - 2].text.startsWith(
        "YOU ARE ABOUT TO DELETE ITINERARY DETAILS ....\r\n ITINERARY CODE : 8\r\n SERIAL NO : 2\r\n"));
    EXPECT_EQ(messages.last(), "DELETION OF ITINERARY DETAILS SUCCESSFULLY DONE .... ");
    EXPECT_EQ(lineSerials(8), QStringList{"1"});
    // One line is left, plus the heading and the blank row.
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(headerGrid()->rowCount(), 3);
    EXPECT_EQ(box("txt_Place")->text(), "MUNNAR") << "the fields still show the deleted line";

    messages.answers = {MsgAnswer::Yes};
    press(details, 4);
    EXPECT_EQ(messages.last(), "NOTHING DELETED, THE ITINERARY DETAILS ARE NO LONGER PRESENT ....");
    EXPECT_EQ(lineSerials(8), QStringList{"1"});
}

TEST_F(ItineraryLinesTest, TheDeleteKeyInTheGridDeletesTheHighlightedLine)
{
    grid()->setCurrentCell(2, 1);
    emit grid()->cellDoubleClicked(2, 1);  // line 2 in the fields
    grid()->setCurrentCell(1, 1);          // line 1 highlighted
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(lineSerials(8), QStringList{"2"});

    grid()->setCurrentCell(2, 1);  // the blank row
    QTest::keyClick(grid(), Qt::Key_Delete);
    // The blank row has no serial number, so the key is refused with the same message as the
    // button and the remaining line stays.
    EXPECT_EQ(messages.last(), "KINDLY SELECT RECORD PROPERLY FROM THE GRID....");
    EXPECT_EQ(lineSerials(8), QStringList{"2"});
}
