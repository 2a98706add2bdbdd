#include "active_form.h"
#include "vanteo/mdi_vanteo.h"
#include "booking/booking_child_openers.h"
#include "booking/booking_host.h"
#include "booking/accounts_test_data.h"
#include "booking/frm_CBPT01.h"
#include "app/menu_catalogue.h"
#include "vanteo/registry_forms.h"
#include "app/window_fit.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include "support/text_fits.h"
#include "support/within_reach.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using active_form::firstField;
using active_form::subWindowOf;

namespace {

// The main window as a user sees it, with every form of the menu behind it.
class FormWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        login.User_LoginID = 1;
        login.User_FullName = "ANITA";
        context = {t.db(), &login, &messages, &files, &settings};
        window = std::make_unique<MDI_VANTEO>(context, formTable());
        window->resize(1600, 1000);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        closeEverythingOpen();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QList<const MenuItemDef *> menuForms()
    {
        QList<const MenuItemDef *> entries;
        for (const MenuItemDef &item : menuCatalogue())
            if (!item.isMenu && formTable().contains(item.form))
                entries << &item;
        return entries;
    }

    // Opens the entry's form as the active window with the focus inside it.
    QWidget *openActive(const QString &entry)
    {
        QWidget *form = window->openEntry(entry);
        EXPECT_NE(form, nullptr) << "not opened";
        if (form)
            active_form::bringToFront(window->mdiArea(), form);
        return form;
    }

    // Where the key goes: the focused field, or the form itself.
    static QWidget *keyTarget(QWidget *form)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == form || form->isAncestorOf(focus)) ? focus : form;
    }

    // Runs what closing queued: a closed form goes, then its frame.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void closeEverythingOpen()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != window.get())
                w->close();
        if (window)
            window->mdiArea()->closeAllSubWindows();
        settle();
    }

    TestDatabase t;
    AppSettings settings{"/nonexistent/vanteo-test.ini"};
    LoginValues login;
    ScriptedMessages messages;
    ScriptedFiles files;
    AppContext context;
    std::unique_ptr<MDI_VANTEO> window;
};

// The key a caption names between braces ("Save Record { F3 }"), read here
// on its own so that the program's reading is checked, not repeated.
int keyOfCaption(const QString &caption)
{
    static const QRegularExpression braces("\\{\\s*(ESC|F(\\d+))\\s*\\}");
    const QRegularExpressionMatch match = braces.match(caption);
    if (!match.hasMatch())
        return 0;
    if (match.captured(1) == "ESC")
        return Qt::Key_Escape;
    return Qt::Key_F1 + match.captured(2).toInt() - 1;
}

struct CaptionedControl {
    QString caption;
    int key = 0;
    bool isAction = true;  // a tool bar action, else a button
    int index = 0;         // its place among the form's actions or buttons
};

QList<CaptionedControl> captionedControls(QWidget *form)
{
    QList<CaptionedControl> found;
    const QList<QAction *> actions = form->findChildren<QAction *>();
    for (int i = 0; i < actions.size(); ++i) {
        QAction *a = actions[i];
        const QString caption = keyOfCaption(a->toolTip()) ? a->toolTip() : a->text();
        if (int key = keyOfCaption(caption); key && a->isEnabled() && a->isVisible())
            found.append({caption, key, true, i});
    }
    const QList<QAbstractButton *> buttons = form->findChildren<QAbstractButton *>();
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton *b = buttons[i];
        if (auto *shown = qobject_cast<QToolButton *>(b); shown && shown->defaultAction())
            continue;  // a tool bar action's own button, checked as the action
        const QString caption = keyOfCaption(b->toolTip()) ? b->toolTip() : b->text();
        if (int key = keyOfCaption(caption); key && b->isEnabled() && b->isVisible())
            found.append({caption, key, false, i});
    }
    return found;
}

// The signal a press of the control sends, on a freshly opened form.
std::unique_ptr<QSignalSpy> spyOn(QWidget *form, const CaptionedControl &control)
{
    if (!control.isAction) {
        QAbstractButton *b = form->findChildren<QAbstractButton *>().value(control.index);
        return b ? std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked) : nullptr;
    }
    QAction *a = form->findChildren<QAction *>().value(control.index);
    return a ? std::make_unique<QSignalSpy>(a, &QAction::triggered) : nullptr;
}

} // namespace

