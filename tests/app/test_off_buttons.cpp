#include "app/form_toolbar.h"
#include "app/off_button.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form with a tool bar whose second button prints on F6, shown active so
// that its keys reach it as a user's would.
class OffReasonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbar = new FormToolbar(&form, {{"Close { ESC }"}, {"Print { F6 }"}, {"Search Record { F4 }"}});
        auto *field = new QLineEdit(&form);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        field->setFocus();
    }
    void TearDown() override { delete toolbar; }

    QWidget form;
    FormToolbar *toolbar = nullptr;
};

// Each step turns Print on or off, one after the other: an earlier reason
// never lingers, and the key the caption names acts only while it is on.
TEST_F(OffReasonTest, AToolbarButtonOffSaysWhyAfterItsCaption)
{
    struct Step {
        bool enabled;
        const char *whyOff;
        const char *tooltip;
        int pressesByF6;
    };
    const Step steps[] = {
        {false, "Save the voucher first", "Print { F6 }\nSave the voucher first", 0},
        {true, "", "Print { F6 }", 1},
        {false, "This voucher is cancelled", "Print { F6 }\nThis voucher is cancelled", 0},
        {false, "", "Print { F6 }", 0},
        // A reason given while turning it on is not shown.
        {true, "Save the voucher first", "Print { F6 }", 1},
    };
    QAction *print = toolbar->action(2);
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.enabled ? "on " : "off ") + step.whyOff);
        toolbar->setEnabled(2, step.enabled, step.whyOff);
        EXPECT_EQ(print->isEnabled(), step.enabled);
        EXPECT_EQ(print->toolTip(), step.tooltip);
        QSignalSpy pressed(print, &QAction::triggered);
        QTest::keyClick(form.focusWidget(), Qt::Key_F6);
        EXPECT_EQ(pressed.count(), step.pressesByF6);
    }
    // The other buttons keep their captions.
    EXPECT_EQ(toolbar->action(1)->toolTip(), "Close { ESC }");
    EXPECT_EQ(toolbar->action(3)->toolTip(), "Search Record { F4 }");
}

// A form that locks its fields after a save takes the focus from the field
// that had it; its keys must still answer, Esc and the function keys alike.
TEST_F(OffReasonTest, AFormWhoseFieldsAreAllLockedKeepsItsKeys)
{
    QSignalSpy pressed(toolbar->action(2), &QAction::triggered);
    form.findChild<QLineEdit *>()->setEnabled(false);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &form);
    QTest::keyClick(&form, Qt::Key_F6);
    EXPECT_EQ(pressed.count(), 1);
}

// The same when the fields are locked while the form's message is up: the
// form, active again, answers its keys.
TEST_F(OffReasonTest, AFormLockedBehindItsMessageKeepsItsKeys)
{
    QSignalSpy pressed(toolbar->action(2), &QAction::triggered);
    {
        QWidget message;
        message.show();
        message.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
        form.findChild<QLineEdit *>()->setEnabled(false);
    }
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &form);
    QTest::keyClick(&form, Qt::Key_F6);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(OffReasonTest, AnUnusedButtonIsHiddenAndItsKeyDoesNothing)
{
    QAction *search = toolbar->action(3);
    QSignalSpy pressed(search, &QAction::triggered);
    toolbar->hideUnused(3);
    EXPECT_FALSE(search->isEnabled());
    EXPECT_FALSE(search->isVisible());
    QTest::keyClick(form.focusWidget(), Qt::Key_F4);
    EXPECT_EQ(pressed.count(), 0);
}

// A push button keeps the tooltip it had before it was first turned off;
// one without a tooltip shows the reason alone.
TEST(OffReasonButton, APushButtonOffSaysWhyAfterItsOwnTooltip)
{
    struct Case {
        const char *ownTooltip;
        const char *offTooltip;
    };
    const Case cases[] = {{"Show Record { F5 }", "Show Record { F5 }\nNot allowed for your login"},
                          {"", "Not allowed for your login"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ownTooltip);
        QPushButton button("&Show");
        button.setToolTip(c.ownTooltip);
        setButtonEnabled(&button, false, "Not allowed for your login");
        EXPECT_FALSE(button.isEnabled());
        EXPECT_EQ(button.toolTip(), c.offTooltip);
        setButtonEnabled(&button, false, "Save the record first");
        EXPECT_EQ(button.toolTip(), offTooltip(c.ownTooltip, "Save the record first"));
        setButtonEnabled(&button, true, "Save the record first");
        EXPECT_TRUE(button.isEnabled());
        EXPECT_EQ(button.toolTip(), c.ownTooltip);
    }
}

} // namespace
