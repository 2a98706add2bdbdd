#include "menu_form_office.h"
#include "db/failure.h"
#include "vanteo/registry_forms.h"
#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace menu_forms;

// Every form of the menu on a server connection that is lost while the form is
// open: the read (and the save, where a form has one) that meets the loss is
// told so in the program's words, never as the driver's text nor as "not
// found", it leaves the form as it was (a list its rows), and the same action
// again works as it did before the loss.
namespace {

class FormsAfterServerLost : public MenuFormTest {
protected:
    static void close(QWidget *form)
    {
        EXPECT_TRUE(form->close()) << "the form stayed open";
        // The form is deleted on close: the next opening makes it anew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_P(FormsAfterServerLost, TheReadThatMeetsTheLossIsToldAndTheNextOneWorks)
{
    QWidget *form = nullptr;
    const QStringList opened = shownBy([&] { form = open(); });
    ASSERT_NE(form, nullptr);
    const FormCase c = caseOf(formOf(GetParam()), form);
    if (!c.read) {
        // The form reads as it opens.
        close(form);
        office->session.end();
        expectToldLost(shownBy([&] { close(open()); }));
        EXPECT_EQ(shownText(shownBy([&] { close(open()); })), shownText(opened));
        return;
    }
    coverWholeHistory(form);
    const QStringList before = shownBy([&] { c.read(form); });
    const QMap<QString, QString> shownBefore = shownOnForm(form);
    office->session.end();
    expectToldLost(shownBy([&] { c.read(form); }), c.toldAfter);
    if (!c.changedByFailure)
        EXPECT_EQ(changedValues(shownBefore, shownOnForm(form)), "")
            << "a read that met the loss leaves the form as it was";
    EXPECT_EQ(shownText(shownBy([&] { c.read(form); })), shownText(before));
    EXPECT_EQ(changedValues(shownBefore, shownOnForm(form)), "");
    close(form);
}

TEST_P(FormsAfterServerLost, TheSaveThatMeetsTheLossIsToldStoresNothingAndTheNextOneStoresOnce)
{
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    const std::optional<Save> save = caseOf(formOf(GetParam()), form).save;
    if (!save) {
        close(form);
        GTEST_SKIP() << "no save";
    }
    // A value of this entry's own: several forms keep theirs in one column.
    const std::vector<std::string> all = entries();
    const QString value = QString("LOST%1").arg(std::find(all.begin(), all.end(), GetParam()) - all.begin());
    auto stored = [&] {
        return office->t.scalar(save->stored, save->stored.contains('?') ? QVariantList{value} : QVariantList{})
            .toLongLong();
    };
    shownBy([&] { save->fill(form, value); });
    const QMap<QString, QString> shownBefore = shownValues(form);
    office->session.end();
    expectToldLost(shownBy([&] { save->press(form); }));
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(changedValues(shownBefore, shownValues(form)), "") << "a failed save leaves what the form shows as it was";
    const QStringList again = shownBy([&] { save->press(form); });
    for (const QString &told : again)
        EXPECT_FALSE(told.contains(sql::kServerLostText)) << shownText(again);
    EXPECT_EQ(stored(), 1) << shownText(again);
    if (save->leave)
        save->leave(form);
    close(form);
}

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsAfterServerLost, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
