/*
 * Pins down the pure functions behind the colour picker, without a window or a database. Colours
 * travel as one number with red in the lowest byte, and composeColour, splitColour and pickFrom
 * must agree on that layout. The text box tests fix how typed numbers are read and limited, and
 * the last test samples the drawn palettes at known points.
 */
#include "masters/colour_picker_logic.h"
#include <gtest/gtest.h>

TEST(ColourPickerLogic, ComposeAndSplitAreRedInTheLowestByte)
{
    EXPECT_EQ(composeColour(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(composeColour(10, 20, 30), 10u + 256u * 20u + 65536u * 30u);
    // 0x1E140A splits into 0x0A = 10 for red, 0x14 = 20 for green and 0x1E = 30 for blue.
    EXPECT_EQ(splitColour(0x1E140A), (Rgb{10, 20, 30}));
    EXPECT_EQ(splitColour(0xFFFFFF), (Rgb{255, 255, 255}));
    EXPECT_EQ(splitColour(0), (Rgb{0, 0, 0}));
}

TEST(ColourPickerLogic, CallerCodesPickBackOrTextBoxes)
{
    // Odd codes from 1 to 7 mean the back colour and even codes from 2 to 8 the text colour;
    // anything outside 1 to 8 has no target.
    for (int code : {1, 3, 5, 7})
        EXPECT_EQ(targetOf(code), ColourTarget::Back) << code;
    for (int code : {2, 4, 6, 8})
        EXPECT_EQ(targetOf(code), ColourTarget::Fore) << code;
    for (int code : {0, 9, -1})
        EXPECT_EQ(targetOf(code), ColourTarget::None) << code;
}

TEST(ColourPickerLogic, ValueBoxTextsAreReadAsTheyWere)
{
    struct Case {
        QString text;
        double value;
    };
    // Reading takes the number at the front and ignores the rest: "25x9" stops at the x. Blanks
    // are skipped even between digits, so " 1 2 " is 12, and text without a leading number is 0.
    const QList<Case> cases = {{"", 0},     {"abc", 0},   {"12", 12},     {" 1 2 ", 12}, {"25x9", 25},
                               {"-5", -5},  {"2.5", 2.5}, {"1e2", 100},   {"-", 0},     {".", 0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << c.text.toStdString();
}

TEST(ColourPickerLogic, ComponentsAboveTheRangeAreCutToTwoCharacters)
{
    struct Case {
        QString text;
        bool out;
        QString cut;
        int component;
        bool rewritten;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. A negative entry is not
    // out of range: it becomes 0 and asks for the box to be rewritten.
    const QList<Case> cases = {
        {"300", true, "30", 0, false}, {"256", true, "25", 0, false}, {"255", false, "", 255, false},
        {"", false, "", 0, false},     {"2.5", false, "", 2, false},  {"3.5", false, "", 4, false},
        {"-5", false, "", 0, true},
    };
    for (const Case &c : cases) {
        const ComponentEntry entry = readComponent(c.text);
        EXPECT_EQ(entry.outOfRange, c.out) << c.text.toStdString();
        EXPECT_EQ(entry.cutText, c.cut) << c.text.toStdString();
        // The component is compared only for entries in range; the 0 in the other cases is a
        // filler.
        if (!c.out)
            EXPECT_EQ(entry.component, c.component) << c.text.toStdString();
        EXPECT_EQ(entry.rewrite.has_value(), c.rewritten) << c.text.toStdString();
    }
    EXPECT_EQ(rangeWarningText(), "Invalid value. Range must be within (0-255).");
    EXPECT_EQ(rangeWarningTitle(0), "Can't Set Red");
    EXPECT_EQ(rangeWarningTitle(1), "Can't Set Green");
    EXPECT_EQ(rangeWarningTitle(2), "Can't Set Blue");
}

TEST(ColourPickerLogic, PicksReadThePalettesOwnPixelsTenPixelsLeftOfThePointer)
{
    const QImage swatch = swatchPalette();
    EXPECT_EQ(swatch.size(), QSize(198, 83));
    // Pointer positions carry 10 px that pickFrom takes off. Cells repeat every 12 px, so 10 + 12
    // + 5 is pixel 17, inside the second cell, and 10 + 11 is the line that closes the first.
    EXPECT_EQ(pickFrom(swatch, {10 + 5, 5}), std::optional<quint32>(composeColour(255, 0, 0)));
    EXPECT_EQ(pickFrom(swatch, {10 + 12 + 5, 5}), std::optional<quint32>(composeColour(255, 255, 0)));
    EXPECT_EQ(pickFrom(swatch, {10 + 11, 5}), std::optional<quint32>(0u)) << "the black line between cells";
    EXPECT_EQ(pickFrom(swatch, {10 + 195, 5}), std::optional<quint32>(0xFFFFFFu)) << "white beyond the cells";
    // Row 5 holds the hues at full strength.
    EXPECT_EQ(pickFrom(swatch, {10 + 5, 4 * 12 + 5}), std::optional<quint32>(composeColour(0xDF, 0x00, 0x29)));
    EXPECT_EQ(pickFrom(swatch, {10 + 15 * 12 + 5, 1 * 12 + 5}), std::optional<quint32>(0u)) << "row 2 ends black";
    EXPECT_EQ(pickFrom(swatch, {9, 5}), std::nullopt) << "within 10 px of the left edge";
    // The palette is 83 px high, so its last row is 82 and 83 is just outside.
    EXPECT_EQ(pickFrom(swatch, {50, 83}), std::nullopt);

    const QImage wheel = colourWheel();
    EXPECT_EQ(wheel.size(), QSize(137, 137));
    EXPECT_EQ(pickFrom(wheel, {10 + 68, 68}), std::optional<quint32>(0xFFFFFFu)) << "the centre is white";
    EXPECT_EQ(pickFrom(wheel, {10 + 0, 0}), std::optional<quint32>(0xFFFFFFu)) << "a white corner";
    // The wheel is 137 px wide with its centre at 68, so 65 px to the right lies near the rim. The
    // pick is dereferenced directly and must therefore hit the image.
    const Rgb rim = splitColour(*pickFrom(wheel, {10 + 68 + 65, 68}));
    EXPECT_GT(rim.red, 240) << "red at the right";
    EXPECT_LT(rim.green, 20);
    const Rgb top = splitColour(*pickFrom(wheel, {10 + 68, 68 - 65}));
    EXPECT_GT(top.green, 100) << "counterclockwise: 90 degrees is between yellow and green";
    EXPECT_LT(top.blue, 20);
}
