/*
 * Prepares, saves, shows and prints a tax invoice or a proforma invoice on one form, the kind
 * being fixed when it is made. A booking read by Show_CBPTDetails brings the party, its state and
 * the advance; applyGstSplit turns the GST rates into percentages, and Calc_Total computes the
 * amounts from the labels and the grid. Save_Record gathers the form into a record, has it
 * checked, confirmed and stored, and shows the stored invoice again. The status label decides
 * whether the form is locked, and m_filling keeps the change handlers still while the form fills
 * itself.
 */
#include "invoice/frm_Invoice.h"
#include "app/check_refusal.h"
#include "app/busy_cursor.h"
#include "app/date_picker.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "app/off_button.h"
#include "app/vb_grid.h"
#include "app/why_off.h"
#include "invoice/frm_InvoiceAdd.h"
#include "invoice/invoice_booking_search.h"
#include "invoice/invoice_search_hook.h"
#include "leads/lead_form_parts.h"
#include "masters/gst_master.h"
#include "masters/master_form_parts.h"
#include "masters/state_master.h"
#include "reports/print_invoice.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNumberLength = 18;
constexpr int kDiscountLength = 17;  // "-9999999999999.99"
// The booking search is registered when the program starts.
const QString kNoBookingSearch = QStringLiteral("The booking search is not available");

// A value label shows its value after one leading blank.
void putValue(QLabel *label, const QString &value) { label->setText(" " + value); }

QLineEdit *entryBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    return box;
}

// The order is the numbering: these three follow the buttons of recordButtons as 4, 5 and 6, and
// the form reaches each action by its number. A button put in between would shift the numbers in
// buildControls, Chk_DocStatus and the methods that test an action.
QList<ToolButtonDef> invoiceButtons()
{
    QList<ToolButtonDef> buttons = recordButtons(3);
    buttons << ToolButtonDef{"Search Record { F4 }", {}, QKeySequence(Qt::Key_F4)}
            << ToolButtonDef{"Add Record { F5 }", {}, QKeySequence(Qt::Key_F5)}
            << ToolButtonDef{"Print Invoice { F6 }", {}, QKeySequence(Qt::Key_F6)};
    return buttons;
}

} // namespace

frm_Invoice::frm_Invoice(AppContext &context, InvoiceKind kind, QWidget *parent)
    : QWidget(parent), m_context(context), m_kind(kind)
{
    setObjectName(isTax() ? "frm_Invoice" : "frm_Invoice_P");
    setWindowTitle(isTax() ? "PREPARE INVOICE" : "GENERATE PROFORMA INVOICE");
    buildControls();
    // A failed read is told once: the reads of the blank invoice would fail alike.
    const bool read = !isTax() || Load_GSTFor();
    // Load_GSTFor has to come before this: for a tax invoice Load_Init reads the rates of the kind
    // chosen in the list, which is the first one once the list is filled.
    Load_Init(true, read);
}

frm_Invoice::~frm_Invoice()
{
    // Closing moves the focus, and the discount box's leave handler must not
    // run on a form half destroyed.
    m_discount->disconnect(this);
    delete m_toolbar;
}

void frm_Invoice::buildControls()
{
    m_toolbar = new FormToolbar(this, invoiceButtons());
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_Invoice::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_Invoice::searchInvoice);
    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_Invoice::addLineDialog);
    connect(m_toolbar->action(6), &QAction::triggered, this, &frm_Invoice::print);
    // The invoice searches live beside the forms; a kind without one has no F4.
    if (!invoiceSearch(m_kind))
        m_toolbar->hideUnused(4);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(buildHeader());
    layout->addWidget(buildDetail(), 1);
    resize(1000, 720);
}

