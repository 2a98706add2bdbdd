#include "db/server_limits.h"
#include "db/side_question.h"
#include "db/sql_reads.h"
#include "support/test_database.h"
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <optional>
#include <gtest/gtest.h>

// As a child of the test below: the program's connection to the server,
// opened with its watch and its means to cancel, kept as a tool keeps its
// connections: in a static made before the connection opened. It closes as
// that static goes, among the program's own statics, after its application.
// A question asked aside is still under way as the program ends.
TEST(ProgramExitChild, KeepsItsConnectionOpenToTheEnd)
{
    if (qEnvironmentVariable("VANTEO_EXIT_CHILD") != "1")
        GTEST_SKIP() << "only run as a child of AProgramThatExitsWithItsConnectionOpenEndsCleanly";
    static std::optional<QSqlDatabase> kept;
    kept = addTestPostgres("exit_child");
    const Outcome opened = openLimited(*kept);
    ASSERT_TRUE(opened.ok) << opened.error.toStdString();
    ASSERT_TRUE(sql::readValue(*kept, "SELECT 1").isFound());
    askAside(SideLogin(*kept), "SELECT 1 FROM (SELECT pg_sleep(?)) AS slept", 0.3);
}

// A program that exits with a server connection still open (the benchmarks
// keep theirs to the end), and a question asked aside under way, ends
// without touching what was freed before the connection closed or the
// question came back. The child's freed memory is filled at once (glibc's
// MALLOC_PERTURB_, its cache of small blocks off), so that a use after free
// fails the child in any build, not only under the address sanitizer.
TEST(ProgramExit, AProgramThatExitsWithItsConnectionOpenEndsCleanly)
{
    const TestDatabase t(false);
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database has no server connection to leave open";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTEO_EXIT_CHILD", "1");
    env.insert("MALLOC_PERTURB_", "165");
    env.insert("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ProgramExitChild.*"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
