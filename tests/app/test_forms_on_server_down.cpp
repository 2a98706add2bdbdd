#include "menu_form_office.h"
#include "app/server_wait_window.h"
#include "db/failure.h"
#include "vanteo/registry_forms.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace menu_forms;

// Every form of the menu with the database server down when the user acts:
// each action (opening the form, its read, its save, any of its buttons or
// a number typed and entered) that meets the server is told so once, in the
// program's words, and goes no further: no second message, no "not found".
namespace {

// One press of the user on an open form.
struct Press {
    std::string name;
    Action act;
};

// The buttons, tool bar buttons and the boxes that read on Enter of a form,
// as it stands: each one that the user can press.
QList<Press> pressesOf(QWidget *form)
{
    QList<Press> presses;
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (button->objectName().isEmpty() || !button->isEnabled() || !button->isVisibleTo(form))
            continue;
        const QString name = button->objectName();
        presses.append({"button " + name.toStdString(), [name](QWidget *f) {
                            if (auto *b = f->findChild<QAbstractButton *>(name))
                                b->click();
                        }});
    }
    for (QAction *action : form->findChildren<QAction *>()) {
        const QString name = action->objectName();
        if (!name.startsWith("Toolbar1_") || !action->isEnabled() || !action->isVisible())
            continue;
        presses.append({"tool bar " + name.toStdString(), [name](QWidget *f) {
                            if (auto *a = f->findChild<QAction *>(name))
                                a->trigger();
                        }});
    }
    for (QLineEdit *box : form->findChildren<QLineEdit *>()) {
        if (box->objectName().isEmpty() || box->isReadOnly() || !box->isEnabled() || !box->isVisibleTo(form))
            continue;
        const QString name = box->objectName();
        presses.append({"Enter in " + name.toStdString(), [name](QWidget *f) {
                            if (auto *b = f->findChild<QLineEdit *>(name)) {
                                if (b->text().trimmed().isEmpty())
                                    b->setText("1");
                                QTest::keyClick(b, Qt::Key_Return);
                            }
                        }});
    }
    return presses;
}

Press clickOn(const char *button)
{
    return {std::string("button ") + button, [button](QWidget *f) {
                if (auto *b = f->findChild<QAbstractButton *>(button))
                    b->click();
            }};
}

// The presses that open a dialog only after a read of their own (the
// booking's locks), which with the server down opens nothing: the walk opens
// those dialogs with the server up.
QList<Press> dialogOpeners(const QString &formName)
{
    if (formName != "frm_CBPT01")
        return {};
    return {clickOn("Cmd_AddFR"),       clickOn("Cmd_AddHotel"), clickOn("Cmd_AddVehcile"),
            clickOn("Cmd_AddOthrChrg"), clickOn("Cmd_AddFTCR"),  clickOn("Cmd_AddFTRF")};
}

class FormsOnServerDown : public MenuFormTest {
protected:
    void TearDown() override
    {
        if (!office)
            return;
        office->session.up();
        closeOpened({});
    }

    // The windows open now: the program's own and the main window's children.
    // The wait's window is none of them: it stays over an action that waited
    // until the action is over, a moment after the press comes back.
    static QList<QPointer<QWidget>> openWindows()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != office->window.get() && w->objectName() != kServerWaitWindowName)
                windows << w;
        for (QMdiSubWindow *sub : office->window->mdiArea()->subWindowList())
            windows << sub;
        return windows;
    }

    // Closes every window that is open beyond `kept`, saying no to what a
    // closing window asks.
    static void closeOpened(const QList<QPointer<QWidget>> &kept)
    {
        for (int round = 0; round < 3; ++round) {
            for (const QPointer<QWidget> &w : openWindows())
                if (w && !kept.contains(w))
                    w->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        office->messages.shown.clear();
    }
};

void expectToldAtMostOnce(const QStringList &shown) { EXPECT_LE(shown.size(), 1) << shownText(shown); }

} // namespace

