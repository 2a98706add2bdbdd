// The controls of the quotation form and where they stand.
#include "app/form_toolbar.h"
#include "app/key_filters.h"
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

namespace {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    return label;
}

QDateEdit *datePicker(const char *name, QWidget *parent)
{
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat("dd/MM/yyyy");
    return picker;
}

// Caption beside its control, filling a two-column-pair grid row by row.
class FieldGrid {
public:
    FieldGrid(QGridLayout *grid, int pairs) : m_grid(grid), m_pairs(pairs) {}
    void add(const QString &text, QWidget *field, QWidget *extra = nullptr)
    {
        const int row = m_count / m_pairs;
        const int col = (m_count % m_pairs) * 3;
        m_grid->addWidget(caption(text, field->parentWidget()), row, col);
        if (extra) {
            auto *pair = new QHBoxLayout;
            pair->addWidget(field, 1);
            pair->addWidget(extra);
            m_grid->addLayout(pair, row, col + 1, 1, 2);
        } else {
            m_grid->addWidget(field, row, col + 1, 1, 2);
        }
        ++m_count;
    }

private:
    QGridLayout *m_grid;
    int m_pairs;
    int m_count = 0;
};

} // namespace

QLabel *frm_BusinessLeads_Quotation::valueLabel(const char *name, bool tinted)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(90);
    if (tinted) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, vbColour(kApprovedColour));
        label->setPalette(palette);
    }
    return label;
}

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
    b->setAutoDefault(false);
    return b;
}

void frm_BusinessLeads_Quotation::buildForm()
{
    setObjectName("frm_BusinessLeads_Quotation");
    setWindowTitle("GENERATE QUOTATION AGAINST BUSINESS LEADS ( QGBL01 )");
    setFont(QFont("Arial", 9));

    auto *outer = new QVBoxLayout(this);
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{
                                          {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)},
                                          // Its tooltip names F5, but no key presses it.
                                          {"Preview Itinerary/ Quotation { F5 }", "", {}}});
    outer->addWidget(m_toolbar->bar());

    m_tab1 = new QTabWidget(this);
    m_tab1->setObjectName("SSTab1");
    m_tab1->addTab(buildQuotationTab(), "&QUOTATION");
    m_tab1->addTab(buildLeadTab(), "&LEAD DETAILS");
    m_tab1->addTab(buildItineraryTab(), "&ITINERARY DETAILS");
    m_tab1->addTab(buildOtherQuotationTab(), "OT&HER QUOTATION");
    m_tab1->addTab(buildPreviewTab(1, "Check2", "txt_Email", "txt_Subject", "Check1", "CmdSendEmail", "Cmd_SavetoDoc"),
                   "PRE&VIEW QUOTATION");
    m_tab1->addTab(buildPreviewTab(2, "Check3", "txt_Email2", "txt_Subject2", "Check4", "Cmd_EmailConfirm",
                                   "Cmd_SaveConfirm"),
                   "PREVIEW CON&FIRMATION");
    m_tab1->addTab(buildPreviewTab(3, "Check5", "txt_Email3", "txt_Subject3", "Check6", "Cmd_EmailVehicle",
                                   "Cmd_SaveVehicle"),
                   "&VEHICLE QUOTATION");
    m_tab1->addTab(buildCostSheetTab(), "&GENERATE COST SHEET");
    outer->addWidget(m_tab1, 1);
}