QWidget *frm_Invoice::buildHeader()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    auto *grid = new QGridLayout(frame);
    m_cbptNo = entryBox(frame, "txt_CBPTNo", kNumberLength);
    installKeyFilter(m_cbptNo, KeyFilterKind::DigitsMinus);
    // Enter here reads the booking (eventFilter). Typing alone does not, so the box can differ
    // from m_loadedBooking.
    m_cbptNo->installEventFilter(this);
    m_srcCbpt = new QPushButton(":::", frame);
    m_srcCbpt->setObjectName("Cmd_SrcCBPT");
    m_srcCbpt->setAutoDefault(false);
    setButtonEnabled(m_srcCbpt, static_cast<bool>(invoiceBookingSearch()), kNoBookingSearch);
    connect(m_srcCbpt, &QPushButton::clicked, this, &frm_Invoice::searchBooking);
    m_cbptDate = makeValueLabel(frame, "lbl_CBPTDt");
    m_invoiceNo = entryBox(frame, "txt_InvoiceNO", invoice_db::kGstInvoiceNoLength);
    installKeyFilter(m_invoiceNo, KeyFilterKind::UpperCase);
    m_docDate = makeDatePicker(frame, "txt_DocDate");
    m_partyCodeLabel = makeValueLabel(frame, "lbl_PartyCode");
    m_invNo = makeValueLabel(frame, "lbl_InvNO");
    m_partyName = makeValueLabel(frame, "lbl_PartyName");
    m_quotNo = makeValueLabel(frame, "lbl_QuotNO");
    m_leadNoLabel = makeValueLabel(frame, "lbl_LeadNO");
    m_address = makeValueLabel(frame, "lbl_Address");
    m_bookBy = makeValueLabel(frame, "lbl_BookBy");
    m_state = makeValueLabel(frame, "lbl_State");
    m_stateCode = makeValueLabel(frame, "lbl_StateCode");
    keepRoomForDigits(m_stateCode, 4);
    m_gstin = makeValueLabel(frame, "lbl_GSTIN");
    m_sacCode = entryBox(frame, "txt_SACCode", 20);

    auto pair = [frame](QWidget *a, QWidget *b) {
        auto *holder = new QWidget(frame);
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(a, 1);
        row->addWidget(b);
        return holder;
    };
    int row = 0;
    auto line = [&](const QString &leftCaption, QWidget *left, const QString &rightCaption, QWidget *right) {
        auto *l = new QLabel(leftCaption, frame);
        l->setBuddy(left);
        grid->addWidget(l, row, 0);
        grid->addWidget(left, row, 1);
        if (right) {
            auto *r = new QLabel(rightCaption, frame);
            r->setBuddy(right);
            grid->addWidget(r, row, 2);
            grid->addWidget(right, row, 3);
        }
        ++row;
    };
    line("CBPT NO", pair(m_cbptNo, m_srcCbpt), "IN&VOICE NO", m_invoiceNo);
    line("CBPT DATE", m_cbptDate, "DATE", m_docDate);
    line("PARTY CODE", m_partyCodeLabel, "DOCUMENT NO", m_invNo);
    line("PARTY NAME", m_partyName, "QUOTATION NO", m_quotNo);
    // m_alias and m_gstFor are made for a tax invoice only and stay null for a proforma, so a line
    // that calls through them needs a test of the pointer or of isTax() first.
    if (isTax()) {
        m_alias = entryBox(frame, "txt_PartyAliasName", invoice_db::kAliasNameLength);
        installKeyFilter(m_alias, KeyFilterKind::UpperCase);
        line("ALIAS NAME", m_alias, "LEAD NO", m_leadNoLabel);
    } else {
        line("LEAD NO", m_leadNoLabel, QString(), nullptr);
    }
    line("ADDRESS", m_address, "BOOKED BY", m_bookBy);
    line("STATE NAME", pair(m_state, m_stateCode), "GSTIN NO", m_gstin);
    if (isTax()) {
        m_gstFor = new QComboBox(frame);
        m_gstFor->setObjectName("Cmb_GSTFor");
        m_gstFor->setEditable(false);
        // Picking a kind reads its rates and computes anew. m_filling holds that back while
        // Load_GSTFor fills the list and while showStored picks a saved invoice's kind; otherwise
        // the stored amounts would be replaced by ones from the present rates.
        connect(m_gstFor, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                Show_GSTDetails();
        });
        line("GST FOR", m_gstFor, "SAC &CODE", m_sacCode);
    } else {
        line("SAC &CODE", m_sacCode, QString(), nullptr);
    }
    return frame;
}