// The form opened, its own read (its "Show", a number entered) and its save.
TEST_P(FormsOnServerDown, OpeningReadingAndSavingAreEachToldOnce)
{
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    const FormCase c = caseOf(formOf(GetParam()), form);
    form->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    office->session.down();
    {
        SCOPED_TRACE("opening the form");
        const QStringList told = shownBy([&] { form = open(); });
        ASSERT_NE(form, nullptr);
        // A form that reads as it opens tells its failure.
        if (c.read)
            expectToldAtMostOnce(told);
        else
            expectToldLost(told);
    }
    office->session.up();
    closeOpened({});
    if (c.read) {
        form = open();
        ASSERT_NE(form, nullptr);
        office->session.down();
        SCOPED_TRACE("the form's read");
        expectToldLost(shownBy([&] { c.read(form); }), c.toldAfter);
        office->session.up();
        closeOpened({});
    }
    if (!c.save)
        return;
    form = open();
    ASSERT_NE(form, nullptr);
    shownBy([&] { c.save->fill(form, "DOWN"); });
    office->session.down();
    SCOPED_TRACE("the form's save");
    expectToldLost(shownBy([&] { c.save->press(form); }));
    office->session.up();
    if (c.save->leave)
        c.save->leave(form);
}

// Every button, tool bar button and Enter in a box of the form, pressed
// with the server down, tells at most one message; and so does every press
// of each window that one of them opens, or that one of the dialog openers
// above opens with the server up. A press that closes its window is followed
// by the window opened again, with the server up.
TEST_P(FormsOnServerDown, EveryPressIsToldAtMostOnce)
{
    QPointer<QWidget> form;
    const QString formName = formOf(GetParam());
    // The form open and read, as the user meets it, with the server up.
    auto openForm = [&]() -> QWidget * {
        if (!form) {
            form = open();
            if (form)
                if (const FormCase c = caseOf(formName, form); c.read)
                    shownBy([&] { c.read(form); });
        }
        return form;
    };
    QList<Press> openers;
    auto walk = [&](const std::string &where, const std::function<QWidget *()> &window) {
        QPointer<QWidget> shown = window();
        ASSERT_NE(shown, nullptr) << where;
        const QList<Press> presses = pressesOf(shown);
        office->session.down();
        for (const Press &press : presses) {
            SCOPED_TRACE(where + press.name);
            if (!shown) {
                office->session.up();
                closeOpened({});
                shown = window();
                ASSERT_NE(shown, nullptr);
                office->session.down();
            }
            const QList<QPointer<QWidget>> before = openWindows();
            expectToldAtMostOnce(shownBy([&] { press.act(shown); }));
            if (where.empty() && openWindows().size() > before.size())
                openers.append(press);
            closeOpened(before);
        }
        office->session.up();
    };
    walk({}, openForm);
    openers += dialogOpeners(formName);
    for (const Press &opener : openers) {
        // The window the press opens, with the server up.
        auto opened = [&]() -> QWidget * {
            if (!openForm())
                return nullptr;
            const QList<QPointer<QWidget>> before = openWindows();
            shownBy([&] { opener.act(form); });
            for (const QPointer<QWidget> &w : openWindows())
                if (w && !before.contains(w))
                    return qobject_cast<QMdiSubWindow *>(w.data()) ? qobject_cast<QMdiSubWindow *>(w.data())->widget()
                                                                  : w.data();
            return nullptr;
        };
        closeOpened({});
        form = nullptr;
        walk(opener.name + " > ", opened);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsOnServerDown, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

namespace {

std::vector<std::string> entriesOpening(const QString &formName)
{
    std::vector<std::string> opening;
    for (const std::string &entry : entries())
        if (formOf(entry) == formName)
            opening.push_back(entry);
    return opening;
}

class BookingShownAsTheServerGoes : public FormsOnServerDown {};

} // namespace

// A stored booking shown, and the server lost just after its own row was
// read: the reads that follow (its balance, parties, lead, quotation, money
// and advice notes), each meeting the lost server, tell it once.
TEST_P(BookingShownAsTheServerGoes, TheReadsAfterItsRowTellTheLossOnce)
{
    QWidget *form = open();
    ASSERT_NE(form, nullptr);
    auto *party = form->findChild<QLineEdit *>("txt_BillPartyCode");
    ASSERT_NE(party, nullptr);
    bool gone = false;
    // The party's code is shown from the booking's row, before any other read.
    const QMetaObject::Connection goes = QObject::connect(party, &QLineEdit::textChanged, [&gone] {
        if (!gone) {
            gone = true;
            office->session.down();
        }
    });
    const FormCase c = caseOf(formOf(GetParam()), form);
    const QStringList told = shownBy([&] { c.read(form); });
    QObject::disconnect(goes);
    EXPECT_TRUE(gone);
    expectToldLost(told);
}

INSTANTIATE_TEST_SUITE_P(TheBookingForm, BookingShownAsTheServerGoes, ::testing::ValuesIn(entriesOpening("frm_CBPT01")),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
