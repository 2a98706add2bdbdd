// The controls of the quotation form and where they stand.
#include "app/date_picker.h"
#include "app/form_toolbar.h"
#include "db/field_limits.h"
#include "quotation/quotation_columns.h"
#include "app/key_filters.h"
#include "app/menu_catalogue.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "quotation/frm_BusinessLeads_Quotation.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <tuple>

namespace {

// The parent owns the label and deletes it, so callers need not keep the pointer.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    return label;
}

// Caption beside its control, filling a two-column-pair grid row by row.
class FieldGrid {
public:
    // `pairs` is the number of captions with their fields that stand side by side in one row. The
    // grid layout is only borrowed.
    FieldGrid(QGridLayout *grid, int pairs) : m_grid(grid), m_pairs(pairs) {}
    void add(const QString &text, QWidget *field, QWidget *extra = nullptr)
    {
        // Each pair takes three grid columns: one for the caption, two for the field. With three
        // pairs to a row, the fifth field has m_count 4, so it goes to row 4 / 3 = 1 and column (4
        // % 3) * 3 = 3, its control covering columns 4 and 5.
        const int row = m_count / m_pairs;
        const int col = (m_count % m_pairs) * 3;
        // The caption gets the same parent as the field, so the field must already have one when
        // it is added.
        m_grid->addWidget(caption(text, field->parentWidget()), row, col);
        if (extra) {
            // The field takes the spare width and the extra control, such as a search button,
            // keeps its own; together they fill the same two columns as a field alone.
            auto *pair = new QHBoxLayout;
            pair->addWidget(field, 1);
            pair->addWidget(extra);
            m_grid->addLayout(pair, row, col + 1, 1, 2);
        } else {
            m_grid->addWidget(field, row, col + 1, 1, 2);
        }
        // Counting the fields is all that fixes their place, so inserting an add() call moves each
        // later field on by one cell.
        ++m_count;
    }

private:
    QGridLayout *m_grid;
    int m_pairs;
    int m_count = 0;
};

} // namespace

// The label starts as a child of the form; putting it into a page's layout moves it to that page.
QLabel *frm_BusinessLeads_Quotation::valueLabel(const char *name, bool tinted)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(90);
    if (tinted) {
        // A QLabel does not paint its own background unless told to, so the palette colour below
        // would not show without this.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, vbColour(kApprovedColour));
        label->setPalette(palette);
    }
    return label;
}

// Sets no length limit and no key filter; the callers add these where a field needs them.
QLineEdit *frm_BusinessLeads_Quotation::box(const char *name)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    installSelectAllOnFocus(field);
    return field;
}

QPushButton *frm_BusinessLeads_Quotation::button(const char *name, const QString &text)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    // In a dialog, push buttons are auto-default and Enter pressed in a text box would click one
    // of them.
    b->setAutoDefault(false);
    return b;
}

void frm_BusinessLeads_Quotation::buildForm()
{
    setObjectName("frm_BusinessLeads_Quotation");
    setWindowTitle("GENERATE QUOTATION AGAINST BUSINESS LEADS ( QGBL01 )");
    setFont(QFont("Arial", 9));

    auto *outer = new QVBoxLayout(this);
    // The record buttons come first and the preview button last. Preview_Documents is tied to the
    // toolbar's button 5, so a button inserted before it would shift that number.
    m_toolbar = std::make_unique<FormToolbar>(this, recordButtons(3) + QList<ToolButtonDef>{
                                          {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)},
                                          {"Preview Itinerary/ Quotation { F5 }"}});
    outer->addWidget(m_toolbar->bar());

    m_tab1 = new QTabWidget(this);
    m_tab1->setObjectName("SSTab1");
    m_tab1->addTab(buildQuotationTab(), "&QUOTATION");
    m_tab1->addTab(buildLeadTab(), "&LEAD DETAILS");
    m_tab1->addTab(buildItineraryTab(), "&ITINERARY DETAILS");
    m_tab1->addTab(buildOtherQuotationTab(), "OT&HER QUOTATION");
    // The pane index fixes which document is shown: Preview_Documents puts the quotation in pane
    // 0, the confirmation in 1 and the vehicle quotation in 2. The number passed beside it only
    // names the browser and runs from 1.
    m_tab1->addTab(buildPreviewTab(m_previews[0], 1, "Check2", "txt_Email", "txt_Subject", "Check1", "CmdSendEmail",
                                   "Cmd_SavetoDoc"),
                   "PRE&VIEW QUOTATION");
    m_tab1->addTab(buildPreviewTab(m_previews[1], 2, "Check3", "txt_Email2", "txt_Subject2", "Check4",
                                   "Cmd_EmailConfirm", "Cmd_SaveConfirm"),
                   "PREVIEW CON&FIRMATION");
    m_tab1->addTab(buildPreviewTab(m_previews[2], 3, "Check5", "txt_Email3", "txt_Subject3", "Check6",
                                   "Cmd_EmailVehicle", "Cmd_SaveVehicle"),
                   "&VEHICLE QUOTATION");
    m_tab1->addTab(buildCostSheetTab(), "&GENERATE COST SHEET");
    // The stretch gives the tabs the height that the toolbar leaves over.
    outer->addWidget(m_tab1, 1);
}

