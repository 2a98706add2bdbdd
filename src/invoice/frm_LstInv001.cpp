/*
 * Lists the tax invoices or proformas of a date range in grid 1, with their sums in grid 2, and
 * prints the row that is opened. The constructor puts the filter panel into the base form's
 * layout, loads the statuses and lays out both grids. On each showing, the dates, the status and
 * the panel's choice go into one query, whose rows are streamed into the list before the sums are
 * filled in. The kind fixed at construction decides captions, columns, document code and printout.
 */
#include "invoice/frm_LstInv001.h"
#include "app/busy_cursor.h"
#include "app/list_grid_fill.h"
#include "app/message_service.h"
#include "app/vb_grid.h"
#include "invoice/invoice_filter_panel.h"
#include "invoice/invoice_grid_layouts.h"
#include "invoice/invoice_list.h"
#include "reports/print_invoice.h"
#include <QComboBox>

namespace {

ListingConfig config(InvoiceKind kind)
{
    ListingConfig c;
    const bool tax = kind == InvoiceKind::Tax;
    c.objectName = tax ? "frm_LstInv001" : "frm_LstInvoice_P";
    c.caption = tax ? "LIST OF INVOICES GENERATED BETWEEN DATES" : "LIST OF PROFORMA INVOICE GENERATE BETWEEN DATES";
    c.exportCaption = "E&xport to Excel";
    c.totalsGrids = 1;
    c.escCloses = true;
    return c;
}

} // namespace

frm_LstInv001::frm_LstInv001(AppContext &context, InvoiceKind kind, QWidget *parent)
    : ListingForm(context, config(kind), parent), m_kind(kind)
{
    addStatusFilter(1);
    keepStatusLeftOf(1, 2);
    // The last argument tells the party search which list is asking: 21 for tax invoices, 27 for
    // proformas.
    m_filter = new InvoiceFilterPanel(context, this, filterLayout(), 1, 2, kind == InvoiceKind::Tax ? 21 : 27);
    loadStatus(invoiceCodes(kind).header);
    for (int number : {1, 2}) {
        grid(number)->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid(number)->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    layOutGrids();
}

void frm_LstInv001::Load_EmptyGrid1() { layoutListGrid(grid(1), m_kind); }
void frm_LstInv001::Load_EmptyGrid2() { layoutTotalsGrid(grid(2), m_kind); }
void frm_LstInv001::Show_PartyName() { m_filter->Show_PartyName(); }

void frm_LstInv001::layOutGrids()
{
    Load_EmptyGrid1();
    Load_EmptyGrid2();
}

void frm_LstInv001::showRecords()
{
    const InvoiceListQuery query{m_kind, fromDate(), toDate(), statusBox()->currentText(), m_filter->filter(),
                                 m_filter->typed()};
    InvoiceListRead read;
    ListFiller list(grid(1));
    {
        BusyCursor busy;
        read = Invoice_ReadList(context().db, query, [&list](ListedTextRow &row) { list.add(row); });
    }
    if (!gridsTakeRead(read.outcome))
        return;
    BusyCursor busy;
    list.finish();
    // The totals row takes its colour from the first status read; with no rows read, no sums are
    // written here.
    if (read.count > 0)
        fillTotalsGrid(grid(2), m_kind, read.firstStatus, read.totals);
}

void frm_LstInv001::rowOpened(int row)
{
    // A row without a document number, such as a blank one, opens nothing.
    const QString number = grid(1)->textMatrix(row, listNumberColumn()).trimmed();
    if (number.isEmpty())
        return;
    if (m_kind == InvoiceKind::Tax) {
        ReadResult<RefreshedBalance> refreshed = ReadResult<RefreshedBalance>::notFound();
        {
            BusyCursor busy;
            refreshed = Invoice_RefreshBalance(context().db, number.toLongLong());
        }
        // A failed refresh is reported but does not stop the printing below; an invoice that is
        // not found for the refresh passes without a message.
        if (refreshed.isFailed())
            context().messages->info(this, refreshed.error());
    }
    printInvoice(context(), m_kind == InvoiceKind::Tax ? InvoicePrint::Tax : InvoicePrint::Proforma,
                 number.toLongLong(), this);
}
