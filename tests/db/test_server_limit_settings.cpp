/*
 * Writes ini files and loads them through AppSettings to check the four server limits, then saves
 * settings and reads that file back. Each case puts the same text under all four keys, so one
 * expected number serves every limit.
 */
#include "db/settings.h"
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The limits an administrator sets under [Database], in seconds: a value
// that is no whole number from 1 to 3600 keeps its default, so that no typing
// slip turns a limit off; saved settings write every limit out.
TEST(ServerLimitSettings, WholeSecondsAreTakenAndAnythingElseKeepsTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vanteo.ini");
    const ServerLimits defaults;
    struct Case {
        const char *value;
        bool taken;
    };
    const Case cases[] = {{"1", true},   {"12", true},  {" 30 ", true}, {"3600", true}, {"0", false},
                          {"-5", false}, {"3601", false}, {"2.5", false}, {"ten", false}, {"", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        {
            // The block ends the writer's life before the load: QSettings writes its pending
            // changes to disk in its destructor.
            QSettings ini(path, QSettings::IniFormat);
            ini.clear();
            for (const char *key : {"ConnectTimeout", "AnswerTimeout", "LockTimeout", "IdleTransactionTimeout"})
                ini.setValue(QString("Database/") + key, c.value);
        }
        AppSettings settings(path);
        ASSERT_TRUE(settings.load());
        const ServerLimits &limits = settings.connection.limits;
        // Used only where the case is taken: " 30 " gives 30, while "2.5" and "ten" convert to 0
        // and "3601" to itself, and there the default is expected instead.
        const int seconds = QString(c.value).trimmed().toInt();
        EXPECT_EQ(limits.connectSeconds, c.taken ? seconds : defaults.connectSeconds);
        EXPECT_EQ(limits.answerSeconds, c.taken ? seconds : defaults.answerSeconds);
        EXPECT_EQ(limits.lockWaitSeconds, c.taken ? seconds : defaults.lockWaitSeconds);
        EXPECT_EQ(limits.idleTransactionSeconds, c.taken ? seconds : defaults.idleTransactionSeconds);
    }

    // Nothing is loaded into these settings, so the three limits left untouched still hold their
    // defaults when save() writes them.
    AppSettings written(dir.filePath("written.ini"));
    written.connection.limits.answerSeconds = 25;
    ASSERT_TRUE(written.save());
    const QSettings ini(written.path(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Database/AnswerTimeout").toInt(), 25);
    EXPECT_EQ(ini.value("Database/ConnectTimeout").toInt(), defaults.connectSeconds);
    EXPECT_EQ(ini.value("Database/LockTimeout").toInt(), defaults.lockWaitSeconds);
    EXPECT_EQ(ini.value("Database/IdleTransactionTimeout").toInt(), defaults.idleTransactionSeconds);
}
