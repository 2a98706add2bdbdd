/*
 * Runs scramble_check::confirm() against a test database to see a key recorded, matched, refused
 * and unreadable. The first confirm() on an empty MST_SCRAMBLE_CHECK stores the key's check value
 * and later calls are held against that row, so the order of the calls within a test decides the
 * state it expects. The tests also read the row with their own SQL, to see that a refusal leaves
 * it alone.
 */
#include "vanteo/registry_schema.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/scramble_check.h"
#include "support/test_database.h"
#include <gtest/gtest.h>

using scramble_check::State;

namespace {

QString storedCheck(const TestDatabase &t)
{
    // No WHERE here: the query relies on the table holding a single row, which the first test
    // counts.
    return t.scalar("SELECT CHECK_VALUE FROM MST_SCRAMBLE_CHECK").toString();
}

} // namespace

// The first start records the key's check value; a workstation with the same
// key starts, one with another key is refused, and the value never moves.
TEST(ScrambleCheck, TheFirstKeyIsRecordedAndAnotherIsRefused)
{
    TestDatabase t;
    EXPECT_EQ(scramble_check::confirm(t.db(), "7").state, State::Recorded);
    const QString recorded = storedCheck(t);
    EXPECT_EQ(recorded, scramble_check::checkValue("7"));
    EXPECT_EQ(recorded.size(), 64) << "a hash, not the key";
    EXPECT_NE(scramble_check::checkValue("7"), scramble_check::checkValue("3"));

    scramble_check::Result refused;
    {
        // This handle must go out of scope before removeDatabase(), since Qt warns about a
        // connection still in use; the result outlives it in the variable declared outside the
        // block.
        QSqlDatabase other = t.openPeer("scramble_check_other");
        EXPECT_EQ(scramble_check::confirm(other, "7").state, State::Matches);
        refused = scramble_check::confirm(other, "3");
        other.close();
    }
    QSqlDatabase::removeDatabase("scramble_check_other");
    EXPECT_EQ(refused.state, State::Differs);
    EXPECT_FALSE(refused.ok());
    const QString text = scramble_check::message(refused, "/home/desk2/.config/vanteo/vanteo/vanteo.ini");
    EXPECT_TRUE(text.contains("ScrambleKey")) << text.toStdString();
    EXPECT_TRUE(text.contains("/home/desk2/.config/vanteo/vanteo/vanteo.ini"));
    EXPECT_TRUE(text.contains("The program cannot start."));

    EXPECT_EQ(storedCheck(t), recorded);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_SCRAMBLE_CHECK").toInt(), 1);
    EXPECT_EQ(scramble_check::confirm(t.db(), "7").state, State::Matches);
}

// A database of the version before the check gets the table from the upgrade
// and the value of the first key that starts on it.
TEST(ScrambleCheck, AnOlderDatabaseRecordsTheKeyOfItsFirstStart)
{
    TestDatabase t;
    t.exec("DROP TABLE MST_SCRAMBLE_CHECK");
    // Set back together with the dropped table: were kSchemaVersion 22, the row would say 21,
    // leaving the upgrade one version to climb.
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {kSchemaVersion - 1});
    ASSERT_EQ(upgradeSchema(t.db(), buildSchema(), kSchemaVersion, schemaSteps()).state, SchemaState::Upgraded);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_SCRAMBLE_CHECK").toInt(), 0);

    EXPECT_EQ(scramble_check::confirm(t.db(), "4").state, State::Recorded);
    EXPECT_EQ(scramble_check::confirm(t.db(), "7").state, State::Differs);
    EXPECT_EQ(storedCheck(t), scramble_check::checkValue("4"));
}

TEST(ScrambleCheck, AFailedReadRefusesWithTheDatabasesText)
{
    TestDatabase t;
    t.hideTable("MST_SCRAMBLE_CHECK");
    const scramble_check::Result failed = scramble_check::confirm(t.db(), "7");
    // EXPECT, not ASSERT, from here on: a failed check must not return before restoreTable().
    EXPECT_EQ(failed.state, State::Failed);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_TRUE(scramble_check::message(failed, "x.ini").startsWith("The check of the scramble key could not be read"));
    t.restoreTable("MST_SCRAMBLE_CHECK");
}
