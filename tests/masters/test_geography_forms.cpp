/*
 * Runs the country, state and place forms against a test database and compares their labels, grids
 * and messages with the stored rows. Rows and counters are written before the form is built, since
 * it fills its lists from the tables. A code label of 0 stands for a new record, whose save takes
 * the number after the one in MST_COUNTER; saving an opened row keeps its code. States and places
 * ask for confirmation, so the scripted answer must be set before the save.
 */
#include "masters/frm_CSP_Country.h"
#include "masters/frm_CSP_Place.h"
#include "masters/frm_CSP_State.h"
#include "masters_fixture.h"
#include "support/refused_rows.h"

namespace {

class GeographyForms : public MastersFixture {
protected:
    // Starts below row 0, as data rows count from 1. A cell without an item counts as empty text.
    // The grids end in a blank row, which is why the expected lists end in an empty string.
    static QStringList column(VbGrid *grid, int col)
    {
        QStringList cells;
        for (int r = 1; r < grid->rowCount(); ++r)
            cells << (grid->item(r, col) ? grid->item(r, col)->text() : QString());
        return cells;
    }
};

} // namespace

TEST_F(GeographyForms, CountryAddRenameAndBlankName)
{
    // The counter holds the last code given out, so the first country gets 1.
    setCounter("COUNTRY", 0);
    frm_CSP_Country form(context);
    showActive(&form);
    auto *grid = child<VbGrid>(&form, "Grid1");
    auto *name = child<QLineEdit>(&form, "txt_Name");
    auto *code = child<QLabel>(&form, "lbl_Code");
    EXPECT_EQ(form.windowTitle(), "COUNTRY MAINTENANCE");
    EXPECT_EQ(code->text(), " 0");
    EXPECT_EQ(column(grid, 2), QStringList({""}));
    openRow(grid, 1);  // the blank row of an empty table
    EXPECT_EQ(code->text(), " 0");

    // Spaces alone count as blank, so F3 gives the message and stores nothing.
    typeInto(name, "   ");
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_EQ(messages.last(), "COUNTRY NAME CANNOT BE BLANK ....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY"), 0);

    // A save whose row is refused after the code was drawn shows no code; the
    // next save stores the country under it.
    refuseRowsInto(t, "M_TBL_CSP_COUNTRY");
    typeInto(name, "nepal");
    press(&form, 3);
    EXPECT_TRUE(messages.last().contains("row refused by the test")) << messages.last().toStdString();
    EXPECT_EQ(code->text(), " 0");
    acceptRowsIntoAgain(t, "M_TBL_CSP_COUNTRY");

    // The name is stored without its outer spaces but in the case typed, which the grid check
    // below shows.
    for (const QString &typed : {QString("  nepal "), QString("INDIA")}) {
        typeInto(name, typed);
        QTest::keyClick(name, Qt::Key_Return);  // Enter does not move on or save here
        EXPECT_EQ(QApplication::focusWidget(), name);
        press(&form, 3);
        EXPECT_EQ(messages.last(), "UPDATION OF COUNTRY SUCCESSFULLY DONE ....");
    }
    // Rows come in order of name, not code: INDIA has code 2 but stands first.
    EXPECT_EQ(column(grid, 2), QStringList({"INDIA", "nepal", ""}));
    EXPECT_EQ(column(grid, 3), QStringList({"2", "1", ""}));
    EXPECT_EQ(code->text(), " 0");

    // Enter on a grid row opens it, unlike Enter in the name box. Row 2 is nepal, code 1.
    grid->setCurrentCell(2, 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(code->text(), " 1");
    EXPECT_EQ(name->text(), "nepal");
    typeInto(name, "NEPAL");
    press(&form, 3);
    // Two countries and a counter of 2: the refused save used up no number, and the rename drew
    // none.
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'COUNTRY'"), 2);
    EXPECT_EQ(t.scalar("SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = 1").toString(), "NEPAL");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY"), 2);
}

