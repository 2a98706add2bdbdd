#include "app/list_grid_fill.h"
#include "app/vb_grid.h"
#include "db/date_text.h"

namespace {

// A date of each month as the workstation writes it: a column of dates that
// holds them all shows every date whole, whatever its width in twips gives in
// this screen's font.
const QStringList &datesOfEveryMonth()
{
    static const QStringList dates = [] {
        QStringList written;
        for (int month = 1; month <= 12; ++month)
            written << DateText::workstation().date(QString("2026-%1-28 00:00:00").arg(month, 2, 10, QChar('0')));
        return written;
    }();
    return dates;
}

} // namespace

void widenToHoldDates(VbGrid *grid, int col)
{
    grid->widenToHold(col, datesOfEveryMonth());
}

void layOutList(VbGrid *grid, const QList<ListColumn> &columns, Qt::Alignment vertical)
{
    QStringList captions{QString()};
    QList<int> widths{120};
    for (const ListColumn &column : columns) {
        captions << column.caption;
        widths << column.width;
    }
    grid->setLayout(captions, widths, 1);
    for (int c = 1; c <= columns.size(); ++c) {
        grid->setColumnAlignment(c, Qt::AlignLeft | vertical);
        grid->setTextMatrix(1, c, columns[c - 1].empty);
        if (columns[c - 1].format == CellFormat::Day || columns[c - 1].format == CellFormat::Date)
            widenToHoldDates(grid, c);
    }
}

void ListFiller::add(ListedTextRow &listed)
{
    // Packed as the grid keeps it, the fixed column blank before the cells.
    VbGridModel::Row row(listed.cells, 1);
    row.back = listed.back;
    m_rows.push_back(std::move(row));
}

int ListFiller::finish()
{
    const int count = m_grid->replaceBlankRow(std::move(m_rows));
    m_rows = {};
    return count;
}


void fillTotalRows(VbGrid *grid, const QList<ListColumn> &columns, QList<ListedTextRow> &&rows)
{
    if (rows.isEmpty())
        return;
    std::vector<VbGridModel::Row> filled;
    filled.reserve(size_t(rows.size()));
    for (ListedTextRow &listed : rows) {
        // The fixed column blank before the cells.
        filled.emplace_back(listed.cells, 1);
        filled.back().back = listed.back;
        listed = {};
    }
    rows.clear();
    VbGridModel::Row &first = filled.front();
    for (int c = 0; c < columns.size() && c + 1 < first.cellCount(); ++c)
        if (first.isEmpty(c + 1))
            first.setText(c + 1, columns[c].empty);
    grid->replaceBlankRow(std::move(filled));
}
