/*
 * Drives the booking, receipt, note and hotel-stay list forms as a user would, by setting dates,
 * focusing boxes and clicking buttons, then reads the grids, labels and messages that result. The
 * path followed is from the filter frame through Cmd_Show to the grids, and on to the exported
 * file. The tests also cover what stands in a grid before the first run, after a run that finds
 * nothing, after a refused query and when the code list cannot be read. Tables are hidden and put
 * back to bring the failures about.
 */
#include "app/vb_colour.h"
#include "queries/frm_LstANCP.h"
#include "queries/frm_LstCBPT01.h"
#include "queries/frm_LstFRDB01.h"
#include "queries/frm_LstHotelBookedBetwenDates.h"
#include "registration/frm_Search_Party.h"
#include "support/form_fixture.h"
#include "queries/booking_lists_data.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

// The helpers reach widgets by object name, so renaming a control on a form means renaming it here
// too.
class BookingListFormsTest : public OfficeFixture<FormFixture> {
protected:
    static void setRange(QWidget *form, QDate from, QDate to)
    {
        child<QDateEdit>(form, "txt_FrmDate")->setDate(from);
        child<QDateEdit>(form, "txt_ToDate")->setDate(to);
    }
    // Presses the form's Show button, which runs the query; form.show() merely puts the window on
    // screen.
    static void show(QWidget *form) { QTest::mouseClick(child<QPushButton>(form, "Cmd_Show"), Qt::LeftButton); }
    // ":::" and a pick of the party of that name in the search.
    static void pickParty(QWidget *form, const QString &name)
    {
        QTest::mouseClick(child<QPushButton>(form, "Cmd_SrcParty"), Qt::LeftButton);
        // The search has to open without blocking: a modal loop inside the click would never let
        // this line run.
        frm_Search_Party *search = topLevel<frm_Search_Party>("frm_Search_Party");
        ASSERT_NE(search, nullptr);
        // The form may delete itself after the pick. The guarded pointer turns null in that case,
        // so the checks below accept a search that is gone as well as one that is hidden.
        QPointer<frm_Search_Party> alive(search);
        typeInto(child<QLineEdit>(search, "txt_PartyName"), name);
        // Loads the grid directly, so the test does not depend on how typing triggers the search.
        search->Load_Grid1();
        auto *found = child<VbGrid>(search, "Grid1");
        ASSERT_EQ(found->textMatrix(1, 2), name);
        found->setCurrentCell(1, 1);
        // Emits the grid's own signal instead of double-clicking at a screen position.
        emit found->cellDoubleClicked(1, 1);
        EXPECT_FALSE(alive && alive->isVisible());
        // A search left hidden is removed, so that a second pick in the same test cannot find the
        // earlier window.
        if (alive)
            delete alive.data();
    }
    // Starts at column 1, so index k of the result is grid column k + 1: mid(5, 3) reads columns 6
    // to 8.
    static QStringList rowOf(VbGrid *grid, int row)
    {
        QStringList cells;
        for (int c = 1; c < grid->columnCount(); ++c)
            cells << grid->textMatrix(row, c);
        return cells;
    }
};

TEST_F(BookingListFormsTest, TheFrameTiesOptionsToTheirBoxesAndLooksThePartyUp)
{
    masters();
    bookings();
    frm_LstCBPT01 form(context);
    showActive(&form);
    auto *srcBy = child<QComboBox>(&form, "Cmb_SrcBy");
    EXPECT_EQ(srcBy->currentText(), "REGD DT");
    EXPECT_EQ(srcBy->count(), 2);
    EXPECT_EQ(child<QComboBox>(&form, "Cmb_Status")->currentText(), "APPRV");
    EXPECT_TRUE(child<QRadioButton>(&form, "Option1")->isChecked());

    auto *booking = child<QLineEdit>(&form, "txt_CBPTNo");
    // Entering the box is enough to switch the option, with no click on the radio button.
    booking->setFocus();
    EXPECT_TRUE(child<QRadioButton>(&form, "Option3")->isChecked());
    QTest::keyClicks(booking, "5a0-1");
    // The letter is dropped on typing while the digits and the hyphen stay.
    EXPECT_EQ(booking->text(), "50-1");

    QTest::mouseClick(child<QRadioButton>(&form, "Option2"), Qt::LeftButton);
    auto *party = child<QLineEdit>(&form, "txt_PartyCode");
    EXPECT_TRUE(party->hasFocus());
    QTest::keyClicks(party, "10");
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(child<QLabel>(&form, "lbl_PartyName")->text(), " ASHA TRAVELS");
    // An unknown code clears the name, so the label cannot go on showing the previous party beside
    // the new code.
    party->setText("99");
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_TRUE(child<QLabel>(&form, "lbl_PartyName")->text().isEmpty());

    // The search lists parties with their type and place.
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'HOTEL')");
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES (1, 10, 100, 'KOCHI')");
    // With no WHERE, every party gets the type and place just added, GREEN RESORT among them.
    t.exec("UPDATE M_TBL_PARTY SET PARTYTYPE_CODE = 1, COUNTRY_CODE = 1, STATE_CODE = 10, PLACE_CODE = 100");
    // ":::" opens the party search for this list; a pick fills the box and
    // the name and leaves the option that was on.
    QTest::mouseClick(child<QRadioButton>(&form, "Option1"), Qt::LeftButton);
    pickParty(&form, "GREEN RESORT");
    EXPECT_EQ(party->text(), "21");
    EXPECT_EQ(child<QLabel>(&form, "lbl_PartyName")->text(), " GREEN RESORT");
    EXPECT_TRUE(child<QRadioButton>(&form, "Option1")->isChecked());
    EXPECT_TRUE(messages.shown.isEmpty());

    // The vehicle advice-note list's search answers that list alone.
    party->setText("10");
    frm_LstANCP02 vehicles(context);
    showActive(&vehicles);
    pickParty(&vehicles, "GREEN RESORT");
    EXPECT_EQ(child<QLineEdit>(&vehicles, "txt_PartyCode")->text(), "21");
    EXPECT_EQ(child<QLabel>(&vehicles, "lbl_PartyName")->text(), " GREEN RESORT");
    EXPECT_EQ(party->text(), "10");
}