TEST_F(GeographyForms, StateFollowsTheCountryAndSavesAfterConfirmation)
{
    addCountry(1, "INDIA");
    addCountry(2, "NEPAL");
    // BAGMATI starts as the default state of the other country, so that a new default under INDIA
    // can be seen to reach across countries.
    addState(2, 5, "BAGMATI", "Y", "3");
    setCounter("STATE", 5);
    frm_CSP_State form(context);
    showActive(&form);
    auto *country = child<QComboBox>(&form, "Cmb_Country");
    auto *countryCode = child<QLabel>(&form, "lbl_CountryCode");
    auto *grid = child<VbGrid>(&form, "Grid1");
    auto *name = child<QLineEdit>(&form, "txt_Name");
    auto *taxCode = child<QLineEdit>(&form, "txt_StateCode");
    auto *def = child<QComboBox>(&form, "Cmb_Def");
    EXPECT_EQ(country->currentText(), "INDIA");
    EXPECT_EQ(countryCode->text(), " 1");
    EXPECT_EQ(taxCode->text(), "0");
    EXPECT_EQ(def->currentText(), "N");

    // Typing a name that is no country: code 0, grid unchanged, save refused.
    country->setEditText("INDI");
    EXPECT_EQ(countryCode->text(), " 0");
    typeInto(name, "KERALA");
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE COUNTRY PROPERLY FROM LIST ....");
    // Typing a listed name in full counts as choosing it, so the saves below get past the country
    // check.
    country->setEditText("INDIA");

    typeInto(name, " kerala ");
    // Letters are turned to capitals and the text stops at ten characters, so the last three
    // digits are lost.
    typeInto(taxCode, "32ab567890123");
    EXPECT_EQ(taxCode->text(), "32AB567890");
    typeInto(taxCode, "32");
    def->setCurrentIndex(1);
    // A No leaves the typed text in the form, outer spaces included, so the next press can save it
    // without retyping.
    messages.answers = {MsgAnswer::No};
    press(&form, 3);
    EXPECT_EQ(messages.shown.last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.last(), " YOU ARE ABOUT TO UPDATE STATE ....\r\n COUNTRY :INDIA\r\n STATE : kerala\r\n"
                               " TAX CODE : 32\r\n DEFAULT : Y\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_STATE"), 1);
    EXPECT_EQ(name->text(), " kerala ");

    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(messages.last(), "UPDATION OF STATE SUCCESSFULLY DONE ....");
    EXPECT_EQ(column(grid, 2), QStringList({"kerala", ""}));
    EXPECT_EQ(column(grid, 4), QStringList({"6", ""}));
    EXPECT_EQ(column(grid, 5), QStringList({"Y", ""}));
    // Saving kerala as the default took the mark from BAGMATI, though that state belongs to
    // another country.
    EXPECT_EQ(t.scalar("SELECT STATE_DEF FROM M_TBL_CSP_STATE WHERE STATE_CODE = 5").toString(), "N");
    EXPECT_EQ(country->currentText(), "INDIA");

    // Open the state, then choose another country: the form starts a new state
    // rather than saving code 6 a second time under NEPAL.
    openRow(grid, 1);
    EXPECT_EQ(child<QLabel>(&form, "lbl_Code")->text(), " 6");
    EXPECT_EQ(taxCode->text(), "32");
    EXPECT_EQ(def->currentText(), "Y");
    EXPECT_TRUE(child<QLabel>(&form, "lbl_CreatedByOn")->text().startsWith(" ANITA - "));
    country->setCurrentIndex(country->findText("NEPAL"));
    EXPECT_EQ(child<QLabel>(&form, "lbl_Code")->text(), " 0");
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(column(grid, 2), QStringList({"BAGMATI", ""}));
    typeInto(name, "GANDAKI");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // GANDAKI has to get a code of its own; saving it under 6 as well would make this count 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE STATE_CODE = 6"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE COUNTRY_CODE = 2"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE STATE_DEF = 'Y'"), 1);
}

TEST_F(GeographyForms, PlaceCascadesAndKeepsItsCodeUnderItsState)
{
    addCountry(1, "INDIA");
    addCountry(2, "BHUTAN");
    addState(1, 7, "KERALA");
    addState(1, 8, "GOA");
    addPlace(1, 7, 3, "MUNNAR");
    setCounter("PLACE", 3);
    frm_CSP_Place form(context);
    showActive(&form);
    auto *country = child<QComboBox>(&form, "Cmb_Country");
    auto *state = child<QComboBox>(&form, "Cmb_State");
    auto *stateCode = child<QLabel>(&form, "lbl_StateCode");
    auto *placeCode = child<QLabel>(&form, "lbl_PlaceCode");
    auto *grid = child<VbGrid>(&form, "Grid1");
    auto *name = child<QLineEdit>(&form, "txt_Name");
    EXPECT_EQ(form.windowTitle(), "PLACE MAINTENANCE ");
    // The list is in name order, so BHUTAN comes up first although INDIA has code 1.
    EXPECT_EQ(country->currentText(), "BHUTAN");
    EXPECT_EQ(state->count(), 0);  // no states: none chosen
    EXPECT_EQ(stateCode->text(), " 0");
    typeInto(name, "THIMPHU");
    press(&form, 3);
    EXPECT_EQ(messages.last(), "PLEASE SELECT STATE FROM THE LIST ....");

    country->setCurrentIndex(country->findText("INDIA"));
    // The change of country chooses the first state by name, GOA, although KERALA has the lower
    // code.
    EXPECT_EQ(state->currentText(), "GOA");
    EXPECT_EQ(stateCode->text(), " 8");
    state->setCurrentIndex(state->findText("KERALA"));
    EXPECT_EQ(column(grid, 2), QStringList({"MUNNAR", ""}));

    typeInto(name, " Kochi ");
    messages.answers = {MsgAnswer::Yes};
    QTest::keyClick(&form, Qt::Key_F3);
    // The question is last but one, because the success message was shown after it.
    EXPECT_EQ(messages.texts().at(messages.shown.size() - 2),
              " YOU ARE ABOUT TO UPDATE PLACE .... \r\n COUNTRY : INDIA\r\n STATE : KERALA\r\n"
              " PLACE : Kochi ARE YOU SURE WANT TO PROCEED (Y/N ?");
    EXPECT_EQ(messages.last(), "UPDATION OF PLACE SUCCESSFULLY DONE ....");
    EXPECT_EQ(column(grid, 2), QStringList({"Kochi", "MUNNAR", ""}));
    EXPECT_EQ(column(grid, 3), QStringList({"4", "3", ""}));
    EXPECT_EQ(placeCode->text(), " 0");

    // Rename the opened place: same code, created stamp kept, no draw.
    openRow(grid, 2);
    // Row 2 is MUNNAR, since Kochi sorts before it.
    EXPECT_EQ(placeCode->text(), " 3");
    typeInto(name, "MUNNAR HILLS");
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    EXPECT_EQ(t.scalar("SELECT PLACE_NAME FROM M_TBL_CSP_PLACE WHERE PLACE_CODE = 3").toString(), "MUNNAR HILLS");
    // A save that wrote the creation stamp again would lose OLD here.
    EXPECT_EQ(t.scalar("SELECT CREATED_BY FROM M_TBL_CSP_PLACE WHERE PLACE_CODE = 3").toString(), "OLD");
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'PLACE'"), 4);

    // An opened place does not follow a new choice of state: a new place starts.
    openRow(grid, 1);
    EXPECT_EQ(placeCode->text(), " 4");
    state->setCurrentIndex(state->findText("GOA"));
    EXPECT_EQ(placeCode->text(), " 0");
    typeInto(name, "PANAJI");
    messages.answers = {MsgAnswer::No};
    press(&form, 3);
    // A refused confirmation uses up no code, so the counter still stands at 4.
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'PLACE'"), 4);
    messages.answers = {MsgAnswer::Yes};
    press(&form, 3);
    // Kochi keeps 4 as its only row, and PANAJI goes in as 5 under GOA, state 8.
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_PLACE WHERE PLACE_CODE = 4"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_PLACE WHERE STATE_CODE = 8 AND PLACE_CODE = 5"), 1);
}
