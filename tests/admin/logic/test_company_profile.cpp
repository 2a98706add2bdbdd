/*
 * Tests the company profile in two parts: storing it in MST_LOCATIONDETAILS, and wording it for
 * the prints. The store tests save through company_profile::save and look at both the table and
 * the profile read back, or expect check() and save() to refuse a bad value. The print test needs
 * no database and compares the lines made from a full, a minimal and an empty profile.
 */
#include "admin/company_profile.h"
#include "admin/printed_profile.h"
#include "support/database_fixture.h"
#include "support/office_profile.h"

namespace {

using company_profile::Profile;

// The office of the tests with a locality and a web address besides.
Profile sunrise()
{
    Profile p = sunriseOffice();
    p.locality = "Ravipuram";
    p.web = "www.sunrise.example";
    return p;
}

class CompanyProfileStore : public DatabaseFixture {};

TEST_F(CompanyProfileStore, EveryValueIsStoredTrimmedIntoTheOneRowAndReadBack)
{
    Profile typed = sunrise();
    // The expected profile below is built from sunrise() without these outer spaces, so the
    // comparison fails if they survive.
    typed.name = "  Sunrise Holidays ";
    typed.gstin = " 32ABCDE1234F1Z5 ";
    ASSERT_TRUE(company_profile::save(t.db(), typed).ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOCATIONDETAILS"), 1) << "a row is added to an empty table";

    // Saved again, the one row is corrected, not joined by another.
    typed.city = "Ernakulam";
    // A cleared value has to replace the stored web address with a blank, not leave the old one
    // standing.
    typed.web.clear();
    ASSERT_TRUE(company_profile::save(t.db(), typed).ok);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MST_LOCATIONDETAILS"), 1);
    EXPECT_EQ(t.scalar("SELECT LOC_NAME FROM MST_LOCATIONDETAILS").toString(), "Sunrise Holidays");

    const ReadResult<Profile> read = company_profile::read(t.db());
    ASSERT_TRUE(read.isFound()) << read.error().toStdString();
    Profile expected = sunrise();
    expected.city = "Ernakulam";
    expected.web.clear();
    // Each entry of fields() holds a pointer to a Profile member, so the loop compares whatever
    // fields are listed there, and the caption names the one that differs.
    for (const company_profile::Field &field : company_profile::fields())
        EXPECT_EQ((read.value().*field.value).toStdString(), (expected.*field.value).toStdString()) << field.caption;
}

TEST_F(CompanyProfileStore, ABlankNameCityOrStateOrAValuePastItsColumnIsRefused)
{
    t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, Add1, State) VALUES ('Sunrise Holidays', 'Kochi', 'Kerala')");
    struct Case {
        QString Profile::*value;
        QString typed;
        const char *message;
        const char *field;
    };
    // Each case spoils one value of an otherwise valid profile, so the refusal can come only from
    // that value. The 21 letters are too long for the IFS code, and the street fails for its line
    // break.
    const QList<Case> cases = {
        {&Profile::name, "  ", "PLEASE ENTER COMPANY NAME PROPERLY ....", "txt_CompName"},
        {&Profile::city, "", "PLEASE ENTER CITY NAME PROPERLY ....", "txt_CityName"},
        {&Profile::state, " ", "PLEASE ENTER STATE NAME PROPERLY ....", "txt_StateName"},
        {&Profile::ifsCode, QString(21, 'F'), nullptr, "txt_IFSCode"},
        {&Profile::street, "MG Road\nKochi", nullptr, "txt_Street"},
        // Half of a surrogate pair, as a paste may hold, would lose the next letter.
        {&Profile::name, QString("Sunrise") + QChar(0xD800) + "Holidays", "COMPANY NAME HOLDS HALF OF A CHARACTER "
                                                                          "(U+D800), WHICH CANNOT BE STORED ....",
         "txt_CompName"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        Profile typed = sunrise();
        typed.*c.value = c.typed;
        // check() names the input box at fault, which tells a form where to put the user.
        const FieldCheck refused = company_profile::check(typed);
        EXPECT_EQ(refused.field, c.field);
        // Cases with a null message check only that the right field is refused, not the wording.
        if (c.message)
            EXPECT_EQ(refused.message, c.message);
        EXPECT_FALSE(refused.ok());
        // save() has to refuse the same values by itself, so a caller that skips check() still
        // cannot store them.
        EXPECT_FALSE(company_profile::save(t.db(), typed).ok);
        EXPECT_EQ(t.scalar("SELECT LOC_NAME FROM MST_LOCATIONDETAILS").toString(), "Sunrise Holidays");
    }
    // The other values may be blank.
    Profile least;
    // Name, city and state are the only values filled in, and together they are enough.
    least.name = "Sunrise Holidays";
    least.city = "Kochi";
    least.state = "Kerala";
    EXPECT_TRUE(company_profile::check(least).ok());
}

// What the prints say of the office: its own values, or, before they are
// set, what is missing and where it is set; never a placeholder.
TEST(PrintedProfile, TheOfficeAsItsPrintsShowIt)
{
    const Profile full = sunrise();
    EXPECT_EQ(printed_profile::name(full), "Sunrise Holidays");
    // Locality, city, state and PIN code share one line, and so do the e-mail and web addresses,
    // which makes four lines in all.
    EXPECT_EQ(printed_profile::addressBlock(full),
              (QStringList{"12/340 MG Road", "Ravipuram, Kochi, Kerala - 682016", "Tel : 0484 2371234",
                           "E-mail : desk@sunrise.example   Web : www.sunrise.example"}));
    EXPECT_EQ(printed_profile::gstinLine(full), "GSTIN : 32ABCDE1234F1Z5");
    EXPECT_EQ(printed_profile::bankLines(full),
              (QStringList{"BANK NAME : Federal Bank", "A/C NAME : Sunrise Holidays", "A/C NO : 12340100056789",
                           "BRANCH : MG Road", "IFS CODE : FDRL0001234"}));
    EXPECT_EQ(printed_profile::courtsNote(full), "Subject to the jurisdiction of the courts of Ernakulam only.");

    // As the first start leaves it: the name, city and state alone.
    Profile first;
    first.name = "Sunrise Holidays";
    first.city = "Kochi";
    first.state = "Kerala";
    // Optional and expected values are treated differently when blank. The locality and web
    // address vanish together with their separators, while street, PIN code, telephone and e-mail
    // are reported as not set.
    EXPECT_EQ(printed_profile::addressBlock(first),
              (QStringList{"STREET NOT SET IN COMPANY PROFILE", "Kochi, Kerala - PIN CODE NOT SET IN COMPANY PROFILE",
                           "Tel : NOT SET IN COMPANY PROFILE", "E-mail : NOT SET IN COMPANY PROFILE"}));
    EXPECT_EQ(printed_profile::gstinLine(first), "GSTIN : NOT SET IN COMPANY PROFILE");
    for (const QString &line : printed_profile::bankLines(first))
        EXPECT_TRUE(line.endsWith(" : NOT SET IN COMPANY PROFILE")) << line.toStdString();
    // The city is Kochi here, yet the note reports a missing value: the jurisdiction city is a
    // value of its own and does not fall back to the office's city.
    EXPECT_EQ(printed_profile::courtsNote(first), "JURISDICTION CITY NOT SET IN COMPANY PROFILE");

    // No profile row at all.
    EXPECT_EQ(printed_profile::name(Profile{}), "COMPANY NAME NOT SET IN COMPANY PROFILE");
    // An empty Profile stands for the absent row. Index 1 is the line of city, state and PIN code,
    // where each of the three reports itself missing.
    EXPECT_EQ(printed_profile::addressBlock(Profile{})[1],
              "CITY NAME NOT SET IN COMPANY PROFILE, STATE NAME NOT SET IN COMPANY PROFILE - PIN CODE NOT SET IN "
              "COMPANY PROFILE");
}

} // namespace
