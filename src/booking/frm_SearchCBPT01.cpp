#include "booking/frm_SearchCBPT01.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "booking/booking_search.h"
#include "booking/framed_grid_view.h"
#include "db/field_limits.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QLineEdit *makeBox(QWidget *parent, const QString &name, bool digits)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    installSelectAllOnFocus(box);
    if (digits)
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

frm_SearchCBPT01::frm_SearchCBPT01(AppContext &context, int caller, PickHandler onPick, QWidget *parent)
    : QDialog(parent), m_context(context), m_caller(caller), m_onPick(std::move(onPick))
{
    setObjectName("frm_SearchCBPT01");
    setWindowTitle("SEARCH CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    installEscCloses(this);

    Centre_Form(this, parent ? parent->window() : nullptr);
    m_fromDate->setDate(QDate::currentDate());
    m_toDate->setDate(QDate::currentDate());
    Load_EmptyGrid1();
    Load_SrcBy();
    m_optAll->setChecked(true);
}

frm_SearchCBPT01 *frm_SearchCBPT01::open(AppContext &context, QWidget *asker, int caller, PickHandler onPick)
{
    auto *search = new frm_SearchCBPT01(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    showModalDialog(search);
    return search;
}

void frm_SearchCBPT01::buildControls()
{
    auto *filters = new QGroupBox(this);
    filters->setObjectName("Frame1");
    auto *grid = new QGridLayout(filters);

    m_srcBy = new QComboBox(filters);
    m_srcBy->setObjectName("Cmb_SrcBy");
    m_fromDate = makeLeadDatePicker(filters, "txt_FrmDate");
    m_toDate = makeLeadDatePicker(filters, "txt_ToDate");
    const std::pair<const char *, QWidget *> captions[] = {
        {"SEARCH B&Y", m_srcBy}, {"&FROM DATE", m_fromDate}, {"&TO DATE", m_toDate}};
    int column = 0;
    for (const auto &[caption, buddy] : captions) {
        auto *label = new QLabel(caption, filters);
        label->setBuddy(buddy);
        grid->addWidget(label, 0, column++);
        grid->addWidget(buddy, 0, column++);
    }
    m_show = makeButton(filters, "Cmd_Show", "&Show Record");
    grid->addWidget(m_show, 0, column);

    m_optAll = makeOption(filters, "Option1", "&ALL RECORD");
    m_optParty = makeOption(filters, "Option2", "&BILL  PARTY CODE");
    m_optBooking = makeOption(filters, "Option4", "CBPT NO");
    m_optQuotation = makeOption(filters, "Option3", "QUOTATION NO");
    m_optFileNo = makeOption(filters, "Option5", "CBPT / &FILE NO");
    auto *group = new QButtonGroup(this);
    for (QRadioButton *option : {m_optAll, m_optParty, m_optBooking, m_optQuotation, m_optFileNo})
        group->addButton(option);
    m_partyCode = makeBox(filters, "txt_PartyCode", true);
    m_bookingNo = makeBox(filters, "txt_CBPTNo", true);
    m_quotationNo = makeBox(filters, "txt_QuotNO", true);
    m_fileNo = makeBox(filters, "txt_FileNO", false);
    m_srcParty = makeButton(filters, "Cmd_Src", ":::");

    grid->addWidget(m_optAll, 1, 0);
    grid->addWidget(m_optParty, 2, 0);
    grid->addWidget(m_partyCode, 2, 1);
    grid->addWidget(m_srcParty, 2, 2);
    grid->addWidget(m_optBooking, 3, 0);
    grid->addWidget(m_bookingNo, 3, 1);
    grid->addWidget(m_optQuotation, 4, 0);
    grid->addWidget(m_quotationNo, 4, 1);
    grid->addWidget(m_optFileNo, 5, 0);
    grid->addWidget(m_fileNo, 5, 1);

    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    // Every cell on &HFFFFC0, whatever the booking's status.
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    m_grid->setPalette(palette);
    QGroupBox *list = makeListFrame(this, "&Detailed List", m_grid);
    list->setObjectName("Frame2");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(list, 1);
    resize(928, 608);

    connect(m_show, &QPushButton::clicked, this, &frm_SearchCBPT01::Load_Grid1);
    connect(m_srcParty, &QPushButton::clicked, this, &frm_SearchCBPT01::searchParty);
    connect(m_grid, &VbGrid::rowPicked, this, &frm_SearchCBPT01::pickRow);
    tieOptionsToInputs({{m_optParty, m_partyCode},
                        {m_optBooking, m_bookingNo},
                        {m_optQuotation, m_quotationNo},
                        {m_optFileNo, m_fileNo}});

    QWidget *order[] = {m_srcBy,     m_fromDate,  m_toDate,      m_optAll, m_optParty, m_optBooking, m_optQuotation,
                        m_optFileNo, m_partyCode, m_bookingNo, m_quotationNo, m_fileNo, m_show, m_grid, m_srcParty};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frm_SearchCBPT01::Load_EmptyGrid1() { showFramed(m_grid, booking_search::layout()); }

void frm_SearchCBPT01::Load_SrcBy()
{
    m_srcBy->clear();
    m_srcBy->addItems({"REGD DT", "TOUR DT"});
    m_srcBy->setCurrentIndex(0);
}

void frm_SearchCBPT01::Load_Grid1()
{
    if (m_optFileNo->isChecked())
        if (const FieldCheck refused = checkPattern(m_fileNo->text(), "FILE NO", "txt_FileNO"); !refused.ok()) {
            m_context.messages->info(this, refused.message);
            m_fileNo->setFocus();
            return;
        }
    Load_EmptyGrid1();
    BookingSearchFilter filter;
    filter.by = m_srcBy->currentText().trimmed() == "TOUR DT" ? BookingSearchBy::TourStart
                                                              : BookingSearchBy::RegisteredOn;
    filter.from = m_fromDate->date();
    filter.to = m_toDate->date();
    if (m_optParty->isChecked())
        filter.option = BookingSearchOption::BillParty;
    else if (m_optBooking->isChecked())
        filter.option = BookingSearchOption::BookingNo;
    else if (m_optQuotation->isChecked())
        filter.option = BookingSearchOption::QuotationNo;
    else if (m_optFileNo->isChecked())
        filter.option = BookingSearchOption::FileNo;
    filter.partyCode = m_partyCode->text();
    filter.bookingNo = m_bookingNo->text();
    filter.quotationNo = m_quotationNo->text();
    filter.fileNo = m_fileNo->text();

    ReadResult<GridRows> found = ReadResult<GridRows>::notFound();
    {
        BusyCursor busy;
        found = Booking_Search(m_context.db, filter);
    }
    if (found.isFailed()) {
        m_context.messages->info(this, found.error());
        return;
    }
    if (found.isFound())
        showFramed(m_grid, booking_search::layout(), found.value());
}

void frm_SearchCBPT01::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartySearchCaller,
                           [this](const QString &code) { m_partyCode->setText(code.trimmed()); });
}

void frm_SearchCBPT01::pickRow(int row)
{
    const QString number = m_grid->textMatrix(row, booking_search::kNumberColumn).trimmed();
    if (number.isEmpty() || m_caller == kMenuCaller)
        return;
    if (m_caller >= 1 && m_caller <= kLastCaller && m_onPick)
        m_onPick(number.toLongLong());
    close();
}
