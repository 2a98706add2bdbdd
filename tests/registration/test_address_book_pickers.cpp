/*
 * Checks the linked pickers for type, country, state and place on the entry, search and list
 * forms. Each form fills its lists when it is built, and picking a country or state reloads the
 * lists below it. The entry form also shows the code of each choice, while the other two work by
 * name and offer "%" for all: the search for the type only, the list at each level. Tests change
 * the master tables by SQL to cover empty tables, stored blanks, apostrophes and a read that
 * fails.
 */
#include "address_book_fixture.h"
#include "registration/frm_AddressBook.h"
#include "registration/frm_LstAddressBook.h"
#include "registration/frm_Search_AddressBook.h"
#include <functional>
#include <memory>

namespace {

// Lets one test body run over all three forms. The makers take the fixture as an argument because
// forms() is static, and no form is built until open() calls one.
class ContactPickersTest : public AddressBookFixture {
protected:
    // The three forms that carry the pickers, by their picker names.
    struct FormCase {
        const char *form;
        std::function<QWidget *(ContactPickersTest &)> make;
        // Only the type picker's name differs between the forms; the country, state and place
        // pickers share theirs.
        const char *typeName;
    };
    static QList<FormCase> forms()
    {
        return {{"entry", [](ContactPickersTest &f) -> QWidget * { return new frm_AddressBook(f.context, f.link); },
                 "Cmb_Type"},
                {"search",
                 [](ContactPickersTest &f) -> QWidget * { return new frm_Search_AddressBook(f.context, f.link); },
                 "Cmb_BusinessType"},
                {"list", [](ContactPickersTest &f) -> QWidget * { return new frm_LstAddressBook(f.context, f.link); },
                 "Cmb_BusinessType"}};
    }
    // The forms are built without a parent, so the unique_ptr is what deletes them.
    std::unique_ptr<QWidget> open(const FormCase &c) { return std::unique_ptr<QWidget>(c.make(*this)); }
    QComboBox *list(QWidget *form, const char *name) { return child<QComboBox>(form, name); }
};

} // namespace

