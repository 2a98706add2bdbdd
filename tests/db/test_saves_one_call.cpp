/*
 * Checks that a save handed to the server goes over as one call, by reading the running count of
 * server_call::handOvers() before and after it. The fixture inserts the rows that the saves build
 * on and skips the tests on a database other than PostgreSQL. Both tests walk a table of cases,
 * each pairing a closure that saves with a query that counts what it stored. The cases of one test
 * share one database and run in the order listed, so a later case sees what the earlier ones
 * wrote.
 */
#include "admin/access_rights.h"
#include "admin/logins.h"
#include "admin/menu_catalogue_rows.h"
#include "db/outcome.h"
#include "db/server_call.h"
#include "masters/country_master.h"
#include "masters/gst_master.h"
#include "masters/master_common.h"
#include "masters/place_master.h"
#include "masters/state_master.h"
#include "masters/status_config.h"
#include "masters/status_record.h"
#include "quotation/itinerary_copy.h"
#include "registration/consultant_register.h"
#include "registration/itinerary_header.h"
#include "registration/itinerary_tables.h"
#include "spinning_window.h"
#include "support/test_database.h"
#include <functional>
#include <gtest/gtest.h>

// A save made on the window's thread waits on the server as one call: its
// whole transaction is handed to the database layer's thread at once, its
// statements in line there, rather than each statement on its own.

namespace {

// GoogleTest builds a new fixture for each test, so both start from a new TestDatabase and the
// rows of SetUp, and nothing saved by one test reaches the other.
class SavesAsOneCall : public ::testing::Test {
protected:
    // The numbers inserted here are those the cases name: login 5 for the rights and the
    // consultant's link, states 10 and 11 for the default, itinerary 7 with quotation 3 for the
    // deletion. Changing one means changing the case and its counting query too.
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test's body from running, so no hand-over is
        // counted on the embedded database.
        if (!t.onPostgres())
            GTEST_SKIP() << "the embedded database runs every statement in line";
        ASSERT_TRUE(fillEmptyMenuCatalogue(t.db()).ok);
        t.exec("INSERT INTO MST_LOGINDETAILS (LOGIN_ID, USER_NAME, USER_PASSWORD, FULL_NAME, Module_For, "
               "USER_DESIGNATION) VALUES (5, 'CLERK', 'x', 'ACCOUNTS CLERK', 'SALES', 'OPERATOR')");
        // GOA starts as the default and KERALA not, so that making KERALA the default has an older
        // default to clear.
        t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2, STATE_DEF) "
               "VALUES (1, 10, 'KERALA', '32', 'N'), (1, 11, 'GOA', '30', 'Y')");
        // Without these two rows the deletion's expected count of 0 would hold before anything was
        // deleted.
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES_QUOTE (ITN_DOCNO, QUOT_NO, ITN_NOTE_CODE, ITN_NOTE) "
               "VALUES (7, 3, 'INCL', 'MEALS'), (7, 3, 'EXCL', 'FLIGHTS')");
    }

    // Gives a filled-in itinerary whose notes match itineraryNotes() in number.
    static ItineraryHeader itinerary()
    {
        ItineraryHeader h;
        h.name = h.states = h.description = h.places = "KERALA";
        h.nights = "3";
        h.active = "Y";
        // One note for each entry, numbered from 1: \"NOTE 1\", \"NOTE 2\" and so on. The counting
        // query finds them by LIKE 'NOTE %' and expects as many rows as there are entries.
        for (int i = 0; i < itineraryNotes().size(); ++i)
            h.notes << QString("NOTE %1").arg(i + 1);
        return h;
    }

    TestDatabase t;
    const QString user = "ANITA";
};

} // namespace

// Saves of several statements each, of a record already numbered (nothing
// drawn before the transaction): each is one hand-over, and all it wrote is
// there once it is back.
TEST_F(SavesAsOneCall, EachSaveIsHandedOverOnceAndStoredWhole)
{
    // The save is kept as a closure so that it runs inside the loop, between the two readings of
    // the counter, and not while the table of cases is built.
    struct Case {
        const char *what;
        std::function<Outcome()> save;
        QString stored;  // what the save leaves, counted
        qint64 rows;
    };
    // State 10 is the one the fixture inserted; 4 is the code that the counting query then looks
    // for in the login's row. The closures capture both keys by reference, so they must outlive
    // the list of cases.
    MasterKey state{10, false};
    MasterKey consultant{4, false};
    const QList<Case> cases = {
        {"a login's rights",
         [&] { return access_rights::save(t.db(), 5, {{1, {}, {}, "Y"}, {2, {}, {}, "N"}, {3, {}, {}, "Y"}}); },
         "SELECT COUNT(*) FROM M_TBL_MENUSHOW WHERE LOGIN_ID = 5", 3},
        {"a state made the default",
         [&] { return State_Save(t.db(), state, {1, 10, "KERALA", "32", "Y", {}, {}, {}, {}}, user); },
         "SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE STATE_DEF = 'Y' AND STATE_CODE = 10", 1},
        {"a GST rate",
         [&] { return Gst_Save(t.db(), {"HOTEL", "9963", "6", "6", "0", {}, {}, {}, {}}, user); },
         "SELECT COUNT(*) FROM M_TBL_GSTMAINTENANCE WHERE GST_FOR = 'HOTEL'", 1},
        {"a consultant linked to a login",
         [&] { return Consultant_Save(t.db(), consultant, {"RAVI", "98470 11111", "OPERATOR", 5}, user); },
         "SELECT COUNT(*) FROM MST_LOGINDETAILS WHERE LOGIN_ID = 5 AND CONSULTANT_CODE = 4", 1},
        {"an itinerary with its notes", [&] { return Save_Itinerary(t.db(), 7, true, itinerary(), user); },
         "SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = 7 AND ITN_NOTE LIKE 'NOTE %'",
         qint64(itineraryNotes().size())},
        {"a quotation's copy of its itinerary deleted",
         [&] { return ItineraryCopy_Delete(t.db(), 7, 3); },
         "SELECT COUNT(*) FROM M_TBL_ITINERARY_NOTES_QUOTE WHERE ITN_DOCNO = 7 AND QUOT_NO = 3", 0},
    };
    // Built after the set-up and the cases, and kept until the last check, so that each save in
    // the loop is made while it exists.
    SpinningWindow window;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The count runs on from save to save, so just the difference tells something. It is taken
        // before t.scalar runs, which keeps the checking query out of it.
        const unsigned long long before = server_call::handOvers();
        const Outcome saved = c.save();
        // A difference of 0 would mean that the save bypassed the hand-over, 2 or more that it
        // crossed in several parts.
        EXPECT_EQ(server_call::handOvers() - before, 1u);
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_EQ(t.scalar(c.stored).toLongLong(), c.rows);
    }
    // Looks back at the second case: its count covers state 10 alone and would not notice that GOA
    // had stayed a default as well.
    EXPECT_EQ(t.scalar("SELECT STATE_DEF FROM M_TBL_CSP_STATE WHERE STATE_CODE = 11").toString(), "N")
        << "the other default cleared in the same save";
}

