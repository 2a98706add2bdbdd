#include "app/wrapped_text.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRect>
#include <cmath>

namespace {
// Kerning and rounding may widen a laid-out line a little beyond the sum of
// its characters' widths; a text must fit with this much room to spare.
constexpr qreal kSafety = 1.05;
constexpr qreal kSafetyPixels = 2;
} // namespace

int wrappedTextHeight(const QFont &font, int widthPx, const QString &text)
{
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, qMax(1, widthPx), 1 << 20), Qt::TextWordWrap, text.trimmed()).height();
}

OneLineTest::OneLineTest(const QFont &font, int widthPx)
    : m_width(qMax(1, widthPx)), m_lineHeight(wrappedTextHeight(font, widthPx, QStringLiteral("X")))
{
    // The printable characters of Latin-1 that the font draws itself; any other
    // may come from a fallback font of another height.
    const QFontMetricsF metrics(font);
    for (int code = 0x20; code < 0x100; ++code) {
        const QChar c(code);
        if ((code >= 0x7F && code < 0xA0) || !metrics.inFont(c))
            continue;
        m_advance[size_t(code)] = metrics.horizontalAdvance(c);
        m_widest = qMax(m_widest, m_advance[size_t(code)]);
    }
}

qreal OneLineTest::widthOf(QStringView text, bool &known) const
{
    qreal width = 0;
    known = true;
    for (const QChar c : text) {
        const qreal advance = c.unicode() < 0x100 ? m_advance[c.unicode()] : 0;
        if (advance <= 0) {
            // Unknown: counted as the widest, so an estimate errs on the tall side.
            known = false;
            width += m_widest;
        } else {
            width += advance;
        }
    }
    return width;
}

bool OneLineTest::fits(QStringView text) const
{
    bool known = false;
    const qreal width = widthOf(text.trimmed(), known);
    return known && width * kSafety + kSafetyPixels <= m_width;
}

int OneLineTest::estimate(QStringView text) const
{
    bool known = false;
    const qreal width = widthOf(text.trimmed(), known);
    const int lines = qMax(1, int(std::ceil(width / m_width)));
    return lines * m_lineHeight;
}
