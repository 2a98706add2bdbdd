#include "registration/address_book_form_parts.h"
#include "app/vb_grid.h"

void addResultRow(VbGrid *grid, int row, const QStringList &cells)
{
    grid->setTextMatrix(row, 1, QString::number(row));
    for (int i = 0; i < cells.size(); ++i)
        grid->setTextMatrix(row, i + 2, cells[i]);
    grid->addRow();
}
