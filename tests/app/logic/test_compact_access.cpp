/*
 * Runs CompactAccess on small SQLite files in a temporary folder and checks its result, the
 * messages it shows and the files it leaves. Its third argument selects the kind of database: 0
 * compacts the file made here, 2 is refused. Messages land in a ScriptedMessages object, where the
 * tests read them back. The wording of the size report is checked on its own, without a database.
 */
#include "app/compact_access.h"
#include "support/scripted_messages.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CompactAccessTest : public ::testing::Test {
protected:
    // The temporary copy goes to the user's data folder: keep it out of the
    // real one.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    // Test mode holds for the whole process, so it is switched off again for the tests that
    // follow.
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }

    QString makeDatabase()
    {
        const QString file = dir.filePath("menu.db");
        {
            // The inner block ends the lives of db and q before removeDatabase runs; Qt warns that
            // a connection is still in use if either survives. The connection has a name of its
            // own, which leaves the default one alone.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "compact_access_fill");
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec("CREATE TABLE menu (id INTEGER, caption TEXT)"));
            EXPECT_TRUE(q.exec("INSERT INTO menu VALUES (1, 'Bookings')"));
        }
        QSqlDatabase::removeDatabase("compact_access_fill");
        return file;
    }

    QTemporaryDir dir;
    ScriptedMessages messages;
};

TEST_F(CompactAccessTest, CompactsWithoutAMessage)
{
    const QString file = makeDatabase();
    EXPECT_TRUE(CompactAccess(file, QString(), 0, messages));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    // Asked for while test mode is on, so this is the test folder and not the user's real one.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_FALSE(QFile::exists(QDir(dataFolder).filePath("Compact.mdb")));
}

TEST_F(CompactAccessTest, UnsupportedKindSaysSo)
{
    // The file exists and is valid, so the refusal can only come from the kind.
    const QString file = makeDatabase();
    EXPECT_FALSE(CompactAccess(file, QString(), 2, messages));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Invalid Database or database is not yet supported with the code!");
    EXPECT_EQ(messages.shown[0].title, "Not Supported");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
}

TEST_F(CompactAccessTest, FailureShowsTheUnexpectedErrorReport)
{
    const QString file = dir.filePath("gone.db");
    EXPECT_FALSE(CompactAccess(file, QString(), 0, messages));
    // SQLite by default creates a missing file when it opens it, so this checks that the failed
    // run left no empty database behind.
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(messages.shown.size(), 1);
    const ShownMessage &shown = messages.shown[0];
    EXPECT_EQ(shown.title, "VANTEO: Unexpected Error");
    EXPECT_EQ(shown.icon, MsgIcon::Warning);
    EXPECT_TRUE(shown.text.startsWith("An Unexpected Error has Occured in VANTEO (Build 1.0.0)."));
    EXPECT_TRUE(shown.text.contains("\r\nModule: ModDatabase\r\nFunction: CompactAccess\r\n\r\nLine Number: 38\r\n"));
    EXPECT_TRUE(shown.text.contains(file));
}

TEST(CompactReport, FourLines)
{
    // Lines are parted by CR LF, with none after the last.
    EXPECT_EQ(compactionReport(204800, 12288),
              "Compacting Database Result\r\n"
              "-------------------------------------------\r\n"
              "Size Before Compact: 204800 bytes\r\n"
              "Siza After Compact: 12288 bytes");
}

} // namespace
