/*
 * Runs the key filters first as plain functions on key codes, then on real Qt fields that are
 * typed into, and after that the helpers that select a field's text and centre a form. A digit or
 * point filter returns the code it was given to let a key through and 0 to drop it, while
 * Key_UpperCase rewrites its argument in place. The field tests show installKeyFilter applying the
 * same rules to typed characters, with editing keys, Enter, Ctrl shortcuts and pasted text left
 * outside them. These tests build widgets, so a QApplication must exist before they run.
 */
#include "app/key_filters.h"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Stands for "same as the key" in the tables; -1 differs from the key codes listed there and from
// 0, the answer for a dropped key.
constexpr int kPass = -1;  // expected: the key comes back unchanged

struct FilterCase {
    int key;
    int expected;  // kPass or the code returned
};

// Swaps kPass for the case's own key before comparing: {'9', kPass} expects 57 back, {'.', 0}
// expects 0. EXPECT rather than ASSERT lets the rest of the table run after a mismatch.
void expectFilter(const char *name, int (*filter)(int), std::initializer_list<FilterCase> cases)
{
    for (const FilterCase &c : cases) {
        const int expected = c.expected == kPass ? c.key : c.expected;
        EXPECT_EQ(filter(c.key), expected) << name << " key " << c.key;
    }
}

TEST(KeyFilters, DigitsMinus)
{
    // '/' (47) and ':' (58) sit directly beside '0' (48) and '9' (57), so a range check one too
    // wide shows up here. Of the control codes listed, 8 alone passes.
    expectFilter("Key_DigitsMinus", Key_DigitsMinus,
                 {{'0', kPass}, {'9', kPass}, {8, kPass}, {'-', kPass}, {'.', 0}, {'a', 0}, {'Z', 0}, {' ', 0},
                  {'+', 0}, {13, 0}, {3, 0}, {22, 0}, {24, 0}, {'/', 0}, {':', 0}});
}

TEST(KeyFilters, NumberPoint)
{
    // This filter sees the key without the field's text, so it passes a point whatever was typed
    // before; refusing a second point is left to Key_Decimal. A 0 must stay 0, since filters are
    // chained.
    expectFilter("Key_NumberPoint", Key_NumberPoint,
                 {{'0', kPass}, {'9', kPass}, {'.', kPass}, {8, kPass}, {'-', 0}, {'a', 0}, {',', 0}, {13, 0},
                  {22, 0}, {0, 0}});
}

