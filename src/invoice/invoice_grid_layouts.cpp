#include "invoice/invoice_grid_layouts.h"
#include "app/vb_grid.h"
#include "invoice/invoice_filter_panel.h"

namespace {

void leftAligned(VbGrid *grid)
{
    for (int col = 1; col < grid->columnCount(); ++col)
        grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignBottom);
}

void zeroes(VbGrid *grid, int first, int last)
{
    for (int col = first; col <= last; ++col)
        grid->setTextMatrix(1, col, "0.00");
}

// Rows of the read invoices with their running numbers, then the blank row.
void fill(VbGrid *grid, const QList<InvoiceListRow> &rows, const std::function<QStringList(const InvoiceListRow &)> &cells)
{
    std::vector<VbGridModel::Row> built;
    built.reserve(size_t(rows.size()) + 1);
    int n = 0;
    for (const InvoiceListRow &row : rows) {
        VbGridModel::Row r(QStringList{QString(), QString::number(++n)} + cells(row));
        r.back = invoiceRowColour(row.status);
        built.push_back(std::move(r));
    }
    built.push_back(VbGridModel::Row(QStringList()));
    grid->setRowCount(1);
    grid->appendRows(std::move(built));
}

QStringList amounts(const InvoiceListRow &r)
{
    return {r.total, r.discount, r.taxable, r.cgst, r.sgst, r.igst, r.grand, r.status, r.createdByOn, r.cancelledByOn};
}

} // namespace

void layoutSearchGrid(VbGrid *grid)
{
    grid->setLayout({"", "SLNO", "INVOICE DT", "INVOICE NO", "PARTY CODE", "PARTY NAME", "CBPT NO", "QUOT NO", "LEAD NO",
                     "TOTAL AMOUNT", "DISC AMT", "TAXIBLE AMT", "CGST AMT", "SGST AMT", "IGST AMT", "GRAND TOTAL",
                     "STATUS", "CREATED BY - ON", "CNCL BY - ON"},
                    {120, 800, 1200, 1300, 1300, 3000, 1200, 1200, 1200, 1500, 1200, 1500, 1200, 1200, 1200, 1600, 1000,
                     4500, 4500});
    leftAligned(grid);
    zeroes(grid, 9, 15);
}

void fillSearchGrid(VbGrid *grid, const QList<InvoiceListRow> &rows)
{
    fill(grid, rows, [](const InvoiceListRow &r) {
        return QStringList{r.date, r.number, r.partyCode, r.partyName, r.booking, r.quotation, r.lead} + amounts(r);
    });
}

void layoutListGrid(VbGrid *grid, InvoiceKind kind)
{
    QStringList captions = {"", "SLNO", "INVOICE DT", "INVOICE NO", "DOCMNT NO", "PARTY CODE", "PARTY NAME", "ALIAS NAME",
                            "CBPT NO", "QUOT NO", "LEAD NO", "TOTAL AMOUNT", "DISC AMT", "TAXIBLE AMT", "CGST AMT",
                            "SGST AMT", "IGST AMT", "GRAND TOTAL", "STATUS", "CREATED BY - ON", "CNCL BY - ON"};
    QList<int> widths = {120, 800, 1200, 1300, 1300, 1300, 3000, 2500, 1200, 1200, 1200, 1500,
                         1200, 1500, 1200, 1200, 1200, 1600, 1000, 4500, 4500};
    if (kind == InvoiceKind::Proforma) {
        captions.removeAt(7);
        widths.removeAt(7);
    }
    grid->setLayout(captions, widths);
    leftAligned(grid);
    const int first = kind == InvoiceKind::Tax ? 11 : 10;
    zeroes(grid, first, first + 6);
}

void fillListGrid(VbGrid *grid, InvoiceKind kind, const QList<InvoiceListRow> &rows)
{
    fill(grid, rows, [kind](const InvoiceListRow &r) {
        QStringList head = {r.date, r.gstInvoiceNo, r.number, r.partyCode, r.partyName};
        if (kind == InvoiceKind::Tax)
            head << r.aliasName;
        return head + QStringList{r.booking, r.quotation, r.lead} + amounts(r);
    });
}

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
    VbGridModel::Row row(QStringList{QString(), t.total.amountText(), t.discount.amountText(), t.taxable.amountText(),
                                     t.cgst.amountText(), t.sgst.amountText(), t.igst.amountText(), t.tax.amountText(),
                                     t.grand.amountText()});
    row.back = invoiceRowColour(status);
    std::vector<VbGridModel::Row> rows;
    rows.push_back(std::move(row));
    rows.push_back(VbGridModel::Row(QStringList()));
    grid->setRowCount(1);
    grid->appendRows(std::move(rows));
}
