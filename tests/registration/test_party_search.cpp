/*
 * Checks the party search at three levels: Party_Search itself, the form that lists its rows in a
 * grid, and the handing of a picked code back to the form that opened the search. The fixture
 * stores six parties, four of which can be found, and codes() reduces a search to the codes it
 * returns so that a test can compare lists. The form tests type into a box, start the search with
 * Return or Load_Grid1 and read the grid, where row 0 holds the captions and a blank row follows
 * the parties. The last test reads the tooltips of four search forms.
 */
#include "registration/frm_Party.h"
#include "registration/frm_SearchConsultant.h"
#include "registration/frm_SearchConsultant_OP.h"
#include "registration/frm_SearchItinerary.h"
#include "registration/frm_Search_Party.h"
#include "registration/party_search.h"
#include "registration_fixture.h"
#include <QRadioButton>

namespace {

class PartySearchTest : public RegistrationFixture {
protected:
    PartySearchTest()
    {
        // After code and name come type, country, state and place. Type 1 is searched as HOTEL and
        // type 2 as AGENT; state 11 with place 110 is Panaji in Goa, state 10 with place 100 is
        // Kochi in Kerala.
        addParty(1, "ABC", 2, 1, 11, 110, "N", "RAVI KUMAR", "98470 11111");
        addParty(2, "ABC TRAVELS", 2, 1, 10, 100, "N", "MEERA", "94470 22222");
        addParty(3, "XYZ ABC", 1, 1, 10, 101, "N", "RAVI", "90000 33333");
        addParty(4, "O'BRIEN TOURS", 1, 1, 11, 110, "N", "JOHN", "91111 44444");
        // Never listed: a missing place, and a state that belongs to another country.
        addParty(5, "ABC LOST", 2, 1, 10, 999);
        addParty(6, "ABC ASTRAY", 2, 2, 10, 100);
    }
    // Keeps the rows in the order the search gave them, so comparing the list also checks the
    // sorting.
    QStringList codes(PartySearchBy by, const QString &text)
    {
        QStringList found;
        for (const PartySearchRow &row : Party_Search(t.db(), by, text).value())
            found << row.code;
        return found;
    }
};

} // namespace