QWidget *frm_BusinessLeads_Quotation::buildQuotationTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    // Three pairs to a row: the 17 fields added below fill five rows and two places of a sixth.
    FieldGrid fields(grid, 3);

    m_docCodeLabel = valueLabel("lbl_DocCode", true);
    m_docNoLabel = valueLabel("lbl_DocNO", true);
    m_docDate = makeDatePicker(this, "txt_DocDate");
    m_leadCode = box("txt_LeadCode");
    installKeyFilter(m_leadCode, KeyFilterKind::DigitsMinus);
    m_srcLead = button("Cmd_Src", ":::");
    m_itineraryCode = box("txt_ItineraryNO");
    installKeyFilter(m_itineraryCode, KeyFilterKind::DigitsMinus);
    m_srcItinerary = button("Cmd_SrcItinerary", ":::");
    // The save wants a registered itinerary; a new office has none yet.
    m_itineraryCode->setToolTip(
        QString("ITINERARIES ARE REGISTERED IN %1 ; TYPE THE NUMBER OF ONE OR PICK IT WITH :::")
            .arg(menuPath("mnu_RegItinerary")));
    m_startDate = makeDatePicker(this, "txt_JStartDt");
    m_endDate = makeDatePicker(this, "txt_JEndDt");

    // This label belongs to the lead's labels but stands on this tab. buildLeadTab does not create
    // it, and documentInput reads it, so it has to be made here.
    m_leadLabels.fileNo = valueLabel("lbl_FileNO", true);
    m_itineraryName = valueLabel("lbl_ItineraryName", true);
    m_itineraryDuration = valueLabel("lbl_ItineraryDuration", true);
    m_adult = box("txt_Adult");
    m_children = box("txt_Children");
    m_ages = box("txt_Ages");
    m_bookBy = box("txt_BookBy");
    m_tourist = box("txt_TouristName");
    m_touristMob = box("txt_TouristMobNO");
    m_touristEmail = box("txt_TouristEmail");
    // The limits come from the table's column declarations, so box and column cannot drift apart.
    // QLineEdit also cuts pasted text and text set by code to this length, not only typing.
    m_ages->setMaxLength(boxLength(quotation_columns::childrenAges()));
    m_bookBy->setMaxLength(boxLength(quotation_columns::bookedBy()));
    m_tourist->setMaxLength(boxLength(quotation_columns::touristName()));
    m_touristMob->setMaxLength(boxLength(quotation_columns::touristMobNo()));
    m_touristEmail->setMaxLength(boxLength(quotation_columns::touristEmail()));
    installKeyFilter(m_adult, KeyFilterKind::DigitsMinus);
    installKeyFilter(m_children, KeyFilterKind::DigitsMinus);
    installKeyFilter(m_bookBy, KeyFilterKind::UpperCase);
    installKeyFilter(m_tourist, KeyFilterKind::UpperCase);

    // The order of these calls is the order on screen, left to right and then down; the fourth,
    // the lead number, starts the second row.
    fields.add("DOCUMENT CODE", m_docCodeLabel);
    fields.add("DOCUMENT NO", m_docNoLabel);
    fields.add("DOCUMENT &DATE", m_docDate);
    fields.add("LEAD &NUMBER", m_leadCode, m_srcLead);
    fields.add("ITINE&RARY NO", m_itineraryCode, m_srcItinerary);
    fields.add("FILE NO", m_leadLabels.fileNo);
    fields.add("ITINERARY DETAILS", m_itineraryName);
    fields.add("ITN DURATION", m_itineraryDuration);
    fields.add("NO. OF AD&ULT", m_adult);
    fields.add("NO. OF C&HILDREN", m_children);
    fields.add("CHILDREN A&GES ", m_ages);
    fields.add("JOURNEY &START DT", m_startDate);
    fields.add("&END DT", m_endDate);
    fields.add("BOO&KED BY ", m_bookBy);
    fields.add("TOU&RIST NAME", m_tourist);
    fields.add("TOURIST MO&BILE", m_touristMob);
    fields.add("&E-MAIL ADDRESS", m_touristEmail);
    // The grid had no page until now. Adding it to the page's column moves the fields and
    // captions, so far children of the form, onto the page.
    column->addLayout(grid);

    // The buttons are created before the tabs because buildLinesTab receives them ready-made and
    // puts them in the foot of its page.
    m_addHotel = button("Cmd_AddHotel", "Add &Hotel");
    m_hotelVoucher = button("Cmd_PrintHotelVoucher", "Print Hotel Voucher");
    m_addVehicle = button("Cmd_AddVehicle", "Add &Vehicle");
    m_addOther = button("Cmd_AddOthrCosting", "Add &Other Charges");
    m_tab2 = new QTabWidget(page);
    m_tab2->setObjectName("SSTab2");
    m_tab2->addTab(buildSummaryTab(), "SUMMARY");
    // m_gridHotel and m_hotelSum are set inside the call, through references. Loading the lines
    // before the form is built would use pointers that are not set.
    m_tab2->addTab(buildLinesTab(m_gridHotel, "GridHotel", m_hotelSum, "lbl_HotelSumm", "HOTEL SUMMARY :",
                                 {m_addHotel, m_hotelVoucher}),
                   "HOTELS");
    m_tab2->addTab(buildLinesTab(m_gridVeh, "GridVeh", m_vehSum, "lbl_VehSumm", "VEHICLE SUMMARY :", {m_addVehicle}),
                   "VEHICLE");
    m_tab2->addTab(buildLinesTab(m_gridOthr, "GridOthrChrg", m_othrSum, "lbl_OthrChrgSumm", "OTHER CHARGE :",
                                 {m_addOther}),
                   "&OTHER COSTING");
    // The inner tabs take the spare height, so the header fields above stay compact and the grids
    // grow with the window.
    column->addWidget(m_tab2, 1);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildSummaryTab()
{
    auto *page = new QWidget(this);
    auto *row = new QHBoxLayout(page);
    auto *grid = new QGridLayout;
    // Two pairs to a row: the 15 fields below fill seven rows and half of an eighth.
    FieldGrid fields(grid, 2);

    // Both combo boxes are created empty; their entries have to be filled in before a choice can
    // be made.
    m_markupOn = new QComboBox(this);
    m_markupOn->setObjectName("Cmb_MrkOn");
    m_commPer = box("txt_CommPer");
    m_commAmt = box("txt_CommAmt");
    m_taxable = box("txt_TaxibleAmt");
    m_taxName = new QComboBox(this);
    m_taxName->setObjectName("Cmb_TaxName");
    m_taxPercent = box("txt_TaxPercent");
    installKeyFilter(m_commPer, KeyFilterKind::NumberPointDecimal);
    installKeyFilter(m_commAmt, KeyFilterKind::DigitsMinus);
    installKeyFilter(m_taxable, KeyFilterKind::DigitsMinus);
    installKeyFilter(m_taxPercent, KeyFilterKind::DecimalOnly);

    // Totals, tax amount, status and stamps are labels rather than boxes, so the user can read
    // them but not type over them.
    m_totalAmount = valueLabel("lbl_TotlAmount", true);
    m_totalAmount2 = valueLabel("lbl_TotlAmount2", true);
    m_taxCodeLabel = valueLabel("lbl_TaxCode", true);
    m_taxAmount = valueLabel("lbl_TaxAmount", true);
    m_grandTotal = valueLabel("lbl_GrandTotal", true);
    m_statusLabel = valueLabel("lbl_Status", true);
    m_createdByOn = valueLabel("lbl_DCreatedByOn", true);
    m_updateByOn = valueLabel("lbl_DUpdateByOn", true);
    m_lockLabel = valueLabel("lbl_LckQuot", true);
    m_lockByOn = valueLabel("lbl_LckUpdByOn", true);

    fields.add("TOTAL AMOUNT /-", m_totalAmount);
    fields.add("MAR&K UP ON", m_markupOn);
    fields.add("COMMISSION (%)", m_commPer);
    fields.add("COMM. AMOUNT", m_commAmt);
    fields.add("TOTAL AMOUNT -2 ", m_totalAmount2);
    fields.add("TAXIBLE AMOUNT", m_taxable);
    fields.add("TA&X NAME", m_taxName, m_taxCodeLabel);
    fields.add("TAX PERCENT", m_taxPercent);
    fields.add("TAX AMOUNT", m_taxAmount);
    fields.add("GRAND TOTAL  /-", m_grandTotal);
    fields.add("DOCUMNT STATUS", m_statusLabel);
    fields.add("CREATED BY - ON", m_createdByOn);
    fields.add("UPDATE BY - ON", m_updateByOn);
    fields.add("QUOTATION LOCK", m_lockLabel);
    fields.add("LCK UPDATE BY - ON", m_lockByOn);
    grid->setRowStretch(grid->rowCount(), 1);  // the fields keep their height; the space stays below
    // The fields get two thirds of the spare width and the summary grid one third, by the
    // stretches 2 and 1.
    row->addLayout(grid, 2);

    m_gridSummary = new VbGrid(page);
    m_gridSummary->setObjectName("Grid1");
    row->addWidget(m_gridSummary, 1);
    return page;
}