QWidget *frm_BusinessLeads_Quotation::buildQuotationTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    FieldGrid fields(grid, 3);

    m_docCode = valueLabel("lbl_DocCode", true);
    m_docNo = valueLabel("lbl_DocNO", true);
    m_docDate = datePicker("txt_DocDate", this);
    m_leadCode = box("txt_LeadCode");
    installKeyFilter(m_leadCode, KeyFilterKind::DigitsMinus);
    m_srcLead = button("Cmd_Src", ":::");
    m_itineraryNo = box("txt_ItineraryNO");
    installKeyFilter(m_itineraryNo, KeyFilterKind::DigitsMinus);
    m_srcItinerary = button("Cmd_SrcItinerary", ":::");
    m_startDate = datePicker("txt_JStartDt", this);
    m_endDate = datePicker("txt_JEndDt", this);

    fields.add("DOCUMENT CODE", m_docCode);
    fields.add("DOCUMENT NO", m_docNo);
    fields.add("DOCUMENT &DATE", m_docDate);
    fields.add("LEAD &NUMBER", m_leadCode, m_srcLead);
    fields.add("ITINE&RARY NO", m_itineraryNo, m_srcItinerary);
    fields.add("FILE NO", valueLabel("lbl_FileNO", true));
    fields.add("ITINERARY DETAILS", valueLabel("lbl_ItineraryName", true));
    fields.add("ITN DURATION", valueLabel("lbl_ItineraryDuration", true));
    QLineEdit *adult = box("txt_Adult");
    QLineEdit *children = box("txt_Children");
    installKeyFilter(adult, KeyFilterKind::DigitsMinus);
    installKeyFilter(children, KeyFilterKind::DigitsMinus);
    fields.add("NO. OF AD&ULT", adult);
    fields.add("NO. OF C&HILDREN", children);
    fields.add("CHILDREN A&GES ", box("txt_Ages"));
    fields.add("JOURNEY &START DT", m_startDate);
    fields.add("&END DT", m_endDate);
    QLineEdit *bookBy = box("txt_BookBy");
    QLineEdit *tourist = box("txt_TouristName");
    installKeyFilter(bookBy, KeyFilterKind::UpperCase);
    installKeyFilter(tourist, KeyFilterKind::UpperCase);
    fields.add("BOO&KED BY ", bookBy);
    fields.add("TOU&RIST NAME", tourist);
    fields.add("TOURIST MO&BILE", box("txt_TouristMobNO"));
    fields.add("&E-MAIL ADDRESS", box("txt_TouristEmail"));
    column->addLayout(grid);

    m_tab2 = new QTabWidget(page);
    m_tab2->setObjectName("SSTab2");
    m_tab2->addTab(buildSummaryTab(), "SUMMARY");
    m_tab2->addTab(buildLinesTab("GridHotel", "lbl_HotelSumm", "HOTEL SUMMARY :",
                                 {button("Cmd_AddHotel", "Add &Hotel"),
                                  button("Cmd_PrintHotelVoucher", "Print Hotel Voucher")}),
                   "HOTELS");
    m_tab2->addTab(buildLinesTab("GridVeh", "lbl_VehSumm", "VEHICLE SUMMARY :",
                                 {button("Cmd_AddVehicle", "Add &Vehicle")}),
                   "VEHICLE");
    m_tab2->addTab(buildLinesTab("GridOthrChrg", "lbl_OthrChrgSumm", "OTHER CHARGE :",
                                 {button("Cmd_AddOthrCosting", "Add &Other Charges")}),
                   "&OTHER COSTING");
    column->addWidget(m_tab2, 1);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildSummaryTab()
{
    auto *page = new QWidget(this);
    auto *row = new QHBoxLayout(page);
    auto *grid = new QGridLayout;
    FieldGrid fields(grid, 2);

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

    fields.add("TOTAL AMOUNT /-", valueLabel("lbl_TotlAmount", true));
    fields.add("MAR&K UP ON", m_markupOn);
    fields.add("COMMISSION (%)", m_commPer);
    fields.add("COMM. AMOUNT", m_commAmt);
    fields.add("TOTAL AMOUNT -2 ", valueLabel("lbl_TotlAmount2", true));
    fields.add("TAXIBLE AMOUNT", m_taxable);
    fields.add("TA&X NAME", m_taxName, valueLabel("lbl_TaxCode", true));
    fields.add("TAX PERCENT", m_taxPercent);
    fields.add("TAX AMOUNT", valueLabel("lbl_TaxAmount", true));
    fields.add("GRAND TOTAL  /-", valueLabel("lbl_GrandTotal", true));
    fields.add("DOCUMNT STATUS", valueLabel("lbl_Status", true));
    fields.add("CREATED BY - ON", valueLabel("lbl_DCreatedByOn", true));
    fields.add("UPDATE BY - ON", valueLabel("lbl_DUpdateByOn", true));
    fields.add("QUOTATION LOCK", valueLabel("lbl_LckQuot", true));
    fields.add("LCK UPDATE BY - ON", valueLabel("lbl_LckUpdByOn", true));
    grid->setRowStretch(grid->rowCount(), 1);  // the fields keep their height; the space stays below
    row->addLayout(grid, 2);

    m_gridSummary = new VbGrid(page);
    m_gridSummary->setObjectName("Grid1");
    row->addWidget(m_gridSummary, 1);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildLinesTab(const char *gridName, const char *sumName,
                                                    const QString &sumCaption, QList<QPushButton *> buttons)
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *grid = new VbGrid(page);
    grid->setObjectName(gridName);
    grid->setStyleSheet(QString("QTableView { background-color: %1; }").arg(vbColour(kApprovedColour).name()));
    column->addWidget(grid, 1);
    auto *foot = new QHBoxLayout;
    foot->addWidget(caption(sumCaption, page));
    QLabel *sum = valueLabel(sumName, true);
    sum->setText(" 0.00");
    foot->addWidget(sum);
    foot->addStretch(1);
    for (QPushButton *b : buttons)
        foot->addWidget(b);
    column->addLayout(foot);

    const QString name = gridName;
    if (name == "GridHotel")
        m_gridHotel = grid;
    else if (name == "GridVeh")
        m_gridVeh = grid;
    else
        m_gridOthr = grid;
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildLeadTab()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    FieldGrid fields(grid, 2);
    const QList<std::pair<QString, const char *>> labels = {
        {"PARTY CODE", "lbl_PartyCode"},       {"PARTY NAME", "lbl_PartyName"},
        {"PARTY TYPE", "lbl_PartyType"},       {"EMAIL ADDRESS", "lbl_EmailAdd"},
        {"MOBILE NO", "lbl_MobileNO"},         {"TOURIST NAME", "lbl_TouristName"},
        {"EMAIL ADDRESS", "lbl_TouristEmail"}, {"MOBILE NO", "lbl_TouristMobNO"},
        {"LEAD DATE", "lbl_LeadDate"},         {" LEAD STATUS", "lbl_LeadStatus"},
        {"LEAD TYPE", "lbl_LeadType"},         {"DESCRIPTION", "lbl_Desc"},
        {"NO. OF PAX", "lbl_NoOfPax"},         {"NO. OF CHILD", "lbl_NoOfChild"},
        {"CHILD AGES", "lbl_ChildAges"},       {"START DT", "lbl_StartDt"},
        {"NO OF DAYS", "lbl_TourDays"},        {"END DATE", "lbl_EndDate"},
        {"ACTION TAKEN", "lbl_ActionTaken"},   {"CONSLTNT NAME", "lbl_ConsName"},
        {"CONSLTNT CODE", "lbl_ConsCode"},     {"CREATED BY-ON", "lbl_CreatedByOn"},
        {"UPDATE BY-ON", "lbl_UpdateByOn"}};
    for (const auto &[text, name] : labels) {
        QLabel *value = valueLabel(name);
        value->setParent(page);
        fields.add(text, value);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildItineraryTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    m_gridItinerary = new VbGrid(page);
    m_gridItinerary->setObjectName("Grid_Itinerary");
    column->addWidget(m_gridItinerary, 1);
    // Measures a description's wrapped height; never shown.
    m_itnDesc = new QLabel(page);
    m_itnDesc->setObjectName("lbl_ItnDesc");
    m_itnDesc->setWordWrap(true);
    m_itnDesc->hide();
    auto *buttons = new QHBoxLayout;
    m_modItn = button("Cmd_Mod_Itn", "&Modify Itinerary");
    m_modInclusion = button("Cmd_ModInclusion", "Modify Inclusion");
    m_modExclusion = button("Cmd_ModExclusion", "Modify E&xclusion");
    for (QPushButton *b : {m_modItn, m_modInclusion, m_modExclusion, button("Cmd_ModHotelUse", "Modify Hotel List"),
                           button("Cmd_DelItn", "&Delete Itinerary")})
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
    column->addWidget(m_gridOthrQuotation);
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildPreviewTab(int pane, const char *check, const char *email,
                                                      const char *subject, const char *reply, const char *send,
                                                      const char *save)
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *browser = new QTextBrowser(page);
    browser->setObjectName(QString("WebBrowser%1").arg(pane));
    column->addWidget(browser, 1);

    auto *dateWise = new QCheckBox("&GENERATE DATE WISE ITINERARY", page);
    dateWise->setObjectName(check);
    column->addWidget(dateWise);
    auto *mail = new QGridLayout;
    mail->addWidget(caption("E&MAIL ADDRESS", page), 0, 0);
    mail->addWidget(box(email), 0, 1);
    mail->addWidget(caption("SUB&JECT", page), 1, 0);
    mail->addWidget(box(subject), 1, 1);
    auto *asReply = new QCheckBox("SEND AS REPLY MESSAGE", page);
    asReply->setObjectName(reply);
    mail->addWidget(asReply, 2, 1);
    QPushButton *sendButton = button(send, "Send &Email");
    QPushButton *saveButton = button(save, "Save to Doc");
    mail->addWidget(sendButton, 0, 2);
    mail->addWidget(saveButton, 1, 2);
    column->addLayout(mail);
    m_notYetAvailable << sendButton << saveButton;
    return page;
}

QWidget *frm_BusinessLeads_Quotation::buildCostSheetTab()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *browser = new QTextBrowser(page);
    browser->setObjectName("WebBrowser4");
    column->addWidget(browser, 1);
    auto *buttons = new QHBoxLayout;
    QPushButton *generate = button("Cmd_GenCostSht", "&Generate Cost Sheet");
    QPushButton *save = button("Cmd_SavetoDoc2", "&Save To Doc");
    buttons->addWidget(generate);
    buttons->addWidget(save);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_notYetAvailable << generate << save;
    return page;
}
