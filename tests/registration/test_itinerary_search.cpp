/*
 * Checks the itinerary search at two levels: the query function alone, and the search form with
 * its grid, opened by itself, from the header form or through the form table. The fixture class
 * stores the four itineraries that the tests look for. A pick made from the header loads the
 * itinerary there, while a pick made for the menu caller only closes the search.
 */
#include "vanteo/registry_forms.h"
#include "app/vb_colour.h"
#include "itinerary_fixture.h"
#include "registration/frm_Itinerary_Header.h"
#include "registration/frm_SearchItinerary.h"
#include "registration/itinerary_search.h"
#include <QLabel>
#include <QRadioButton>

namespace {

class ItinerarySearchTest : public ItineraryFixture {
protected:
    ItinerarySearchTest()
    {
        // The rows give each rule a witness: 1 and 2 share a name prefix, 3 shares it too but is
        // inactive, and 4 has no places text.
        addItinerary(1, "KERALA", "Y", "KOCHI");
        addItinerary(2, "KERALA DELIGHT", "Y", "KOCHI, MUNNAR");
        addItinerary(3, "KERALA OLD", "N", "ALAPPUZHA");
        addItinerary(4, "GOA", "Y", "");
    }
    // Gives the codes in the order the search returned them, so a comparison with a fixed list
    // checks the order as well.
    QStringList codes(ItinerarySearchBy by, const QString &text, const QString &active = "Y")
    {
        QStringList found;
        for (const ItinerarySearchRow &row : Itinerary_Search(t.db(), by, text, active).value())
            found << row.code;
        return found;
    }
};

} // namespace

TEST_F(ItinerarySearchTest, CriteriaMatchTheirPatternExactlyAndFilterByActive)
{
    struct Case {
        ItinerarySearchBy by;
        QString text, active;
        QStringList codes;
    };
    // KERALA without a wildcard finds 1 alone, while KERALA% finds 1 and 2 under Y and 3 under N;
    // blanks around the text are dropped. Empty text finds nothing by name or code, but by places
    // it finds 4, whose places are blank. Code 3 is found under Y although it is stored as N,
    // because a search by code passes over the active filter.
    const QList<Case> cases = {
        {ItinerarySearchBy::Name, "KERALA", "Y", {"1"}},
        {ItinerarySearchBy::Name, " KERALA% ", "Y", {"1", "2"}},
        {ItinerarySearchBy::Name, "KERALA%", "N", {"3"}},
        {ItinerarySearchBy::Name, "", "Y", {}},
        {ItinerarySearchBy::Places, "%MUNNAR%", "Y", {"2"}},
        {ItinerarySearchBy::Places, "", "Y", {"4"}},
        {ItinerarySearchBy::States, "KERALA", "Y", {"4", "1", "2"}},
        {ItinerarySearchBy::Description, "BACK%", "N", {"3"}},
        {ItinerarySearchBy::Code, "3", "Y", {"3"}},
        {ItinerarySearchBy::Code, "", "Y", {}},
        {ItinerarySearchBy::Code, "-", "Y", {}},
        {ItinerarySearchBy::Code, "1-", "Y", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList found = codes(c.by, c.text, c.active);
        if (c.by == ItinerarySearchBy::States)  // all share the same states text: order among them is free
            found.sort();
        QStringList expected = c.codes;
        if (c.by == ItinerarySearchBy::States)
            expected.sort();
        EXPECT_EQ(found, expected);
    }
}

TEST_F(ItinerarySearchTest, TheListShowsColoursAndRowHeightsAndEndsOnTheLastRow)
{
    frm_SearchItinerary search(context);
    search.show();
    EXPECT_EQ(search.windowTitle(), "SEARCH ITINERARY");
    EXPECT_TRUE(child<QRadioButton>(&search, "Option1")->isChecked());
    EXPECT_EQ(child<QComboBox>(&search, "Cmb_Active")->currentText(), "Y");
    auto *grid = child<VbGrid>(&search, "Grid1");
    // An empty list still has two rows: the captions and one blank row.
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 11);

    QLineEdit *name = child<QLineEdit>(&search, "txt_Name");
    name->setFocus();
    QTest::keyClicks(name, "kerala%");
    EXPECT_EQ(name->text(), "KERALA%");
    QTest::keyClick(name, Qt::Key_Return);
    // Captions, two matches and the trailing blank row make four. The current row ends on 2, the
    // last match, not on the blank row 3.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(1, 1)->text(), "1");
    EXPECT_EQ(grid->item(1, 2)->text(), "2 N / 3 D");
    EXPECT_EQ(grid->item(2, 3)->text(), "KERALA DELIGHT");
    EXPECT_EQ(grid->item(2, 7)->text(), "2");
    EXPECT_EQ(grid->item(2, 1)->background().color(), vbColour(0xFFFFC0));
    EXPECT_EQ(grid->currentRow(), 2);

    child<QComboBox>(&search, "Cmb_Active")->setCurrentText("N");
    child<QPushButton>(&search, "Cmd_Show")->click();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 7)->text(), "3");
    EXPECT_EQ(grid->item(1, 1)->background().color(), vbColour(0x80C0FF));

    // By number, whatever ACTIVE; an empty places text gives a 255-twip row.
    QLineEdit *code = child<QLineEdit>(&search, "txt_ItnCode");
    child<QRadioButton>(&search, "Option5")->click();
    QTest::keyClicks(code, "4x");
    EXPECT_EQ(code->text(), "4");
    child<QPushButton>(&search, "Cmd_Show")->click();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 3)->text(), "GOA");
    // At 96 dots per inch a pixel is 15 twips, so 255 / 15 gives 17.
    EXPECT_EQ(grid->rowHeight(1), 17);
}

