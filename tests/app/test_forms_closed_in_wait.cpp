#include "active_form.h"
#include "menu_form_office.h"
#include "waits_on_peers.h"
#include "app/server_wait_window.h"
#include "db/server_call.h"
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace menu_forms;

// Every form of the menu whose read waits on the server (another workstation
// holds every table), open in the main window beside another form with a
// value typed in it. While the read waits, before the wait's window shows,
// the user presses Esc in the form; once the window shows, code asks the
// form to close, and the user presses Cancel. The form goes only once its
// read is over, never under its own code, and the other form, its value and
// the main window stay.
namespace {

// Short and in digits, as the shortest number box takes it.
const char *const kTypedValue = "4242";

class FormsClosedInTheirWait : public ShownMenuFormTest {
protected:
    void TearDown() override
    {
        if (!office)
            return;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != office->window.get())
                w->close();
        office->window->mdiArea()->closeAllSubWindows();
        settle();
    }

    // Another form that stays open beside the form of the test, with a value
    // typed in a box of it: a booking form, or a list beside the booking
    // forms' own (the party change refuses to open beside a booking form).
    QLineEdit *openOther()
    {
        const char *entry = GetParam() == "mnu_CBPT01"         ? "mnu_CBPT01_SALES"
                            : GetParam() == "mnu_ModPartyCBPT" ? "mnu_LstCBPT"
                                                               : "mnu_CBPT01";
        QWidget *other = office->window->openEntry(entry);
        EXPECT_NE(other, nullptr) << entry;
        if (!other)
            return nullptr;
        for (QLineEdit *box : other->findChildren<QLineEdit *>())
            if (box->objectName().startsWith("txt_") && box->isEnabled() && !box->isReadOnly()) {
                box->setText(kTypedValue);
                return box;
            }
        ADD_FAILURE() << entry << " has no box to type in";
        return nullptr;
    }

    // The form of the test as the active window with the focus inside it, as a user has it.
    QWidget *openActive()
    {
        QWidget *form = open();
        if (form)
            active_form::bringToFront(office->window->mdiArea(), form);
        return form;
    }

    // What closing queued runs: a closed form goes, then its frame.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

// Presses Esc in the form's window once its read waits on the server, before
// the wait's window shows.
class EscWhileReadWaits {
public:
    EscWhileReadWaits(QWidget *form, const QSqlDriver *driver)
    {
        QObject::connect(&m_look, &QTimer::timeout, [this, form = QPointer<QWidget>(form), driver] {
            if (m_typed || !form || shownWaitWindow() || server_call::connectionFree(driver))
                return;
            m_typed = true;
            m_look.stop();
            QTest::keyClick(form->window()->windowHandle(), Qt::Key_Escape);
        });
        m_look.start(5);
    }

    bool typed() const { return m_typed; }

private:
    QTimer m_look;
    bool m_typed = false;
};

} // namespace

TEST_P(FormsClosedInTheirWait, AFormToldToGoDuringItsReadGoesOnlyOnceTheReadIsOver)
{
    const QPointer<QLineEdit> typed = openOther();
    ASSERT_FALSE(typed.isNull());
    const QPointer<QWidget> form = openActive();
    ASSERT_FALSE(form.isNull());
    const FormCase c = caseOf(formOf(GetParam()), form);
    if (!c.read)
        GTEST_SKIP() << "the form reads as it opens";
    coverWholeHistory(form);
    QWidget *const reading = form.data();
    bool openAfterTheRead = false;
    QStringList told;
    {
        TablesHeld held(office->t);
        ASSERT_TRUE(held.held());
        EscWhileReadWaits esc(form, office->session.db().driver());
        WhenWaitShows closeAndCancel([&form](QWidget *window) {
            if (form)
                form->close();
            window->findChild<QPushButton *>(kServerWaitCancelName)->click();
        });
        told = shownBy([&] {
            c.read(reading);
            openAfterTheRead = form && form->isVisible();
        });
        EXPECT_TRUE(esc.typed()) << "the read did not wait";
        EXPECT_TRUE(closeAndCancel.happened()) << "the wait showed no window";
    }
    EXPECT_TRUE(openAfterTheRead) << "the form went under its own read";
    EXPECT_TRUE(told.isEmpty()) << shownText(told);
    settle();
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the form asked to close stayed";
    EXPECT_EQ(shownWaitWindow(), nullptr);
    ASSERT_FALSE(typed.isNull()) << "the other form went with it";
    EXPECT_TRUE(typed->isVisible()) << "the other form went with it";
    EXPECT_EQ(typed->text().toStdString(), kTypedValue);
    EXPECT_TRUE(office->window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryMenuForm, FormsClosedInTheirWait, ::testing::ValuesIn(entries()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });
