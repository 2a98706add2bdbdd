/*
 * Runs the country, state and place masters against a test database: saving, reading, listing and
 * the texts of their checks. A save takes a MasterKey; a fresh key draws a code from MST_COUNTER
 * and receives it, while a key with a code and false changes that row. The tests follow this
 * through counters that lag behind, a default mark that one state at most may hold, and a save
 * that fails halfway. Expected values are mostly read back by plain SQL, so they do not depend on
 * the functions under test.
 */
#include "masters/country_master.h"
#include "masters_rows.h"
#include "support/database_fixture.h"
#include "db/dialect.h"
#include <QSqlQuery>
#include "masters/place_master.h"
#include "masters/state_master.h"

namespace {

class GeographyLogic : public DatabaseFixture {
protected:
    // Builds a record that is not the default and has tax code "0" unless told otherwise. Its code
    // is not part of it: that travels in the MasterKey.
    StateRecord state(qint64 country, const QString &name, const QString &def = "N", const QString &code2 = "0")
    {
        StateRecord r;
        r.countryCode = country;
        r.name = name;
        r.isDefault = def;
        r.taxCode = code2;
        return r;
    }
    // The key is taken by value, so the code drawn for a new state reaches the caller only through
    // the return value. A failed save is reported but does not stop the calling test.
    qint64 saveState(MasterKey key, const StateRecord &r)
    {
        const Outcome saved = State_Save(t.db(), key, r, "ANITA");
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        return key.code;
    }
    // Joins the names of all marked states, so a second mark would show up as "GOA,KERALA" and no
    // mark gives an empty string.
    QString defaults() const
    {
        QStringList marked;
        QSqlQuery q(t.db());
        q.exec("SELECT STATE_NAME FROM M_TBL_CSP_STATE WHERE STATE_DEF = 'Y' ORDER BY STATE_NAME");
        while (q.next())
            marked << q.value(0).toString();
        return marked.join(",");
    }
};

} // namespace

TEST_F(GeographyLogic, CountryAddDrawsTheCounterAndRenameKeepsTheCode)
{
    // The counter holds the last code given out, so 4 makes the next country 5.
    setCounter("COUNTRY", 4);
    MasterKey key;
    ASSERT_TRUE(Country_Save(t.db(), key, "  india  ").ok);
    EXPECT_EQ(key.code, 5);
    EXPECT_EQ(t.scalar("SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = 5").toString(), "india");

    // Changing an existing country must not draw: the counter stays at 5 and the table keeps its
    // single row.
    MasterKey loaded{5, false};
    ASSERT_TRUE(Country_Save(t.db(), loaded, "INDIA").ok);
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'COUNTRY'"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY"), 1);
    EXPECT_EQ(*Country_Name(t.db(), 5), "INDIA");
    EXPECT_EQ(*Country_CodeByName(t.db(), " INDIA "), 5);
    EXPECT_EQ(Country_Check("   "), "COUNTRY NAME CANNOT BE BLANK ....");
}

// A counter set by hand below the codes in use: the new record never lands on
// an existing row; the clash is reported and the next save draws again.
TEST_F(GeographyLogic, ALoweredCounterNeverOverwritesAnExistingMaster)
{
    insertCountry(t, 1, "INDIA");
    insertState(t, 1, 7, "KERALA");
    insertPlace(t, 1, 7, 3, "KOCHI");
    // Each counter stands one below the code in use: 0 leads to country 1, 6 to state 7 and 2 to
    // place 3.
    setCounter("COUNTRY", 0);
    setCounter("STATE", 6);
    setCounter("PLACE", 2);

    MasterKey country;
    const Outcome c = Country_Save(t.db(), country, "NEPAL");
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.error.contains("CODE 1 IS ALREADY IN USE")) << c.error.toStdString();
    // The key goes back to 0, so the same key can be saved again as new. The failed attempt still
    // moved the counter to 1, which is why the second draw gives 2.
    EXPECT_EQ(country.code, 0);
    ASSERT_TRUE(Country_Save(t.db(), country, "NEPAL").ok);
    EXPECT_EQ(country.code, 2);
    EXPECT_EQ(t.scalar("SELECT COUNTRY_NAME FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_CODE = 1").toString(), "INDIA");

    MasterKey stateKey;
    EXPECT_FALSE(State_Save(t.db(), stateKey, state(2, "BAGMATI"), "ANITA").ok);
    EXPECT_EQ(t.scalar("SELECT STATE_NAME FROM M_TBL_CSP_STATE WHERE STATE_CODE = 7").toString(), "KERALA");

    MasterKey place;
    PlaceRecord p;
    p.countryCode = 1;
    p.stateCode = 7;
    p.name = "MUNNAR";
    EXPECT_FALSE(Place_Save(t.db(), place, p, "ANITA").ok);
    EXPECT_EQ(t.scalar("SELECT PLACE_NAME FROM M_TBL_CSP_PLACE WHERE PLACE_CODE = 3").toString(), "KOCHI");
    // The same key and record succeed now, as the counter has passed the clash at 3 and gives 4.
    ASSERT_TRUE(Place_Save(t.db(), place, p, "ANITA").ok);
    EXPECT_EQ(place.code, 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_CSP_PLACE"), 2);
}

