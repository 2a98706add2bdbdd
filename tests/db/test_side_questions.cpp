#include "db/side_question.h"
#include "db/sql_reads.h"
#include "server_steps.h"
#include <QSqlDatabase>
#include <QStringList>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {

class SideQuestions : public OnProgramSession {};

// Whether Qt's table of named connections holds any but the test's own.
bool holdsAnyBut(const QStringList &own)
{
    for (const QString &name : QSqlDatabase::connectionNames())
        if (!own.contains(name))
            return true;
    return false;
}

} // namespace

// Questions asked aside, several at once while the program's own steps run:
// each is answered as the server answers it, on a connection of its own that
// Qt's table of named connections never holds (its lock is then never taken
// on a question's thread while the program's threads read under it).
TEST_F(SideQuestions, AreAnsweredOnConnectionsOfTheirOwnBesideTheProgramsSteps)
{
    const QStringList own = QSqlDatabase::connectionNames();
    const SideLogin login(db);
    std::vector<std::shared_ptr<SideAnswer>> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(askAside(login, "SELECT ? * 10", i));
    answers.push_back(openAside(login));
    bool heldOne = false;
    for (const auto &answer : answers) {
        while (!answer->awaitFor(1)) {
            heldOne = heldOne || holdsAnyBut(own);
            const Outcome step = sql::readValue(db, "SELECT 1").outcome();
            ASSERT_TRUE(step.ok) << step.error.toStdString();
        }
    }
    EXPECT_FALSE(heldOne) << "a question's connection was one of Qt's named ones";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[i]->state.load(), SideAnswer::Answered) << answers[i]->error.text().toStdString();
        EXPECT_EQ(answers[i]->text, QString::number(i * 10));
    }
    EXPECT_EQ(answers.back()->state.load(), SideAnswer::Answered) << answers.back()->error.text().toStdString();
}
