#include "active_form.h"
#include "menu_form_office.h"
#include "waits_on_peers.h"
#include "db/server_call.h"
#include "support/typed_by_user.h"
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

using namespace menu_forms;

// A clerk types ahead: a party code, Enter (the form looks the party up, and
// the look-up waits on the party table another workstation holds), then at
// once the next field's value, Tab and a value a field or two further on,
// all through the window system's queue as a keyboard gives them. Whether the
// wait lasts nothing, a tenth of a second, a third or a second and a half
// (its window showing), each value lands in the field it was typed for: the
// code as typed, the first value in the field Enter moved to, the last
// where the Tabs took it.
namespace {

struct Pace {
    const char *name;
    int holdMs;  // how long the other workstation holds the party table; 0: not at all
};

const Pace kPaces[] = {{"no wait", 0}, {"a tenth of a second", 100}, {"a third of a second", 300},
                       {"a second and a half", 1500}};

struct TypedForm {
    const char *partyBox;
    const char *party;
    int tabs;  // from the field Enter moves to, to the last one typed in
    // The booking form's Enter looks the party up and leaves the focus where
    // it is: the clerk presses Tab to go on.
    bool enterMovesOn = true;
};

TypedForm typedFormOf(const std::string &entry)
{
    if (entry == "mnu_ANCP08")
        return {"txt_PartyCode", "501", 1};
    if (entry == "mnu_CBPT01")
        return {"txt_BillPartyCode", "10", 1, false};
    return {"txt_PartyCode", "10", 2};
}

// The fields Tab goes through from `from`, as the form orders them.
QList<QWidget *> fieldsAfter(QWidget *from, int count)
{
    QList<QWidget *> after;
    from->setFocus();
    for (int i = 0; i < count; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &tab);
        after << QApplication::focusWidget();
    }
    from->setFocus();
    return after;
}

QString textOf(const QWidget *field)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(field))
        return box->text();
    return QString("(a %1 named %2)").arg(field ? field->metaObject()->className() : "nothing",
                                          field ? field->objectName() : QString());
}

class TypedAhead : public ShownMenuFormTest {
protected:
    void TearDown() override
    {
        if (!office)
            return;
        office->window->mdiArea()->closeAllSubWindows();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != office->window.get())
                w->close();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_P(TypedAhead, EveryValueLandsInTheFieldItWasTypedForWhateverTheLookUpsWait)
{
    const TypedForm typed = typedFormOf(GetParam());
    for (const Pace &pace : kPaces) {
        SCOPED_TRACE(pace.name);
        const QPointer<QWidget> form = open();
        ASSERT_FALSE(form.isNull());
        active_form::bringToFront(office->window->mdiArea(), form);
        auto *party = form->findChild<QLineEdit *>(typed.partyBox);
        ASSERT_NE(party, nullptr);
        party->clear();
        const QList<QWidget *> next = fieldsAfter(party, typed.tabs + 1);
        QWidget *const last = next[typed.tabs];
        ASSERT_TRUE(qobject_cast<QLineEdit *>(next[0])) << textOf(next[0]).toStdString();
        ASSERT_TRUE(qobject_cast<QLineEdit *>(last)) << textOf(last).toStdString();
        qobject_cast<QLineEdit *>(next[0])->clear();

        std::optional<TablesHeld> held;
        if (pace.holdMs > 0) {
            held.emplace(office->t, QStringList{"M_TBL_PARTY"});
            ASSERT_TRUE(held->held());
        }
        QTimer letGo;
        letGo.setSingleShot(true);
        QObject::connect(&letGo, &QTimer::timeout, [&held] { held.reset(); });
        letGo.start(pace.holdMs);

        QWindow *window = form->window()->windowHandle();
        const int before = typed_by_user::keysLetGo();
        typed_by_user::type(window, typed.party);
        typed_by_user::press(window, Qt::Key_Return);
        if (!typed.enterMovesOn)
            typed_by_user::press(window, Qt::Key_Tab);
        typed_by_user::type(window, "12");
        for (int tab = 0; tab < typed.tabs; ++tab)
            typed_by_user::press(window, Qt::Key_Tab);
        typed_by_user::type(window, "34");
        const int keys = int(qstrlen(typed.party)) + 5 + typed.tabs + (typed.enterMovesOn ? 0 : 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return typed_by_user::keysLetGo() - before >= keys && !held; }, 20000))
            << "the keys were not all given to the form";
        // The action over, what it held given to the form.
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();

        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(party->text().toStdString(), typed.party);
        EXPECT_EQ(textOf(next[0]).toStdString(), "12");
        EXPECT_EQ(textOf(last).toStdString(), "34");
        form->close();
        TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(PartyLookUps, TypedAhead, ::testing::Values("mnu_FAAN01", "mnu_ANCP08", "mnu_CBPT01"),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