// Every caption that promises a key ("Save Record { F3 }", "Close { ESC }")
// is kept: on each form of the menu, that key presses that very control.
TEST_F(FormWindowsTest, EveryKeyACaptionNamesPressesItsControl)
{
    int checked = 0;
    for (const MenuItemDef *entry : menuForms()) {
        SCOPED_TRACE(entry->name.toStdString());
        QWidget *form = openActive(entry->name);
        ASSERT_NE(form, nullptr);
        const QList<CaptionedControl> controls = captionedControls(form);
        closeEverythingOpen();
        for (const CaptionedControl &control : controls) {
            SCOPED_TRACE(control.caption.toStdString());
            // Each key on a form just opened, as what an earlier key did
            // (closing the form, opening a search) would stand in its way.
            form = openActive(entry->name);
            ASSERT_NE(form, nullptr);
            std::unique_ptr<QSignalSpy> pressed = spyOn(form, control);
            ASSERT_NE(pressed, nullptr);
            QTest::keyClick(keyTarget(form), Qt::Key(control.key));
            EXPECT_EQ(pressed->count(), 1);
            closeEverythingOpen();
            ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

// Esc while a drop-down list is open closes that list only, and what was
// typed stays; the next Esc closes the form.
TEST_F(FormWindowsTest, EscClosesAnOpenListBeforeTheForm)
{
    struct Case {
        const char *entry;
        const char *box;
        const char *list;
    };
    const Case cases[] = {{"mnu_PartyMaintenance", "txt_PartyName", "Cmb_PartyType"},
                          {"mnu_LeadStatus", "txt_Status", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        QPointer<QWidget> form = openActive(c.entry);
        ASSERT_FALSE(form.isNull());
        auto *box = form->findChild<QLineEdit *>(c.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClicks(box, "SUNRISE");
        auto *list = c.list ? form->findChild<QComboBox *>(c.list) : form->findChild<QComboBox *>();
        ASSERT_NE(list, nullptr);
        if (list->count() == 0)
            list->addItems({"FIRST", "SECOND"});  // an empty list does not open
        list->setFocus();
        list->showPopup();
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);

        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list is closed";
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible()) << "the form stays open";
        EXPECT_EQ(box->text(), "SUNRISE") << "what was typed stays";

        QTest::keyClick(keyTarget(form), Qt::Key_Escape);
        settle();
        EXPECT_TRUE(form.isNull()) << "a second Esc closes the form";
    }
}

// A child form that closes itself, by Esc or by its Close button, takes its
// window frame along.
TEST_F(FormWindowsTest, AClosedChildFormLeavesNoEmptyFrame)
{
    struct Case {
        const char *entry;
        bool byKey;
    };
    const Case cases[] = {{"mnu_BFLC01", true}, {"mnu_BFLC01", false}, {"mnu_LstCBPT", true},
                          {"mnu_CBPT01", true},  {"mnu_CBPT01", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.byKey ? " by Esc" : " by its Close button"));
        QPointer<QWidget> form = openActive(c.entry);
        ASSERT_FALSE(form.isNull());
        ASSERT_NE(subWindowOf(form), nullptr);
        ASSERT_EQ(window->mdiArea()->subWindowList().size(), 1);
        if (c.byKey) {
            QTest::keyClick(keyTarget(form), Qt::Key_Escape);
        } else {
            QAction *close = form->findChild<QAction *>("Toolbar1_1");
            ASSERT_NE(close, nullptr);
            close->trigger();
        }
        settle();
        EXPECT_TRUE(form.isNull());
        EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
    }
}

// Each form of the menu opens where it can be seen whole: a child form
// within the main window's area, a dialog within the main window on the
// screen; its tool bar shows every button at the size the form opens with.
TEST_F(FormWindowsTest, EveryFormOpensWithinTheMainWindowWithItsWholeToolBar)
{
    for (const MenuItemDef *entry : menuForms()) {
        SCOPED_TRACE(entry->name.toStdString());
        QWidget *form = openActive(entry->name);
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        QRect room;
        if (QMdiSubWindow *sub = subWindowOf(form)) {
            room = window->mdiArea()->viewport()->rect();
            EXPECT_TRUE(room.contains(sub->geometry())) << "child window " << sub->geometry().width() << "x"
                                                        << sub->geometry().height() << " at " << sub->x() << ","
                                                        << sub->y();
        } else {
            room = formRoom(window.get(), form);
            EXPECT_TRUE(room.contains(form->frameGeometry()))
                << "dialog " << form->frameGeometry().width() << "x" << form->frameGeometry().height() << " at "
                << form->frameGeometry().x() << "," << form->frameGeometry().y();
        }
        for (QToolBar *bar : form->findChildren<QToolBar *>()) {
            if (bar->sizeHint().width() > room.width())
                continue;  // a screen narrower than the tool bar: the form keeps within the screen
            for (QAction *action : bar->actions())
                if (action->isVisible())
                    EXPECT_TRUE(bar->widgetForAction(action) && bar->widgetForAction(action)->isVisible())
                        << action->toolTip().toStdString() << " is hidden behind the overflow arrow";
        }
        closeEverythingOpen();
    }
}

// Closing a form leaves the user in the window they came from: the window
// that opened it while that is still open, else the one used last; never the
// first window opened, which would hide the booking still open behind it.
TEST_F(FormWindowsTest, ClosingAFormReturnsToTheWindowItCameFrom)
{
    QMdiArea *area = window->mdiArea();
    QWidget *browser = openActive("mnu_BFLC01");
    QWidget *list = openActive("mnu_LstCBPT");
    QWidget *booking = openActive("mnu_CBPT01");
    ASSERT_TRUE(browser && list && booking);
    auto *host = dynamic_cast<BookingHost *>(booking);
    ASSERT_NE(host, nullptr);
    const auto closeByEsc = [&](QWidget *form) {
        QApplication::setActiveWindow(form->window());
        if (QMdiSubWindow *sub = subWindowOf(form))
            area->setActiveSubWindow(sub);
        firstField(form)->setFocus();
        QTest::keyClick(keyTarget(form), Qt::Key_Escape);
        settle();
    };

    for (BookingChild document : {BookingChild::MoneyReceipt, BookingChild::VehicleNote}) {
        SCOPED_TRACE(int(document));
        QPointer<QWidget> opened = openBookingChild(document, context, *host);
        ASSERT_FALSE(opened.isNull());
        closeByEsc(opened);
        ASSERT_TRUE(opened.isNull());
        ASSERT_NE(area->activeSubWindow(), nullptr);
        EXPECT_EQ(area->activeSubWindow()->widget(), booking)
            << area->activeSubWindow()->widget()->objectName().toStdString();
        EXPECT_EQ(QApplication::activeWindow(), window.get());
    }

    // Another window used in between: the receipt still goes back to the booking.
    QPointer<QWidget> receipt = openBookingChild(BookingChild::MoneyReceipt, context, *host);
    area->setActiveSubWindow(subWindowOf(list));
    closeByEsc(receipt);
    EXPECT_EQ(area->activeSubWindow(), subWindowOf(booking));

    // A message over the booking (a save's question and its answer).
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
    });
    DialogMessageService().info(booking, "SAVED");
    settle();
    EXPECT_EQ(area->activeSubWindow(), subWindowOf(booking));
    EXPECT_EQ(QApplication::activeWindow(), window.get());

    // A form the menu opened goes back to the window used before it.
    area->setActiveSubWindow(subWindowOf(list));
    closeByEsc(booking);
    EXPECT_EQ(area->activeSubWindow(), subWindowOf(list));
}

