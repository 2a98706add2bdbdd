/*
 * Works out row heights in pixels; the overload taking text measures it, then leaves the choice to
 * the other.
 */
#include "app/row_heights.h"
#include "app/wrapped_text.h"

// Adding 7 rounds to nearest for lengths from 0 up: 22 twips give 1, 23 give 2.
int twipsToPixels(int twips) { return (twips + 7) / 15; }

int rowHeightOfText(const VbRowHeights &rule, int textHeight, bool blank, int standard)
{
    if (blank)
        return rule.blank > 0 ? rule.blank : standard;
    if (!rule.wrap)
        return standard;
    if (rule.raiseOnly && textHeight <= standard)
        return standard;
    return textHeight + rule.padding;
}

int rowHeightOfText(const VbRowHeights &rule, const QFont &font, int widthPx, const QString &text, int standard)
{
    const bool blank = text.trimmed().isEmpty();
    // Measures only where the height will be used.
    const int height = blank || !rule.wrap ? 0 : wrappedTextHeight(rule.font.value_or(font), widthPx, text);
    return rowHeightOfText(rule, height, blank, standard);
}
