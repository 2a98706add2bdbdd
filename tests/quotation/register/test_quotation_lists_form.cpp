/*
 * Drives the two list forms through their named widgets and compares the grids cell by cell with
 * rows seeded in the database. A test seeds through data, opens a form with openList, presses
 * Cmd_Show and reads the grid back as string lists. Exports take their path from files.saveAnswer,
 * so that answer has to be set before the button is pressed. In the expected columns the closing
 * empty string is the blank row that stays below the last entry.
 */
#include "quotation/register/frm_LstQGBL01_Det.h"
#include "quotation/register/frm_QGBL01.h"
#include "register_form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <memory>

namespace {

class QuotationListsFormTest : public RegisterFormFixture {
protected:
    // The caller's unique_ptr owns the form, and the returned pointer is borrowed from it. Opening
    // again through the same pointer destroys the form it held.
    template <typename Form>
    Form *openList(std::unique_ptr<Form> &form)
    {
        form = std::make_unique<Form>(context);
        showActive(form.get());
        return form.get();
    }
    // Presses the export button and reads the written file back as lines. A file that cannot be
    // opened gives an empty list, so the size checks in the caller stop the test there.
    QStringList exportedLines(QWidget *form, const char *button)
    {
        files.saveAnswer = folder.filePath("list.xls");
        click(form, button);
        QFile file(files.saveAnswer);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // A text that ends in a line break splits into one piece too many: "a\r\nb\r\n" gives "a",
        // "b" and "". One empty piece at the end is dropped, so a further blank line would still
        // show up.
        QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static void setDates(QWidget *form, const QDate &from, const QDate &to)
    {
        child<QDateEdit>(form, "txt_FrmDate")->setDate(from);
        child<QDateEdit>(form, "txt_ToDate")->setDate(to);
    }

    // Taken once per test, so the seeded rows and the date ranges set on the form are built from
    // the same day.
    const QDate today = QDate::currentDate();
};

TEST_F(QuotationListsFormTest, QuotationListFillsTheListAndBothCounts)
{
    data.addQuotation(1, 200, today);
    data.addQuotation(2, 202, today, "PND");
    data.addQuotation(3, 201, today);
    std::unique_ptr<frm_QGBL01> form;
    openList(form);
    EXPECT_EQ(form->windowTitle(), "LIST OF QUOTATION GENERATED ( QGBL01 )");
    click(form.get(), "Cmd_Show");
    auto *list = child<VbGrid>(form.get(), "Grid1");
    // The quotation number runs downwards, so the last one added comes first.
    EXPECT_EQ(columnOf(list, 2), (QStringList{"3", "2", "1", ""}));
    EXPECT_EQ(columnOf(child<VbGrid>(form.get(), "Grid2"), 3), (QStringList{"MOONLIGHT TOURS", "SUNRISE TRAVELS", ""}));
    // Two of the three quotations belong to SUNRISE TRAVELS and one to MOONLIGHT TOURS; Grid3 then
    // holds their sum, 3.
    EXPECT_EQ(columnOf(child<VbGrid>(form.get(), "Grid2"), 4), (QStringList{"1", "2", ""}));
    EXPECT_EQ(columnOf(child<VbGrid>(form.get(), "Grid3"), 1), (QStringList{"3", ""}));

    // Nothing found: the empty layouts with their placeholders, and a total of 0.
    setDates(form.get(), today, today.addDays(-1));
    click(form.get(), "Cmd_Show");
    EXPECT_EQ(rowOf(list, 1), (QStringList{"", "", "", "", "", "", "0", "0", "", "0.00", "0.00", "0.00", "0.00", "", ""}));
    // Two rows are the captions and the placeholder, so nothing of the first showing is left
    // behind.
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(rowOf(child<VbGrid>(form.get(), "Grid2"), 1), (QStringList{"", "", "", "0"}));
    EXPECT_EQ(columnOf(child<VbGrid>(form.get(), "Grid3"), 1), (QStringList{"0", ""}));
}

TEST_F(QuotationListsFormTest, QuotationListShowsThePartyNameOnEnter)
{
    std::unique_ptr<frm_QGBL01> form;
    openList(form);
    auto *party = child<QLineEdit>(form.get(), "txt_PartyCode");
    typeInto(party, "11");
    // Typing into the box is enough to choose its option; the test never clicks Option3.
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option3")->isChecked());
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(label(form.get(), "lbl_PartyName"), " MOONLIGHT TOURS");
    // An unknown code follows a known one on purpose: a name left over from party 11 would be seen
    // here. The miss clears the label without a message.
    typeInto(party, "77");
    QTest::keyClick(party, Qt::Key_Return);
    EXPECT_EQ(label(form.get(), "lbl_PartyName"), "");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(QuotationListsFormTest, ExportsWriteTheGridAsItStands)
{
    std::unique_ptr<frm_QGBL01> quotations;
    openList(quotations);
    // Before any showing: the caption row and the placeholder row.
    const QStringList lines = exportedLines(quotations.get(), "Cd_ExpXls");
    ASSERT_EQ(lines.size(), 2);
    // Cells are quoted and separated by tabs. The first one is empty because the export begins
    // with the grid's uncaptioned column 0.
    EXPECT_TRUE(lines[0].startsWith("\"\"\t\"SLNO\"\t\"QUOT NO\""));
    EXPECT_EQ(lines[1].split('\t').size(), 16);
    EXPECT_EQ(files.titles.last(), "SELECT PATH TO SAVE SPREADSHEET");

    std::unique_ptr<frm_LstQGBL01_Det> days;
    openList(days);
    const QStringList dayLines = exportedLines(days.get(), "Command1");
    ASSERT_EQ(dayLines.size(), 2);
    EXPECT_EQ(dayLines[0].split('\t').size(), 22);
    // The placeholder row of this list is blank in all 22 cells, without the zeros the quotation
    // list shows.
    EXPECT_EQ(dayLines[1], QStringList(22, "\"\"").join('\t'));

    // A cancelled dialog writes nothing and says nothing.
    messages.shown.clear();
    // A path of blanks counts as a cancelled dialog, just as an empty one would.
    files.saveAnswer = "  ";
    click(days.get(), "Command1");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(QuotationListsFormTest, TourWiseListColoursRowsByTheirStartDate)
{
    // A stay from today and a vehicle from tomorrow, both of a booked quotation.
    data.addHotelNights(1, 200, 1, today, 2);
    // Two nights become two rows of the list, and the single vehicle day a third.
    data.addVehicleDays(1, 200, 2, today.addDays(1), 1);
    data.addBooking(900, 200, 1, "CNCL");
    std::unique_ptr<frm_LstQGBL01_Det> form;
    openList(form);
    // The box already reads HOTEL, yet the first showing lists the vehicle as well: the kind has
    // no effect until Option4 is chosen.
    EXPECT_EQ(child<QComboBox>(form.get(), "Cmb_AccDesc")->currentText(), "HOTEL");
    setDates(form.get(), today, today.addDays(1));
    click(form.get(), "Cmd_Show");
    // The second press must refill the list and not append to it; three rows are still expected,
    // with the colours starting again from the first.
    click(form.get(), "Cmd_Show");

    auto *list = child<VbGrid>(form.get(), "Grid1");
    EXPECT_EQ(columnOf(list, 1), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(columnOf(list, 11), (QStringList{"SEA VIEW", "SEA VIEW", "", ""}));
    // The old colour constants are written blue, green, red. &HC0FFFF is therefore blue C0, green
    // FF and red FF, which QColor takes in the reverse order.
    const QColor first = QColor(0xFF, 0xFF, 0xC0);  // &HC0FFFF
    const QColor second = QColor(0xFF, 0xC0, 0xFF); // &HFFC0FF
    // Both nights of the stay share one colour because the stay starts today; the vehicle starts
    // tomorrow and gets the other.
    const QList<QColor> expected = {first, first, second};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list->item(row, 1)->background().color(), expected[row - 1]);
        // Column 21 is the last of the 22, so both ends of the coloured stretch are checked;
        // column 0 stays out of it.
        EXPECT_EQ(list->item(row, 21)->background().color(), expected[row - 1]);
        EXPECT_NE(list->item(row, 0)->background().color(), expected[row - 1]);
    }
    // The blank row after the last entry must stay unpainted.
    EXPECT_EQ(list->item(4, 1)->background().style(), Qt::NoBrush);

    // Only vehicle days under "FOR &A/C DESC".
    auto *kinds = child<QComboBox>(form.get(), "Cmb_AccDesc");
    // Receiving the focus selects Option4, and from then on the kind narrows the list.
    kinds->setFocus();
    EXPECT_TRUE(child<QRadioButton>(form.get(), "Option4")->isChecked());
    kinds->setCurrentText("VEHICLE");
    click(form.get(), "Cmd_Show");
    EXPECT_EQ(columnOf(list, 3), (QStringList{"INNOVA", ""}));
}

} // namespace