QWidget *frm_Invoice::buildDetail()
{
    auto *frame = new QGroupBox("&Detailed List", this);
    frame->setObjectName("Frame2");
    auto *outer = new QVBoxLayout(frame);
    m_grid = new VbGrid(frame);
    m_grid->setObjectName("Grid1");
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->installEventFilter(this);
    outer->addWidget(m_grid, 1);

    auto *fields = new QGridLayout;
    outer->addLayout(fields);
    auto label = [frame](const char *name) { return makeValueLabel(frame, name); };
    m_inWords = label("lbl_InWords");
    m_inWords->setWordWrap(true);
    m_inWords->setMinimumHeight(40);
    m_total = label("lbl_TotlAmt");
    m_discount = entryBox(frame, "txt_DiscAmt", kDiscountLength);
    installKeyFilter(m_discount, KeyFilterKind::DigitsMinus);
    // textChanged also fires for setText, so the totals follow the reformatting in discountLeft as
    // well; m_filling holds it back when Load_Init or showStored sets the box.
    connect(m_discount, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            Calc_Total();
    });
    connect(m_discount, &QLineEdit::editingFinished, this, &frm_Invoice::discountLeft);
    m_status = label("lbl_Status");
    m_taxable = label("lbl_TaxibleAmt");
    m_defStateName = label("lbl_DefStateName");
    m_defStateCode = label("lbl_DefStateCode");
    m_cgstPer = label("lbl_AddCGST_PER");
    m_cgst = label("lbl_AddCGST");
    m_sgstPer = label("lbl_AddSGST_PER");
    m_sgst = label("lbl_AddSGST");
    m_igstPer = label("lbl_AddIGST_PER");
    m_igst = label("lbl_AddIGST");
    m_createdByOn = label("lbl_CreatedByOn");
    m_cnclByOn = label("lbl_CNCLByOn");
    m_grand = label("lbl_GrandTotal");
    m_advance = label("lbl_AdvAmount");
    m_balance = label("lbl_BalanceAmt");
    m_quotWorth = label("lbl_TotlQuotAmt");
    m_invoiced = label("lbl_TotlInvGenAmt");
    m_limit = label("lbl_TotlBalAmtInv");

    auto pair = [frame](QWidget *a, QWidget *b) {
        auto *holder = new QWidget(frame);
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        return holder;
    };
    int row = 0;
    auto line = [&](const QString &leftCaption, QWidget *left, const QString &rightCaption, QWidget *right) {
        if (left) {
            fields->addWidget(new QLabel(leftCaption, frame), row, 0);
            fields->addWidget(left, row, 1);
        }
        auto *r = new QLabel(rightCaption, frame);
        r->setBuddy(right);
        fields->addWidget(r, row, 2);
        fields->addWidget(right, row, 3);
        ++row;
    };
    line("IN WORDS", m_inWords, "TOTAL AMOUNT", m_total);
    line(QString(), nullptr, "DISCOUNT AMOUNT", m_discount);
    line("DOC STATUS", m_status, "TAXABLE AMOUNT", m_taxable);
    line("DEF STATE", pair(m_defStateName, m_defStateCode), "ADD CGST (%)", pair(m_cgstPer, m_cgst));
    line("CREATED BY - ON", m_createdByOn, "ADD SGST (%)", pair(m_sgstPer, m_sgst));
    line("CNCL BY - ON", m_cnclByOn, "ADD IGST (%)", pair(m_igstPer, m_igst));
    line("TOTAL QUOT AMT", m_quotWorth, "GRAND TOTAL", m_grand);
    line("TOTAL INV GEN", m_invoiced, "ADVANCE AMOUNT", m_advance);
    line("BALANCE AMT ", m_limit, "BALANCE AMOUNT", m_balance);
    // The proforma bills no quotation limit.
    if (!isTax())
        for (QLabel *l : {m_quotWorth, m_invoiced, m_limit}) {
            // The caption stands one column left of its value: TOTAL QUOT AMT is in row 6, column
            // 0, and m_quotWorth in column 1. The hidden labels still exist, so the methods that
            // write them need no test of the kind.
            int index = fields->indexOf(l), r = 0, c = 0, rs = 0, cs = 0;
            fields->getItemPosition(index, &r, &c, &rs, &cs);
            fields->itemAtPosition(r, c - 1)->widget()->hide();
            l->hide();
        }
    return frame;
}

// Blanks the form for a new invoice, or with newRecord false as the first step of showing a stored
// one, when the number and the GST invoice number are left for the caller to replace. With
// readDefaults false nothing is read from the database. m_filling stays set until the boxes are
// blank, so no handler computes from a half-blank form.
void frm_Invoice::Load_Init(bool newRecord, bool readDefaults)
{
    m_filling = true;
    if (newRecord) {
        m_number = 0;
        putValue(m_invNo, "0");
        // A new invoice is not offered the last invoice's GST number again.
        m_invoiceNo->clear();
    }
    m_cbptNo->clear();
    clearBooking();
    m_docDate->setDate(QDate::currentDate());
    m_createdByOn->clear();
    m_cnclByOn->clear();
    for (QLabel *l : {m_total, m_taxable, m_cgstPer, m_cgst, m_sgstPer, m_sgst, m_igstPer, m_igst, m_grand, m_advance,
                      m_balance, m_quotWorth, m_invoiced, m_limit})
        putValue(l, "0.00");
    m_discount->setText("0.00");
    setAdvanceTips(false);
    m_inWords->clear();
    m_status->clear();
    m_defStateName->clear();
    m_defStateCode->clear();
    // At 0 before the read, so that a failed one cannot leave the rates of an earlier kind. A
    // proforma never reads rates: its m_rates stays 0.
    m_rates = GstRates{};
    QString sac;
    {
        BusyCursor busy;
        // A failed read is told once: after it, the GST read would fail alike.
        if (readDefaults && readCompanyState())
            sac = isTax() ? readGstRates() : readFirstSacCode();
    }
    m_sacCode->setText(sac.trimmed());
    // The rates just read are not shown yet: the percentages stay 0.00 until applyGstSplit runs,
    // when a booking brings the party's state or the user picks a GST kind.
    m_gstDesc.clear();
    Load_EmptyGrid1();
    m_filling = false;
    // The status is blank by now, so this unlocks the boxes that a saved invoice had locked.
    Chk_DocStatus();
}

// The SAC code of the first GST kind, as a proforma invoice shows it.
QString frm_Invoice::readFirstSacCode()
{
    const ReadResult<QList<GstRecord>> kinds = Gst_List(m_context.db);
    if (kinds.isFailed())
        m_context.messages->info(this, kinds.error());
    return kinds.isFound() && !kinds->isEmpty() ? kinds->first().sacCode : QString();
}

// False only for a failed read, which makes Load_Init skip the GST read. A company not found
// leaves both labels blank and counts as read.
bool frm_Invoice::readCompanyState()
{
    const ReadResult<CompanyState> company = Company_State(m_context.db);
    if (company.isFailed()) {
        m_context.messages->info(this, company.error());
        return false;
    }
    if (company.isFound()) {
        putValue(m_defStateName, company->name);
        putValue(m_defStateCode, company->taxCode);
    }
    return true;
}

// Leaves alone the booking box, since Show_CBPTDetails reads it straight after, and the advance
// and limit amounts, which the callers reset. m_loadedBooking at 0 means that no booking is
// loaded.
void frm_Invoice::clearBooking()
{
    m_loadedBooking = 0;
    m_bookingDate = QDate();
    m_partyCode = m_leadNo = m_quotationNo = 0;
    for (QLabel *l : {m_cbptDate, m_partyCodeLabel, m_partyName, m_address, m_state, m_stateCode, m_gstin, m_quotNo,
                      m_leadNoLabel, m_bookBy})
        l->clear();
    if (m_alias)
        m_alias->clear();
}

// Row 0 holds the headings, so a line's row is its SLNO. The last row is the blank one and m_irow
// points at it: with two lines rowCount() is 4 and m_irow is 3. addLine, showStored and gridKey
// all keep this.
void frm_Invoice::Load_EmptyGrid1()
{
    m_grid->setLayout({"", "SLNO", "DESCRIPTION", "RATE", "QTY", "AMOUNT"}, {120, 800, 7000, 1500, 1000, 2000});
    for (int col = 1; col <= 5; ++col)
        m_grid->setColumnAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setTextMatrix(1, 3, "0.00");
    m_grid->setTextMatrix(1, 4, "0");
    m_grid->setTextMatrix(1, 5, "0.00");
    m_irow = 1;
}

// Adding the first item to an empty list makes it the current one, which emits
// currentIndexChanged; m_filling keeps that from reading rates before the form is blank. An empty
// list is a success; only a failed read gives false.
bool frm_Invoice::Load_GSTFor()
{
    m_filling = true;
    m_gstFor->clear();
    const ReadResult<QList<GstRecord>> kinds = Gst_List(m_context.db);
    if (kinds.isFound())
        for (const GstRecord &gst : kinds.value())
            m_gstFor->addItem(gst.gstFor.trimmed());
    m_filling = false;
    if (kinds.isFailed())
        m_context.messages->info(this, kinds.error());
    return !kinds.isFailed();
}

void frm_Invoice::Show_GSTDetails()
{
    if (!isTax())
        return;
    // Reset first, so that a kind whose read fails or finds nothing is not computed with the rates
    // of the kind before it.
    m_rates = GstRates{};
    QString sac;
    {
        BusyCursor busy;
        sac = readGstRates();
    }
    m_sacCode->setText(sac.trimmed());
    applyGstSplit();
    Calc_Total();
}

// The rates of the chosen GST kind into m_rates; its SAC code. A failed read
// is shown and leaves the rates at 0.
QString frm_Invoice::readGstRates()
{
    const ReadResult<GstRecord> gst = Gst_Read(m_context.db, m_gstFor->currentText().trimmed());
    if (gst.isFailed())
        m_context.messages->info(this, gst.error());
    if (!gst.isFound())
        return {};
    m_rates = {Money::fromText(gst->cgst).value_or(Money()), Money::fromText(gst->sgst).value_or(Money()),
               Money::fromText(gst->igst).value_or(Money())};
    return gst->sacCode;
}

// Hands Gst_Split the company's state code, the party's and the rates, and puts the answer into
// the percentage labels, from which both Calc_Total and recordFromForm take it. It works from the
// two state labels as they stand, so a booking has to be shown first for the party's state to
// count.
void frm_Invoice::applyGstSplit()
{
    const GstSplit split = Gst_Split(m_defStateCode->text(), m_stateCode->text(), m_rates);
    putValue(m_cgstPer, split.cgstPercent);
    putValue(m_sgstPer, split.sgstPercent);
    putValue(m_igstPer, split.igstPercent);
    m_gstDesc = split.description;
}

