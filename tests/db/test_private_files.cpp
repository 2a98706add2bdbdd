#include "db/connection.h"
#include "db/owner_only_file.h"
#include "db/settings.h"
#include "support/file_size_limit.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The mode bits of a file, as `ls -l` shows them.
int modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return info.st_mode & 0777;
}

// Runs with the usual umask, under which new files are readable by everyone.
class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override { m_previous = ::umask(022); }
    void TearDown() override { ::umask(m_previous); }

    QTemporaryDir dir;

private:
    mode_t m_previous = 0;
};

} // namespace

TEST_F(PrivateFiles, SettingsFileIsOwnerOnlyFromTheStart)
{
    const QString path = dir.filePath("config/vanteo.ini");
    AppSettings settings(path);
    settings.connection.password = "db secret";
    QString error;
    ASSERT_TRUE(settings.save(&error)) << error.toStdString();
    EXPECT_EQ(modeOf(path), 0600);
    AppSettings read(path);
    ASSERT_TRUE(read.load(&error)) << error.toStdString();
    EXPECT_EQ(read.connection.password, "db secret");

    // A file an earlier version left readable is narrowed by the next save.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(settings.save(&error));
    EXPECT_EQ(modeOf(path), 0600);
}

TEST_F(PrivateFiles, EmbeddedDatabaseAndItsWalFilesAreOwnerOnly)
{
    // A new file, and one that an earlier version left readable by everyone.
    const QString fresh = dir.filePath("data/vanteo.db");
    const QString earlier = dir.filePath("earlier.db");
    QFile old(earlier);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_EQ(modeOf(earlier), 0644);

    for (const QString &file : {fresh, earlier}) {
        SCOPED_TRACE(file.toStdString());
        ConnectionSettings settings;
        settings.sqliteFile = file;
        ASSERT_TRUE(openConnection(settings, "private_files").ok);
        {
            QSqlDatabase db = QSqlDatabase::database("private_files");
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec("CREATE TABLE T (A INTEGER)"));
            ASSERT_TRUE(query.exec("INSERT INTO T VALUES (1)"));
            // While the connection is open, the write-ahead files are there too.
            for (const char *suffix : {"", "-wal", "-shm"}) {
                SCOPED_TRACE(suffix);
                EXPECT_EQ(modeOf(file + suffix), 0600);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("private_files");
    }
}

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(PrivateFiles, AReplacedFileIsOwnerOnlyAndWholeOrAsItWas)
{
    const QString fresh = dir.filePath("data/quotation.html");
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    QString error;
    ASSERT_TRUE(owner_only_file::replace(fresh, "made", &error)) << error.toStdString();
    EXPECT_EQ(modeOf(fresh), 0600);
    EXPECT_EQ(contentOf(fresh), "made");

    // One an earlier version left readable by everyone is narrowed as it is replaced.
    ASSERT_TRUE(QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(owner_only_file::replace(fresh, "made again", &error)) << error.toStdString();
    EXPECT_EQ(modeOf(fresh), 0600);
    EXPECT_EQ(contentOf(fresh), "made again");

    // A write that cannot be finished leaves the file before it, or none.
    const QString never = dir.filePath("data/confirmation.html");
    {
        const FileSizeLimit full(16);
        EXPECT_FALSE(owner_only_file::replace(fresh, QByteArray(64, 'x'), &error));
        EXPECT_EQ(error, "Not all of it could be written: the disk may be full")
            << "a write cut short without a reason of the system's";
        EXPECT_FALSE(owner_only_file::replace(never, QByteArray(64, 'x')));
    }
    {
        const FileSizeLimit full(0);
        EXPECT_FALSE(owner_only_file::replace(fresh, QByteArray(64, 'x'), &error));
        EXPECT_EQ(error.toStdString(), std::strerror(EFBIG)) << "the write's own reason, not the drop's";
    }
    EXPECT_EQ(contentOf(fresh), "made again");
    EXPECT_EQ(modeOf(fresh), 0600);
    EXPECT_FALSE(QFile::exists(never));
    EXPECT_EQ(QDir(dir.filePath("data")).entryList(QDir::Files | QDir::Hidden), QStringList{"quotation.html"});
}

TEST(ScrambleKeySetting, OnlyOneDigitLetsTheProgramStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vanteo.ini");
    struct Case {
        QString key;
        bool starts;
    };
    const Case cases[] = {
        {"0", true}, {"7", true}, {"9", true},
        {"", false},       // would store passwords as typed
        {"77", false},     // would scramble unlike every stored row
        {"a", false},   {"-", false}, {QString::fromUtf16(u"\u0663"), false},  // an Arabic-Indic three
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.setValue("Security/ScrambleKey", c.key);
        }
        AppSettings settings(path);
        QString error;
        EXPECT_EQ(settings.load(&error), c.starts);
        if (c.starts) {
            EXPECT_EQ(settings.scrambleKey, c.key);
        } else {
            EXPECT_TRUE(error.contains("must be one digit")) << error.toStdString();
        }
    }

    // Without the setting, the installation's default digit stands.
    QFile::remove(path);
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("Database/Driver", "QSQLITE");
    }
    AppSettings defaults(path);
    EXPECT_TRUE(defaults.load());
    EXPECT_EQ(defaults.scrambleKey, "7");
}
