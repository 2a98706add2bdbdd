/*
 * Compacts small SQLite files that carry a menu.mdb name and checks that each is either replaced
 * by a smaller copy with the same content or left exactly as it was. A separate temporary folder
 * receives the working copy, so leftovers() can show what a run failed to clear away. The
 * lineNumber of a result tells the step that failed: 38 for the compaction, 40 when a backup is in
 * the way, 0 when no step is named. The last two tests check the text of the error report.
 */
#include "platform/desktop_db.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DesktopDbCompact : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(tempFolder())); }

    QString tempFolder() const { return dir.filePath("data"); }
    QString file() const { return dir.filePath("menu.mdb"); }

    // The inner block destroys the query and the connection before removeDatabase(), which must
    // not be called while either is in use. A failed assertion leaves this helper but does not
    // stop the calling test.
    void run(const QString &statement) const
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "desktop_db_test");
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase("desktop_db_test");
    }
    QStringList captions() const
    {
        QStringList list;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "desktop_db_read");
            db.setDatabaseName(file());
            // EXPECT is used because ASSERT returns without a value and cannot stand in a function
            // that returns a list.
            EXPECT_TRUE(db.open());
            QSqlQuery q("SELECT caption FROM menu ORDER BY id", db);
            while (q.next())
                list << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("desktop_db_read");
        return list;
    }
    // A menu file whose export emptied a large table: its pages stay in the
    // file until it is compacted.
    void makeMenuFileWithFreePages() const
    {
        run("CREATE TABLE menu (id INTEGER PRIMARY KEY, caption TEXT)");
        run("INSERT INTO menu VALUES (1, 'Bookings'), (2, 'Ledger')");
        run("CREATE TABLE scratch (filler BLOB)");
        // Adds 500 rows of 1000 random bytes, about 500,000 bytes in all. Dropping the table frees
        // those pages without shrinking the file.
        run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
            "INSERT INTO scratch SELECT randomblob(1000) FROM n");
        run("DROP TABLE scratch");
    }
    // An unreadable file gives the same empty result as an empty one.
    QByteArray bytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Looks in both places a run can leave files: the temporary folder, and backups beside the
    // menu file.
    QStringList leftovers() const
    {
        return QDir(tempFolder()).entryList(QDir::Files) + QDir(dir.path()).entryList({"*.bak"}, QDir::Files);
    }

    QTemporaryDir dir;
};

TEST_F(DesktopDbCompact, ReplacesTheFileByItsCompactedCopy)
{
    makeMenuFileWithFreePages();
    const qint64 before = QFileInfo(file()).size();

    const CompactResult result = compactDesktopDatabase(file(), QString(), 0, tempFolder());
    ASSERT_TRUE(result.ok) << result.description.toStdString() << " at " << result.lineNumber;
    EXPECT_EQ(result.lineNumber, 0);
    // Almost the whole file was free pages, so the two remaining rows fit well within a tenth of
    // the old size.
    EXPECT_LT(QFileInfo(file()).size(), before / 10);
    EXPECT_EQ(captions(), (QStringList{"Bookings", "Ledger"}));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
}

// The compacted copy takes the original's place with the original's mode:
// an owner-only file stays owner-only.
TEST_F(DesktopDbCompact, TheFileKeepsItsMode)
{
    makeMenuFileWithFreePages();
    using P = QFileDevice;
    // On Unix, Qt also reports the rights of the current user, who owns the file here. The User
    // flags are therefore needed for the comparison to match.
    const P::Permissions ownerOnly = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    // These are modes 0600, 0640 and 0644, so neither a fixed mode nor the process's default could
    // pass all three rounds.
    for (const P::Permissions mode : {ownerOnly, ownerOnly | P::ReadGroup, ownerOnly | P::ReadGroup | P::ReadOther}) {
        ASSERT_TRUE(QFile::setPermissions(file(), mode));
        const CompactResult result = compactDesktopDatabase(file(), QString(), 0, tempFolder());
        ASSERT_TRUE(result.ok) << result.description.toStdString();
        EXPECT_EQ(QFileInfo(file()).permissions(), mode);
        EXPECT_EQ(captions(), (QStringList{"Bookings", "Ledger"}));
    }
}

TEST_F(DesktopDbCompact, TemporaryFileOfAnEarlierRunIsReplaced)
{
    makeMenuFileWithFreePages();
    // Leaves a stale file under both names, since kinds 0 and 1 are both run below. Each file is
    // closed, and so written out, at the end of its round.
    for (const char *name : {"Compact.mdb", "Compact.accdb"}) {
        QFile stale(QDir(tempFolder()).filePath(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("left behind by a failed run");
    }
    EXPECT_TRUE(compactDesktopDatabase(file(), QString(), 0, tempFolder()).ok);
    EXPECT_TRUE(compactDesktopDatabase(file(), QString(), 1, tempFolder()).ok);
    EXPECT_EQ(captions(), (QStringList{"Bookings", "Ledger"}));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
}

TEST_F(DesktopDbCompact, UnsupportedKindTouchesNothing)
{
    makeMenuFileWithFreePages();
    const QByteArray original = bytes(file());
    const CompactResult result = compactDesktopDatabase(file(), QString(), 2, tempFolder());
    EXPECT_FALSE(result.ok);
    // The flag sets an unknown kind apart from a compaction that was tried and failed, so no step
    // is named.
    EXPECT_TRUE(result.unsupported);
    EXPECT_EQ(result.lineNumber, 0);
    EXPECT_EQ(bytes(file()), original);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DesktopDbCompact, MissingFileFailsWhileCompactingAndCreatesNothing)
{
    const CompactResult result = compactDesktopDatabase(file(), QString(), 0, tempFolder());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.unsupported);
    EXPECT_EQ(result.lineNumber, 38);
    EXPECT_TRUE(result.description.contains(file()));
    // SQLite normally creates a missing file when it opens one, so the run must not leave an empty
    // database behind.
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DesktopDbCompact, FileThatIsNoDatabaseIsLeftAsItWas)
{
    QFile junk(file());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    // Closed first so that the bytes are on disk before the compaction reads the file.
    junk.close();

    const CompactResult result = compactDesktopDatabase(file(), QString(), 0, tempFolder());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.lineNumber, 38);
    EXPECT_NE(result.errorNumber, 0);
    EXPECT_EQ(bytes(file()), QByteArray(4096, 'x'));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DesktopDbCompact, DatabaseStillInUseIsLeftAlone)
{
    // The journal of an unfinished write would be replayed onto the new file.
    makeMenuFileWithFreePages();
    const QByteArray original = bytes(file());
    // SQLite keeps its rollback journal under this name beside the database. Its presence with
    // some content is enough here to make the run fail.
    QFile journal(file() + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("pending");
    journal.close();

    const CompactResult result = compactDesktopDatabase(file(), QString(), 0, tempFolder());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.lineNumber, 38);
    EXPECT_EQ(bytes(file()), original);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(DesktopDbCompact, BackupInTheWayIsNeverOverwritten)
{
    // An earlier run that could not put its copy in place may have left the
    // only good copy as the backup.
    makeMenuFileWithFreePages();
    QFile backup(file() + ".bak");
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.write("earlier data");
    backup.close();
    const QByteArray original = bytes(file());

    const CompactResult result = compactDesktopDatabase(file(), QString(), 0, tempFolder());
    EXPECT_FALSE(result.ok);
    // A different step from the 38 of a failed compaction: here the backup's name is already
    // taken.
    EXPECT_EQ(result.lineNumber, 40);
    EXPECT_EQ(bytes(file()), original);
    EXPECT_EQ(bytes(file() + ".bak"), QByteArray("earlier data"));
    // leftovers() cannot be used here, as it would list the backup that has to stay.
    EXPECT_TRUE(QDir(tempFolder()).entryList(QDir::Files).isEmpty());
}

TEST(DesktopDbReport, TextWithLineNumber)
{
    // The arguments are the error number, description, module, function, step and version, and the
    // whole text is compared, line breaks included.
    EXPECT_EQ(unexpectedErrorText(14, "Could not find file 'C:/x.mdb'.", "ModDatabase", "CompactAccess", 38, "2.4.1"),
              "An Unexpected Error has Occured in VANTEO (Build 2.4.1).\r\n\r\n"
              "Please report this problem by contacting the author so it can be resolved.\r\n\r\n"
              "Technical Information:\r\n"
              "Error ID: 14\r\n"
              "Description: Could not find file 'C:/x.mdb'.\r\n"
              "Module: ModDatabase\r\n"
              "Function: CompactAccess\r\n\r\n"
              "Line Number: 38\r\n\r\n"
              "Press Ctrl + C to copy this information to the clipboard");
}

TEST(DesktopDbReport, NoLineNumberPartWithoutAStep)
{
    const QString text = unexpectedErrorText(5, "Boom", "ModDatabase", "CompactAccess", 0, "1.0");
    EXPECT_FALSE(text.contains("Line Number"));
    // A version of two parts is filled up to three, so "1.0" is shown as 1.0.0, while 2.4.1 above
    // stays as it is.
    EXPECT_TRUE(text.startsWith("An Unexpected Error has Occured in VANTEO (Build 1.0.0)."));
    EXPECT_TRUE(text.endsWith("Function: CompactAccess\r\n\r\nPress Ctrl + C to copy this information to the clipboard"));
}

} // namespace
