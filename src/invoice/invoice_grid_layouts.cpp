/*
 * Sets the columns of the invoice search, list and totals grids and writes the totals row. Each
 * layout starts with a row of 0.00 amounts under the heading, which stands until real rows replace
 * it. Column numbers are fixed by the order of the captions, so the number and booking columns
 * given out here must change along with them.
 */
#include "invoice/invoice_grid_layouts.h"
#include "app/vb_grid.h"
#include "invoice/invoice_filter_panel.h"

namespace {

void leftAligned(VbGrid *grid)
{
    // Column 0, the narrow one without a caption, keeps its own alignment.
    for (int col = 1; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignBottom);
}

void zeroes(VbGrid *grid, int first, int last)
{
    for (int col = first; col <= last; ++col)
        grid->setTextMatrix(1, col, "0.00");
}

} // namespace

void layoutSearchGrid(VbGrid *grid)
{
    // Captions and widths pair up by position, 19 of each; the zeroes below cover TOTAL AMOUNT (9)
    // to GRAND TOTAL (15).
    grid->setLayout({"", "SLNO", "INVOICE DT", "INVOICE NO", "PARTY CODE", "PARTY NAME", "CBPT NO", "QUOT NO", "LEAD NO",
                     "TOTAL AMOUNT", "DISC AMT", "TAXIBLE AMT", "CGST AMT", "SGST AMT", "IGST AMT", "GRAND TOTAL",
                     "STATUS", "CREATED BY - ON", "CNCL BY - ON"},
                    {120, 800, 1200, 1300, 1300, 3000, 1200, 1200, 1200, 1500, 1200, 1500, 1200, 1200, 1200, 1600, 1000,
                     4500, 4500});
    leftAligned(grid);
    zeroes(grid, 9, 15);
}

void layoutListGrid(VbGrid *grid, InvoiceKind kind)
{
    QStringList captions = {"", "SLNO", "INVOICE DT", "INVOICE NO", "DOCMNT NO", "PARTY CODE", "PARTY NAME", "ALIAS NAME",
                            "CBPT NO", "QUOT NO", "LEAD NO", "TOTAL AMOUNT", "DISC AMT", "TAXIBLE AMT", "CGST AMT",
                            "SGST AMT", "IGST AMT", "GRAND TOTAL", "STATUS", "CREATED BY - ON", "CNCL BY - ON"};
    QList<int> widths = {120, 800, 1200, 1300, 1300, 1300, 3000, 2500, 1200, 1200, 1200, 1500,
                         1200, 1500, 1200, 1200, 1200, 1600, 1000, 4500, 4500};
    // Proformas have no ALIAS NAME. Caption and width go together, and the columns after it move
    // one to the left.
    if (kind == InvoiceKind::Proforma) {
        captions.removeAt(7);
        widths.removeAt(7);
    }
    grid->setLayout(captions, widths);
    leftAligned(grid);
    // The seven amounts run from 11 to 17 for tax invoices and from 10 to 16 for proformas.
    const int first = kind == InvoiceKind::Tax ? 11 : 10;
    zeroes(grid, first, first + 6);
}

// DOCMNT NO lies before the column proformas drop, so it is the same for both kinds, unlike the
// booking column.
int listNumberColumn() { return 4; }
int listBookingColumn(InvoiceKind kind) { return kind == InvoiceKind::Tax ? 8 : 7; }

void layoutTotalsGrid(VbGrid *grid, InvoiceKind kind)
{
    Q_UNUSED(kind);
    grid->setLayout({"", "TOTAL AMOUNT", "DISC AMT", "TAXIBLE AMT", "CGST AMT", "SGST AMT", "IGST AMT", "TOTAL GST",
                     "GRAND TOTAL"},
                    {120, 1800, 1800, 1800, 1800, 1800, 1800, 1800, 2500});
    leftAligned(grid);
    zeroes(grid, 1, 8);
}

void fillTotalsGrid(VbGrid *grid, InvoiceKind kind, const QString &status, const InvoiceListTotals &t)
{
    layoutTotalsGrid(grid, kind);
    // The empty first text fills column 0; the sums follow in the order of layoutTotalsGrid.
    VbGridModel::Row row(QStringList{QString(), t.total.amountText(), t.discount.amountText(), t.taxable.amountText(),
                                     t.cgst.amountText(), t.sgst.amountText(), t.igst.amountText(), t.tax.amountText(),
                                     t.grand.amountText()});
    row.back = invoiceRowColour(status);
    std::vector<VbGridModel::Row> rows;
    rows.push_back(std::move(row));
    rows.push_back(VbGridModel::Row(QStringList()));
    // Drops the 0.00 row and keeps the heading; the sums and the empty row after them are then
    // appended.
    grid->setRowCount(1);
    grid->appendRows(std::move(rows));
}