// In a main window too small for a form, its fields scroll in a pane of their
// own and its keys still answer: Esc closes it as at a larger size.
TEST_F(FormWindowsTest, AFormInAPaneOfItsOwnStillClosesByEsc)
{
    window->showNormal();
    window->resize(800, 600);
    settle();
    int scrolled = 0;
    for (const MenuItemDef *entry : menuForms()) {
        SCOPED_TRACE(entry->name.toStdString());
        // Opened as the menu opens it; the key goes wherever the focus went.
        QApplication::setActiveWindow(window.get());
        QPointer<QWidget> form = window->openEntry(entry->name);
        ASSERT_FALSE(form.isNull());
        settle();
        if (!form->findChild<QWidget *>("FormScroll")) {
            closeEverythingOpen();
            continue;
        }
        ++scrolled;
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "the focus is nowhere";
        QTest::keyClick(focus, Qt::Key_Escape);
        settle();
        EXPECT_TRUE(form.isNull()) << "Esc left the form open";
        closeEverythingOpen();
    }
    EXPECT_GT(scrolled, 0);
}

// Every button, caption and drop-down box of every form of the menu, and of
// the booking status dialog the unmatched list opens, shows its text whole
// at the size the form opens with, with entries longer than the boxes were
// laid out for.
TEST_F(FormWindowsTest, EveryTextFitsItsBox)
{
    t.exec("INSERT INTO M_TBL_CBPT_STATUS (CBPTSTATUS_CODE, CBPT_STATUS, CBPT_SLNO) VALUES "
           "(1, 'CONFIRMED AND FULLY PAID', 1)");
    t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'TEMPO TRAVELLER 17 SEATER')");
    for (const MenuItemDef *entry : menuForms()) {
        SCOPED_TRACE(entry->name.toStdString());
        QWidget *form = openActive(entry->name);
        ASSERT_NE(form, nullptr);
        settle();
        EXPECT_EQ(textsCutShort(form), QStringList());
        EXPECT_EQ(captionsShowingAmpersand(form), QStringList());
        EXPECT_EQ(fieldsOverlapping(form).join("; ").toStdString(), "");
        if (auto *status = form->findChild<QPushButton *>("Cmd_UpdStatus"); status && status->isVisible()) {
            status->click();
            settle();
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), "frm_UpdCBPT_Status");
            EXPECT_EQ(textsCutShort(dialog), QStringList());
            EXPECT_EQ(captionsShowingAmpersand(dialog), QStringList());
            EXPECT_EQ(fieldsOverlapping(dialog).join("; ").toStdString(), "");
        }
        closeEverythingOpen();
    }
}

