#include "invoice/frm_Search_Invoice.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/listing_query.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/vb_grid.h"
#include "invoice/invoice_filter_panel.h"
#include "invoice/invoice_grid_layouts.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPartyCaller = 22;
}

frm_Search_Invoice::frm_Search_Invoice(AppContext &context, int caller, InvoicePick onPick, QWidget *parent)
    : frm_Search_Invoice(context, InvoiceKind::Tax, caller, std::move(onPick), parent)
{
}

frm_Search_Invoice::frm_Search_Invoice(AppContext &context, InvoiceKind kind, int caller, InvoicePick onPick,
                                       QWidget *parent)
    : QDialog(parent), m_context(context), m_kind(kind), m_caller(caller), m_onPick(std::move(onPick))
{
    const bool tax = kind == InvoiceKind::Tax;
    setObjectName(tax ? "frm_Search_Invoice" : "frm_Search_Invoice_P");
    setWindowTitle(tax ? "SEARCH INVOICE BETWEEN DATE" : "SEARCH PROFORMA INVOICE");
    buildControls();
    // The proforma search takes the party code typed, without a party search.
    if (!tax)
        m_filter->hidePartySearch();
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
    Load_Status();
    Load_EmptyGrid1();
}

frm_Search_Invoice *frm_Search_Invoice::open(AppContext &context, QWidget *asker, int caller, InvoicePick onPick)
{
    auto *search = new frm_Search_Invoice(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    search->setAttribute(Qt::WA_DeleteOnClose);
    showModalDialog(search);
    return search;
}

void frm_Search_Invoice::buildControls()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto *grid = new QGridLayout(frame);
    m_from = makeDatePicker(frame, "txt_FrmDate");
    m_to = makeDatePicker(frame, "txt_ToDate");
    m_status = new QComboBox(frame);
    m_status->setObjectName("Cmb_Status");
    int row = 0;
    for (const auto &[caption, field] :
         QList<QPair<QString, QWidget *>>{{"&FROM DATE", m_from}, {"&TO DATE", m_to}, {"STAT&US", m_status}}) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    m_filter = new InvoiceFilterPanel(m_context, this, grid, 0, 2, kPartyCaller);
    auto *show = new QPushButton("&Show Record", frame);
    show->setObjectName("Cmd_Show");
    show->setAutoDefault(false);
    grid->addWidget(show, 3, 0, 1, 2);
    connect(show, &QPushButton::clicked, this, &frm_Search_Invoice::Load_Grid1);

    auto *detail = new QGroupBox("&Detailed List", this);
    detail->setObjectName("Frame2");
    auto *detailLayout = new QVBoxLayout(detail);
    m_grid = new VbGrid(detail);
    m_grid->setObjectName("Grid1");
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    detailLayout->addWidget(m_grid);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_Search_Invoice::pick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(detail, 1);
    resize(1000, 600);
    installEscCloses(this);
}

void frm_Search_Invoice::Load_Status()
{
    m_status->clear();
    BusyCursor busy;
    const ReadResult<QStringList> statuses = distinctDocStatus(m_context.db, invoiceCodes(m_kind).header);
    if (statuses.isFailed())
        m_context.messages->info(this, statuses.error());
    else if (statuses.isFound())
        m_status->addItems(statuses.value());
    if (m_status->count() > 0)
        m_status->setCurrentIndex(0);
}

void frm_Search_Invoice::Show_PartyName() { m_filter->Show_PartyName(); }

void frm_Search_Invoice::Load_EmptyGrid1() { layoutSearchGrid(m_grid); }

void frm_Search_Invoice::Load_Grid1()
{
    Load_EmptyGrid1();
    InvoiceListQuery query{m_kind, m_from->date(), m_to->date(), m_status->currentText(), m_filter->filter(),
                           m_filter->typed()};
    ReadResult<QList<InvoiceListRow>> rows = ReadResult<QList<InvoiceListRow>>::notFound();
    {
        BusyCursor busy;
        rows = Invoice_List(m_context.db, query);
    }
    if (rows.isFailed()) {
        m_context.messages->info(this, rows.error());
        return;
    }
    if (rows.isFound())
        fillSearchGrid(m_grid, *rows);
}

void frm_Search_Invoice::pick(int row)
{
    const QString number = m_grid->textMatrix(row, 3).trimmed();
    if (number.isEmpty() || m_caller == 0)
        return;
    if (m_caller == 1 && m_onPick)
        m_onPick(number.toLongLong());
    close();
}