TEST_F(ItinerarySearchTest, APickFromTheHeaderShowsTheItineraryThereAndClosesTheSearch)
{
    frm_Itinerary_Header header(context);
    header.show();
    press(&header, 4);
    auto *search = header.findChild<frm_SearchItinerary *>("frm_SearchItinerary");
    ASSERT_NE(search, nullptr);
    QLineEdit *name = child<QLineEdit>(search, "txt_Name");
    name->setFocus();
    QTest::keyClicks(name, "KERALA DELIGHT");
    QTest::keyClick(name, Qt::Key_Return);
    auto *grid = child<VbGrid>(search, "Grid1");

    emit grid->cellDoubleClicked(2, 1);  // the blank row: nothing happens
    EXPECT_TRUE(search->isVisible());
    // Emitting the signal by hand leaves the current cell where it was, so Return picks row 1.
    QTest::keyClick(grid, Qt::Key_Return);  // the last listed row is current
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(child<QLabel>(&header, "lbl_ItnCode")->text(), " 2");
    EXPECT_EQ(child<QLineEdit>(&header, "txt_ItnName")->text(), "KERALA DELIGHT");
}

TEST_F(ItinerarySearchTest, APickFromTheMenuClosesTheSearchAndHandsNothingBack)
{
    // The callback is passed although the caller is the menu, so the test notices if the pick is
    // handed on.
    bool handed = false;
    frm_SearchItinerary search(context, frm_SearchItinerary::kMenuCaller, [&](const QString &) { handed = true; });
    search.show();
    QLineEdit *name = child<QLineEdit>(&search, "txt_Name");
    name->setFocus();
    QTest::keyClicks(name, "GOA");
    QTest::keyClick(name, Qt::Key_Return);
    auto *grid = child<VbGrid>(&search, "Grid1");
    grid->setCurrentCell(1, 1);
    emit grid->cellDoubleClicked(1, 1);
    EXPECT_FALSE(search.isVisible());
    EXPECT_FALSE(handed);
}

TEST_F(ItinerarySearchTest, TheMenuOpensTheHeaderAlongsideAndTheSearchAsAnOwnLookUp)
{
    const FormTable &forms = formTable();
    ASSERT_TRUE(forms.contains("frm_Itinerary_Header"));
    ASSERT_TRUE(forms.contains("frm_SearchItinerary"));
    // Created without a parent, so the test owns each form and must delete it; the cast proves
    // that the name in the table leads to the right class.
    std::unique_ptr<QWidget> header(forms.value("frm_Itinerary_Header").create(context, nullptr));
    EXPECT_NE(qobject_cast<frm_Itinerary_Header *>(header.get()), nullptr);
    std::unique_ptr<QWidget> search(forms.value("frm_SearchItinerary").create(context, nullptr));
    EXPECT_NE(qobject_cast<frm_SearchItinerary *>(search.get()), nullptr);
}
