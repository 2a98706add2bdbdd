#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

// The colour value of the status masters: red + 256 x green + 65536 x blue.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb &) const = default;
};
quint32 composeColour(int red, int green, int blue);
Rgb splitColour(quint32 value);

// Which boxes of the calling status form receive a chosen colour: the odd
// caller codes 1..7 the back (row) colour, the even codes 2..8 the text colour.
enum class ColourTarget { None, Back, Fore };
ColourTarget targetOf(int callerCode);

// A value box's text read as a number: blanks ignored, reading stops at the
// first character that cannot continue the number, nothing readable is 0.
double readNumber(const QString &text);

// What a change of a value box leads to.
struct ComponentEntry {
    bool outOfRange = false;        // above 255: warn, then cut the box to `cutText`
    QString cutText;
    int component = 0;              // the value taken, 0..255
    std::optional<QString> rewrite; // a text below 0 is put back as "0"
};
ComponentEntry readComponent(const QString &text);

// Warning of a component above 255, titled for the box.
QString rangeWarningText();
QString rangeWarningTitle(int componentIndex);  // 0 red, 1 green, 2 blue

// The two palettes as the picker paints them; a pick reads their own pixels.
QImage swatchPalette();   // 198 x 83: 16 x 7 cells of 11 px, black 1 px lines, white beyond
QImage colourWheel();     // 137 x 137: hue by angle, white centre to full colour at the rim
// The colour under a picked point, 10 px left of the pointer's hot spot; none
// outside the picture.
std::optional<quint32> pickFrom(const QImage &palette, const QPoint &hotSpot);