// A new record that draws its code from a counter is one hand-over too: the
// code drawn and committed on the database layer's thread, then the record's
// transaction, in the one call.
TEST_F(SavesAsOneCall, ANewRecordDrawsItsCodeInItsOneHandOver)
{
    // The code is not known until the save has run, so the closure passes it out through its
    // parameter and the counting query binds it to its placeholder.
    struct Case {
        const char *what;
        std::function<Outcome(qint64 &code)> save;
        QString stored;  // the record saved under the code, counted
    };
    const QList<Case> cases = {
        {"a country",
         [&](qint64 &code) {
             // A key left as built, in contrast to the numbered keys of the test above; the code
             // drawn is read from it after the save.
             MasterKey key;
             const Outcome saved = Country_Save(t.db(), key, "SRI LANKA");
             code = key.code;
             return saved;
         },
         "SELECT COUNT(*) FROM M_TBL_CSP_COUNTRY WHERE COUNTRY_NAME = 'SRI LANKA' AND COUNTRY_CODE = ?"},
        {"a state",
         [&](qint64 &code) {
             // The record's second value is 0, where the test above gives 10 for a state already
             // numbered; the new code comes back in the key.
             MasterKey key;
             const Outcome saved = State_Save(t.db(), key, {1, 0, "TAMIL NADU", "33", "N", {}, {}, {}, {}}, user);
             code = key.code;
             return saved;
         },
         "SELECT COUNT(*) FROM M_TBL_CSP_STATE WHERE STATE_NAME = 'TAMIL NADU' AND STATE_CODE = ?"},
        {"a place",
         [&](qint64 &code) {
             // The place belongs to country 1 and state 10, the KERALA row of the fixture.
             MasterKey key;
             const Outcome saved = Place_Save(t.db(), key, {1, 10, 0, "KOCHI", {}, {}, {}, {}}, user);
             code = key.code;
             return saved;
         },
         "SELECT COUNT(*) FROM M_TBL_CSP_PLACE WHERE PLACE_NAME = 'KOCHI' AND PLACE_CODE = ?"},
        {"a consultant",
         [&](qint64 &code) {
             MasterKey key;
             const Outcome saved = Consultant_Save(t.db(), key, {"MEERA", "98470 22222", "OPERATOR", 0}, user);
             code = key.code;
             return saved;
         },
         "SELECT COUNT(*) FROM M_TBL_CONSULTANT WHERE CONSULTANT_NAME = 'MEERA' AND CONSULTANT_CODE = ?"},
        {"an itinerary",
         [&](qint64 &code) { return Save_ItineraryNumbered(t.db(), code, itinerary(), user); },
         "SELECT COUNT(*) FROM M_TBL_ITINERARY_HEADER WHERE ITN_NAME = 'KERALA' AND ITN_DOCNO = ?"},
        {"a lead status",
         [&](qint64 &code) {
             StatusRecord status;
             status.name = "FOLLOW UP";
             status.order = "1";
             status.back = status.fore = {"0", "0", "0"};
             status.locks["LEAD_LOCK"] = "N";
             const StatusSave saved = saveStatus(t.db(), leadStatusConfig(), status, user);
             code = saved.code;
             return saved.outcome;
         },
         "SELECT COUNT(*) FROM M_TBL_LEADSTATUS WHERE LEAD_STATUS = 'FOLLOW UP' AND LEADSTATUS_CODE = ?"},
        {"a login",
         [&](qint64 &code) {
             const logins::Added added = logins::add(t.db(), {"MEERA", "x", "x", "MEERA K", "SALES", "OPERATOR"});
             code = added.id;
             return added.outcome;
         },
         "SELECT COUNT(*) FROM MST_LOGINDETAILS WHERE USER_NAME = 'MEERA' AND LOGIN_ID = ?"},
    };
    SpinningWindow window;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at 0, so that a save which returns without setting a code fails the check for a
        // code above 0.
        qint64 code = 0;
        const unsigned long long before = server_call::handOvers();
        const Outcome saved = c.save(code);
        EXPECT_EQ(server_call::handOvers() - before, 1u);
        EXPECT_TRUE(saved.ok) << saved.error.toStdString();
        EXPECT_GT(code, 0);
        // Name and code are matched together: a count of 1 shows that the code handed back is the
        // one the record was stored under, and that it was stored once.
        EXPECT_EQ(t.scalar(c.stored, {code}).toLongLong(), 1);
    }
}