TEST_F(ContactPickersTest, EachFormOpensWithItsListsAndChoices)
{
    struct Expect {
        QStringList types, countries, states, places;
        QString type, country, state, place;
    };
    // In the order of forms(): entry, search, list. The first two start on the first name at each
    // place level, INDIA, then GOA, then PANAJI. The list starts on "%", and below a "%" there is
    // nothing but "%".
    const QList<Expect> expected = {
        {{"AGENT", "HOTEL"}, {"INDIA", "NEPAL"}, {"GOA", "KERALA"}, {"PANAJI"}, "AGENT", "INDIA", "GOA", "PANAJI"},
        {{"%", "AGENT", "HOTEL"}, {"INDIA", "NEPAL"}, {"GOA", "KERALA"}, {"PANAJI"}, "%", "INDIA", "GOA", "PANAJI"},
        {{"%", "AGENT", "HOTEL"}, {"%", "INDIA", "NEPAL"}, {"%"}, {"%"}, "%", "%", "%", "%"},
    };
    const QList<FormCase> all = forms();
    for (int i = 0; i < all.size(); ++i) {
        const FormCase &c = all[i];
        SCOPED_TRACE(c.form);
        auto form = open(c);
        const Expect &e = expected[i];
        EXPECT_EQ(entries(list(form.get(), c.typeName)), e.types);
        EXPECT_EQ(entries(list(form.get(), "Cmb_Country")), e.countries);
        EXPECT_EQ(entries(list(form.get(), "Cmb_State")), e.states);
        EXPECT_EQ(entries(list(form.get(), "Cmb_Place")), e.places);
        EXPECT_EQ(list(form.get(), c.typeName)->currentText(), e.type);
        EXPECT_EQ(list(form.get(), "Cmb_Country")->currentText(), e.country);
        EXPECT_EQ(list(form.get(), "Cmb_State")->currentText(), e.state);
        EXPECT_EQ(list(form.get(), "Cmb_Place")->currentText(), e.place);
    }
    // Filling the lists must not show a message on any of the forms.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ContactPickersTest, TheEntryFormShowsTheCodeOfEveryChoiceAndReloadsWhatLiesBelow)
{
    frm_AddressBook form(context, link);
    // The lists are sorted by name, not by code: AGENT comes first with code 2, although HOTEL has
    // code 1, and GOA with 11 precedes KERALA with 10.
    EXPECT_EQ(labelText(&form, "lbl_TypeCode"), " 2");
    EXPECT_EQ(labelText(&form, "lbl_CountryCode"), " 1");
    EXPECT_EQ(labelText(&form, "lbl_StateCode"), " 11");
    EXPECT_EQ(labelText(&form, "lbl_PlaceCode"), " 110");

    pick(list(&form, "Cmb_Type"), "HOTEL");
    EXPECT_EQ(labelText(&form, "lbl_TypeCode"), " 1");
    pick(list(&form, "Cmb_State"), "KERALA");
    EXPECT_EQ(labelText(&form, "lbl_StateCode"), " 10");
    EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"ALAPPUZHA", "KOCHI"}));
    // The reload selects the first place by itself, ALAPPUZHA with code 101, and the label must
    // follow without a pick.
    EXPECT_EQ(labelText(&form, "lbl_PlaceCode"), " 101");
    pick(list(&form, "Cmb_Place"), "KOCHI");
    EXPECT_EQ(labelText(&form, "lbl_PlaceCode"), " 100");

    // A country without states leaves both lists empty and both codes 0.
    pick(list(&form, "Cmb_Country"), "NEPAL");
    EXPECT_EQ(labelText(&form, "lbl_CountryCode"), " 2");
    EXPECT_EQ(list(&form, "Cmb_State")->count(), 0);
    EXPECT_EQ(list(&form, "Cmb_Place")->count(), 0);
    EXPECT_EQ(labelText(&form, "lbl_StateCode"), " 0");
    EXPECT_EQ(labelText(&form, "lbl_PlaceCode"), " 0");

    // A state without places: an empty place list, code 0.
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 12, 'ASSAM')");
    // Going back from NEPAL to INDIA reads the states again, which is how ASSAM, inserted while
    // the form was open, can be picked.
    pick(list(&form, "Cmb_Country"), "INDIA");
    pick(list(&form, "Cmb_State"), "ASSAM");
    EXPECT_EQ(labelText(&form, "lbl_StateCode"), " 12");
    EXPECT_EQ(list(&form, "Cmb_Place")->count(), 0);
    EXPECT_EQ(labelText(&form, "lbl_PlaceCode"), " 0");
}

TEST_F(ContactPickersTest, TheFilterFormsCascadeByName)
{
    {
        SCOPED_TRACE("search");
        frm_Search_AddressBook form(context, link);
        pick(list(&form, "Cmb_State"), "KERALA");
        EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"ALAPPUZHA", "KOCHI"}));
        // The search has no "%" among its places, so a reload lands on the first real place and
        // narrows the search to it.
        EXPECT_EQ(list(&form, "Cmb_Place")->currentText(), "ALAPPUZHA");
        pick(list(&form, "Cmb_Country"), "NEPAL");
        EXPECT_EQ(list(&form, "Cmb_State")->count(), 0);
        EXPECT_EQ(list(&form, "Cmb_Place")->count(), 0);
    }
    {
        SCOPED_TRACE("list");
        frm_LstAddressBook form(context, link);
        pick(list(&form, "Cmb_Country"), "INDIA");
        EXPECT_EQ(entries(list(&form, "Cmb_State")), QStringList({"%", "GOA", "KERALA"}));
        // The list selects "%" after each reload, so picking a country alone leaves its states and
        // places unrestricted.
        EXPECT_EQ(list(&form, "Cmb_State")->currentText(), "%");
        EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"%"}));
        pick(list(&form, "Cmb_State"), "KERALA");
        EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"%", "ALAPPUZHA", "KOCHI"}));
        EXPECT_EQ(list(&form, "Cmb_Place")->currentText(), "%");
        pick(list(&form, "Cmb_Country"), "%");
        EXPECT_EQ(entries(list(&form, "Cmb_State")), QStringList({"%"}));
        EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"%"}));
    }
}

