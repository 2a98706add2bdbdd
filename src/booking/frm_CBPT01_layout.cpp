// The controls of the operations booking form and where they stand.
#include "app/date_picker.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/menu_catalogue.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "booking/frm_CBPT01.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Captions beside their controls, `pairs` caption-control pairs to a row.
class FieldGrid {
public:
    // Each pair takes two grid columns, and only the control's column stretches: columns 1, 3, 5
    // and so on take the spare width while captions keep theirs. `pairs` must be above zero, since
    // add() divides by it.
    FieldGrid(QWidget *page, int pairs) : m_grid(new QGridLayout), m_page(page), m_pairs(pairs)
    {
        for (int pair = 0; pair < pairs; ++pair)
            m_grid->setColumnStretch(pair * 2 + 1, 1);
    }
    // The layout starts without a parent and is not deleted by this class. The caller must install
    // it on a widget or in another layout, which then owns it.
    QGridLayout *layout() const { return m_grid; }
    // Fills the cells from left to right in the order of the calls, so moving a call moves its
    // field and all that follow. An `extra` control shares the field's cell and does not count as
    // a pair.
    void add(const QString &caption, QWidget *field, QWidget *extra = nullptr)
    {
        // With 4 pairs to a row, the sixth field has m_count 5: row 1, caption in column 2,
        // control in column 3.
        const int row = m_count / m_pairs;
        const int col = (m_count % m_pairs) * 2;
        m_grid->addWidget(new QLabel(caption, m_page), row, col);
        if (extra) {
            auto *pair = new QHBoxLayout;
            // The stretch gives the field the spare width, and the extra control, such as a search
            // button, keeps its own.
            pair->addWidget(field, 1);
            pair->addWidget(extra);
            m_grid->addLayout(pair, row, col + 1);
        } else {
            m_grid->addWidget(field, row, col + 1);
        }
        ++m_count;
    }

private:
    QGridLayout *m_grid;
    QWidget *m_page;
    int m_pairs;
    // Pairs added so far, and so the position of the next one.
    int m_count = 0;
};

// Setting the layout also moves its widgets into the group box, whichever widget they were created
// on. The layout must not have been installed elsewhere before.
QGroupBox *frame(const QString &caption, QLayout *contents, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    group->setLayout(contents);
    return group;
}

// The sales desk only lists the advice notes: where a newcomer looking for
// them on its form learns they are made.
QString adviceNotesWhere()
{
    // The path comes from the menu catalogue, so the hint names the entry as the catalogue has it.
    return "The hotel and vehicle advice notes are entered on the operations desk's form, " +
           menuPath("mnu_CBPT01") + ", with its Hotel and Vehicle buttons.";
}

// A tab page of the accounts view: buttons on top, then grids and labels.
QWidget *accountsPage(QWidget *parent, QList<QWidget *> top, QList<QWidget *> body)
{
    // The controls are created on the form and move to this page when they are added to its
    // layouts. An empty `top` is allowed and leaves a row without buttons.
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    auto *row = new QHBoxLayout;
    for (QWidget *w : top)
        row->addWidget(w);
    // Keeps the buttons together at the left.
    row->addStretch(1);
    column->addLayout(row);
    // Only grids get a stretch, so they share the spare height equally while labels and lock rows
    // keep theirs. With two grids and a lock row, each grid takes half of what is left.
    for (QWidget *w : body)
        column->addWidget(w, qobject_cast<VbGrid *>(w) ? 1 : 0);
    return page;
}

// A box that shows a stored value: 90 pixels wide when empty, and never
// narrower than what it shows, so that a saved booking's stamps and figures
// stand whole (the form scrolls where they do not fit).
class ValueLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A text that needs 40 pixels still gets 90, and one that needs 160 gets 160. The height stays
    // QLabel's own.
    QSize minimumSizeHint() const override
    {
        QSize size = QLabel::minimumSizeHint();
        size.setWidth(std::max(size.width(), 90));
        return size;
    }
};

} // namespace

QLabel *frm_CBPT01::valueLabel(const char *name)
{
    auto *label = new ValueLabel(this);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Without this the label would show its parent's background and the Window colour set below
    // would not be painted.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, vbColour(kApprovedColour));
    label->setPalette(palette);
    return label;
}

QLineEdit *frm_CBPT01::box(const char *name, int maxLength, bool selectsAll)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    // Qt applies the limit to text set by code as well as to typing, so a stored value longer than
    // maxLength is cut when it is put in the box. The limits passed by the callers must therefore
    // cover what can be stored.
    field->setMaxLength(maxLength);
    if (selectsAll)
        installSelectAllOnFocus(field);
    return field;
}

QPushButton *frm_CBPT01::button(const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    // In a QDialog push buttons are auto-default, and Enter pressed in a field could then trigger
    // one of them.
    b->setAutoDefault(false);
    return b;
}

VbGrid *frm_CBPT01::grid(const char *name)
{
    auto *g = new VbGrid(this);
    g->setObjectName(name);
    return g;
}

// Builds the whole form from the top down. isSales() must already give its final answer, because
// it decides the names here and which pages and controls the builders below create.
void frm_CBPT01::buildForm()
{
    setObjectName(isSales() ? "frm_CBPT_SALES" : "frm_CBPT01");
    setWindowTitle(isSales() ? "CUSTOMER BOOKED FOR PACKAGE ( CBPT01 ) - SALES"
                             : "CUSTOMER BOOKED FOR PACKAGE TOUR ( CBPT01 )");
    setFont(QFont("Arial", 9));

    auto *outer = new QVBoxLayout(this);
    // The two extra buttons follow the record buttons, each with its shortcut key. The form owns
    // the toolbar object and places only its bar in the layout.
    m_toolbar = std::make_unique<FormToolbar>(this, recordButtons(3) + QList<ToolButtonDef>{
                                                  {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)},
                                                  {"Refresh { F5 }", "", QKeySequence(Qt::Key_F5)}});
    outer->addWidget(m_toolbar->bar());

    m_tab1 = new QTabWidget(this);
    m_tab1->setObjectName("SSTab1");
    m_tab1->addTab(buildMainTab(), "&MAIN SCREEN");
    m_tab1->addTab(buildQuotationTab(), "&QUOTATION");
    // The tabs take all the height that the toolbar leaves.
    outer->addWidget(m_tab1, 1);
}

// The sales desk gets three pages under the header and the operations desk seven. The order of the
// addTab calls fixes the page numbers.
QWidget *frm_CBPT01::buildMainTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->addWidget(buildHeader());
    m_tab2 = new QTabWidget(page);
    m_tab2->setObjectName("SSTab2");
    m_tab2->addTab(buildBillingTab(), "BILLING TO");
    m_tab2->addTab(buildMoneyReceiptTab(), "MONEY RECEIPT - PARTY");
    // addTab returns the page's index, kept so that the tip goes to the right tab even if pages
    // are inserted before it.
    const int adviceNotes = m_tab2->addTab(buildAdviceNotesTab(), "LIST OF &ANCP");
    if (isSales())
        m_tab2->setTabToolTip(adviceNotes, "The booking's advice notes, listed. " + adviceNotesWhere());
    if (isSales()) {
        // The sales desk opens on the money receipts, which are page 1 as long as they are added
        // second.
        m_tab2->setCurrentIndex(1);
        column->addWidget(m_tab2, 1);
        return page;
    }
    // The pages from here on are not built for the sales desk, so it has none of their grids,
    // buttons and lock labels. That is why Load_Outstanding tests for its grid before using it.
    m_tab2->addTab(buildOutstandingTab(), "PARTY OUTSTANDING");
    m_tab2->addTab(buildPaymentsTab(), "PA&YMENTS");
    m_tab2->addTab(buildRefundsTab(), "&REFUNDS / MONEY RCPT");
    m_tab2->addTab(buildFeedbackTab(), "&FEEDBACK");
    column->addWidget(m_tab2, 1);
    return page;
}

