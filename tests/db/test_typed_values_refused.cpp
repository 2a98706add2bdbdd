/*
 * Hands each save a value its column cannot hold and expects a refusal in fixed words, then stores
 * values that sit exactly at the limits and reads them back unchanged. The fixture builds records
 * that save as they stand, so a case spoils one field and the refusal can only be about that
 * field. The refusal cases are a table of closures run by one loop, which checks the message, the
 * rows written and the counter drawn. They share one database, so each relies on the ones before
 * it having stored nothing.
 */
#include "db/ledger.h"
#include "leads/lead_record.h"
#include "masters/country_master.h"
#include "registration/consultant_register.h"
#include "registration/itinerary_header.h"
#include "registration/itinerary_tables.h"
#include "registration/party_master.h"
#include "support/test_database.h"
#include <functional>
#include <gtest/gtest.h>

// What the engines cannot hold is refused by the save itself, with the same
// words on every engine, before a number is drawn or a row written: the
// server's own error (text past a VARCHAR, a whole number past INTEGER) and a
// text cut at a NUL never happen.

namespace {

// A named character is needed because a NUL inside a plain string literal would end the text when
// QString reads it.
const QChar kNul(0);

// GoogleTest builds a new fixture object for each test, so every TEST_F below has its own
// TestDatabase, while the cases inside one test share it.
class TypedValues : public ::testing::Test {
protected:
    TestDatabase t;
    const QString user = "ANITA";
    // Lead_Save is given this fixed moment instead of the system clock, and it falls on the same
    // day as the docDate of lead().
    const QDateTime now{QDate(2024, 3, 1), QTime(9, 15)};

    qint64 count(const QString &statement) const { return t.scalar(statement).toLongLong(); }
    // Looks for the counter's row, not its value: a code that has never drawn a number has no row
    // yet. The answer is therefore only meaningful for a code that nothing earlier in the same
    // test has used.
    bool counterDrawn(const QString &code) const
    {
        return t.scalar("SELECT COUNT(*) FROM MST_COUNTER WHERE CODE = ?", {code}).toLongLong() > 0;
    }

    // A party that saves without complaint, as the two storing tests show. Keep it valid: if
    // another field were refused first, the cases that spoil the name would see the wrong message.
    static PartyRecord party()
    {
        PartyRecord r;
        r.name = "SEA VIEW";
        r.contactPerson = "RAVI";
        r.mobileNos = "98470 11111";
        r.partyTypeCode = 2;
        r.countryCode = 1;
        r.stateCode = 11;
        r.placeCode = 110;
        return r;
    }
    // Figures such as pax, children and days are text here, as typed into a form, which is what
    // lets a case hand over a number too large for INTEGER.
    static LeadEntry lead()
    {
        LeadEntry e;
        e.docDate = QDate(2024, 3, 1);
        e.consultantCode = "1";
        e.partyCode = "10";
        e.leadTypeCode = e.leadForCode = e.statusCode = 1;
        e.description = "KERALA TOUR";
        e.pax = "2";
        e.children = "0";
        e.startDate = QDate(2024, 4, 1);
        e.days = "5";
        e.touristName = "MEERA";
        return e;
    }
    static ItineraryHeader itinerary()
    {
        ItineraryHeader h;
        h.name = h.states = h.description = h.places = "KERALA";
        h.nights = "3";
        h.active = "Y";
        // One empty note for each entry of itineraryNotes(), so a case can overwrite a note by its
        // index without running past the list.
        for (int i = 0; i < itineraryNotes().size(); ++i)
            h.notes << QString();
        return h;
    }
};

} // namespace

