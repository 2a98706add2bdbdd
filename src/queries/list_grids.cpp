/*
 * Lays out, colours and fills the grids of the document lists. layOutEmpty() comes first and
 * leaves a caption row and one blank row; fillRows(), RowFiller and fillTotals() then gather model
 * rows and put them in with a single replaceBlankRow(). fillRows() is RowFiller run over a
 * finished list, so both ways of filling give the same result.
 */
#include "queries/list_grids.h"
#include "app/list_grid_look.h"
#include "app/row_heights.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "db/text_row.h"
#include <QHeaderView>

namespace list_grids {

QFont listFont() { return listGridFont(); }

void style(VbGrid *grid, bool wrap)
{
    applyListGridLook(grid);
    grid->setWordWrap(wrap);
}

void growRowsBy(VbGrid *grid, int column, const std::optional<QFont> &measure)
{
    VbRowHeights heights;
    heights.column = column;
    heights.wrap = true;
    heights.padding = twipsToPixels(100);
    heights.raiseOnly = true;
    heights.font = measure;
    grid->setRowHeights(heights);
}

void layOutEmpty(VbGrid *grid, const QStringList &captions, const QList<int> &widths,
                 const QList<std::pair<int, QString>> &placeholders, Qt::Alignment vertical)
{
    grid->setLayout(captions, widths, 1);
    for (int c = 1; c < grid->columnCount(); ++c)
        grid->setColumnAlignment(c, Qt::AlignLeft | vertical);
    for (const auto &[column, text] : placeholders)
        grid->setTextMatrix(1, column, text);
    grid->setRowHeight(1, grid->verticalHeader()->defaultSectionSize());
}

int fillRows(VbGrid *grid, QList<DocumentListRow> &&rows, const RowColour &colour)
{
    RowFiller filler(grid, colour);
    for (DocumentListRow &listed : rows)
        filler.add(std::move(listed));
    rows.clear();
    return filler.finish();
}

void RowFiller::add(DocumentListRow &&listed)
{
    // `listed` has to stay whole until m_colour() has seen it; it is emptied at the end to free
    // its texts while the rows pile up.
    VbGridModel::Row row = listRow(listed.cells);
    if (const std::optional<quint32> back = m_colour(listed))
        row.back = vbColour(*back);
    m_rows.push_back(std::move(row));
    listed = {};
}

int RowFiller::finish()
{
    const int count = m_grid->replaceBlankRow(std::move(m_rows));
    // A moved-from vector has no promised content, so it is set empty and the filler can start
    // again.
    m_rows = {};
    // Rows count from 1 under the caption, so `count` is the last row filled, not the blank one
    // after it.
    if (count > 0)
        m_grid->setCurrentCell(count, 1);
    return count;
}

void fillTotals(VbGrid *grid, const QList<DocumentTotal> &totals, const TotalCells &cells,
                const std::function<std::optional<quint32>(const QString &status)> &colour)
{
    // Put in at once, as a list's rows are: added one by one, each row made
    // the grid place every row again.
    std::vector<VbGridModel::Row> rows;
    rows.reserve(size_t(totals.size()));
    for (const DocumentTotal &total : totals) {
        // rows.size() before the push is the number of totals already done, so the first total
        // gets n = 1.
        VbGridModel::Row row = listRow(cells(total, int(rows.size()) + 1));
        if (const std::optional<quint32> back = colour(total.status))
            row.back = vbColour(*back);
        rows.push_back(std::move(row));
    }
    grid->replaceBlankRow(std::move(rows));
}

std::optional<quint32> approvedOrCancelled(const QString &status)
{
    // The match keeps letter case: "CNCL " is coloured, "cncl" is not.
    const QString s = trimBlanks(status);
    if (s == "APPRV")
        return kApprovedColour;
    if (s == "CNCL")
        return kCancelledColour;
    return std::nullopt;
}

} // namespace list_grids