// After any sequence of completed saves at most one state carries "Y".
TEST_F(GeographyLogic, OnlyOneDefaultStateAfterAnySequenceOfSaves)
{
    insertCountry(t, 1, "INDIA");
    insertCountry(t, 2, "NEPAL");
    // Both states ask for the mark, in different countries; the later save wins, since the mark is
    // unique over the whole table and not per country.
    const qint64 a = saveState({}, state(1, "KERALA", "Y", "32"));
    const qint64 b = saveState({}, state(2, "BAGMATI", "Y", "3"));
    EXPECT_EQ(defaults(), "BAGMATI");

    struct Step {
        qint64 code;
        qint64 country;
        QString name;
        QString def;
        QString expected;
    };
    // The steps build on one another, so each expected value depends on the marks left by the step
    // before.
    const QList<Step> steps = {
        {a, 1, "KERALA", "Y", "KERALA"},   // another country's mark is cleared
        {a, 1, "KERALA", "Y", "KERALA"},   // saving the marked state again changes nothing
        {b, 2, "BAGMATI", "N", "KERALA"},  // "N" on another state leaves the mark
        {a, 1, "KERALA", "N", ""},         // unmarking the marked state leaves none
        {b, 2, "BAGMATI", "Y", "BAGMATI"},
    };
    for (const Step &step : steps) {
        saveState({step.code, false}, state(step.country, step.name, step.def));
        EXPECT_EQ(defaults(), step.expected) << step.name.toStdString() << " " << step.def.toStdString();
    }
    // A newly inserted state must clear the older mark just as a changed one does.
    const qint64 c = saveState({}, state(1, "GOA", "Y", "30"));
    EXPECT_EQ(defaults(), "GOA");
    EXPECT_NE(c, a);
}