TEST(KeyFilters, DecimalAlone)
{
    // text is what the field holds before the key arrives.
    struct Case {
        const char *text;
        int key;
        int expected;
    };
    const Case cases[] = {
        // Text without a point: any key passes.
        {"12", 'q', 'q'}, {"12", '.', '.'}, {"12", 13, 13}, {"1 2", '-', '-'},
        // Empty text or a point already there: digits and backspace only.
        {"12.5", 'q', 0}, {"12.5", '.', 0}, {"12.5", '7', '7'}, {"12.5", 8, 8},
        {"", '.', 0}, {"", 'q', 0}, {"", '3', '3'}, {"", 8, 8}, {".", '-', 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Key_Decimal(QString::fromLatin1(c.text), c.key), c.expected) << c.text << " key " << c.key;
}

TEST(KeyFilters, NumberPointThenDecimal)
{
    // Key_NumberPoint runs first and Key_Decimal gets its answer. For 'a' after "12" the first
    // gives 0 and the second hands that 0 on; Key_Decimal alone would let the letter through, as
    // the text has no point yet.
    const auto both = [](const char *text, int key) { return Key_Decimal(QString::fromLatin1(text), Key_NumberPoint(key)); };
    EXPECT_EQ(both("", '.'), 0);       // no leading point
    EXPECT_EQ(both("12", '.'), '.');   // one point after digits
    EXPECT_EQ(both("12.", '.'), 0);    // never a second
    EXPECT_EQ(both("12.5", 8), 8);
    EXPECT_EQ(both("", 8), 8);
    EXPECT_EQ(both("12", 'a'), 0);     // letters never, even before the point
    EXPECT_EQ(both("12.5", '4'), '4');
}

TEST(KeyFilters, UpperCase)
{
    // '`' (96) and '{' (123) border 'a' to 'z' and must stay as they are. 0xE9 lies outside ASCII
    // and is not raised either.
    const int cases[][2] = {{'q', 'Q'}, {'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'}, {'5', '5'}, {'`', '`'}, {'{', '{'},
                            {0xE9, 0xE9}, {8, 8}, {13, 13}};
    for (const auto &c : cases) {
        // Needs a variable of its own, because the filter changes the key through its argument and
        // returns nothing used here.
        int key = c[0];
        Key_UpperCase(key);
        EXPECT_EQ(key, c[1]) << c[0];
    }
}

// The filters on real fields, typed into as a user would.
TEST(KeyFiltersOnFields, TypedCharactersAreFiltered)
{
    struct Case {
        KeyFilterKind kind;
        const char *typed;
        const char *result;
    };
    // "ab1.2.3" loses a and b, keeps "1.2", drops the second point and takes the 3, giving "1.23".
    // In ".5-" the point meets an empty field and is refused. "12km.5x" keeps its letters because
    // DecimalOnly restricts keys from the first point on, so just the x goes.
    const Case cases[] = {
        {KeyFilterKind::DigitsMinus, "a-12.5x-", "-125-"},
        {KeyFilterKind::NumberPointDecimal, "ab1.2.3", "1.23"},
        {KeyFilterKind::NumberPointDecimal, ".5-", "5"},
        {KeyFilterKind::DecimalOnly, "12km.5x", "12km.5"},
        {KeyFilterKind::UpperCase, "abc Xyz 1q", "ABC XYZ 1Q"},
    };
    for (const Case &c : cases) {
        QLineEdit edit;
        installKeyFilter(&edit, c.kind);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.result)) << c.typed;
    }
}

TEST(KeyFiltersOnFields, MultiLineFieldsAreFilteredToo)
{
    QTextEdit rich;
    installKeyFilter(&rich, KeyFilterKind::UpperCase);
    QTest::keyClicks(&rich, "remark");
    EXPECT_EQ(rich.toPlainText(), "REMARK");

    QPlainTextEdit plain;
    installKeyFilter(&plain, KeyFilterKind::DecimalOnly);
    // The x falls to the empty-text rule, 4 and the first point pass, and from then on the second
    // point and the y are refused.
    QTest::keyClicks(&plain, "x4.2.y");
    EXPECT_EQ(plain.toPlainText(), "4.2");
}

TEST(KeyFiltersOnFields, EditingAndNavigationKeysPass)
{
    QLineEdit edit;
    installKeyFilter(&edit, KeyFilterKind::DigitsMinus);
    QSignalSpy enter(&edit, &QLineEdit::returnPressed);

    // The text goes "123", "12" after Backspace, "192" once the 9 is typed left of the 2, and "92"
    // after Home and Delete. A filter that swallowed any of these keys would leave another text.
    QTest::keyClicks(&edit, "123");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClicks(&edit, "9");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "92");

    // Key_DigitsMinus answers 0 for code 13, yet Enter must still reach the field, or
    // returnPressed would not fire.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);

    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "92");
}

TEST(KeyFiltersOnFields, PastedTextKeepsItsCase)
{
    // A paste arrives as one piece of text and not as typed characters, so the upper-case filter
    // leaves it alone.
    QApplication::clipboard()->setText("abc");
    QLineEdit edit;
    installKeyFilter(&edit, KeyFilterKind::UpperCase);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "abc");
}

