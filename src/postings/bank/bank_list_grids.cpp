/*
 * Styles the grids of the bank lists, fills their totals and places widgets among the filters. The
 * style functions set only look and row heights; the columns must be laid out separately before
 * fillTotals writes to them.
 */
#include "postings/bank/bank_list_grids.h"
#include "app/list_grid_look.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>

namespace bank_list_grids {

QComboBox *addChoiceFilter(QGridLayout *filters, const QString &caption, const QString &listName,
                           const QString &captionName)
{
    // The filters must already sit on a widget, since that widget becomes the owner of the list
    // and its caption.
    QWidget *panel = filters->parentWidget();
    auto *list = new QComboBox(panel);
    list->setObjectName(listName);
    auto *label = new QLabel(caption, panel);
    label->setObjectName(captionName);
    label->setBuddy(list);
    filters->addWidget(label, 1, 0);
    // Spans columns 1 to 3, which keeps it clear of the totals' default column 5.
    filters->addWidget(list, 1, 1, 1, 3);
    return list;
}

void placeTotalsBesideFilters(QGridLayout *filters, VbGrid *totals, int column)
{
    // The grid may sit in a layout nested at some depth, so every nested one is asked to release
    // it; removeWidget does nothing where the grid is not held.
    if (QLayout *listLayout = totals->parentWidget()->layout())
        for (QLayout *inner : listLayout->findChildren<QLayout *>())
            inner->removeWidget(totals);
    totals->setParent(filters->parentWidget());
    filters->addWidget(totals, 0, column, 3, 1);
    // Changing the parent hides a widget in Qt, so it has to be shown again.
    totals->show();
    filters->setColumnStretch(column, 2);
}


namespace {

// Only approved and cancelled rows are coloured in the bank lists.
QColor rowColour(const QString &status)
{
    if (status == "APPRV" || status == "CNCL")
        return statusColour(status);
    return {};
}

void style(VbGrid *grid) { applyListGridLook(grid); }

} // namespace

void styleDetail(VbGrid *grid, int wrapColumn)
{
    style(grid);
    grid->setWordWrap(true);
    VbRowHeights heights;
    heights.column = wrapColumn;
    heights.wrap = true;
    heights.padding = twipsToPixels(100);
    heights.raiseOnly = true;
    grid->setRowHeights(heights);
}

void styleTotals(VbGrid *grid) { style(grid); }

void fillTotals(VbGrid *grid, const QList<BankTotal> &totals, bool withBank)
{
    int row = 1;
    for (const BankTotal &total : totals) {
        // The column moves on only past cells written: the amount lands in column 3 with the bank
        // and in column 2 without it.
        int col = 1;
        grid->setTextMatrix(row, col++, total.status);
        if (withBank)
            grid->setTextMatrix(row, col++, total.bankName);
        grid->setTextMatrix(row, col, total.amount);
        grid->setRowColours(row, rowColour(total.status), {});
        // Added after the write, so two totals fill rows 1 and 2 and leave row 3 blank.
        grid->addRow();
        ++row;
    }
}

} // namespace bank_list_grids