QWidget *frm_CBPT01::buildHeader()
{
    auto *page = new QWidget(this);
    // Eight fields at four pairs to a row make two full rows: the document above, its status and
    // stamps below.
    FieldGrid fields(page, 4);
    m_fileNo = box("txt_FileNO", 50, false);
    m_docCodeLabel = valueLabel("lbl_DocCode");
    m_docNoLabel = valueLabel("lbl_DocNO");
    m_docDate = makeDatePicker(page, "txt_DocDate");
    m_statusLabel = valueLabel("lbl_Status");
    m_createdOnBy = valueLabel("lbl_CreatedOnBy");
    m_updateOnBy = valueLabel("lbl_UpdateOnBy");
    m_cnclOnBy = valueLabel("lbl_CNCLOnBy");
    fields.add("FILE NO", m_fileNo);
    fields.add("DOCUMENT CODE", m_docCodeLabel);
    fields.add("DOCUMENT NO", m_docNoLabel);
    fields.add("DOCUMENT &DATE", m_docDate);
    fields.add("DOCUMNT STATUS", m_statusLabel);
    fields.add("CREATED ON - BY", m_createdOnBy);
    fields.add("UPDATE ON - BY", m_updateOnBy);
    fields.add("CNCLED ON - BY", m_cnclOnBy);
    page->setLayout(fields.layout());
    return page;
}

// Creates the entry boxes first and then places them frame by frame. Each FieldGrid counts from
// zero, so a field added to one frame does not move those of another.
QWidget *frm_CBPT01::buildBillingTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);

    m_billParty = box("txt_BillPartyCode", 18);
    m_leadNo = box("txt_LeadNO", 18);
    m_quotationNo = box("txt_QuotationNO", 18);
    // The three code and number boxes share a key filter; the tourist's boxes take free text up to
    // their length.
    for (QLineEdit *number : {m_billParty, m_leadNo, m_quotationNo})
        installKeyFilter(number, KeyFilterKind::DigitsMinus);
    m_srcParty = button("Cmd_SrcBillPartyCode", ":::");
    m_srcLead = button("Cmd_SrcLeadNO", ":::");
    m_srcQuotation = button("Cmd_SrcQNO", ":::");
    m_touristName = box("txt_TouristName", 50);
    m_touristMob = box("txt_TouristMob", 50);
    m_touristEmail = box("txt_TouristEmail", 50);
    m_touristPan = box("txt_TouristPan", 15);
    m_touristAadhar = box("txt_TouristAadhar", 20);
    m_touristPassport = box("txt_TouristPassport", 30);
    m_touristLicence = box("txt_TouristDrvLicense", 30);
    m_bookBy = box("txt_BookBy", 50);

    FieldGrid party(page, 2);
    party.add("BILL TO PARTY &CODE", m_billParty, m_srcParty);
    m_partyName = valueLabel("lbl_BillPartyName");
    party.add("BILL TO PARTY NAME", m_partyName);
    // The address, e-mail, mobile, GSTIN and state labels are held only in local variables here.
    // After this method they are reached through m_partyLabels or by object name.
    QLabel *address = valueLabel("lbl_BillAddress");
    party.add("BILL TO ADDRESS", address);
    QLabel *email = valueLabel("lbl_PartyEmail");
    party.add("PARTY E-MAIL ADDRESS", email);
    QLabel *mobile = valueLabel("lbl_PartyMobile");
    party.add("PARTY MOBILE NO", mobile);
    QLabel *gstin = valueLabel("lbl_BillGSTIN");
    party.add("PARTY GSTIN NO", gstin);
    QLabel *stateName = valueLabel("lbl_StateName");
    QLabel *stateCode = valueLabel("lbl_StateCode");
    // The state's code goes in as the extra control, so name and code stand in one cell under one
    // caption.
    party.add("STATE NAME - CODE", stateName, stateCode);
    // Holds the party's labels in a fixed order, from name to state code. Code that picks a label
    // by its position depends on this order, so a new label is best added at the end.
    m_partyLabels = {m_partyName, address, email, mobile, gstin, stateName, stateCode};
    column->addWidget(frame("BILL TO", party.layout(), page));

    FieldGrid tourist(page, 2);
    tourist.add("TOURIST &NAME", m_touristName);
    tourist.add("TOURIST MO&BILE NO", m_touristMob);
    tourist.add("TOURIST E&MAIL ADD", m_touristEmail);
    tourist.add("TOURIST PAN CARD NO", m_touristPan);
    tourist.add("TOURIST AADHAAR NO", m_touristAadhar);
    tourist.add("TOURIST PASSPORT NO", m_touristPassport);
    tourist.add("TOURIST DRIVING LICENCE", m_touristLicence);
    tourist.add("BOOKED BY", m_bookBy);
    column->addWidget(frame("TOURIST", tourist.layout(), page));

    FieldGrid lead(page, 3);
    lead.add("&LEAD NO", m_leadNo, m_srcLead);
    m_leadDate = valueLabel("lbl_LeadDate");
    m_leadFileNo = valueLabel("lbl_LeadFileNO");
    m_consultant = valueLabel("lbl_Consultant");
    m_leadParty = valueLabel("lbl_PartyCode");
    m_leadPartyType = valueLabel("lbl_PartyType");
    lead.add("LEAD DATE", m_leadDate);
    lead.add("FILE NO", m_leadFileNo);
    lead.add("CONSULTANT ", m_consultant);
    lead.add("PARTY CODE", m_leadParty);
    lead.add("TYPE", m_leadPartyType);
    // These labels have members of their own as well; the list lets them be handled as a group.
    m_leadLabels = {m_leadDate, m_leadFileNo, m_consultant, m_leadParty, m_leadPartyType};
    column->addWidget(frame("LEAD", lead.layout(), page));

    FieldGrid quotation(page, 3);
    quotation.add("&QUOTATION", m_quotationNo, m_srcQuotation);
    // Each entry gives the address of a member, the label's object name and its caption. The order
    // of entries is the order on the form: the quotation number takes the first place, so AMOUNT,
    // the eighth entry, is the ninth field and stands in row 2, third pair.
    const QList<std::pair<QLabel **, std::pair<const char *, const char *>>> labels = {
        {&m_qDate, {"lbl_QDate", "DATE"}},
        {&m_startDate, {"lbl_StrtDate", "START DATE"}},
        {&m_endDate, {"lbl_EndDt", "END DATE"}},
        {&m_adults, {"lbl_NoOfAdults", "NO. OF ADULTS"}},
        {&m_children, {"lbl_NoofChild", "CHILDREN"}},
        {&m_itineraryName, {"lbl_ItineraryName", "ITINERARY NAME"}},
        {&m_duration, {"lbl_Duration", "DURATION"}},
        {&m_amount, {"lbl_Amount", "AMOUNT"}},
        {&m_markupOn, {"lbl_MrkUpOn", "MARKUP ON"}},
        {&m_commPer, {"lbl_CommPer", "COMMISSION (%)"}},
        {&m_commAmt, {"lbl_CommAmt", "COMM AMT"}},
        {&m_taxPer, {"lbl_TaxPer", "TAX (%)"}},
        {&m_taxAmt, {"lbl_TaxAmt", "TAX AMT"}},
        {&m_grandTotal, {"lbl_GrandTotal", "GRAND TOTAL"}}};
    // The entry is const but the member it points to is not, so the new label can be stored
    // through the pointer.
    for (const auto &[member, names] : labels) {
        *member = valueLabel(names.first);
        quotation.add(names.second, *member);
    }
    column->addWidget(frame("QUOTATION", quotation.layout(), page));

    FieldGrid lock(page, 2);
    m_lockBooking = valueLabel("lbl_LckCBPT");
    m_lockUpdByOn = valueLabel("lbl_LckUpdByOn");
    lock.add("CBPT LOCK", m_lockBooking);
    lock.add("LOCK UPDATE BY ON", m_lockUpdByOn);
    column->addLayout(lock.layout());
    // Takes up the spare height, so the frames stay together at the top.
    column->addStretch(1);
    return page;
}

