/*
 * Styles, fills and places the grids of the query lists. fillList() expects a grid already laid
 * out empty: without rows it leaves that layout alone, otherwise it builds the rows first and puts
 * them in together. writeTotalsRow() likewise writes over a row 1 that has to exist.
 */
#include "queries/list_grid.h"
#include "app/list_grid_look.h"
#include "app/vb_grid.h"
#include <QGridLayout>
#include <QLayout>

void styleListGrid(VbGrid *grid)
{
    applyListGridLook(grid);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void fillList(VbGrid *grid, const QList<ListColumn> &columns, QList<ListedRow> &&rows)
{
    if (rows.isEmpty())
        return;
    std::vector<VbGridModel::Row> filled;
    filled.reserve(size_t(rows.size()));
    bool first = true;
    QStringList cells;
    for (ListedRow &listed : rows) {
        cells.clear();
        cells << QString(); // the fixed column
        for (int c = 0; c < columns.size(); ++c) {
            const QString &text = c < listed.cells.size() ? listed.cells[c] : QString();
            // Null and empty differ here: in the first row a null amount reads "0.00", while an
            // empty text that is not null stays blank.
            cells << (first && text.isNull() ? columns[c].empty : text);
        }
        VbGridModel::Row row(cells);
        row.back = listed.back;
        filled.push_back(std::move(row));
        // Frees each row's texts once they are copied, so the list is not held twice until the
        // end.
        listed = {};
        first = false;
    }
    rows.clear();
    // Back to the caption row alone, so the blank row of the empty layout does not stay above the
    // list.
    grid->setRowCount(1);
    grid->appendRows(std::move(filled));
    grid->addRow();
}

ListingConfig escClosedList(const QString &objectName, const QString &caption, int totalsGrids)
{
    ListingConfig config;
    config.objectName = objectName;
    config.caption = caption;
    config.totalsGrids = totalsGrids;
    config.escCloses = true;
    return config;
}

void writeTotalsRow(VbGrid *grid, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        grid->setTextMatrix(1, c + 1, cells[c]);
}

void placeBesideFilters(QGridLayout *filters, VbGrid *totals)
{
    if (QLayout *listLayout = totals->parentWidget()->layout())
        for (QLayout *inner : listLayout->findChildren<QLayout *>())
            inner->removeWidget(totals);
    totals->setParent(filters->parentWidget());
    filters->addWidget(totals, 0, 5, 5, 1);
    // Qt hides a widget when its parent is set, so it has to be shown again.
    totals->show();
    filters->setColumnStretch(5, 2);
}
