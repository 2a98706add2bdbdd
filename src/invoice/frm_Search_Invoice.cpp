/*
 * Searches invoices of one kind between two dates and hands the picked number to the caller. The
 * public constructor fixes the kind to tax invoices, while the protected one takes the kind and
 * does the work for both searches. It builds the controls first, because the pick rule, the status
 * list and the empty grid that follow work on them. A search then reads the dates, the status box
 * and the filter panel afresh, and fills the grid row by row.
 */
#include "invoice/frm_Search_Invoice.h"
#include "app/busy_cursor.h"
#include "app/list_grid_fill.h"
#include "app/listing_query.h"
#include "app/vb_grid.h"
#include "invoice/invoice_filter_panel.h"
#include "invoice/invoice_grid_layouts.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kPartyCaller = 22;
// The INVOICE NO column of layoutSearchGrid; a column put in before it there would make a pick
// hand back the wrong cell.
constexpr int kNumberColumn = 3;
// A pick under the menu does nothing; the invoice form (1) gets the number.
const SearchCallers kCallers{{0, 0, SearchPick::Ignore}, {1, 1, SearchPick::HandBack}};

} // namespace

frm_Search_Invoice::frm_Search_Invoice(AppContext &context, int caller, InvoicePick onPick, QWidget *parent)
    : frm_Search_Invoice(context, InvoiceKind::Tax, caller, std::move(onPick), parent)
{
}

frm_Search_Invoice::frm_Search_Invoice(AppContext &context, InvoiceKind kind, int caller, InvoicePick onPick,
                                       QWidget *parent)
    : SearchFrame(context, kind == InvoiceKind::Tax ? "frm_Search_Invoice" : "frm_Search_Invoice_P",
                  kind == InvoiceKind::Tax ? "SEARCH INVOICE BETWEEN DATE" : "SEARCH PROFORMA INVOICE", parent),
      m_kind(kind)
{
    buildControls();
    setPickRule({kNumberColumn, kCallers, caller, numberHandBack(std::move(onPick))});
    // The proforma search takes the party code typed, without a party search.
    if (kind != InvoiceKind::Tax)
        m_filter->hidePartySearch();
    Load_Status();
    Load_EmptyGrid1();
}

frm_Search_Invoice *frm_Search_Invoice::open(AppContext &context, QWidget *asker, int caller, InvoicePick onPick)
{
    return openSearchOver<frm_Search_Invoice>(asker, context, caller, std::move(onPick));
}

void frm_Search_Invoice::buildControls()
{
    // The filter grid is shared by position: the dates start at row 0 and the status takes row 2,
    // both from column 0. The filter panel fills rows 0 to 3 of columns 2 and 3, and the show
    // button spans columns 0 and 1 of row 3.
    m_dates = addDateRange(0, 0, Qt::Vertical);
    m_status = new QComboBox(m_filters);
    m_status->setObjectName("Cmb_Status");
    auto *statusCaption = new QLabel("STAT&US", m_filters);
    statusCaption->setBuddy(m_status);
    m_filterGrid->addWidget(statusCaption, 2, 0);
    m_filterGrid->addWidget(m_status, 2, 1);
    m_filter = new InvoiceFilterPanel(m_context, this, m_filterGrid, 0, 2, kPartyCaller);
    m_filterGrid->addWidget(makeShowButton(m_filters), 3, 0, 1, 2);

    // The invoice search stands where it opens.
    finishFrame(1000, 600, false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void frm_Search_Invoice::Load_Status()
{
    m_status->clear();
    BusyCursor busy;
    // Offers the statuses found for this kind's header code. After a failed read the box stays
    // empty, and a search would then pass an empty status.
    const ReadResult<QStringList> statuses = distinctDocStatus(m_context.db, invoiceCodes(m_kind).header);
    if (statuses.isFailed())
        showError(statuses.error());
    else if (statuses.isFound())
        m_status->addItems(statuses.value());
    if (m_status->count() > 0)
        m_status->setCurrentIndex(0);
}

void frm_Search_Invoice::Show_PartyName() { m_filter->Show_PartyName(); }

void frm_Search_Invoice::Load_EmptyGrid1() { layoutSearchGrid(m_grid); }

void frm_Search_Invoice::Load_Grid1()
{
    InvoiceListQuery query{m_kind, m_dates.from->date(), m_dates.to->date(), m_status->currentText(), m_filter->filter(),
                           m_filter->typed()};
    InvoiceListRead read;
    ListFiller list(m_grid);
    {
        // The inner block ends the busy cursor before the outcome is examined.
        BusyCursor busy;
        read = Invoice_ReadList(m_context.db, query, [&list](ListedTextRow &row) { list.add(row); },
                                InvoiceGrid::Search);
    }
    if (!listTakesRead(read.outcome, [this] { Load_EmptyGrid1(); }))
        return;
    // One row is the heading alone, so cutting back to it drops the 0.00 row that layoutSearchGrid
    // leaves at row 1.
    if (list.finish() == 0) {
        // Nothing found: a blank row takes the place of the layout's zeroes.
        m_grid->setRowCount(1);
        m_grid->addRow();
    }
}