QWidget *frm_CBPT01::buildMoneyReceiptTab()
{
    // Buttons and lock labels are kept in arrays indexed by the kind of document, here
    // MoneyReceipt, so both can be found from one number.
    m_childButtons[MoneyReceipt] = button("Cmd_AddFR", "Money Receipt");
    m_frGrid = grid("FRGrid");
    // Left without text here; Show_CBPTBalance writes both the caption and the amount.
    m_balance = new QLabel(this);
    m_balance->setObjectName("lbl_Balance");
    m_childLocks[MoneyReceipt] = valueLabel("lbl_LckMR");
    auto *lock = new QWidget(this);
    auto *row = new QHBoxLayout(lock);
    row->addWidget(m_balance);
    row->addStretch(1);
    row->addWidget(new QLabel("MONEY RECEIPT LOCK", lock));
    row->addWidget(m_childLocks[MoneyReceipt]);
    // The sales desk's page has the hotel voucher button in front and leaves out the fund
    // adjustment grid, which is built only for the operations desk.
    if (isSales()) {
        m_hotelVoucher = button("Cmd_HotelVoucher", "Hotel Voucher");
        m_hotelVoucher->setToolTip("The letter to the hotel. " + adviceNotesWhere());
        return accountsPage(this, {m_hotelVoucher, m_childButtons[MoneyReceipt]}, {m_frGrid, lock});
    }
    m_gridFaan = grid("GridFAAN");
    return accountsPage(this, {m_childButtons[MoneyReceipt]}, {m_frGrid, m_gridFaan, lock});
}

QWidget *frm_CBPT01::buildAdviceNotesTab()
{
    // The sales desk only lists the notes; the operations desk enters them.
    if (!isSales()) {
        m_childButtons[HotelNote] = button("Cmd_AddHotel", "Hotel");
        m_childButtons[VehicleNote] = button("Cmd_AddVehcile", "&Vehicle");
        m_childButtons[OtherChargeNote] = button("Cmd_AddOthrChrg", "&Other Cost");
    }
    m_gridAncpHotel = grid("GridANCPHotel");
    m_gridAncpVeh = grid("GridANCPVeh");
    m_gridAncpOthr = grid("GridANCPOthrchrg");
    m_hotelAncpSum = valueLabel("lbl_HotelANCP_Summ");
    m_vehAncpSum = valueLabel("lbl_VehANCP_Summ");
    m_othrAncpSum = valueLabel("lbl_OChrgANCP_Summ");
    // The three sums stand in one row below the grids, in the grids' order.
    auto *totals = new QWidget(this);
    FieldGrid sums(totals, 3);
    sums.add("HOTEL", m_hotelAncpSum);
    sums.add("VEHICLE", m_vehAncpSum);
    sums.add("O. CHRG", m_othrAncpSum);
    totals->setLayout(sums.layout());
    QList<QWidget *> buttons;
    // Only buttons that were created are placed. For the sales desk these entries must still be
    // null, and the page then has no buttons at all.
    for (int note : {HotelNote, VehicleNote, OtherChargeNote})
        if (m_childButtons[note])
            buttons << m_childButtons[note];
    return accountsPage(this, buttons, {m_gridAncpHotel, m_gridAncpVeh, m_gridAncpOthr, totals});
}

// A page without buttons. The party rows stand above and the single row of figures below, each
// filled by its own query.
QWidget *frm_CBPT01::buildOutstandingTab()
{
    m_gridOutstanding = grid("GridOutstanding");
    m_gridOutstandingSumm = grid("GridOutstanding_Summ");
    return accountsPage(this, {}, {m_gridOutstanding, m_gridOutstandingSumm});
}

QWidget *frm_CBPT01::buildPaymentsTab()
{
    m_childButtons[Payment] = button("Cmd_AddFTCR", "Payments to Party");
    m_ftGrid = grid("FTGrid");
    // Has no text until fillPayments sets it, with the zero total or with the list's own.
    m_totalFtcr = new QLabel(this);
    m_totalFtcr->setObjectName("lbl_TotlFTCR");
    // The locks of the three advice notes stand on this page although their buttons are on the
    // advice notes page. Only the operations desk builds them.
    m_childLocks[HotelNote] = valueLabel("lbl_LckANCP01");
    m_childLocks[VehicleNote] = valueLabel("lbl_LckANCP02");
    m_childLocks[OtherChargeNote] = valueLabel("lbl_LckANCP03");
    m_childLocks[Payment] = valueLabel("lbl_LckPAYMENT");
    auto *locks = new QWidget(this);
    FieldGrid flags(locks, 4);
    flags.add("ANCP01 LOCK", m_childLocks[HotelNote]);
    flags.add("ANCP02 LOCK", m_childLocks[VehicleNote]);
    flags.add("ANCP03 LOCK", m_childLocks[OtherChargeNote]);
    flags.add("PAYMENT LOCK", m_childLocks[Payment]);
    locks->setLayout(flags.layout());
    return accountsPage(this, {m_childButtons[Payment]}, {m_ftGrid, m_totalFtcr, locks});
}