// The row and the clearing of the other marks are one unit: when the clearing
// fails, the new mark is not left behind either.
TEST_F(GeographyLogic, DefaultMarkAndClearingAreOneTransaction)
{
    insertCountry(t, 1, "INDIA");
    insertState(t, 1, 1, "GOA", "Y");
    insertState(t, 1, 2, "KERALA", "N");
    // A trigger makes the clearing of the old mark fail.
    if (t.onPostgres()) {
        // PostgreSQL needs a function for the trigger. It refuses only a change from 'Y' to 'N',
        // so marking KERALA passes and the failure comes from clearing GOA.
        t.exec("CREATE FUNCTION no_unmark() RETURNS trigger AS $$ BEGIN IF NEW.STATE_DEF = 'N' AND OLD.STATE_DEF = 'Y' "
               "THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        t.exec("CREATE TRIGGER no_unmark BEFORE UPDATE ON M_TBL_CSP_STATE FOR EACH ROW EXECUTE FUNCTION no_unmark()");
    } else {
        // The same refusal in SQLite's form, where the condition stands in the trigger itself and
        // RAISE(ABORT) carries the text that the test looks for.
        t.exec("CREATE TRIGGER no_unmark BEFORE UPDATE OF STATE_DEF ON M_TBL_CSP_STATE "
               "WHEN NEW.STATE_DEF = 'N' AND OLD.STATE_DEF = 'Y' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    MasterKey key{2, false};
    StateRecord r = state(1, "KERALA", "Y");
    const Outcome saved = State_Save(t.db(), key, r, "ANITA");
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains("refused")) << saved.error.toStdString();
    // Had the row and the clearing been committed separately, KERALA would be marked as well and
    // this would read "GOA,KERALA".
    EXPECT_EQ(defaults(), "GOA");
}

TEST_F(GeographyLogic, StateSaveStampsAndKeepsCreation)
{
    insertCountry(t, 1, "INDIA");
    const qint64 code = saveState({}, state(1, " kerala ", "N", " 32 "));
    EXPECT_EQ(t.scalar("SELECT STATE_NAME FROM M_TBL_CSP_STATE WHERE STATE_CODE = ?", {code}).toString(), "kerala");
    EXPECT_EQ(t.scalar("SELECT STATE_CODE2 FROM M_TBL_CSP_STATE WHERE STATE_CODE = ?", {code}).toString(), "32");
    // The stamps are moved to a fixed day in the past, as two saves within one test could
    // otherwise carry the same time and hide whether a stamp was renewed.
    t.exec("UPDATE M_TBL_CSP_STATE SET CREATED_BY = 'FIRST', CREATED_ON = '2020-01-02 03:04:05', UPDATE_ON = '2020-01-02 03:04:05'");
    login.User_FullName = "SECOND";
    MasterKey loaded{code, false};
    ASSERT_TRUE(State_Save(t.db(), loaded, state(1, "KERALA"), "SECOND").ok);
    const auto read = State_Read(t.db(), 1, code);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "KERALA");
    EXPECT_EQ(read->createdBy.toString(), "FIRST");
    // Only the update stamp may move: creation keeps both its name and its day through the second
    // save.
    EXPECT_EQ(dialect::dateTimeFrom(read->createdOn).date(), QDate(2020, 1, 2));
    EXPECT_EQ(read->updateBy.toString(), "SECOND");
    EXPECT_NE(dialect::dateTimeFrom(read->updateOn).date(), QDate(2020, 1, 2));
    // One draw for the insert and none for the change leave the counter at 1.
    EXPECT_EQ(count("SELECT COUNTER FROM MST_COUNTER WHERE CODE = 'STATE'"), 1);
}

TEST_F(GeographyLogic, CompanyStateAndTaxStatesComparedAsNumbers)
{
    // Without a state marked as default there is no company state, and the result is empty rather
    // than a blank record.
    EXPECT_FALSE(Company_State(t.db()));
    insertCountry(t, 1, "INDIA");
    // The stored blanks around 07 must be gone when read, but the leading zero stays: the tax code
    // is kept as text.
    insertState(t, 1, 10, "DELHI", "Y", " 07 ");
    insertState(t, 1, 11, "KERALA", "N", "32");
    const auto company = Company_State(t.db());
    ASSERT_TRUE(company);
    EXPECT_EQ(company->name, "DELHI");
    EXPECT_EQ(company->taxCode, "07");
    EXPECT_EQ(*State_TaxCode(t.db(), 11), "32");

    struct Case {
        QString a, b;
        std::optional<bool> same;
    };
    // Codes are compared as numbers, so "07" equals "7". If a side is empty or not a number the
    // answer is neither yes nor no but nullopt, which callers must tell apart from false.
    for (const Case &c : QList<Case>{{"07", "7", true}, {" 7 ", "7", true}, {"07", "32", false},
                                     {"", "7", std::nullopt}, {"AB", "7", std::nullopt}})
        EXPECT_EQ(SameTaxState(c.a, c.b), c.same) << c.a.toStdString() << "/" << c.b.toStdString();
}

TEST_F(GeographyLogic, ChecksAndConfirmationsWordForWord)
{
    // Country is checked before name, and code 0 stands for nothing chosen. The focus names the
    // control that belongs to the complaint.
    EXPECT_EQ(State_Check(0, "X", "0").message, "PLEASE COUNTRY PROPERLY FROM LIST ....");
    EXPECT_EQ(State_Check(0, "X", "0").focus, "Cmb_Country");
    EXPECT_EQ(State_Check(1, "  ", "0").message, "PLEASE ENTER STATE PROPERLY ....");
    EXPECT_EQ(State_Check(1, "  ", "0").focus, "txt_Name");
    EXPECT_TRUE(State_Check(1, "A", "0").message.isEmpty());
    // These texts are compared character by character, including uneven blanks and line ends; only
    // the names put into them are trimmed.
    EXPECT_EQ(State_Confirmation(" INDIA ", " KERALA ", "32", "Y"),
              " YOU ARE ABOUT TO UPDATE STATE ....\r\n COUNTRY :INDIA\r\n STATE : KERALA\r\n TAX CODE : 32\r\n"
              " DEFAULT : Y\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?");

    EXPECT_EQ(Place_Check(0, 1, "A").message, "PLEASE SELECT COUNTRY FROM THE LIST ....");
    // With both country and state chosen the name is looked at last, so each call here breaks just
    // one rule.
    EXPECT_EQ(Place_Check(1, 0, "A").message, "PLEASE SELECT STATE FROM THE LIST ....");
    EXPECT_EQ(Place_Check(1, 0, "A").focus, "Cmb_State");
    EXPECT_EQ(Place_Check(1, 1, " ").message, "PLEASE ENTER PLACE NAME PROPERLY ....");
    EXPECT_EQ(Place_Confirmation("INDIA", "KERALA", " KOCHI "),
              " YOU ARE ABOUT TO UPDATE PLACE .... \r\n COUNTRY : INDIA\r\n STATE : KERALA\r\n"
              " PLACE : KOCHI ARE YOU SURE WANT TO PROCEED (Y/N ?");
}

TEST_F(GeographyLogic, PlacesListInNameOrderAndSameNameGetsTwoCodes)
{
    insertCountry(t, 1, "INDIA");
    insertState(t, 1, 7, "KERALA");
    PlaceRecord p;
    p.countryCode = 1;
    p.stateCode = 7;
    p.name = "MUNNAR";
    MasterKey first, second;
    ASSERT_TRUE(Place_Save(t.db(), first, p, "ANITA").ok);
    // Names are not unique within a state: an equal record under a fresh key makes a second row
    // with its own code.
    ASSERT_TRUE(Place_Save(t.db(), second, p, "ANITA").ok);
    EXPECT_NE(first.code, second.code);
    p.name = "ALLEPPEY";
    MasterKey third;
    ASSERT_TRUE(Place_Save(t.db(), third, p, "ANITA").ok);
    QStringList names;
    for (const PlaceRecord &r : Place_List(t.db(), 1, 7))
        names << r.name;
    EXPECT_EQ(names.join(","), "ALLEPPEY,MUNNAR,MUNNAR");
    // State 8 has no places, which gives an empty list and no failure.
    EXPECT_TRUE(Place_List(t.db(), 1, 8).isEmpty());
}