TEST_F(ContactPickersTest, EmptyTypeAndCountryMastersLeaveTheListsEmptyOrAllAlone)
{
    t.exec("DELETE FROM M_TBL_PARTYTYPE");
    t.exec("DELETE FROM M_TBL_CSP_COUNTRY");
    // Indexed like forms() and used for states and places as well, since without countries nothing
    // below can be filled. Only the list form keeps its "%".
    const QList<QStringList> expectedCountry = {{}, {}, {"%"}};
    const QList<FormCase> all = forms();
    for (int i = 0; i < all.size(); ++i) {
        const FormCase &c = all[i];
        SCOPED_TRACE(c.form);
        auto form = open(c);
        // An empty type table leaves out even the "%" that the search and the list otherwise put
        // first.
        EXPECT_EQ(list(form.get(), c.typeName)->count(), 0);
        EXPECT_EQ(entries(list(form.get(), "Cmb_Country")), expectedCountry[i]);
        EXPECT_EQ(entries(list(form.get(), "Cmb_State")), expectedCountry[i]);
        EXPECT_EQ(entries(list(form.get(), "Cmb_Place")), expectedCountry[i]);
    }
    frm_AddressBook entry(context, link);
    // With no country to choose the labels stay blank. This differs from a country without states,
    // where the state and place labels show " 0".
    for (const char *label : {"lbl_TypeCode", "lbl_CountryCode", "lbl_StateCode", "lbl_PlaceCode"})
        EXPECT_EQ(labelText(&entry, label), "") << label;
}

TEST_F(ContactPickersTest, NamesStoredWithBlanksOrInAnotherCaseStillLeadToTheirStatesAndPlaces)
{
    // The list shows "Sri Lanka" trimmed but in its stored case, and that shown text must still
    // lead to the states of country 3.
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (3, 'Sri Lanka  ')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (3, 30, 'WESTERN '), "
           "(3, 31, 'O''NEIL PROVINCE')");
    // The doubled apostrophe is SQL's way of writing a single one. Picking O'NEIL PROVINCE then
    // checks that a quote inside a name does not break the read of its places.
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES "
           "(3, 30, 300, 'COLOMBO  '), (3, 31, 310, 'O''NEIL BAY')");
    frm_LstAddressBook form(context, link);
    EXPECT_EQ(entries(list(&form, "Cmb_Country")), QStringList({"%", "INDIA", "NEPAL", "Sri Lanka"}));
    pick(list(&form, "Cmb_Country"), "Sri Lanka");
    EXPECT_EQ(entries(list(&form, "Cmb_State")), QStringList({"%", "O'NEIL PROVINCE", "WESTERN"}));
    pick(list(&form, "Cmb_State"), "WESTERN");
    EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"%", "COLOMBO"}));
    pick(list(&form, "Cmb_State"), "O'NEIL PROVINCE");
    EXPECT_EQ(entries(list(&form, "Cmb_Place")), QStringList({"%", "O'NEIL BAY"}));
}

TEST_F(ContactPickersTest, AFailedReadIsShownInsteadOfPassingForAnEmptyMaster)
{
    // The form is built before the table is renamed, so its opening reads succeed and the failure
    // comes from the pick alone.
    frm_LstAddressBook form(context, link);
    t.exec("ALTER TABLE M_TBL_CSP_STATE RENAME TO M_TBL_CSP_STATE_GONE");
    pick(list(&form, "Cmb_Country"), "INDIA");
    ASSERT_FALSE(messages.shown.isEmpty());
    EXPECT_EQ(messages.shown.first().icon, MsgIcon::Information);
    EXPECT_FALSE(messages.shown.first().text.isEmpty());
    // After the failed read the state list still holds its "%" and nothing else, so the message is
    // the only sign of the failure.
    EXPECT_EQ(entries(list(&form, "Cmb_State")), QStringList({"%"}));
}