// `grid` and `sum` are references to the caller's pointers: the method creates both widgets and
// leaves them in the form's members. The buttons are passed in and only placed.
QWidget *frm_BusinessLeads_Quotation::buildLinesTab(VbGrid *&grid, const char *gridName, QLabel *&sum,
                                                    const char *sumName, const QString &sumCaption,
                                                    QList<QPushButton *> buttons)
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    grid = new VbGrid(page);
    grid->setObjectName(gridName);
    grid->setStyleSheet(QString("QTableView { background-color: %1; }").arg(vbColour(kApprovedColour).name()));
    column->addWidget(grid, 1);
    auto *foot = new QHBoxLayout;
    foot->addWidget(caption(sumCaption, page));
    sum = valueLabel(sumName, true);
    // The same text that the empty-grid loaders set, so the foot reads alike before and after a
    // quotation without lines is loaded.
    sum->setText(" 0.00");
    foot->addWidget(sum);
    // The stretch keeps caption and sum at the left edge and pushes the buttons to the right.
    foot->addStretch(1);
    for (QPushButton *b : buttons)
        foot->addWidget(b);
    column->addLayout(foot);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildLeadTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    FieldGrid fields(grid, 2);
    // A reference, not a copy: the table below stores the addresses of these members, and the
    // labels must end up in m_leadLabels, where the rest of the form reads them.
    LeadLabels &l = m_leadLabels;
    // One entry per label: caption, object name and the member to fill. A new lead field needs its
    // member in LeadLabels and an entry here; its position in the list is its place on the tab.
    const QList<std::tuple<QString, const char *, QLabel **>> labels = {
        {"PARTY CODE", "lbl_PartyCode", &l.partyCode},
        {"PARTY NAME", "lbl_PartyName", &l.partyName},
        {"PARTY TYPE", "lbl_PartyType", &l.partyType},
        {"EMAIL ADDRESS", "lbl_EmailAdd", &l.partyEmail},
        {"MOBILE NO", "lbl_MobileNO", &l.partyMobile},
        {"TOURIST NAME", "lbl_TouristName", &l.touristName},
        {"EMAIL ADDRESS", "lbl_TouristEmail", &l.touristEmail},
        {"MOBILE NO", "lbl_TouristMobNO", &l.touristMobile},
        {"LEAD DATE", "lbl_LeadDate", &l.leadDate},
        {" LEAD STATUS", "lbl_LeadStatus", &l.leadStatus},
        {"LEAD TYPE", "lbl_LeadType", &l.leadType},
        {"DESCRIPTION", "lbl_Desc", &l.description},
        {"NO. OF PAX", "lbl_NoOfPax", &l.noOfPax},
        {"NO. OF CHILD", "lbl_NoOfChild", &l.noOfChild},
        {"CHILD AGES", "lbl_ChildAges", &l.childAges},
        {"START DT", "lbl_StartDt", &l.startDate},
        {"NO OF DAYS", "lbl_TourDays", &l.tourDays},
        {"END DATE", "lbl_EndDate", &l.endDate},
        {"ACTION TAKEN", "lbl_ActionTaken", &l.actionTaken},
        {"CONSLTNT NAME", "lbl_ConsName", &l.consultantName},
        {"CONSLTNT CODE", "lbl_ConsCode", &l.consultantCode},
        {"CREATED BY-ON", "lbl_CreatedByOn", &l.createdByOn},
        {"UPDATE BY-ON", "lbl_UpdateByOn", &l.updateByOn}};
    for (const auto &[text, name, member] : labels) {
        *member = valueLabel(name);
        (*member)->setParent(page);
        fields.add(text, *member);
    }
    // Rows count from 0, so rowCount() is the first unused row. The 23 labels fill rows 0 to 11,
    // and the stretch goes to row 12, which keeps the labels together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildItineraryTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    // Only the empty grid is created here; its columns and rows are not set in this method.
    m_gridItinerary = new VbGrid(page);
    m_gridItinerary->setObjectName("Grid_Itinerary");
    column->addWidget(m_gridItinerary, 1);
    // Measures a description's wrapped height; never shown.
    m_itnDesc = new QLabel(page);
    m_itnDesc->setObjectName("lbl_ItnDesc");
    // Without wrapping, the label would measure a long description as a single line.
    m_itnDesc->setWordWrap(true);
    // The label is in no layout, so unless hidden it would appear over the page's top left corner
    // when the page is shown.
    m_itnDesc->hide();
    auto *buttons = new QHBoxLayout;
    m_modItn = button("Cmd_Mod_Itn", "&Modify Itinerary");
    m_modInclusion = button("Cmd_ModInclusion", "Modify Inclusion");
    m_modExclusion = button("Cmd_ModExclusion", "Modify E&xclusion");
    m_modHotelUse = button("Cmd_ModHotelUse", "Modify Hotel List");
    m_delItn = button("Cmd_DelItn", "&Delete Itinerary");
    // The order in this list is the order of the buttons from left to right; the stretch after
    // them keeps them at the left.
    for (QPushButton *b : {m_modItn, m_modInclusion, m_modExclusion, m_modHotelUse, m_delItn})
        buttons->addWidget(b);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildOtherQuotationTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    m_gridOthrQuotation = new VbGrid(page);
    m_gridOthrQuotation->setObjectName("Grid_OthrQuotation");
    // The grid is the page's only widget and so fills it without a stretch.
    column->addWidget(m_gridOthrQuotation);
    return page;
}