QWidget *frm_CBPT01::buildRefundsTab()
{
    // The refund button has a member of its own and is not in m_childButtons, so a loop over that
    // array does not reach it. It has no lock label on this page either.
    m_addRefund = button("Cmd_AddFTRF", "Refund from Party");
    m_rfGrid = grid("RFGrid");
    m_totalFtrf = new QLabel(this);
    m_totalFtrf->setObjectName("lbl_TotlFTRF");
    return accountsPage(this, {m_addRefund}, {m_rfGrid, m_totalFtrf});
}

QWidget *frm_CBPT01::buildFeedbackTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    m_feedback = new QPlainTextEdit(page);
    m_feedback->setObjectName("txt_FeedBack");
    // The feedback form keeps this text; here it is only read.
    m_feedback->setReadOnly(true);
    column->addWidget(m_feedback);
    return page;
}

// Fills the grid members that the quotation loaders use, so it must run before any of them.
QWidget *frm_CBPT01::buildQuotationTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    // As with the labels of the billing page, each entry pairs a member's address with an object
    // name and a caption, and the order is the order from top to bottom.
    const QList<std::pair<VbGrid **, std::pair<const char *, const char *>>> grids = {
        {&m_gridHotel, {"GridHotel", "HOTEL DETAILS"}},
        {&m_gridVeh, {"GridVeh", "VEHICLE DETAILS"}},
        {&m_gridOthr, {"GridOthrChrg", "OTHER DETAILS"}},
        {&m_gridSumm, {"GridSumm", "SUMMARY"}}};
    for (const auto &[member, names] : grids) {
        *member = grid(names.first);
        auto *inside = new QVBoxLayout;
        inside->addWidget(*member);
        // Equal stretches give the four frames equal shares of the height that the figures leave.
        column->addWidget(frame(names.second, inside, page), 1);
    }
    // The line grids wrap their cells' words; each row is as high as its
    // remarks, a row without remarks lower than the style's default.
    for (VbGrid *lines : {m_gridHotel, m_gridVeh, m_gridOthr}) {
        lines->setWordWrap(true);
        // Qt does not make a row lower than the header's minimum section size. With the style's
        // own minimum, the plain row height that fillLines sets could be raised.
        lines->verticalHeader()->setMinimumSectionSize(0);
    }
    m_gridSumm->setWordWrap(false);

    FieldGrid figures(page, 3);
    // The order puts each amount under its percentage. At three pairs to a row, COMMISSION (%) is
    // in row 0 and COMM. AMT in row 1 of the second pair, with the tax beside them in the third.
    // GRAND TOTAL, the seventh entry, starts row 2.
    const QList<std::pair<QLabel **, std::pair<const char *, const char *>>> labels = {
        {&m_qtTotal, {"lbl_QtTotlAmount", "TOTAL AMOUNT /-"}},
        {&m_qtCommPer, {"lbl_QtCommPer", "COMMISSION (%)"}},
        {&m_qtTaxPer, {"lbl_QtTaxPer", "TAX (%)"}},
        {&m_qtMarkup, {"lbl_QtMrkUp", "COMM. MARKUP ON"}},
        {&m_qtCommAmt, {"lbl_QtCommAmt", "COMM. AMT /-"}},
        {&m_qtTaxAmt, {"lbl_QtTaxAmt", "TAX AMT"}},
        {&m_qtGrandTotal, {"lbl_QtGrandTotal", "GRAND TOTAL"}}};
    // These labels are separate from the similar ones on the billing page: resetQuotationFigures
    // and Load_GridSummary write only to the ones made here.
    for (const auto &[member, names] : labels) {
        *member = valueLabel(names.first);
        figures.add(names.second, *member);
    }
    column->addLayout(figures.layout());
    return page;
}