void frm_Invoice::Show_CBPTDetails()
{
    // A saved invoice stays with the booking it was made for.
    if (saved())
        return;
    // The old booking goes before the read: a number that is not found must not leave the last
    // booking's party on the invoice.
    clearBooking();
    for (QLabel *l : {m_advance, m_quotWorth, m_invoiced, m_limit})
        putValue(l, "0.00");
    ReadResult<InvoiceBooking> booking = ReadResult<InvoiceBooking>::notFound();
    {
        BusyCursor busy;
        booking = Invoice_ReadBooking(m_context.db, m_cbptNo->text());
    }
    if (booking.isFailed())
        m_context.messages->info(this, booking.error());
    if (!booking.isFound())
        return;
    showBooking(*booking);
    // A proforma needs this call too, for its advance, though its three limit labels are hidden.
    // When the figures cannot be read the advance stays 0.00.
    if (const std::optional<Money> advance = showBookingFigures(booking->number))
        putValue(m_advance, advance->amountText());
    // The split needs the party's state from showBooking, and the totals need the percentages from
    // the split and the advance, so the steps keep this order.
    applyGstSplit();
    Calc_Total();
    Chk_DocStatus();
}

void frm_Invoice::showBooking(const InvoiceBooking &b)
{
    m_loadedBooking = b.number;
    m_bookingDate = b.date;
    m_partyCode = b.partyCode;
    m_leadNo = b.leadNo;
    m_quotationNo = b.quotationNo;
    putValue(m_cbptDate, b.dateText);
    putValue(m_partyCodeLabel, QString::number(b.partyCode));
    putValue(m_partyName, b.partyName);
    // The invoice names its buyer: a party without an alias is offered its name.
    if (m_alias)
        m_alias->setText(b.aliasName.isEmpty() ? b.partyName : b.aliasName);
    putValue(m_address, b.address);
    putValue(m_state, b.stateName);
    putValue(m_stateCode, b.stateCode);
    putValue(m_gstin, b.gstin);
    putValue(m_quotNo, QString::number(b.quotationNo));
    putValue(m_leadNoLabel, QString::number(b.leadNo));
    putValue(m_bookBy, b.bookedBy);
}

// The booking's standing as it is now: what its quotation is worth, what its
// invoices bill and what may still be invoiced. Gives the advance received,
// which only an invoice being prepared shows as it is now.
std::optional<Money> frm_Invoice::showBookingFigures(qint64 booking)
{
    ReadResult<BookingInvoiceFigures> figures = ReadResult<BookingInvoiceFigures>::notFound();
    {
        BusyCursor busy;
        figures = Invoice_BookingFigures(m_context.db, booking);
    }
    if (figures.isFailed()) {
        m_context.messages->info(this, figures.error());
        return std::nullopt;
    }
    putValue(m_quotWorth, figures->worth.amountText());
    putValue(m_invoiced, figures->invoiced.amountText());
    putValue(m_limit, figures->balance().amountText());
    return figures->advance;
}

// ADVANCE AMOUNT and BALANCE AMOUNT go together: both as they stand now while
// an invoice is prepared, both as stored once it is saved.
void frm_Invoice::setAdvanceTips(bool stored)
{
    if (stored) {
        const QString tip = "As stored when the invoice was saved; a print from the invoice list stores the "
                            "advance and the balance afresh";
        m_advance->setToolTip(tip);
        m_balance->setToolTip(tip);
        return;
    }
    m_advance->setToolTip("As it stands now: the money received against the booking");
    m_balance->setToolTip("As it stands now: GRAND TOTAL less ADVANCE AMOUNT");
}

// The status label alone tells a stored invoice, not m_number: a save that failed can leave a
// number drawn in m_number while the invoice is still open to editing.
bool frm_Invoice::saved() const
{
    const QString status = labelValue(m_status);
    return status == "APPRV" || status == "CNCL";
}

// Locks or frees the form by the status label, so it has to run after each change of that label. A
// blank status frees it, APPRV and CNCL lock it, and any other text leaves everything as it was.
void frm_Invoice::Chk_DocStatus()
{
    const QString status = labelValue(m_status);
    if (!status.isEmpty() && !saved())
        return;
    const bool locked = saved();
    for (QWidget *box : {static_cast<QWidget *>(m_cbptNo), static_cast<QWidget *>(m_invoiceNo),
                         static_cast<QWidget *>(m_discount), static_cast<QWidget *>(m_alias),
                         static_cast<QWidget *>(m_gstFor)})
        setLockedLook(box, locked);
    // The tax invoice's SAC code follows its GST kind; the proforma's may be typed.
    setLockedLook(m_sacCode, isTax() || locked);
    m_docDate->setEnabled(!locked);
    const QString whyOff = why_off::byStatus(status);
    setButtonEnabled(m_srcCbpt, !locked && static_cast<bool>(invoiceBookingSearch()),
                     locked ? whyOff : kNoBookingSearch);
    m_toolbar->setEnabled(3, !locked, whyOff);
    m_toolbar->setEnabled(5, !locked, whyOff);
    // Printing follows the lock, not the approval: a cancelled invoice can be printed too, an
    // unsaved one cannot.
    m_toolbar->setEnabled(6, locked, whyOff);
}

