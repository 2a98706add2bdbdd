#include "menu_form_office.h"
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <string>
#include <gtest/gtest.h>

using namespace menu_forms;

// Every form of the menu, opened and read as the office reads it, on the
// tests' data source (through ODBC the one the README gives an office, which
// reads every result through a cursor inside a transaction of the driver's):
// a form that shows what it read keeps no session of the program inside a
// transaction, so that the program's own idle limit never ends it.
namespace {

class FormsLeaveNoTransaction : public MenuFormTest {
protected:
    // The program's sessions the server shows inside a transaction.
    static qint64 sessionsInATransaction()
    {
        QCoreApplication::processEvents();
        return office->t
            .scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE usename = ? AND state LIKE 'idle in transaction%'",
                    {office->session.user()})
            .toLongLong();
    }
};

} // namespace

TEST_P(FormsLeaveNoTransaction, AFormShowingWhatItReadHoldsNoTransaction)
{
    QWidget *form = nullptr;
    shownBy([&] { form = open(); });
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(sessionsInATransaction(), 0) << "after the form opened";
    if (const FormCase c = caseOf(formOf(GetParam()), form); c.read) {
        coverWholeHistory(form);
        shownBy([&] { c.read(form); });
        EXPECT_EQ(sessionsInATransaction(), 0) << "after the form's read";
    }
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsLeaveNoTransaction, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
