#pragma once
#include "app/vb_grid_model.h"
#include "postings/bank/bank_lists.h"
#include <QList>
#include <QStringList>
#include <vector>

class QComboBox;
class QGridLayout;
class VbGrid;

// The grids of the bank lists: the look they share, their empty layouts, and
// their filling from the rows and totals the lists read.
namespace bank_list_grids {

// Arial 8.25 point on &HFFFFC0, each row as tall as the wrapped text of
// `wrapColumn` needs plus 100 twips, never lower than a plain row.
void styleDetail(VbGrid *grid, int wrapColumn);
// Arial 8.25 point on &HFFFFC0, plain rows.
void styleTotals(VbGrid *grid);

// A list of choices in row 1 of the filters, under its caption (the list its
// buddy) and object names.
QComboBox *addChoiceFilter(QGridLayout *filters, const QString &caption, const QString &listName,
                           const QString &captionName);
// Moves the totals by status out of the list's grids to the right of the
// filters, into the filters' `column`.
void placeTotalsBesideFilters(QGridLayout *filters, VbGrid *totals, int column = 5);

// The caption row and one blank row whose `amountColumn` reads "0.00"; the
// data columns aligned left and as `vertical` says.
void layOutEmpty(VbGrid *grid, const QStringList &captions, const QList<int> &widths, int amountColumn,
                 Qt::Alignment vertical = Qt::AlignVCenter);

// Takes listed rows as they are read, each in the grid's own form, then puts
// them after the caption row at once, in their status colours ("APPRV",
// "CNCL"; any other status keeps the grid's), ending with one blank row.
// Without a row the grid keeps its empty layout.
class DetailFiller {
public:
    explicit DetailFiller(VbGrid *grid) : m_grid(grid) {}
    void add(BankListRow &&row);
    // The number of rows put in the grid.
    int finish();

private:
    VbGrid *m_grid;
    std::vector<VbGridModel::Row> m_rows;
};

// Fills a totals grid laid out empty: one row per total from row 1 on, in its
// status colour, then one blank row. `withBank` writes the bank name before
// the amount.
void fillTotals(VbGrid *grid, const QList<BankTotal> &totals, bool withBank);

} // namespace bank_list_grids