namespace {

// The room a form has on a laptop's screen: the main window maximised there,
// less the desktop's task bar and the window's own title bar.
struct LaptopScreen {
    const char *name;
    QSize mainWindow;
};
const LaptopScreen kLaptopScreens[] = {{"1024x768", {1024, 700}}, {"1366x768", {1366, 700}}};

// Where a form's window may show it: a child window within the main window's
// area, a dialog within the main window on the screen.
QRect roomOf(QWidget *form, const MDI_VANTEO &window)
{
    if (qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
        QWidget *area = window.mdiArea()->viewport();
        return {area->mapToGlobal(QPoint(0, 0)), area->size()};
    }
    return formRoom(&window, form);
}

// The parts of the form out of the user's reach, on each of its tabs.
std::string outOfReachOnEveryTab(QWidget *form, const MDI_VANTEO &window)
{
    const auto settled = [] {
        QApplication::processEvents();
        QApplication::processEvents();
    };
    QStringList out = partsOutOfReach(form, roomOf(form, window));
    forEachTabPage(form, [&](const QString &page) {
        settled();
        for (const QString &part : partsOutOfReach(form, roomOf(form, window)))
            out << page + ": " + part;
    });
    return out.join("; ").toStdString();
}

// What a user presses on a form but the button that closes it: its push
// buttons and its tool bar's buttons, by name.
QStringList pressedControls(QWidget *form)
{
    QStringList names;
    for (QPushButton *button : form->findChildren<QPushButton *>())
        if (button->isVisible() && button->isEnabled() && !button->objectName().isEmpty())
            names << button->objectName();
    for (QAction *action : form->findChildren<QAction *>())
        if (action->isVisible() && action->isEnabled() && action->objectName().startsWith("Toolbar1_")
            && action->objectName() != "Toolbar1_1")
            names << action->objectName();
    return names;
}

void press(QWidget *form, const QString &name)
{
    if (auto *button = form->findChild<QPushButton *>(name)) {
        if (button->isVisible() && button->isEnabled())
            button->click();
    } else if (auto *action = form->findChild<QAction *>(name); action && action->isEnabled()) {
        action->trigger();
    }
}

} // namespace

// On a laptop's screen every caption, box and button of every form of the
// menu, on each of its tabs, is in view or a scroll away: none lies beyond
// the window's edge or is cut by it with no scroll bar to bring it in.
TEST_F(FormWindowsTest, EveryPartOfEveryFormIsWithinReachOnALaptopScreen)
{
    for (const LaptopScreen &screen : kLaptopScreens) {
        SCOPED_TRACE(screen.name);
        window->resize(screen.mainWindow);
        settle();
        for (const MenuItemDef *entry : menuForms()) {
            SCOPED_TRACE(entry->name.toStdString());
            QWidget *form = openActive(entry->name);
            ASSERT_NE(form, nullptr);
            settle();
            EXPECT_EQ(outOfReachOnEveryTab(form, *window), "");
            closeEverythingOpen();
        }
    }
}