// Builds one preview page and fills `pane` with its controls, so the three previews share one
// layout and differ only in object names. The pane must outlive the call, as the preview methods
// read its browser and check box later.
QWidget *frm_BusinessLeads_Quotation::buildPreviewTab(PreviewPane &pane, int number, const char *check,
                                                      const char *email, const char *subject, const char *reply,
                                                      const char *send, const char *save)
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    pane.browser = new QTextBrowser(page);
    pane.browser->setObjectName(QString("WebBrowser%1").arg(number));
    column->addWidget(pane.browser, 1);

    // This box is read when a document is made, so ticking it changes nothing in a page already
    // shown until the next preview.
    pane.dateWise = new QCheckBox("&GENERATE DATE WISE ITINERARY", page);
    pane.dateWise->setObjectName(check);
    column->addWidget(pane.dateWise);
    pane.email = box(email);
    pane.subject = box(subject);
    auto *mail = new QGridLayout;
    // Captions stand in column 0, boxes in column 1 and buttons in column 2, so each button is
    // level with one of the boxes; the reply box sits under the subject.
    mail->addWidget(caption("E&MAIL ADDRESS", page), 0, 0);
    mail->addWidget(pane.email, 0, 1);
    mail->addWidget(caption("SUB&JECT", page), 1, 0);
    mail->addWidget(pane.subject, 1, 1);
    pane.asReply = new QCheckBox("SEND AS REPLY MESSAGE", page);
    pane.asReply->setObjectName(reply);
    mail->addWidget(pane.asReply, 2, 1);
    pane.send = button(send, "Send &Email");
    pane.save = button(save, "Save to Doc");
    mail->addWidget(pane.send, 0, 2);
    mail->addWidget(pane.save, 1, 2);
    column->addLayout(mail);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildCostSheetTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    m_costSheet = new QTextBrowser(page);
    m_costSheet->setObjectName("WebBrowser4");
    // showDocument loads the cost sheet into this browser once Generate_CostSheet has made it;
    // until then it stays empty.
    column->addWidget(m_costSheet, 1);
    auto *buttons = new QHBoxLayout;
    m_genCostSheet = button("Cmd_GenCostSht", "&Generate Cost Sheet");
    // No member keeps this button. The page owns it, and code that needs it has to find it by its
    // object name.
    QPushButton *save = button("Cmd_SavetoDoc2", "&Save To Doc");
    buttons->addWidget(m_genCostSheet);
    buttons->addWidget(save);
    buttons->addStretch(1);
    column->addLayout(buttons);
    return page;
}
