#include "platform/single_instance.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr const char *kHolderPath = "VANTEO_TEST_LOCK_HOLDER";

TEST(SingleInstance, SecondLockFailsWhileTheFirstIsHeld)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vanteo.lock");
    {
        SingleInstance first(path);
        ASSERT_TRUE(first.tryLock());
        EXPECT_TRUE(first.tryLock());  // asking again keeps it
        SingleInstance second(path);
        EXPECT_FALSE(second.tryLock());
        EXPECT_FALSE(second.isLocked());
    }
    // The first copy ended: the next one may run.
    SingleInstance next(path);
    EXPECT_TRUE(next.tryLock());
}

TEST(SingleInstance, DefaultLockIsNamedForTheProgram)
{
    EXPECT_TRUE(SingleInstance::defaultLockPath().endsWith("/vanteo.lock"));
    EXPECT_EQ(SingleInstance().lockPath(), SingleInstance::defaultLockPath());
}

// Another copy of the program is this test program started again: it takes
// the lock, says so, and waits until it is killed, as a crash would end it.
TEST(SingleInstance, AnotherProcessHoldsTheLockUntilItDies)
{
    if (qEnvironmentVariableIsSet(kHolderPath)) {
        SingleInstance holder(qEnvironmentVariable(kHolderPath));
        if (!holder.tryLock())
            return;
        fputs("locked\n", stdout);
        fflush(stdout);
        QThread::sleep(60);
        return;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("vanteo.lock");
    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kHolderPath, path);
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SingleInstance.AnotherProcessHoldsTheLockUntilItDies"});
    ASSERT_TRUE(other.waitForStarted());
    QByteArray out;
    while (!out.contains("locked\n") && other.waitForReadyRead(10000))
        out += other.readAllStandardOutput();
    ASSERT_TRUE(out.contains("locked\n")) << out.toStdString();

    SingleInstance second(path);
    EXPECT_FALSE(second.tryLock());

    other.kill();
    other.waitForFinished();
    // The crashed copy's lock file is still there but its process is gone.
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(second.tryLock());
}

} // namespace