// The same for every dialog that a button of a form of the menu opens on an
// empty database (the searches, pickers and entry dialogs), on the smaller
// laptop screen: a dialog takes its room from the main window on the screen.
TEST_F(FormWindowsTest, EveryDialogAFormOpensIsWithinReachOnALaptopScreen)
{
    window->resize(kLaptopScreens[0].mainWindow);
    settle();
    int dialogs = 0;
    for (const MenuItemDef *entry : menuForms()) {
        SCOPED_TRACE(entry->name.toStdString());
        QPointer<QWidget> form = openActive(entry->name);
        ASSERT_FALSE(form.isNull());
        for (const QString &control : pressedControls(form)) {
            SCOPED_TRACE(control.toStdString());
            if (form.isNull())
                form = openActive(entry->name);  // the press before closed it
            ASSERT_FALSE(form.isNull());
            QList<QWidget *> before;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    before << w;
            press(form, control);
            settle();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w)) {
                    EXPECT_EQ(outOfReachOnEveryTab(w, *window), "") << w->objectName().toStdString();
                    w->close();
                    ++dialogs;
                }
            settle();
        }
        closeEverythingOpen();
    }
    EXPECT_GT(dialogs, 50);
}

// A saved booking, whose stamps and figures are longer than the empty form's,
// on a laptop's screen, and in a main window made smaller after it opened:
// on each tab every caption, box and button is whole, in view or a scroll
// away; so are the documents it opens.
TEST_F(FormWindowsTest, ASavedBookingIsWithinReachOnALaptopScreen)
{
    booking_test::seed(t);
    accounts_test::addBooking(t, {30, "2023-12-05 00:00:00", "2023-12-20 00:00:00", "F-9"});
    t.exec("UPDATE M_TBL_TRANSACTION SET CREATED_BY = 'ANITA KUMARI MENON', UPDATE_BY = 'ANITA KUMARI MENON', "
           "UPDATE_ON = '2023-12-06 17:45:10', LCK_CBPT = 'Y', LCK_UPDATEBY = 'ANITA KUMARI MENON', "
           "LCK_UPDATEON = '2023-12-07 09:05:00', DB_AMT = 1234567.50, GRAND_TOTAL = 1234567.50 "
           "WHERE DOC_CODE = 'CBPT01'");
    accounts_test::addPosting(t, {"FRDB01", 1, 30, 10, "20000", "0", "20000"});
    accounts_test::addPosting(t, {"FRCR01", 1, 30, 10, "0", "20000", "20000"});
    struct Case {
        const char *name;
        QSize opened;
        QSize shown;
    };
    const Case cases[] = {{"1024x768", {1024, 700}, {1024, 700}},
                          {"1366x768", {1366, 700}, {1366, 700}},
                          {"opened at 1600x1000, then 1024x768", {1600, 1000}, {1024, 700}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->resize(c.opened);
        settle();
        auto *booking = qobject_cast<frm_CBPT01 *>(openActive("mnu_CBPT01"));
        ASSERT_NE(booking, nullptr);
        booking->Show_Record(30);
        window->resize(c.shown);
        settle();
        EXPECT_EQ(outOfReachOnEveryTab(booking, *window), "");
        QStringList cut = textsCutShort(booking);
        forEachTabPage(booking, [&](const QString &) { cut << textsCutShort(booking); });
        cut.removeDuplicates();
        EXPECT_EQ(cut.join("; ").toStdString(), "");
        for (BookingChild document : {BookingChild::HotelNote, BookingChild::VehicleNote, BookingChild::OtherChargeNote,
                                      BookingChild::MoneyReceipt, BookingChild::Payment, BookingChild::Refund}) {
            SCOPED_TRACE(int(document));
            QPointer<QWidget> opened = openBookingChild(document, context, *booking);
            ASSERT_FALSE(opened.isNull());
            settle();
            EXPECT_EQ(outOfReachOnEveryTab(opened, *window), "") << opened->objectName().toStdString();
            opened->close();
            settle();
        }
        closeEverythingOpen();
    }
}
