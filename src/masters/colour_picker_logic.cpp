/*
 * Does the picker's arithmetic and paints its palettes without touching a widget. A colour travels
 * as one number, built by composeColour and taken apart by splitColour. Box text goes through
 * readNumber to readComponent, which takes it, resets it to 0 or reports it out of range. pickFrom
 * reads the images the two palette functions paint, so a pick can also land on a grid line or a
 * white margin.
 */
#include "masters/colour_picker_logic.h"
#include <QColor>
#include <QPainter>
#include <QtMath>
#include <cmath>

// The parts must be 0 to 255: nothing is clamped, and a larger one would spill into the next. For
// 1, 2 and 3 the result is 1 + 512 + 196608 = 197121.
quint32 composeColour(int red, int green, int blue)
{
    return quint32(red) + 256u * quint32(green) + 65536u * quint32(blue);
}

Rgb splitColour(quint32 value)
{
    // 197121 gives 197121 % 256 = 1, 770 % 256 = 2 and 196608 / 65536 = 3. Bits above 23 are
    // dropped.
    return {int(value % 256), int(((value & ~0xFFu) / 256) % 256), int((value & 0xFF0000u) / 65536)};
}

ColourTarget targetOf(int callerCode)
{
    if (callerCode < 1 || callerCode > 8)
        return ColourTarget::None;
    return callerCode % 2 == 1 ? ColourTarget::Back : ColourTarget::Fore;
}

// "1 2.5x" becomes "12.5x" and reads as 12.5; a lone "-" or "." has no digit and gives 0.
double readNumber(const QString &text)
{
    QString t = text;
    t.remove(' ');
    int i = 0;
    const int n = t.size();
    const auto digitsFrom = [&](int at) {
        while (at < n && t[at].isDigit())
            ++at;
        return at;
    };
    if (i < n && (t[i] == '-' || t[i] == '+'))
        ++i;
    const int intStart = i;
    i = digitsFrom(i);
    bool anyDigit = i > intStart;
    if (i < n && t[i] == '.') {
        const int fracStart = i + 1;
        const int fracEnd = digitsFrom(fracStart);
        if (fracEnd > fracStart || anyDigit) {
            anyDigit = anyDigit || fracEnd > fracStart;
            i = fracEnd;
        }
    }
    if (!anyDigit)
        return 0;
    // An exponent counts only with a digit behind it: "2e" and "2e+" read as 2, "2e1" as 20.
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        int j = i + 1;
        if (j < n && (t[j] == '-' || t[j] == '+'))
            ++j;
        const int expEnd = digitsFrom(j);
        if (expEnd > j)
            i = expEnd;
    }
    bool ok = false;
    const double value = t.left(i).toDouble(&ok);
    return ok ? value : 0;
}

ComponentEntry readComponent(const QString &text)
{
    ComponentEntry entry;
    const double value = readNumber(text);
    // Tested before rounding, so 255.4 is out of range and the rounded value below cannot pass
    // 255.
    if (value > 255) {
        entry.outOfRange = true;
        entry.cutText = text.left(2);
        return entry;
    }
    // A half goes to the even neighbour, as the number boxes always did.
    const double rounded = std::nearbyint(value);
    // -0.6 rounds to -1 and is rewritten. -0.4 rounds to negative zero, which is not below 0, so
    // it counts as 0 and its text stays.
    if (rounded < 0) {
        entry.component = 0;
        entry.rewrite = QString("0");
        return entry;
    }
    entry.component = int(rounded);
    return entry;
}

QString rangeWarningText()
{
    return "Invalid value. Range must be within (0-255).";
}

QString rangeWarningTitle(int componentIndex)
{
    static const char *titles[] = {"Can't Set Red", "Can't Set Green", "Can't Set Blue"};
    return titles[qBound(0, componentIndex, 2)];
}

