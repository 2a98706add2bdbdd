/*
 * Checks how a date box takes keyboard focus, typed keys and a paste. Each test starts on an
 * active window with the box at 17 December 2026, and enters the box by Tab from the plain field
 * before it. Typed cases read the date only after focus has gone back to that field, while the
 * paste is read with focus still in the box.
 */
#include "app/date_picker.h"
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A date box after a plain box on a shown window, so that the focus can
// enter it as a user's Tab does.
class DateBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = makeDatePicker(&window, "txt_DocDate");
        layout->addWidget(before);
        layout->addWidget(box);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus reaches a widget only in an active window, so the Tab checks depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setDate(QDate(2026, 12, 17));
    }

    QLineEdit *boxText() const { return box->findChild<QLineEdit *>(); }

    // Enters the box with Tab, as a user does.
    void tabInto()
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        // A failure here ends only this helper; the calling test carries on.
        ASSERT_EQ(QApplication::focusWidget(), box);
    }

    // Owns both fields through Qt parenting, so the raw pointers below are never deleted by hand.
    QWidget window;
    QLineEdit *before = nullptr;
    QDateEdit *box = nullptr;
};

} // namespace

TEST_F(DateBoxTest, EnteringTheBoxSelectsItsDay)
{
    tabInto();
    EXPECT_EQ(boxText()->selectedText(), "17");
    EXPECT_EQ(box->currentSection(), QDateTimeEdit::DaySection);
    // Back in with Shift+Tab from the field after it lands on the day as well.
    before->setFocus();
    // No field follows the box here, so the Shift+Tab reason is passed directly.
    box->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(boxText()->selectedText(), "17");
}

TEST_F(DateBoxTest, TypedDatesAreTakenAsTyped)
{
    enum class Start { CursorAtStart, WholeTextSelected, EnteredByTab, CursorAt };
    struct Case {
        const char *what;
        Start start;
        const char *keys;
        QDate expected;
        int cursor = 0;  // Start::CursorAt: where a click put the cursor
    };
    // Cursor offsets count into 17/12/2026: 1 splits the day, 2 sits before the first slash, 8
    // splits the year. Typing 2027 there changes the year alone, giving 17 December 2027.
    const Case cases[] = {
        {"key by key, the cursor at the start", Start::CursorAtStart, "10/01/2027", QDate(2027, 1, 10)},
        {"typed over the whole text", Start::WholeTextSelected, "10/01/2027", QDate(2027, 1, 10)},
        {"part by part, without slashes", Start::EnteredByTab, "10012027", QDate(2027, 1, 10)},
        {"part by part, with slashes", Start::EnteredByTab, "10/01/2027", QDate(2027, 1, 10)},
        {"a one-digit day and month ended by slashes", Start::EnteredByTab, "5/1/2027", QDate(2027, 1, 5)},
        {"a day that cannot grow moves on by itself", Start::CursorAtStart, "501/2027", QDate(2027, 1, 5)},
        {"the day alone changes the day only", Start::EnteredByTab, "03", QDate(2026, 12, 3)},
        {"clicked inside the day", Start::CursorAt, "01/11/2026", QDate(2026, 11, 1), 1},
        {"clicked after the day", Start::CursorAt, "01/11/2026", QDate(2026, 11, 1), 2},
        {"clicked inside the year", Start::CursorAt, "2027", QDate(2027, 12, 17), 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cases that type only one part keep the rest of this date, so it is set again each time.
        box->setDate(QDate(2026, 12, 17));
        tabInto();
        if (c.start == Start::CursorAtStart) {
            boxText()->deselect();
            boxText()->setCursorPosition(0);
        } else if (c.start == Start::WholeTextSelected) {
            box->selectAll();
        } else if (c.start == Start::CursorAt) {
            boxText()->deselect();
            boxText()->setCursorPosition(c.cursor);
        }
        QTest::keyClicks(QApplication::focusWidget(), c.keys);
        before->setFocus();  // leaving the box settles what was typed
        EXPECT_EQ(box->date(), c.expected) << c.keys;
    }
}

TEST_F(DateBoxTest, APastedDateIsTakenWhole)
{
    QApplication::clipboard()->setText("10/01/2027");
    tabInto();
    box->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // Read without leaving the box, so the paste must take effect at once.
    EXPECT_EQ(box->date(), QDate(2027, 1, 10));
}