TEST_F(BookingListFormsTest, TheBookingListFillsItsGridsKeepsThemOnARefusedRunAndEmptiesThemOnARunThatFindsNothing)
{
    masters();
    bookings();
    codeList("PTBAL", {"CBPT01", "FRCR01"});
    // Customer 10 pays 5000 on booking 501, the one payment behind the figures below.
    posting("FRCR01", 1, 501, 10, "0", "5000", "APPRV", "2024-03-05 00:00:00");
    frm_LstCBPT01 form(context);
    form.show();
    auto *grid1 = child<VbGrid>(&form, "Grid1");
    auto *grid3 = child<VbGrid>(&form, "Grid3");
    // Before any run there is the caption row and one layout row with zero amounts.
    ASSERT_EQ(grid1->rowCount(), 2);
    EXPECT_EQ(rowOf(grid1, 1).mid(5, 3), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(grid1->textMatrix(0, 12), "END DT ");

    setRange(&form, QDate(2024, 3, 1), QDate(2024, 3, 31));
    show(&form);
    // Captions, two bookings and a blank closing row.
    ASSERT_EQ(grid1->rowCount(), 4);
    EXPECT_EQ(grid1->textMatrix(2, 3), "501");
    EXPECT_EQ(rowOf(grid1, 2).mid(5, 3), (QStringList{"12000.00", "5000.00", "7000.00"}));
    EXPECT_TRUE(rowOf(grid1, 3).join("").isEmpty());
    // The other booking brings 20000 - 12000 = 8000 with nothing paid, so 20000 - 5000 leaves
    // 15000.
    EXPECT_EQ(rowOf(grid3, 1), (QStringList{"20000.00", "5000.00", "15000.00"}));
    // Both bookings stand under one customer, whose single row carries the full 20000.00.
    EXPECT_EQ(child<VbGrid>(&form, "Grid2")->textMatrix(1, 4), "20000.00");

    // Export writes Grid1 as it stands: the captions, the rows and the blank row.
    QTemporaryDir dir;
    files.saveAnswer = dir.filePath("bookings.xls");
    form.Exp_Xls();
    QFile file(files.saveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting after the last line end leaves an empty fifth piece.
    EXPECT_EQ(lines.size(), 5);  // four rows, each ended by CR LF
    // Despite the .xls name the file is tab-separated quoted text, and the grid's empty column 0
    // is written too.
    EXPECT_TRUE(lines[0].startsWith("\"\"\t\"SLNO\"\t\"DOCUMNT DT\""));

    // A refused query is told once and leaves the list, its parties and its
    // totals as they were, not emptied.
    auto *grid2 = child<VbGrid>(&form, "Grid2");
    // Taken before the failing run, to compare texts and, with the brush below, colour.
    const QList<QStringList> shown = {rowOf(grid1, 1), rowOf(grid1, 2), rowOf(grid2, 1), rowOf(grid3, 1)};
    const QBrush back = grid1->item(2, 1)->background();
    messages.shown.clear();
    t.hideTable("M_TBL_PARTY");
    show(&form);
    // Put back straight after the click, ahead of the assertions, one of which could end the test
    // early.
    t.restoreTable("M_TBL_PARTY");
    EXPECT_EQ(messages.shown.size(), 1);
    ASSERT_EQ(grid1->rowCount(), 4);
    EXPECT_EQ((QList<QStringList>{rowOf(grid1, 1), rowOf(grid1, 2), rowOf(grid2, 1), rowOf(grid3, 1)}), shown);
    EXPECT_EQ(grid1->item(2, 1)->background(), back);

    // A run that finds nothing leaves the empty layouts without colour.
    setRange(&form, QDate(2025, 1, 1), QDate(2025, 1, 31));
    show(&form);
    // Unlike the refused query, a query that succeeds with no rows does replace the old list, and
    // the grid returns to its opening layout.
    ASSERT_EQ(grid1->rowCount(), 2);
    EXPECT_EQ(rowOf(grid1, 1).mid(5, 3), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_TRUE(rowOf(grid1, 1).mid(0, 5).join("").isEmpty());
    EXPECT_EQ(grid1->item(1, 1)->background().style(), Qt::NoBrush);
    EXPECT_EQ(rowOf(grid3, 1), (QStringList{"0.00", "0.00", "0.00"}));
}

TEST_F(BookingListFormsTest, TheOtherListsOpenWithTheirFiltersAndEmptyLayouts)
{
    masters();
    // A bank without a name: the expected entries below hold no blank text. The two banks called
    // STATE BANK are both kept.
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (7, NULL)");
    {
        frm_LstFRDB01 form(context);
        auto *bank = child<QComboBox>(&form, "Cmb_DBBank");
        QStringList names;
        for (int i = 0; i < bank->count(); ++i)
            names << bank->itemText(i);
        EXPECT_EQ(names, (QStringList{".", "100% BANK", "100X BANK", "CANARA BANK", "CASH COUNTER", "STATE BANK",
                                      "STATE BANK"}));
        // This form has no party search, so findChild is used here to expect null.
        EXPECT_EQ(form.findChild<QLabel *>("lbl_PartyName"), nullptr);
        EXPECT_EQ(form.findChild<QPushButton *>("Cmd_SrcParty"), nullptr);
        showActive(&form);
        bank->setFocus();
        EXPECT_TRUE(child<QRadioButton>(&form, "Option4")->isChecked());
        EXPECT_EQ(child<VbGrid>(&form, "Grid4")->textMatrix(1, 2), "0.00");
    }
    {
        frm_LstHotelBookedBetwenDates form(context);
        EXPECT_EQ(child<QComboBox>(&form, "Cmb_SrcBy")->count(), 1);
        EXPECT_NE(form.findChild<QLineEdit *>("txt_QuotNO"), nullptr);
        // One total of money and three counts, hence "0.00" followed by plain zeros.
        EXPECT_EQ(rowOf(child<VbGrid>(&form, "Grid2"), 1), (QStringList{"0.00", "0", "0", "0"}));
    }
    {
        frm_LstANCP02 form(context);
        auto *grid = child<VbGrid>(&form, "Grid1");
        // The 17 cells of a vehicle note and column 0; the hotel list likewise has 39 and one
        // more.
        EXPECT_EQ(grid->columnCount(), 18);
        EXPECT_EQ(rowOf(grid, 1).mid(7, 8),
                  (QStringList{"0.00", "0.00", "0.00", "", "", "0", "0.00", "0.00"}));
    }
    frm_LstANCP01 hotel(context);
    EXPECT_EQ(child<VbGrid>(&hotel, "Grid1")->columnCount(), 40);
}

// A list whose code list (M_TBL_CODES) cannot be read tells so once, when it
// opens, and then lists with its paid and balance columns blank.
TEST_F(BookingListFormsTest, AListWhoseCodeListCannotBeReadTellsItOnceAndShowsNoStanding)
{
    masters();
    bookings();
    codeList("PTBAL", {"CBPT01", "FRCR01"});
    posting("FRCR01", 1, 501, 10, "0", "5000", "APPRV", "2024-03-05 00:00:00");
    // Hidden before the forms are built, because the code list is read as a form opens.
    t.hideTable("M_TBL_CODES");
    // Holds functions rather than forms, so each form is built inside the loop after the messages
    // are cleared, and its opening message can be counted alone.
    const struct {
        const char *list;
        std::function<QWidget *()> open;
    } lists[] = {
        {"bookings", [this] { return new frm_LstCBPT01(context); }},
        {"hotel notes", [this] { return new frm_LstANCP01(context); }},
        {"vehicle notes", [this] { return new frm_LstANCP02(context); }},
        {"hotels booked", [this] { return new frm_LstHotelBookedBetwenDates(context); }},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        messages.shown.clear();
        std::unique_ptr<QWidget> form(l.open());
        // Counted before the form is shown or run, which ties the message to the opening.
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_FALSE(messages.last().isEmpty());
        showActive(form.get());
        setRange(form.get(), QDate(2024, 3, 1), QDate(2024, 4, 30));
        show(form.get());
        EXPECT_EQ(messages.shown.size(), 1) << "told once, not at every show";
    }
    frm_LstCBPT01 bookingsList(context);
    showActive(&bookingsList);
    setRange(&bookingsList, QDate(2024, 3, 1), QDate(2024, 3, 31));
    show(&bookingsList);
    auto *grid1 = child<VbGrid>(&bookingsList, "Grid1");
    // The bookings themselves are still listed; losing the codes costs the standing and not the
    // rows.
    ASSERT_EQ(grid1->rowCount(), 4);
    EXPECT_EQ(grid1->textMatrix(2, 3), "501");
    // The 5000 posted above would show here if the codes could be read. Cell 5, the booking's
    // amount, is left out of the check.
    EXPECT_EQ(rowOf(grid1, 2).mid(6, 2), (QStringList{"", ""})) << "paid and balance blank, not 0.00";
    t.restoreTable("M_TBL_CODES");
}