TEST(KeySelectAll, SelectsTheWholeText)
{
    QLineEdit line("abc");
    // Starts with the cursor inside the text, so a selection running merely from the cursor onward
    // would fail.
    line.setCursorPosition(1);
    Select_AllText(&line);
    EXPECT_EQ(line.selectionStart(), 0);
    EXPECT_EQ(line.selectedText().size(), 3);
    QTest::keyClicks(&line, "x");
    EXPECT_EQ(line.text(), "x");

    QTextEdit rich("two\nlines");
    Select_AllText(&rich);
    // Nine counts the line break as one character. The size is compared because Qt returns that
    // break as a paragraph separator, not as "\n".
    EXPECT_EQ(rich.textCursor().selectedText().size(), 9);

    QPlainTextEdit plain("plain");
    Select_AllText(&plain);
    EXPECT_EQ(plain.textCursor().selectedText(), "plain");

    QSpinBox spin;
    spin.setValue(42);
    Select_AllText(&spin);
    // A spin box keeps its text in an inner line edit, so the selection has to be read there.
    EXPECT_EQ(spin.findChild<QLineEdit *>()->selectedText(), "42");

    QLabel label("text");
    Select_AllText(&label);  // not a field: ignored
    Select_AllText(nullptr);
}

TEST(KeySelectAll, ClickingIntoAFieldSelectsItsText)
{
    QWidget form;
    auto *first = new QLineEdit("first", &form);
    auto *second = new QLineEdit("abc", &form);
    second->move(0, 40);
    installSelectAllOnFocus(second);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Puts the focus elsewhere first, so that the click really brings a focus change to the second
    // field.
    first->setFocus();

    // A click places the cursor after the focus arrives; the selection must win.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->selectedText() == "abc"; }, 1000)) << second->selectedText().toStdString();

    // A form that puts the focus back into the field selects it too.
    first->setFocus();
    // Clears the selection left by the click; otherwise the next check would pass without any new
    // selection.
    second->deselect();
    second->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->selectedText() == "abc"; }, 1000));

    // Coming back from another window keeps where the user was.
    second->setCursorPosition(1);
    // The event is sent by hand because its reason is what matters: a window becoming active again
    // must not select. The 20 ms wait gives a delayed selection time to show.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(second, &back);
    QTest::qWait(20);
    EXPECT_FALSE(second->hasSelectedText());
}

TEST(KeyCentreForm, CentresOverTheContainer)
{
    QWidget main;
    main.setGeometry(100, 50, 1200, 800);
    QWidget form;
    form.resize(600, 300);
    EXPECT_TRUE(Centre_Form(&form, &main));
    // Half the spare room is added to the container's corner: (1200 - 600) / 2 = 300 across and
    // (800 - 300) / 2 = 250 down.
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(100 + 300, 50 + 250));
    EXPECT_EQ(form.size(), QSize(600, 300));
}

TEST(KeyCentreForm, NoContainerCentresOnTheScreen)
{
    QWidget form;
    form.resize(200, 100);
    ASSERT_TRUE(Centre_Form(&form));
    const QRect area = form.screen()->availableGeometry();
    EXPECT_EQ(form.frameGeometry().center().x(), area.center().x());
    EXPECT_EQ(form.frameGeometry().center().y(), area.center().y());
}

TEST(KeyCentreForm, ChildFormIsCentredWithinItsParent)
{
    QWidget main;
    main.setGeometry(100, 50, 1200, 800);
    auto *area = new QWidget(&main);
    area->setGeometry(0, 100, 1000, 600);
    auto *form = new QWidget(area);
    form->resize(400, 200);
    EXPECT_TRUE(Centre_Form(form, &main));
    // A child's position counts from its parent, so it is (1000 - 400) / 2 = 300 and (600 - 200) /
    // 2 = 200. The main window's own place and the area's offset of 100 do not enter.
    EXPECT_EQ(form->pos(), QPoint(300, 200));
}

TEST(KeyCentreForm, ContainerThatIsNoWindowLeavesTheForm)
{
    QWidget main;
    // The panel has a parent and so is no window of its own; the call reports false and moves
    // nothing, as it does for a null form.
    auto *panel = new QWidget(&main);
    panel->resize(800, 600);
    QWidget form;
    form.setGeometry(10, 20, 100, 100);
    EXPECT_FALSE(Centre_Form(&form, panel));
    EXPECT_EQ(form.pos(), QPoint(10, 20));
    EXPECT_FALSE(Centre_Form(nullptr, &main));
}

} // namespace