InvoiceFigures frm_Invoice::figuresShown() const
{
    InvoiceFigures f;
    f.total = labelValue(m_total);
    f.taxable = labelValue(m_taxable);
    f.cgst = labelValue(m_cgst);
    f.sgst = labelValue(m_sgst);
    f.igst = labelValue(m_igst);
    f.grand = labelValue(m_grand);
    f.balance = labelValue(m_balance);
    // Takes off the one blank that putValue set in front and leaves the rest of the words as they
    // are; on a cleared label mid(1) gives an empty text.
    f.words = m_inWords->text().mid(1);
    return f;
}

void frm_Invoice::Calc_Total()
{
    InvoiceTotalsInput input;
    for (int r = 1; r < m_grid->rowCount(); ++r)
        input.rows.append({m_grid->textMatrix(r, 2), m_grid->textMatrix(r, 5)});
    input.discount = m_discount->text();
    input.cgstPercent = labelValue(m_cgstPer);
    input.sgstPercent = labelValue(m_sgstPer);
    input.igstPercent = labelValue(m_igstPer);
    input.advance = labelValue(m_advance);
    // The two colons are needed: inside the class Calc_Total alone means this method, which takes
    // no such arguments.
    const InvoiceFigures f = ::Calc_Total(input, figuresShown());
    // The results go into labels only; the discount box is left alone, since changing it would
    // emit textChanged and call this method again.
    putValue(m_total, f.total);
    putValue(m_taxable, f.taxable);
    putValue(m_cgst, f.cgst);
    putValue(m_sgst, f.sgst);
    putValue(m_igst, f.igst);
    putValue(m_grand, f.grand);
    putValue(m_balance, f.balance);
    putValue(m_inWords, f.words);
}

void frm_Invoice::discountLeft()
{
    // Putting a stored discount in another form would emit textChanged and compute a saved invoice
    // anew.
    if (saved())
        return;
    QString text = m_discount->text().trimmed();
    if (text.isEmpty())
        text = "0";
    // An empty box counts as 0; a text that Money cannot read stays as typed, only trimmed.
    if (const std::optional<Money> value = Money::fromText(text))
        text = value->amountText();
    // When the text changes, setText also brings the totals up to date through textChanged. An
    // unchanged one is not set again, as that would clear the selection and the undo history.
    if (text != m_discount->text())
        m_discount->setText(text);
}

bool frm_Invoice::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_cbptNo && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            Show_CBPTDetails();
            return true;
        }
        // gridKey sees the keys pressed in the grid except Esc and Tab, but only Delete ends here:
        // the others still reach the grid, so moving between rows works.
        if (watched == m_grid && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab) {
            gridKey(key->key());
            if (key->key() == Qt::Key_Delete)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frm_Invoice::gridKey(int key)
{
    if (saved())
        return;
    if (key == Qt::Key_Delete) {
        const int row = m_grid->currentRow();
        // The blank last row has no SLNO, and a row below 1 is the headings or no row at all:
        // neither can be deleted.
        if (row < 1 || m_grid->textMatrix(row, 1).trimmed().isEmpty())
            return;
        if (m_grid->rowCount() == 2) {
            m_context.messages->critical(this, "No item to Delete....");
        } else {
            // The rows below move up one; the last row goes.
            for (int r = row; r < m_grid->rowCount() - 1; ++r)
                for (int col = 1; col <= 5; ++col)
                    m_grid->setTextMatrix(r, col, m_grid->textMatrix(r + 1, col));
            // With three lines in rows 1 to 3 and the blank row 4, deleting row 2 copies row 3
            // into 2 and row 4 into 3. Dropping row 4 then leaves the blank row last, with
            // rowCount() 4 and m_irow 3.
            m_grid->setRowCount(m_grid->rowCount() - 1);
            m_irow = m_grid->rowCount() - 1;
        }
        // Stops before the last row, so the blank one gets no number: a rowCount() of 4 numbers
        // rows 1 and 2.
        for (int r = 1; r <= m_grid->rowCount() - 2; ++r)
            m_grid->setTextMatrix(r, 1, QString::number(r));
    }
    Calc_Total();
}

void frm_Invoice::addLine(const QString &description, const QString &rate, const QString &quantity,
                          const QString &amount)
{
    const int r = m_irow;
    m_grid->setTextMatrix(r, 1, QString::number(r));
    m_grid->setTextMatrix(r, 2, description.trimmed());
    m_grid->setTextMatrix(r, 3, rate);
    m_grid->setTextMatrix(r, 4, quantity);
    m_grid->setTextMatrix(r, 5, amount);
    m_grid->addRow();
    m_irow = r + 1;
    Calc_Total();
}

// Reads the form as it stands without checking it; Invoice_Check does that. Amounts are taken as
// text from the labels and the discount box, the booking, party, lead and quotation numbers from
// the members that showBooking or showStored set.
InvoiceRecord frm_Invoice::recordFromForm() const
{
    InvoiceRecord r;
    r.kind = m_kind;
    r.number = m_number;
    r.date = m_docDate->date();
    r.gstInvoiceNo = m_invoiceNo->text().trimmed();
    r.booking = m_loadedBooking;
    r.bookingDate = m_bookingDate;
    r.partyCode = m_partyCode;
    r.aliasName = m_alias ? m_alias->text().trimmed() : QString();
    r.leadNo = m_leadNo;
    r.quotationNo = m_quotationNo;
    r.sacCode = m_sacCode->text().trimmed();
    r.bookedBy = labelValue(m_bookBy);
    r.gstFor = m_gstFor ? m_gstFor->currentText().trimmed() : QString();
    r.gstDescription = m_gstDesc.trimmed();
    r.total = labelValue(m_total);
    r.discount = m_discount->text().trimmed();
    r.taxable = labelValue(m_taxable);
    r.cgstPercent = labelValue(m_cgstPer);
    r.cgst = labelValue(m_cgst);
    r.sgstPercent = labelValue(m_sgstPer);
    r.sgst = labelValue(m_sgst);
    r.igstPercent = labelValue(m_igstPer);
    r.igst = labelValue(m_igst);
    r.grand = labelValue(m_grand);
    r.advance = labelValue(m_advance);
    r.balance = labelValue(m_balance);
    r.words = labelValue(m_inWords);
    // Each line keeps its grid row as its number, and a row without a description, such as the
    // blank last one, is left out.
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        const QString description = m_grid->textMatrix(row, 2).trimmed();
        if (!description.isEmpty())
            r.lines.append({row, description, m_grid->textMatrix(row, 3).trimmed(), m_grid->textMatrix(row, 4).trimmed(),
                            m_grid->textMatrix(row, 5).trimmed()});
    }
    return r;
}

