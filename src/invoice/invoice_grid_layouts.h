#pragma once
#include "invoice/invoice_list.h"
#include <QList>

class VbGrid;

// The grids of the invoice search and lists: their empty layouts (caption
// row, one row of zero amounts), which Invoice_ReadList's rows fill.

// The search: 19 columns, the document number in column 3.
void layoutSearchGrid(VbGrid *grid);

// The lists: 21 columns (tax) or 20 without the alias (proforma); the
// document number in column 4, the booking in 8 (7), the grand total in 17 (16).
void layoutListGrid(VbGrid *grid, InvoiceKind kind);
int listNumberColumn();
int listBookingColumn(InvoiceKind kind);

// The totals strip under a list: one row of the column sums.
void layoutTotalsGrid(VbGrid *grid, InvoiceKind kind);
void fillTotalsGrid(VbGrid *grid, InvoiceKind kind, const QString &status, const InvoiceListTotals &totals);
