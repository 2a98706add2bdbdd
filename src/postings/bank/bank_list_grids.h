#pragma once
#include "postings/bank/bank_lists.h"
#include <QList>
#include <QString>

class QComboBox;
class QGridLayout;
class VbGrid;

// The grids of the bank lists: the look they share and their totals' filling.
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

// Fills a totals grid laid out empty: one row per total from row 1 on, in its
// status colour, then one blank row. `withBank` writes the bank name before
// the amount.
void fillTotals(VbGrid *grid, const QList<BankTotal> &totals, bool withBank);

} // namespace bank_list_grids
