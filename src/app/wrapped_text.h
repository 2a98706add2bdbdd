#pragma once
#include <QFont>
#include <QString>
#include <QStringView>
#include <array>

// The height in pixels of a text, trimmed, wrapped at a width in a font, as a
// grid's wrapped cell shows it. Laying the text out is what costs: a listing
// measures only the rows it must (see OneLineTest).
int wrappedTextHeight(const QFont &font, int widthPx, const QString &text);

// Tells from the widths of its characters, without laying a text out, whether
// it surely fits on one line of a width; and guesses the lines of one that may
// not. Made once for a fill of many rows.
class OneLineTest {
public:
    OneLineTest(const QFont &font, int widthPx);

    // True only when the trimmed text surely fits: every character is one the
    // font draws itself, and their widths add up with room to spare.
    bool fits(QStringView text) const;
    // The height of one line of text, as wrappedTextHeight gives it.
    int lineHeight() const { return m_lineHeight; }
    // A guess of the wrapped height, for a row not measured yet.
    int estimate(QStringView text) const;

private:
    qreal widthOf(QStringView text, bool &known) const;

    qreal m_width = 0;
    int m_lineHeight = 0;
    qreal m_widest = 0;
    std::array<qreal, 256> m_advance{}; // 0 for a character the test does not know
};