TEST_F(TypedValues, EachFormsSaveRefusesWhatItsColumnCannotHoldAndStoresNothing)
{
    struct Case {
        const char *what;
        // The save is kept as a closure so that it runs inside the loop, under the trace that
        // names its case, and not while the table is being built.
        std::function<Outcome()> save;
        QString message;
        QString rows;     // counts what the save would have written
        QString counter;  // the counter a new record draws; empty: none
    };
    const QList<Case> cases = {
        {"a party name past its column",
         [this] {
             PartyRecord r = party();
             // One character past the limit of 100; the last test stores a name of exactly 100, so
             // the two together pin the boundary.
             r.name = QString(101, 'A');
             MasterKey key;
             return Party_Save(t.db(), key, r, user);
         },
         "PARTY NAME CANNOT BE LONGER THAN 100 CHARACTERS ....", "SELECT COUNT(*) FROM M_TBL_PARTY", "PARTY"},
        {"a party \"named\" NUL",
         [this] {
             PartyRecord r = party();
             // This is a text of length one, not an empty text, so the refusal must speak of the
             // control character and not of a missing name.
             r.name = QString(kNul);
             MasterKey key;
             return Party_Save(t.db(), key, r, user);
         },
         "PARTY NAME HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ....", "SELECT COUNT(*) FROM M_TBL_PARTY", "PARTY"},
        {"a party name led by a byte-order mark, as pasted from a spreadsheet",
         [this] {
             PartyRecord r = party();
             // Mark and name together are 9 characters, far below 100, so only the mark can cause
             // the refusal.
             r.name = QChar(0xFEFF) + QString("SEA VIEW");
             MasterKey key;
             return Party_Save(t.db(), key, r, user);
         },
         "PARTY NAME HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE STORED ....", "SELECT COUNT(*) FROM M_TBL_PARTY", "PARTY"},
        {"a country name past its column",
         [this] {
             MasterKey key;
             return Country_Save(t.db(), key, QString(101, 'B'));
         },
         "COUNTRY NAME CANNOT BE LONGER THAN 100 CHARACTERS ....", "SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY",
         "COUNTRY"},
        {"a tab in the one-line consultant name",
         [this] {
             MasterKey key;
             // The same character is accepted in a party's multi-line address further down; a
             // one-line box refuses it.
             return Consultant_Save(t.db(), key, {"RAVI\tKUMAR", "98", "OPERATOR", 1}, user);
         },
         "CONSULTANT NAME HOLDS A TAB, WHICH CANNOT BE STORED ....", "SELECT COUNT(*) FROM M_TBL_CONSULTANT",
         "CONSULTANT"},
        {"a lead's tourist name past its column",
         [this] {
             LeadEntry e = lead();
             e.touristName = QString(51, 'C');
             return Lead_Save(t.db(), e, user, now);
         },
         "TOURIST NAME CANNOT BE LONGER THAN 50 CHARACTERS ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
        {"a lead's pax past INTEGER",
         [this] {
             LeadEntry e = lead();
             // Above 2147483647 yet still a well-formed whole number, so the refusal is about size
             // and not about digits.
             e.pax = "3000000000";
             return Lead_Save(t.db(), e, user, now);
         },
         "NO OF PAX IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
        {"a NUL in a lead's multi-line description",
         [this] {
             LeadEntry e = lead();
             // Joined piece by piece to give 11 characters, 6 + 1 + 4, with the NUL in the middle.
             // A text cut at the NUL would be stored as KERALA alone.
             e.description = QString("KERALA") + kNul + "TOUR";
             return Lead_Save(t.db(), e, user, now);
         },
         "DESCRIPTION HOLDS A CONTROL CHARACTER (U+0000), WHICH CANNOT BE STORED ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
        {"nights whose days pass INTEGER",
         [this] {
             ItineraryHeader h = itinerary();
             // The nights figure is itself the largest INTEGER and would fit; it is the number of
             // days worked out from it that passes the limit, so the message names the days.
             h.nights = "2147483647";
             return Save_Itinerary(t.db(), 7, true, h, user);
         },
         "NO OF DAYS IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 2147483647 ....",
         "SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER", ""},
        {"an itinerary note past its column",
         [this] {
             ItineraryHeader h = itinerary();
             // Index 1 is the second note, and the refusal calls it by its title, INCLUDE.
             h.notes[1] = QString(5001, 'D');
             return Save_Itinerary(t.db(), 7, true, h, user);
         },
         "INCLUDE CANNOT BE LONGER THAN 5000 CHARACTERS ....", "SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES", ""},
        // Any other path to the ledger meets the same refusal, in the column's name.
        {"a ledger row written past its column",
         [this] {
             ledger::Document doc;
             // Goes straight to ledger::save, past the checks of Lead_Save, so the message carries
             // the column name TOURIST_NAME where the form's own said TOURIST NAME.
             doc.rows.append({kLeadCode, {{"DOC_DATE", "2024-03-01 00:00:00"}, {"TOURIST_NAME", QString(51, 'E')}}});
             return ledger::save(t.db(), doc, user, now);
         },
         "TOURIST_NAME CANNOT BE LONGER THAN 50 CHARACTERS ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
        {"half a surrogate pair in a ledger row",
         [this] {
             ledger::Document doc;
             // U+D800 is the first half of a pair and must be followed by a second half from
             // U+DC00 to U+DFFF. Here a plain B follows, so the text is not valid UTF-16.
             doc.rows.append({kLeadCode, {{"TOURIST_NAME", QString("A") + QChar(0xD800) + "B"}}});
             return ledger::save(t.db(), doc, user, now);
         },
         "TOURIST_NAME HOLDS HALF OF A CHARACTER (U+D800), WHICH CANNOT BE STORED ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
        {"a byte-order mark in a ledger row",
         [this] {
             ledger::Document doc;
             doc.rows.append({kLeadCode, {{"TOURIST_NAME", QChar(0xFEFF) + QString("MEERA")}}});
             return ledger::save(t.db(), doc, user, now);
         },
         "TOURIST_NAME HOLDS AN INVISIBLE MARK (U+FEFF), WHICH CANNOT BE STORED ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
        {"a ledger count past INTEGER",
         [this] {
             ledger::Document doc;
             // Tests the lower end, with a number and not typed text. The 64-bit type carries
             // -3000000000 whole to the check, where it falls below -2147483648.
             doc.rows.append({kLeadCode, {{"NOOF_CHILD", qint64(-3000000000)}}});
             return ledger::save(t.db(), doc, user, now);
         },
         "NOOF_CHILD IS TOO SMALL, THE SMALLEST FIGURE ALLOWED IS -2147483648 ....",
         "SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'", "BLFC01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome saved = c.save();
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.error, c.message);
        // Zero is expected for the whole table or document code, not just for this case's record.
        // A case that let a row through would therefore make later cases on the same table fail as
        // well.
        EXPECT_EQ(count(c.rows), 0);
        // An itinerary is saved under a number the caller passes in, so those cases have no
        // counter to look at.
        if (!c.counter.isEmpty())
            EXPECT_FALSE(counterDrawn(c.counter)) << "no number is drawn for a refused save";
    }
}

TEST_F(TypedValues, LineBreaksAndTabsOfAMultiLineBoxAreStoredAsTyped)
{
    PartyRecord r = party();
    // Carriage return, line feed and tab must all come back: turning the pair into a single line
    // feed would fail the comparison below.
    r.address = "12 BEACH ROAD\r\nKOVALAM\tKERALA";
    MasterKey key;
    ASSERT_TRUE(Party_Save(t.db(), key, r, user).ok);
    EXPECT_EQ(t.scalar("SELECT PARTY_ADDRESS FROM M_TBL_PARTY").toString(), r.address);

    LeadEntry e = lead();
    e.description = "DAY 1: ARRIVAL\nDAY 2: BACKWATERS";
    // A character past the basic plane, both its halves, is stored whole.
    e.touristName = QString::fromUtf8("MEERA \U0001F375");
    // The tourist name is 8 UTF-16 units long, six for the word and its space and two for the last
    // character, well inside the 50 allowed.
    ASSERT_TRUE(Lead_Save(t.db(), e, user, now).ok);
    EXPECT_EQ(t.scalar("SELECT DOC_DESC FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").toString(), e.description);
    EXPECT_EQ(t.scalar("SELECT TOURIST_NAME FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").toString(), e.touristName);
}

// The accepting side of the limits refused above: 100 against 101 for the party name, 50 against
// 51 for the tourist name, and the largest INTEGER itself for pax.
TEST_F(TypedValues, TheLongestTextAndLargestCountAColumnHoldsAreStoredWhole)
{
    PartyRecord r = party();
    r.name = QString(100, 'A');
    MasterKey key;
    ASSERT_TRUE(Party_Save(t.db(), key, r, user).ok);
    EXPECT_EQ(t.scalar("SELECT PARTY_NAME FROM M_TBL_PARTY").toString(), r.name);

    LeadEntry e = lead();
    e.pax = "2147483647";
    e.touristName = QString(50, 'M');
    ASSERT_TRUE(Lead_Save(t.db(), e, user, now).ok);
    // Read back as a 64-bit number, so a value that had wrapped or been clipped on its way to the
    // column would show.
    EXPECT_EQ(t.scalar("SELECT NOOF_PAX FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").toLongLong(), 2147483647);
    EXPECT_EQ(t.scalar("SELECT TOURIST_NAME FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01'").toString(),
              e.touristName);
}
