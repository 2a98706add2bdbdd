#pragma once
#include "quotation/quotation_grids.h"
#include <QVariant>

// The frame every list of the booking's accounts view follows, and the
// booking search and cancellation lists with it: captions in row 0, column 0
// left empty, one blank first row whose amounts read "0.00" (counts "0")
// while there is nothing to list, else the records from row 1 numbered from
// 1 under "SLNO" and one blank row after the last.
//
// A record's cell is a null QString where the stored value was null: it keeps
// what the empty layout wrote there (the placeholder in row 1, blank below).
namespace grid_frame {

// The cells of the shared formats. Each answers a null QString for a null value.
// A value as text, trimmed.
QString text(const QVariant &value);
// A date or date-time in the workstation's short date form, with the time of
// day when it has one.
QString date(const QVariant &value);
// Two decimals, a leading zero, a minus sign, no thousands separator.
QString amount(const QVariant &value);
// Trimmed user, " - ", trimmed date-time; a null half counts as empty text.
QString createdBy(const QVariant &by, const QVariant &on);

// The whole grid as rows of cells, row 0 the captions: the empty layout
// (2 rows) when `records` is empty, else N + 2 rows. Column 1 of each record
// row is overwritten with its running number.
GridRows framed(const GridLayout &layout, const GridRows &records);

// Builds a layout from (caption, width, placeholder) triples; column 0 is added.
struct Column {
    Column(const QString &caption, int width, const QString &placeholder = {})
        : caption(caption), width(width), placeholder(placeholder)
    {
    }
    QString caption;
    int width = 0;
    QString placeholder;  // "0.00" under amounts, "0" under counts
};
GridLayout layoutOf(const QList<Column> &columns);

} // namespace grid_frame