void frm_Invoice::Save_Record()
{
    if (!m_toolbar->action(3)->isEnabled())
        return;
    // Not const: Invoice_Save can write the number it drew and another party code into the record,
    // and both are read back below.
    InvoiceRecord record = recordFromForm();
    // Receives the loaded booking beside the text of the box, as the box may have been edited
    // since the booking was read.
    const InvoiceCheck check = Invoice_Check(record, m_loadedBooking, m_cbptNo->text(), labelValue(m_limit));
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        focusNamed(this, check.focus);
        return;
    }
    if (!m_context.messages->confirm(this, invoiceConfirmation(m_kind, m_loadedBooking)))
        return;
    Outcome saved;
    QString partyNote;
    {
        BusyCursor busy;
        saved = Invoice_Save(m_context.db, record, m_context.login->User_FullName, &partyNote);
    }
    // A number drawn by a save that failed later is kept for the next save,
    // unshown until stored.
    m_number = record.number;
    // After a failure the form stays open with what was typed. If a new invoice drew number 58
    // before the failure, m_number is 58 and the next record carries it, while the label still
    // shows 0.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        // The booking was moved to another party: it is shown with that party.
        if (record.partyCode != m_partyCode)
            Show_CBPTDetails();
        return;
    }
    // Read back from the database, so the form shows what was stored, gets its status and is
    // locked before the messages appear.
    Show_InvoiceDetails(m_number);
    m_context.messages->info(this, invoiceSavedText(m_kind));
    if (!partyNote.isEmpty())
        m_context.messages->info(this, partyNote);
}

void frm_Invoice::Show_InvoiceDetails(qint64 number)
{
    // Blanks and unlocks first, so an invoice that cannot be read does not leave the one before it
    // on show. The company's state labels also come from here, since showStored does not set them.
    Load_Init(false);
    m_number = number;
    putValue(m_invNo, QString::number(number));
    ReadResult<StoredInvoice> stored = ReadResult<StoredInvoice>::notFound();
    {
        BusyCursor busy;
        stored = Invoice_Read(m_context.db, m_kind, number);
    }
    if (stored.isFailed())
        m_context.messages->info(this, stored.error());
    if (!stored.isFound())
        return;
    showStored(*stored);
}

