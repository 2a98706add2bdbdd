#include "active_form.h"
#include "menu_form_office.h"
#include "waits_on_peers.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "db/server_call.h"
#include "support/typed_by_user.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>

using namespace menu_forms;

// Every form of the menu with a save: the user presses Save twice at once,
// by its key and by a double click, while another workstation holds every
// table, so that the save waits (it is let go once the wait's window shows).
// The save runs once: one question at most, one outcome, nothing after it,
// and the value stored once at most. The boxes are the program's own, so
// that the second press may come while one of them is taking the keys.
namespace {

const char *const kValue = "TWICE";

// Answers every box once it shows (Yes to a question) and keeps what each said.
class BoxesAnswered {
public:
    BoxesAnswered()
    {
        QObject::connect(&m_look, &QTimer::timeout, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (!box || !box->isVisible() || m_answered.contains(box))
                    continue;
                m_answered << box;
                QAbstractButton *yes = box->button(QMessageBox::Yes);
                (yes ? questions : outcomes) << box->text();
                (yes ? yes : box->button(QMessageBox::Ok))->click();
            }
        });
        m_look.start(20);
    }
    QStringList questions;
    QStringList outcomes;

private:
    QTimer m_look;
    QList<QPointer<QMessageBox>> m_answered;
};

bool aBoxIsUp()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(window) && window->isVisible())
            return true;
    return false;
}

enum class Twice { ByKey, ByDoubleClick };

class FormsPressedTwice : public ShownMenuFormTest {
protected:
    void TearDown() override
    {
        if (!office)
            return;
        office->context.messages = &office->messages;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != office->window.get())
                w->close();
        office->window->mdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The widget a user clicks for the press: a tool bar's button or the form's own.
    static QWidget *pressedWidget(QWidget *form, const ButtonPress &press)
    {
        if (auto *action = form->findChild<QAction *>(press.button)) {
            for (QToolBar *bar : form->findChildren<QToolBar *>())
                if (QWidget *button = bar->widgetForAction(action))
                    return button;
            return nullptr;
        }
        return form->findChild<QAbstractButton *>(press.button);
    }

    // The key that presses it, when its caption names one.
    static QKeySequence pressedKey(QWidget *form, const ButtonPress &press)
    {
        if (auto *action = form->findChild<QAction *>(press.button))
            return captionKey(action->toolTip());
        return {};
    }

    void pressTwice(Twice how)
    {
        const QPointer<QWidget> form = open();
        ASSERT_FALSE(form.isNull());
        active_form::bringToFront(office->window->mdiArea(), form);
        const FormCase c = caseOf(formOf(GetParam()), form);
        if (!c.save || c.save->press.button == "cmd_AddRow")
            GTEST_SKIP() << "no save of its own (a grid writes its rows as they are left)";
        QWidget *button = pressedWidget(form, c.save->press);
        ASSERT_NE(button, nullptr) << c.save->press.button.toStdString();
        const QKeySequence key = pressedKey(form, c.save->press);
        if (how == Twice::ByKey && key.isEmpty())
            GTEST_SKIP() << "its save has no key";

        DialogMessageService boxes;
        office->context.messages = &boxes;
        BoxesAnswered answered;
        c.save->fill(form, kValue);
        QCoreApplication::processEvents();
        const qlonglong storedBefore = office->t.scalar(c.save->stored, {QString(kValue)}).toLongLong();
        {
            std::optional<TablesHeld> held(std::in_place, office->t);
            ASSERT_TRUE(held->held());
            WhenWaitShows letGo([&held](QWidget *) { held.reset(); });
            QWindow *window = form->window()->windowHandle();
            if (how == Twice::ByKey) {
                const auto pressed = static_cast<Qt::Key>(key[0].key());
                typed_by_user::press(window, pressed);
                typed_by_user::press(window, pressed);
            } else {
                typed_by_user::click(button, 2);
            }
            const QSqlDriver *driver = office->session.db().driver();
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return typed_by_user::allTaken() && server_call::connectionFree(driver) && !aBoxIsUp() &&
                           !shownWaitWindow();
                },
                30000))
                << "the presses were not all given to the form: "
                << (typed_by_user::allTaken() ? "all taken" : "some left in the queue") << ", the connection "
                << (server_call::connectionFree(driver) ? "free" : "busy") << (aBoxIsUp() ? ", a box up" : "")
                << (shownWaitWindow() ? ", the wait's window up" : "");
            held.reset();
            for (int round = 0; round < 5; ++round)
                QCoreApplication::processEvents();
        }
        EXPECT_LE(answered.questions.size(), 1) << answered.questions.join("\n---\n").toStdString();
        EXPECT_LE(answered.outcomes.size(), 1) << answered.outcomes.join("\n---\n").toStdString();
        EXPECT_LE(office->t.scalar(c.save->stored, {QString(kValue)}).toLongLong() - storedBefore, 1);
        if (c.save->leave && form)
            c.save->leave(form);
    }
};

} // namespace

TEST_P(FormsPressedTwice, SaveByItsKeyTwiceAtOnceSavesOnce) { pressTwice(Twice::ByKey); }

TEST_P(FormsPressedTwice, SaveDoubleClickedSavesOnce) { pressTwice(Twice::ByDoubleClick); }

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsPressedTwice, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