namespace {

constexpr int kCell = 11;
constexpr int kColumns = 16;
constexpr int kRows = 7;

// The sixteen hues of rows 3 to 7 at full strength, red first.
const quint32 kHues[kColumns] = {0xDF0029, 0xE7651A, 0xEE9C00, 0xF9F400, 0x7DC622, 0x00B03B, 0x009F62, 0x00A49E,
                                 0x00B2EB, 0x0069B3, 0x324395, 0x3D117B, 0x66097B, 0x92007B, 0xE2007F, 0xE10057};

QColor rgbHex(quint32 rrggbb)
{
    return QColor(int((rrggbb >> 16) & 0xFF), int((rrggbb >> 8) & 0xFF), int(rrggbb & 0xFF));
}

// Share 0 gives `from`, 1 gives `to`. A red of 223 mixed 0.7 towards white is 223 + 32 * 0.7 =
// 245.4, so 245.
QColor mix(const QColor &from, const QColor &to, double share)
{
    return QColor(int(std::lround(from.red() + (to.red() - from.red()) * share)),
                  int(std::lround(from.green() + (to.green() - from.green()) * share)),
                  int(std::lround(from.blue() + (to.blue() - from.blue()) * share)));
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

QColor swatchCell(int row, int column)
{
    if (row == 0) {
        static const quint32 pure[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF};
        if (column < 7)
            return rgbHex(pure[column]);
        // Multiplying before dividing lets the last cell land exactly: 230 - 8 * 102 / 8 = 128.
        // Dividing first would end at 134.
        return grey(0xE6 - (column - 7) * (0xE6 - 0x80) / 8);  // E6 falling to 80 over nine cells
    }
    if (row == 1) {
        static const quint32 strong[] = {0xDF0029, 0xF9F400, 0x009F62, 0x00B2EB, 0x3D117B, 0xE2007F};
        if (column < 6)
            return rgbHex(strong[column]);
        return grey(0x73 - (column - 6) * 0x73 / 9);  // 73 falling to 00 over ten cells
    }
    const QColor full = rgbHex(kHues[column]);
    switch (row) {
    case 2: return mix(full, Qt::white, 0.7);
    case 3: return mix(full, Qt::white, 0.4);
    case 4: return full;
    case 5: return mix(full, Qt::black, 0.3);
    default: return mix(full, Qt::black, 0.55);
    }
}

} // namespace

QImage swatchPalette()
{
    QImage image(198, 83, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int gridWidth = kColumns * kCell + (kColumns - 1);
    const int gridHeight = kRows * kCell + (kRows - 1);
    // The 191 x 83 grid is laid black first; cells 11 px wide at steps of 12 leave the lines
    // between them.
    painter.fillRect(0, 0, gridWidth, gridHeight, Qt::black);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            painter.fillRect(column * (kCell + 1), row * (kCell + 1), kCell, kCell, swatchCell(row, column));
    return image;
}

QImage colourWheel()
{
    constexpr int size = 137;
    constexpr double radius = 66.0;
    const double centre = (size - 1) / 2.0;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre;
            const double dy = centre - y;  // upward, so angles run counterclockwise
            const double distance = std::hypot(dx, dy);
            if (distance > radius)
                continue;
            // atan2 gives -180 to 180 degrees; the negative half is lifted to 180 to 360.
            double angle = qRadiansToDegrees(std::atan2(dy, dx));
            if (angle < 0)
                angle += 360;
            // An angle just under 360 can round to 1.0 as a float; hue 0 is the same red.
            image.setPixelColor(x, y, QColor::fromHsvF(float(angle / 360.0) >= 1.0f ? 0.0f : float(angle / 360.0),
                                                       float(distance / radius), 1.0f));
        }
    }
    return image;
}

std::optional<quint32> pickFrom(const QImage &palette, const QPoint &hotSpot)
{
    // A hot spot at x 9 gives -1, which lies outside the picture and yields no colour.
    const QPoint point(hotSpot.x() - 10, hotSpot.y());
    if (!palette.valid(point))
        return std::nullopt;
    const QColor c = palette.pixelColor(point);
    return composeColour(c.red(), c.green(), c.blue());
}
