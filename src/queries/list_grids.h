#pragma once
#include "app/vb_grid_model.h"
#include "queries/list_document_rows.h"
#include <QFont>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class VbGrid;

// The grids of the document lists: their look, their empty layouts, and
// their filling from the rows and totals the lists read.
namespace list_grids {

// The lists' font, Arial 8.25 point.
QFont listFont();
// Arial 8.25 point on &HFFFFC0, whole rows selected; `wrap` wraps the cells' texts.
void style(VbGrid *grid, bool wrap = false);
// Rows as tall as the text of `column` needs, wrapped at the column's width
// in `measure` (the grid's own font when none is given), plus 100 twips;
// never lower than a plain row.
void growRowsBy(VbGrid *grid, int column, const std::optional<QFont> &measure = std::nullopt);

// The caption row and one blank row whose `placeholders` cells read as
// given; the data columns aligned left and as `vertical` says. The rows
// keep no colour and no height from an earlier fill.
void layOutEmpty(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                 const QList<std::pair<int, QString>> &placeholders, Qt::Alignment vertical = Qt::AlignBottom);

// The colour (&HBBGGRR) of a listed row; nothing keeps the grid's own.
using RowColour = std::function<std::optional<quint32>(const DocumentListRow &row)>;
// Puts the rows after the caption row in one pass, in their colours, ending
// with one blank row. Without a row the grid keeps its empty layout. Returns
// the number of rows put in.
int fillRows(VbGrid *grid, QList<DocumentListRow> &&rows, const RowColour &colour);

// The same in one pass with the read: add() takes each row as it is read,
// finish() puts them in the grid.
class RowFiller {
public:
    RowFiller(VbGrid *grid, RowColour colour) : m_grid(grid), m_colour(std::move(colour)) {}
    void add(DocumentListRow &&row);
    // The number of rows put in.
    int finish();

private:
    VbGrid *m_grid;
    RowColour m_colour;
    std::vector<VbGridModel::Row> m_rows;
};

// The cells from column 1 on of the n-th total (from 1).
using TotalCells = std::function<QStringList(const DocumentTotal &total, int n)>;
// Fills a totals grid laid out empty: one row per total from row 1 on, in
// its status's colour, then one blank row.
void fillTotals(VbGrid *grid, const QList<DocumentTotal> &totals, const TotalCells &cells,
                const std::function<std::optional<quint32>(const QString &status)> &colour);

// "APPRV" &HFFFFC0, "CNCL" &H80C0FF, nothing for any other status.
std::optional<quint32> approvedOrCancelled(const QString &status);

} // namespace list_grids