// Shows the amounts and percentages as stored and calls neither applyGstSplit nor Calc_Total, so
// later changes to the rates do not touch a saved invoice. It relies on Load_Init having emptied
// the grid and put m_irow at 1.
void frm_Invoice::showStored(const StoredInvoice &stored)
{
    const InvoiceRecord &r = stored.record;
    m_filling = true;
    m_cbptNo->setText(QString::number(r.booking));
    m_invoiceNo->setText(r.gstInvoiceNo);
    if (m_alias)
        m_alias->setText(r.aliasName);
    // A GST kind no longer on file leaves the list without a choice.
    if (m_gstFor)
        m_gstFor->setCurrentIndex(m_gstFor->findText(r.gstFor));
    m_sacCode->setText(r.sacCode);
    putValue(m_bookBy, r.bookedBy);
    putValue(m_createdByOn, stored.createdByOn);
    putValue(m_cnclByOn, stored.cancelledByOn);
    m_docDate->setDate(r.date);
    putValue(m_total, r.total);
    m_discount->setText(r.discount);
    putValue(m_taxable, r.taxable);
    putValue(m_cgstPer, r.cgstPercent);
    putValue(m_cgst, r.cgst);
    putValue(m_sgstPer, r.sgstPercent);
    putValue(m_sgst, r.sgst);
    putValue(m_igstPer, r.igstPercent);
    putValue(m_igst, r.igst);
    putValue(m_grand, r.grand);
    putValue(m_advance, r.advance);
    putValue(m_balance, r.balance);
    putValue(m_inWords, r.words);
    putValue(m_status, stored.status);
    m_gstDesc = r.gstDescription;
    // The invoice keeps what it stored; the party and booking shown are its own.
    m_loadedBooking = r.booking;
    m_bookingDate = r.bookingDate;
    m_partyCode = r.partyCode;
    m_leadNo = r.leadNo;
    m_quotationNo = r.quotationNo;
    putValue(m_partyCodeLabel, QString::number(r.partyCode));
    putValue(m_quotNo, QString::number(r.quotationNo));
    putValue(m_leadNoLabel, QString::number(r.leadNo));
    m_filling = false;

    // The advance returned by showBookingFigures is dropped, so the stored one stays on show; only
    // the three limit labels are as they are now.
    setAdvanceTips(true);
    if (isTax())
        showBookingFigures(r.booking);
    ReadResult<InvoiceBooking> booking = ReadResult<InvoiceBooking>::notFound();
    {
        BusyCursor busy;
        booking = Invoice_ReadBooking(m_context.db, QString::number(r.booking));
    }
    if (booking.isFailed())
        m_context.messages->info(this, booking.error());
    // These six come from the booking as it reads now. The alias, the booker and the numbers were
    // set from the invoice above and must not be overwritten, which showBooking would do.
    if (booking.isFound()) {
        putValue(m_cbptDate, booking->dateText);
        putValue(m_partyName, booking->partyName);
        putValue(m_address, booking->address);
        putValue(m_state, booking->stateName);
        putValue(m_stateCode, booking->stateCode);
        putValue(m_gstin, booking->gstin);
    }
    // The lines and the lock follow the invoice, whatever its booking's state.
    for (const InvoiceLine &line : r.lines) {
        // Written out here instead of through addLine, which would call Calc_Total for each line
        // and replace the stored totals.
        const int row = m_irow;
        m_grid->setTextMatrix(row, 1, QString::number(row));
        m_grid->setTextMatrix(row, 2, line.description);
        m_grid->setTextMatrix(row, 3, line.rate);
        m_grid->setTextMatrix(row, 4, line.quantity);
        m_grid->setTextMatrix(row, 5, line.amount);
        m_grid->addRow();
        ++m_irow;
    }
    Chk_DocStatus();
}

void frm_Invoice::searchBooking()
{
    if (saved() || !invoiceBookingSearch())
        return;
    // The search may answer after this form is closed and destroyed; the QPointer is then null and
    // the answer is dropped.
    QPointer<frm_Invoice> self(this);
    invoiceBookingSearch()(m_context, this, isTax() ? kTaxInvoiceBookingCaller : kProformaBookingCaller,
                           [self](const QString &number) {
                               if (!self)
                                   return;
                               self->m_cbptNo->setText(number.trimmed());
                               self->Show_CBPTDetails();
                           });
}

void frm_Invoice::searchInvoice()
{
    const InvoiceSearchOpener &opener = invoiceSearch(m_kind);
    if (!opener)
        return;
    QPointer<frm_Invoice> self(this);
    // Picking an invoice replaces what the form holds, an unsaved one included.
    opener(m_context, this, [self](qint64 number) {
        if (self)
            self->Show_InvoiceDetails(number);
    });
}

void frm_Invoice::addLineDialog()
{
    if (!m_toolbar->action(5)->isEnabled())
        return;
    showModalDialog(new frm_InvoiceAdd(m_context, this));
}

void frm_Invoice::print()
{
    if (!m_toolbar->action(6)->isEnabled())
        return;
    // The action is on only while a saved invoice is shown, so m_number is a stored number here
    // and not one left by a failed save.
    printInvoice(m_context, isTax() ? InvoicePrint::Tax : InvoicePrint::Proforma, m_number, this);
}
