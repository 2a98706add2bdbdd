/*
 * Drives a colour picker dialog with key, mouse and scroll bar input and checks which of the
 * caller's line edits it fills, and with what. The fixture owns six such boxes, and open() hands
 * the picker their addresses with a caller code. The other helpers find widgets inside the picker
 * by object name, so open() has to come first. Warnings go to a scripted message object, which
 * lets a test look at the dialog while one is being shown.
 */
#include "masters/colour_picker.h"
#include "support/scripted_messages.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Records, with each message, whether the picker was kept on top while it showed.
class WatchingMessages : public ScriptedMessages {
public:
    MsgAnswer present(QWidget *parent, MsgIcon icon, const QString &title, const QString &text,
                   MsgButtons buttons) override
    {
        // The hook runs before the base class handles the message, so a test sees the picker as it
        // stands at that moment. Calling an empty std::function would throw, hence the check.
        if (onShow)
            onShow();
        return ScriptedMessages::present(parent, icon, title, text, buttons);
    }
    std::function<void()> onShow;
};

class ColourPickerTest : public ::testing::Test {
protected:
    // May be called again in one test: the new picker is built first and the assignment then
    // destroys the old one, so widget pointers taken earlier are dead.
    Colour_Picker *open(int caller)
    {
        picker = std::make_unique<Colour_Picker>(messages, caller, ColourBoxes{&r, &g, &b},
                                                 ColourBoxes{&fr, &fg, &fb});
        picker->show();
        return picker.get();
    }
    QLineEdit *value(const char *name) { return picker->findChild<QLineEdit *>(name); }
    QScrollBar *bar(const char *name) { return picker->findChild<QScrollBar *>(name); }
    void click(const char *name) { QTest::mouseClick(picker->findChild<QPushButton *>(name), Qt::LeftButton); }
    // Selecting everything makes the first key replace the old text instead of adding to it. The
    // keys arrive one at a time, so the picker reacts to each partial number: 300 passes through 3
    // and 30.
    void typeInto(const char *name, const QString &text)
    {
        QLineEdit *box = value(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QStringList boxes(const QLineEdit &x, const QLineEdit &y, const QLineEdit &z)
    {
        return {x.text(), y.text(), z.text()};
    }
    QColor sample() { return picker->findChild<QLabel *>("Show_Selected")->palette().color(QPalette::Window); }
    // The point is in the palette widget's own coordinates. The button is the one that caused the
    // event and held is the set of buttons down at that time, so a drag passes NoButton and
    // LeftButton.
    void mouse(QEvent::Type type, int palette, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *view = picker->findChild<QWidget *>(QString("Col_Palette(%1)").arg(palette));
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    WatchingMessages messages;
    // The x is a marker no colour component can equal, so a box still showing it was not written.
    QLineEdit r{"x"}, g{"x"}, b{"x"}, fr{"x"}, fg{"x"}, fb{"x"};
    // Declared last so that it is destroyed first, while the messages and boxes it was given still
    // exist.
    std::unique_ptr<Colour_Picker> picker;
};

} // namespace

TEST_F(ColourPickerTest, ANewDialogAcceptedAtOnceWrites255IntoTheCallersBoxes)
{
    open(1);
    EXPECT_EQ(picker->windowTitle(), " Colour Picker");
    EXPECT_TRUE(picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(bar("Adjust_G")->value(), 255);
    click("OK");
    EXPECT_EQ(boxes(r, g, b), (QStringList{"255", "255", "255"}));
    EXPECT_EQ(boxes(fr, fg, fb), (QStringList{"x", "x", "x"}));
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(ColourPickerTest, CallerCodeChoosesTheBoxesOrNone)
{
    struct Case {
        int caller;
        const char *button;
        bool back, fore;
    };
    // Codes 2 and 8 fill the second set of boxes and 7 the first, while 0 and 9 fill neither.
    // Cancel writes nothing even for caller 1, which has boxes.
    const QList<Case> cases = {{2, "OK", false, true},  {7, "Apply", true, false}, {8, "Apply", false, true},
                               {0, "OK", false, false}, {9, "OK", false, false},   {1, "Cancel", false, false}};
    for (const Case &c : cases) {
        for (QLineEdit *box : {&r, &g, &b, &fr, &fg, &fb})
            box->setText("x");
        open(c.caller);
        typeInto("G_Value", "12");
        click(c.button);
        EXPECT_FALSE(picker->isVisible()) << c.caller << c.button;
        EXPECT_EQ(g.text(), c.back ? "12" : "x") << c.caller << c.button;
        EXPECT_EQ(fg.text(), c.fore ? "12" : "x") << c.caller << c.button;
        // Only green was typed, so 255 here shows that the untouched components are written as
        // well.
        EXPECT_EQ(fb.text(), c.fore ? "255" : "x") << c.caller << c.button;
    }
}

TEST_F(ColourPickerTest, AComponentAbove255WarnsUnderItsOwnTitleAndIsCut)
{
    open(1);
    bool onTopDuringWarning = true;
    // The hook refers to a local variable, so it must not be called after this test body ends.
    messages.onShow = [&] { onTopDuringWarning = picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
    struct Case {
        const char *box, *bar;
        QString typed, title, left;
    };
    // The third key takes the number over 255 and is dropped: 256 leaves 25 and 999 leaves 99. The
    // two digits before it raise no warning, which the count of one message checks.
    const QList<Case> cases = {{"R_Value", "Adjust_R", "300", "Can't Set Red", "30"},
                               {"G_Value", "Adjust_G", "256", "Can't Set Green", "25"},
                               {"B_Value", "Adjust_B", "999", "Can't Set Blue", "99"}};
    for (const Case &c : cases) {
        messages.shown.clear();
        typeInto(c.box, c.typed);
        ASSERT_EQ(messages.shown.size(), 1) << c.box;
        EXPECT_EQ(messages.shown[0].title, c.title);
        EXPECT_EQ(messages.shown[0].text, "Invalid value. Range must be within (0-255).");
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::Ok);
        EXPECT_FALSE(onTopDuringWarning) << "the warning must be able to come to the front";
        EXPECT_TRUE(picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "on top again afterwards";
        EXPECT_EQ(value(c.box)->text(), c.left);
        EXPECT_EQ(bar(c.bar)->value(), c.left.toInt());
    }
    EXPECT_EQ(picker->Selected_R, 30);
    // Red is the lowest byte, then green, then blue: 30 + 6400 + 6488064 = 6494494.
    EXPECT_EQ(picker->Selected_Col, 30u + 256u * 25u + 65536u * 99u);
    EXPECT_EQ(sample(), QColor(30, 25, 99));
    click("OK");
    EXPECT_EQ(boxes(r, g, b), (QStringList{"30", "25", "99"}));
}

TEST_F(ColourPickerTest, EmptiedBoxesAndSpinBars)
{
    open(2);
    value("R_Value")->clear();
    EXPECT_EQ(value("R_Value")->text(), "0") << "the bar moved to 0 and wrote it back";
    EXPECT_EQ(bar("Adjust_R")->value(), 0);
    // A QScrollBar signals only a changed value, so this second clearing starts no write back.
    value("R_Value")->clear();
    EXPECT_EQ(value("R_Value")->text(), "") << "the bar stood at 0: nothing writes 0 back";

    // Up adds, down subtracts; nothing past the ends.
    QScrollBar *green = bar("Adjust_G");
    green->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(green->value(), 255);
    green->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(green->value(), 254);
    EXPECT_EQ(value("G_Value")->text(), "254");
    // A page step is 5: 254 goes to 249.
    green->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(picker->Selected_G, 249);
    green->setValue(0);
    green->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(green->value(), 0);

    // Letters and the minus sign cannot be typed.
    typeInto("B_Value", "a-7");
    EXPECT_EQ(value("B_Value")->text(), "7");

    click("OK");
    // The emptied red box is handed over as empty text, not turned into 0.
    EXPECT_EQ(boxes(fr, fg, fb), (QStringList{"", "0", "7"}));
}

TEST_F(ColourPickerTest, LeftButtonPicksFromThePalettesAndDrags)
{
    open(1);
    mouse(QEvent::MouseButtonPress, 0, {15, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(value("R_Value")->text(), "255");
    EXPECT_EQ(value("G_Value")->text(), "0");
    EXPECT_EQ(value("B_Value")->text(), "0");
    EXPECT_EQ(picker->Selected_Col, 0x0000FFu);
    EXPECT_EQ(sample(), QColor(255, 0, 0));

    // Dragging with the button held keeps picking: the yellow cell.
    mouse(QEvent::MouseMove, 0, {27, 5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(value("G_Value")->text(), "255");

    // The right button, a point near the left edge, or off the picture: nothing.
    mouse(QEvent::MouseButtonPress, 0, {51, 5}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonPress, 0, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, 0, {400, 5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(boxes(*value("R_Value"), *value("G_Value"), *value("B_Value")), (QStringList{"255", "255", "0"}));

    // The wheel's centre is white.
    mouse(QEvent::MouseButtonPress, 1, {78, 68}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(value("B_Value")->text(), "255");
    click("OK");
    EXPECT_EQ(boxes(r, g, b), (QStringList{"255", "255", "255"}));
}

TEST_F(ColourPickerTest, SwitchingTheViewTwiceRestoresTheFullView)
{
    open(1);
    auto *button = picker->findChild<QPushButton *>("Simplified_UI");
    QWidget *wheel = picker->findChild<QWidget *>("Palette_Frame(1)");
    // Taken before the first switch, as the small view moves and resizes widgets and the second
    // switch has to bring these exact numbers back.
    const QRect ok = picker->findChild<QPushButton *>("OK")->geometry();
    const int width = picker->width();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), ">");
    EXPECT_FALSE(wheel->isVisible());
    EXPECT_FALSE(picker->findChild<QLabel *>("Tip")->isVisible());
    EXPECT_EQ(picker->findChild<QPushButton *>("Cancel")->x(), 7);
    EXPECT_EQ(picker->findChild<QLabel *>("Show_Selected")->width(), 103);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), "<");
    EXPECT_TRUE(wheel->isVisible());
    EXPECT_EQ(picker->findChild<QPushButton *>("OK")->geometry(), ok);
    EXPECT_EQ(picker->width(), width);
    EXPECT_EQ(picker->findChild<QGroupBox *>("Sel_Col_Frame")->width(), 361);
}