TEST_F(PartySearchTest, EachCriterionMatchesItsPatternExactlyInNameOrder)
{
    struct Case {
        PartySearchBy by;
        QString text;
        QStringList codes;
    };
    // Text without a wildcard must equal the whole name: ABC finds party 1 only, while ABC% finds
    // 1 and 2 even with blanks round it. %ABC% fits five stored names but returns three, since 5
    // and 6 are never listed. HOTEL % gives 4 before 3 because O'BRIEN sorts before XYZ. An empty
    // text, or a code that is not a plain number, finds nothing.
    const QList<Case> cases = {
        {PartySearchBy::Name, "ABC", {"1"}},
        {PartySearchBy::Name, " ABC% ", {"1", "2"}},
        {PartySearchBy::Name, "%ABC%", {"1", "2", "3"}},
        {PartySearchBy::Name, "", {}},
        {PartySearchBy::Name, "O'BRIEN%", {"4"}},
        {PartySearchBy::ContactPerson, "RAVI%", {"1", "3"}},
        {PartySearchBy::MobileNos, "%22222", {"2"}},
        {PartySearchBy::Email, "abc travels@x.in", {"2"}},
        {PartySearchBy::Code, "3", {"3"}},
        {PartySearchBy::Code, "", {}},
        {PartySearchBy::Code, "-", {}},
        {PartySearchBy::Code, "1-2", {}},
        {PartySearchBy::Code, "5", {}},
        {PartySearchBy::TypeAndPlace, "HOTEL %", {"4", "3"}},
        {PartySearchBy::TypeAndPlace, "AGENT KOCHI", {"2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(codes(c.by, c.text), c.codes);
    }
}

// Whatever the engine: small letters find capitals, and a backslash is a
// character like any other ("%" and "_" stay the user's wildcards).
TEST_F(PartySearchTest, SmallLettersAndABackslashFindTheSameRowsOnEveryEngine)
{
    // Two backslashes in the source stand for one, so party 7 is stored as A\B TOURS and party 8
    // as A\%B TOURS, with a real percent sign in its name.
    addParty(7, "A\\B TOURS", 1, 1, 11, 110, "N", "RAVI\\K");
    addParty(8, "A\\%B TOURS", 1, 1, 11, 110);
    struct Case {
        PartySearchBy by;
        QString text;
        QStringList codes;
    };
    // A\% finds 7 and 8 because the percent sign stays a wildcard after a backslash; if the
    // backslash escaped it, neither would fit. In A\_B TOURS the underscore stands for exactly one
    // character, the percent sign in party 8, so party 7 does not fit.
    const QList<Case> cases = {
        {PartySearchBy::Name, "abc", {"1"}},
        {PartySearchBy::Name, "abc tra%", {"2"}},
        {PartySearchBy::Name, "%xyz%", {"3"}},
        {PartySearchBy::Name, "A\\B TOURS", {"7"}},
        {PartySearchBy::Name, "a\\b%", {"7"}},
        {PartySearchBy::Name, "A\\%", {"7", "8"}},
        {PartySearchBy::Name, "A\\_B TOURS", {"8"}},
        {PartySearchBy::ContactPerson, "ravi\\k", {"7"}},
        {PartySearchBy::TypeAndPlace, "hotel %", {"3", "4", "7", "8"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Names with signs sort apart by the server's collation: the rows count, not their order.
        QStringList found = codes(c.by, c.text);
        // This sorts the codes as text, which equals number order here because each code has one
        // digit.
        found.sort();
        EXPECT_EQ(found, c.codes);
    }
}

TEST_F(PartySearchTest, TheFormListsByTheOptionOfTheBoxEnteredAndTurnsNamesToCapitals)
{
    frm_Search_Party search(context);
    search.show();
    EXPECT_EQ(search.windowTitle(), "SEARCH PARTY DETAILS");
    EXPECT_TRUE(child<QRadioButton>(&search, "Option1")->isChecked());
    auto *grid = child<VbGrid>(&search, "Grid1");
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 11);

    QLineEdit *name = child<QLineEdit>(&search, "txt_PartyName");
    typeInto(name, "abc%");
    EXPECT_EQ(name->text(), "ABC%");
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(grid->rowCount(), 4);  // captions, two parties, one blank row
    EXPECT_EQ(grid->item(1, 1)->text(), "1");
    EXPECT_EQ(grid->item(1, 2)->text(), "ABC");
    EXPECT_EQ(grid->item(1, 6)->text(), "PANAJI");
    EXPECT_EQ(grid->item(1, 7)->text(), "GOA");
    EXPECT_EQ(grid->item(1, 8)->text(), "INDIA");
    EXPECT_TRUE(grid->item(1, 9)->text().startsWith("OLD - "));
    EXPECT_EQ(grid->item(2, 2)->text(), "ABC TRAVELS");

    QLineEdit *code = child<QLineEdit>(&search, "txt_PartyCode");
    // The letter is dropped, so the search gets 3. Return in this box must also move the choice
    // from Option1 to Option5, or the number would be looked for among the names.
    typeInto(code, "3x");
    EXPECT_EQ(code->text(), "3");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(child<QRadioButton>(&search, "Option5")->isChecked());
    // Captions, party 3 and the blank row: a new search replaces the rows of the one before.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 2)->text(), "XYZ ABC");
}

TEST_F(PartySearchTest, APickIsHandedBackToThePartyMasterWhichShowsTheParty)
{
    frm_Party party(context);
    party.show();
    press(&party, 4);
    auto *search = topLevel<frm_Search_Party>("frm_Search_Party");
    ASSERT_NE(search, nullptr);
    // The form may be deleted when it closes. QPointer turns null in that case, so the check after
    // the pick accepts a deleted form as well as a hidden one.
    QPointer<frm_Search_Party> alive(search);
    typeInto(child<QLineEdit>(search, "txt_PartyName"), "ABC TRAVELS");
    QTest::keyClick(child<QLineEdit>(search, "txt_PartyName"), Qt::Key_Return);

    auto *grid = child<VbGrid>(search, "Grid1");
    openRow(grid, 2);  // the blank last row: nothing happens
    EXPECT_TRUE(search->isVisible());
    openRow(grid, 1);
    EXPECT_FALSE(alive && alive->isVisible());
    // The leading blank is part of the text expected in both code fields.
    EXPECT_EQ(party.findChild<QLineEdit *>("lbl_PartyCode")->text(), " 2");
    EXPECT_EQ(party.findChild<QLineEdit *>("txt_PartyName")->text(), "ABC TRAVELS");
    EXPECT_EQ(party.findChild<QComboBox *>("Cmb_State")->currentText(), "KERALA");
    EXPECT_EQ(party.findChild<QComboBox *>("Cmb_Place")->currentText(), "KOCHI");
    EXPECT_EQ(party.findChild<QLineEdit *>("lbl_PlaceCode")->text(), " 100");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PartySearchTest, WithoutACallerAPickDoesNothingAndAnUnknownCallerOnlyCloses)
{
    struct Case {
        int caller;
        bool staysOpen;
        bool handedBack;
    };
    // Callers 48 and 54 to 57 get the code and the form closes; 49, 53, 58 and -1 only close it; 0
    // leaves it open and gets nothing.
    for (const Case &c : {Case{0, true, false}, Case{48, false, true}, Case{49, false, false}, Case{53, false, false},
                         Case{54, false, true}, Case{55, false, true}, Case{56, false, true}, Case{57, false, true},
                         Case{58, false, false},
                         Case{-1, false, false}}) {
        SCOPED_TRACE(c.caller);
        QString received;
        // The callback writes into a text that is new in each round, so an empty one at the end
        // means no code was handed back.
        frm_Search_Party search(context, c.caller, [&received](const QString &code) { received = code; });
        search.show();
        typeInto(child<QLineEdit>(&search, "txt_PartyName"), "ABC");
        search.Load_Grid1();
        openRow(child<VbGrid>(&search, "Grid1"), 1);
        EXPECT_EQ(search.isVisible(), c.staysOpen);
        EXPECT_EQ(received, c.handedBack ? "1" : "");
    }
}

// The party, consultant and itinerary searches take the typed text as the
// whole pattern: each box searched so says it and shows the wildcard; a box
// of codes, searched by number, does not.
TEST_F(PartySearchTest, EveryBoxSearchedByPatternTellsTheRuleWithAnExample)
{
    struct Case {
        std::function<QDialog *()> open;
        QStringList patternBoxes;
        QStringList codeBoxes;
    };
    const QList<Case> cases = {
        {[this] { return new frm_Search_Party(context); },
         {"txt_PartyName", "txt_ContPerson", "txt_MobNOs", "txt_EmailAdd", "txt_PlaceType"},
         {"txt_PartyCode"}},
        {[this] { return new frm_SearchItinerary(context); }, {"txt_Name", "txt_State", "txt_Desc", "txt_Place"},
         {"txt_ItnCode"}},
        {[this] { return new frm_SearchConsultant(context); }, {"txt_Name"}, {}},
        {[this] { return new frm_SearchConsultant_OP(context); }, {"txt_Name"}, {}},
    };
    for (const Case &c : cases) {
        // Each open function creates its form with new and gives up ownership, so the pointer
        // deletes the form at the end of the round.
        std::unique_ptr<QDialog> form(c.open());
        SCOPED_TRACE(form->objectName().toStdString());
        for (const QString &name : c.patternBoxes) {
            // The temporary array from toLatin1 lives to the end of this statement, long enough
            // for the lookup by name.
            const QString tip = child<QLineEdit>(form.get(), name.toLatin1().constData())->toolTip();
            EXPECT_TRUE(tip.contains("exactly") && tip.contains("RAVI%")) << name.toStdString();
        }
        for (const QString &name : c.codeBoxes) {
            const QString tip = child<QLineEdit>(form.get(), name.toLatin1().constData())->toolTip();
            EXPECT_TRUE(tip.isEmpty()) << name.toStdString();
        }
    }
}
