#pragma once
#include "invoice/invoice_list.h"
#include <QList>

class VbGrid;

// The grids of the invoice search and lists: their empty layouts (caption
// row, one row of zero amounts) and their filling from the invoices read,
// one row each, coloured by status, numbered from 1, ending with one blank row.

// The search: 19 columns, the document number in column 3.
void layoutSearchGrid(VbGrid *grid);
void fillSearchGrid(VbGrid *grid, const QList<InvoiceListRow> &rows);

// The lists: 21 columns (tax) or 20 without the alias (proforma); the
// document number in column 4, the booking in 8 (7), the grand total in 17 (16).
void layoutListGrid(VbGrid *grid, InvoiceKind kind);
void fillListGrid(VbGrid *grid, InvoiceKind kind, const QList<InvoiceListRow> &rows);
int listNumberColumn();
int listBookingColumn(InvoiceKind kind);

// The totals strip under a list: one row of the column sums.
void layoutTotalsGrid(VbGrid *grid, InvoiceKind kind);
void fillTotalsGrid(VbGrid *grid, InvoiceKind kind, const QString &status, const InvoiceListTotals &totals);
