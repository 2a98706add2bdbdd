#pragma once
#include <QFont>
#include <QString>
#include <optional>

// How tall a grid row is made by the wrapped text of one of its columns: the
// one rule of every grid whose rows follow a description or remarks (the lead
// lists, the itinerary and booking grids, the voucher and advice note lists).
struct VbRowHeights {
    int column = -1;  // -1: every row keeps the default height
    bool wrap = false; // the text wrapped at the column's width, plus `padding`; else the default height
    int padding = 0;   // pixels added to a wrapped text
    int blank = 0;     // pixels of a row whose text there is blank; 0 keeps the default height
    // A wrapped text no taller than the default row leaves the row at that
    // height: rows are only ever raised to their text.
    bool raiseOnly = false;
    // The font the text is measured in, where it is not the grid's own (a
    // list that sizes its rows by a bolder, larger measure than it shows).
    std::optional<QFont> font = {};
};

// Pixels of a length given in twips, to the nearest pixel (15 twips to one).
int twipsToPixels(int twips);

// The height of a row by `rule` whose text is `textHeight` pixels tall when
// wrapped (as wrappedTextHeight measures it); `blank` for a blank text;
// `standard` is the grid's default row height.
int rowHeightOfText(const VbRowHeights &rule, int textHeight, bool blank, int standard);
// The same, measuring `text` wrapped at `widthPx` in `font` (the rule's own
// font when it has one).
int rowHeightOfText(const VbRowHeights &rule, const QFont &font, int widthPx, const QString &text, int standard);
