#include "quotation/frm_BusinessLeads_Quotation.h"
#include "app/number_text.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "leads/frm_SearchLead.h"
#include "quotation/itinerary_copy.h"
#include "quotation/lines/line_dialogs.h"
#include "quotation/quotation_grids.h"
#include "quotation/quotation_form_watchers.h"
#include "quotation/quotation_header.h"
#include "quotation/quotation_lead_lookup.h"
#include "quotation/quotation_pricing.h"
#include "quotation/quotation_save.h"
#include "registration/frm_SearchItinerary.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <functional>

namespace {

const QString kWindowBack = "";  // the system's window colour: no style of our own

} // namespace

frm_BusinessLeads_Quotation::frm_BusinessLeads_Quotation(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    buildForm();
    wireEvents();
    wirePricing();

    // Form_Load.
    closeBookingForms();
    Load_Init(true);
    Load_Tax();
    Load_MrkupOn();
    Load_EmptyItinerary();
    Chk_DocStatus();
    LoadEmptyGridHotel();
    Load_EmptyGridVeh();
    Load_EmptyOthrCost();
    Load_EmptyGridSummary();
    Load_EmptyOthrQuotation();
    Chk_MrkUp();
}

frm_BusinessLeads_Quotation::~frm_BusinessLeads_Quotation()
{
    // The base class takes the focus from the fields while it is destroyed,
    // after this object's own part is gone: the leave handlers, which act on
    // this form, must not run then.
    qDeleteAll(findChildren<LeaveWatcher *>());
}

// The booking forms cannot stay open beside the quotation form: they are
// closed without a question.
void frm_BusinessLeads_Quotation::closeBookingForms()
{
    for (const QString name : {"frm_CBPT01", "frm_CBPT_SALES"}) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top == this)
                continue;
            if (top->objectName() == name) {
                top->close();
                continue;
            }
            if (QWidget *inside = top->findChild<QWidget *>(name); inside && inside != this)
                inside->close();
        }
    }
}

void frm_BusinessLeads_Quotation::wireEvents()
{
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_BusinessLeads_Quotation::Save_Record);
    // The quotation search and the previews come with later work.
    m_toolbar->setEnabled(4, false);
    m_toolbar->setEnabled(5, false);

    connect(m_srcLead, &QPushButton::clicked, this, [this] {
        frm_SearchLead::open(m_context, this, 1, [this](const QString &leadNumber) {
            m_leadCode->setText(leadNumber.trimmed());
            Show_LeadDetails();
        });
    });
    connect(m_srcItinerary, &QPushButton::clicked, this, [this] {
        frm_SearchItinerary::open(m_context, this, 2, [this](const QString &itineraryNumber) {
            m_itineraryNo->setText(itineraryNumber.trimmed());
            Show_ItineraryName();
        });
    });
    new EnterWatcher(m_leadCode, [this] { Show_LeadDetails(); });
    new EnterWatcher(m_itineraryNo, [this] { Show_ItineraryName(); });
    for (const char *name : {"txt_Adult", "txt_Children"}) {
        auto *count = findChild<QLineEdit *>(name);
        new LeaveWatcher(count, [count] {
            if (count->text().trimmed().isEmpty())
                count->setText("0");
        });
    }

    connect(findChild<QPushButton *>("Cmd_AddHotel"), &QPushButton::clicked, this,
            &frm_BusinessLeads_Quotation::Add_Hotel);
    connect(findChild<QPushButton *>("Cmd_AddVehicle"), &QPushButton::clicked, this,
            [this] { openLineDialog(&quotation_lines::openVehicleLine); });
    connect(findChild<QPushButton *>("Cmd_AddOthrCosting"), &QPushButton::clicked, this,
            [this] { openLineDialog(&quotation_lines::openOtherChargeLine); });
    connect(m_modItn, &QPushButton::clicked, this,
            [this] { openLineDialog(&quotation_lines::openItineraryDayEditor); });
    const QList<std::pair<const char *, QString>> notes = {
        {"Cmd_ModInclusion", "ITN_INCL"}, {"Cmd_ModExclusion", "ITN_EXCL"}, {"Cmd_ModHotelUse", "ITN_HOTELTOUSE"}};
    for (const auto &[name, code] : notes)
        connect(findChild<QPushButton *>(name), &QPushButton::clicked, this,
                [this, code = code] { quotation_lines::openNotesEditor(m_context, *this, code); });
    connect(findChild<QPushButton *>("Cmd_DelItn"), &QPushButton::clicked, this,
            &frm_BusinessLeads_Quotation::Delete_ItnQuote);

    // The hotel voucher, documents and mail come with later work.
    m_notYetAvailable << findChild<QPushButton *>("Cmd_PrintHotelVoucher");
    for (QObject *later : m_notYetAvailable)
        if (auto *w = qobject_cast<QWidget *>(later))
            w->setEnabled(false);
}

void frm_BusinessLeads_Quotation::openLineDialog(bool (*open)(AppContext &, QuotationHost &))
{
    open(m_context, *this);
}

void frm_BusinessLeads_Quotation::Add_Hotel()
{
    if (trimmedLabel("lbl_TouristName").size() < 5) {
        m_context.messages->info(this, "CANNOT PROCEED AS TOURIST NAME IS COMPULSORY .... \r\n KINDLY MENTION "
                                       "TOURIST NAME AND THEN PROCEED.....");
        return;
    }
    openLineDialog(&quotation_lines::openHotelLine);
}

QuotationIdentity frm_BusinessLeads_Quotation::identity() const
{
    return {trimmedLabel("lbl_DocCode"), trimmedLabel("lbl_DocNO"), m_docDate->date(),
            m_leadCode->text().trimmed(), m_itineraryNo->text().trimmed(), m_startDate->date()};
}

// ---- small helpers ---------------------------------------------------------

void frm_BusinessLeads_Quotation::setLabel(const char *name, const QString &text)
{
    if (auto *label = findChild<QLabel *>(name))
        label->setText(text);
}

QString frm_BusinessLeads_Quotation::labelText(const char *name) const
{
    auto *label = findChild<QLabel *>(name);
    return label ? label->text() : QString();
}

QString frm_BusinessLeads_Quotation::trimmedLabel(const char *name) const
{
    return labelText(name).trimmed();
}

void frm_BusinessLeads_Quotation::setEnabledIfAvailable(QWidget *widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled && !m_notYetAvailable.contains(widget));
}

void frm_BusinessLeads_Quotation::setLocked(QLineEdit *field, bool locked)
{
    field->setReadOnly(locked);
    field->setStyleSheet(locked ? QString("QLineEdit { background-color: %1; }").arg(vbColour(kApprovedColour).name())
                                : kWindowBack);
}

// ---- clearing and the document state -------------------------------------------

void frm_BusinessLeads_Quotation::Load_Init(bool newRecord)
{
    if (newRecord)
        setLabel("lbl_DocNO", " 0");
    setLabel("lbl_DocCode", " QGBL01");
    m_docDate->setDate(QDate::currentDate());

    m_leadCode->clear();
    m_itineraryNo->clear();
    setLabel("lbl_ItineraryDuration", "");
    setLabel("lbl_ItineraryName", "");
    findChild<QLineEdit *>("txt_Adult")->setText("0");
    findChild<QLineEdit *>("txt_Children")->setText("0");
    for (const char *name : {"txt_Ages", "txt_BookBy", "txt_TouristName", "txt_TouristMobNO", "txt_TouristEmail"})
        findChild<QLineEdit *>(name)->clear();
    m_startDate->setDate(QDate::currentDate());
    m_endDate->setDate(QDate::currentDate());

    clearLeadDetails();

    setLabel("lbl_LckQuot", "N");
    for (const char *name : {"lbl_LckUpdByOn", "lbl_Status", "lbl_DCreatedByOn", "lbl_DUpdateByOn"})
        setLabel(name, "");

    // A new quotation's taxable amount follows the total again.
    m_taxableOwn = false;
    for (const char *name : {"lbl_HotelSumm", "lbl_VehSumm", "lbl_OthrChrgSumm", "lbl_TotlAmount"})
        setLabel(name, " 0.00");
    m_taxable->setText("0.00");
    m_taxPercent->setText("0");
    for (const char *name : {"lbl_TaxAmount", "lbl_GrandTotal", "lbl_TotlAmount2"})
        setLabel(name, " 0.00");
    m_commPer->setText("0");
    m_commAmt->setText("0.00");

    for (const char *name : {"txt_Email", "txt_Subject", "txt_Email2", "txt_Subject2"})
        findChild<QLineEdit *>(name)->clear();
    findChild<QCheckBox *>("Check1")->setChecked(false);
    findChild<QCheckBox *>("Check4")->setChecked(false);

    const QDir folder(QCoreApplication::applicationDirPath());
    Confirm_HtmlPath = folder.filePath("confirmation.html");
    Quot_HtmlPath = folder.filePath("quotation.html");
    QuotVeh_HtmlPath = folder.filePath("quotveh.html");
    CostSheet_HtmlPath = folder.filePath("costsheet.html");

    m_modItn->setEnabled(false);
    m_modInclusion->setEnabled(false);
    m_modExclusion->setEnabled(false);
    for (int pane = 1; pane <= 4; ++pane)
        if (auto *browser = findChild<QTextBrowser *>(QString("WebBrowser%1").arg(pane)))
            browser->clear();

    Chk_DocStatus();
    Load_EmptyItinerary();
    LoadEmptyGridHotel();
    Load_EmptyGridVeh();
    Load_EmptyOthrCost();
    Load_EmptyGridSummary();
    Load_EmptyOthrQuotation();
}

void frm_BusinessLeads_Quotation::Chk_DocStatus()
{
    const QString lock = trimmedLabel("lbl_LckQuot");
    const QString status = trimmedLabel("lbl_Status");
    if (lock == "Y") {
        m_tab1->setEnabled(false);
        m_toolbar->setEnabled(3, false);
        return;
    }
    if (lock != "N")
        return;
    m_tab1->setEnabled(true);
    m_toolbar->setEnabled(3, true);

    bool saved;
    if (status.isEmpty())
        saved = false;
    else if (status == "QOFE")
        saved = true;
    else
        return;

    m_docDate->setEnabled(true);
    setLocked(m_leadCode, saved);
    setLocked(m_itineraryNo, false);
    m_srcLead->setEnabled(!saved);
    m_srcItinerary->setEnabled(true);
    for (const char *name : {"Cmd_AddHotel", "Cmd_PrintHotelVoucher", "Cmd_AddVehicle", "Cmd_AddOthrCosting",
                             "Cmd_DelItn", "Cmd_ModHotelUse", "CmdSendEmail", "Cmd_SavetoDoc"})
        setEnabledIfAvailable(findChild<QPushButton *>(name), saved);
    m_tab2->setEnabled(saved);
    // Toolbar button 5 (the previews) stays off until the documents exist.
}

// ---- lead and itinerary ---------------------------------------------------------

void frm_BusinessLeads_Quotation::clearLeadDetails()
{
    for (const char *name :
         {"lbl_FileNO", "lbl_PartyCode", "lbl_PartyName", "lbl_PartyType", "lbl_EmailAdd", "lbl_MobileNO",
          "lbl_TouristName", "lbl_TouristEmail", "lbl_TouristMobNO", "lbl_LeadDate", "lbl_LeadStatus", "lbl_LeadType",
          "lbl_Desc", "lbl_ChildAges", "lbl_StartDt", "lbl_EndDate", "lbl_ActionTaken", "lbl_ConsName",
          "lbl_ConsCode", "lbl_CreatedByOn", "lbl_UpdateByOn"})
        setLabel(name, "");
    for (const char *name : {"lbl_NoOfPax", "lbl_NoOfChild", "lbl_TourDays"})
        setLabel(name, " 0");
}

void frm_BusinessLeads_Quotation::Show_LeadDetails()
{
    auto *adult = findChild<QLineEdit *>("txt_Adult");
    auto *children = findChild<QLineEdit *>("txt_Children");
    auto *ages = findChild<QLineEdit *>("txt_Ages");
    auto *bookBy = findChild<QLineEdit *>("txt_BookBy");
    auto *tourist = findChild<QLineEdit *>("txt_TouristName");
    auto *mobile = findChild<QLineEdit *>("txt_TouristMobNO");
    auto *email = findChild<QLineEdit *>("txt_TouristEmail");

    adult->setText("0");
    children->setText("0");
    ages->clear();
    m_startDate->setDate(QDate::currentDate());
    m_endDate->setDate(QDate::currentDate());
    for (QLineEdit *field : {bookBy, tourist, mobile, email})
        field->clear();
    clearLeadDetails();

    std::optional<QuotationLead> lead;
    {
        BusyCursor busy;
        lead = readQuotationLead(m_context.db, m_leadCode->text());
    }
    if (!lead) {
        // A lead not found leaves no address of an earlier lead to mail to.
        findChild<QLineEdit *>("txt_Email")->clear();
        findChild<QLineEdit *>("txt_Email2")->clear();
        return;
    }

    setLabel("lbl_FileNO", lead->fileNo);
    setLabel("lbl_LeadDate", lead->leadDate);
    setLabel("lbl_PartyCode", lead->partyCode);
    setLabel("lbl_PartyType", lead->partyType);
    setLabel("lbl_PartyName", lead->partyName);
    setLabel("lbl_EmailAdd", lead->partyEmail);
    setLabel("lbl_MobileNO", lead->partyMobile);
    setLabel("lbl_TouristName", lead->touristName);
    setLabel("lbl_TouristEmail", lead->touristEmail);
    setLabel("lbl_TouristMobNO", lead->touristMobile);
    setLabel("lbl_LeadType", lead->leadType);
    setLabel("lbl_Desc", lead->description);
    setLabel("lbl_NoOfPax", lead->noOfPax);
    setLabel("lbl_NoOfChild", lead->noOfChild);
    setLabel("lbl_ChildAges", lead->childAges);
    setLabel("lbl_StartDt", lead->startDate);
    setLabel("lbl_TourDays", lead->tourDays);
    setLabel("lbl_EndDate", lead->endDate);
    setLabel("lbl_ActionTaken", lead->actionTaken);
    setLabel("lbl_ConsName", lead->consultantName);
    setLabel("lbl_ConsCode", lead->consultantCode);
    setLabel("lbl_LeadStatus", lead->leadStatus);
    setLabel("lbl_CreatedByOn", lead->createdByOn);
    setLabel("lbl_UpdateByOn", lead->updateByOn);
    findChild<QLineEdit *>("txt_Email")->setText(lead->partyEmailAddress);
    findChild<QLineEdit *>("txt_Email2")->setText(lead->partyEmailAddress);

    const auto put = [](QLineEdit *field, const std::optional<QString> &value) {
        if (value)
            field->setText(*value);
    };
    put(adult, lead->adults);
    put(children, lead->children);
    put(ages, lead->ages);
    put(bookBy, lead->bookedBy);
    put(tourist, lead->tourist);
    put(mobile, lead->touristMob);
    put(email, lead->touristMail);
    if (lead->start)
        m_startDate->setDate(*lead->start);
    if (lead->end)
        m_endDate->setDate(*lead->end);
}

void frm_BusinessLeads_Quotation::Show_ItineraryName()
{
    setLabel("lbl_ItineraryName", "");
    setLabel("lbl_ItineraryDuration", "");
    Load_EmptyItinerary();
    std::optional<QuotationItinerary> itinerary;
    {
        BusyCursor busy;
        itinerary = readQuotationItinerary(m_context.db, m_itineraryNo->text());
    }
    if (!itinerary)
        return;
    setLabel("lbl_ItineraryName", itinerary->name);
    setLabel("lbl_ItineraryDuration", itinerary->duration);
    Load_Itinerary();
}

// ---- showing and saving -----------------------------------------------------------

void frm_BusinessLeads_Quotation::Show_Record()
{
    Load_Init(false);
    std::optional<QuotationHeader> header;
    {
        BusyCursor busy;
        const std::optional<qint64> number = wholeNumber(labelText("lbl_DocNO"));
        if (number)
            header = Quotation_Read(m_context.db, trimmedLabel("lbl_DocCode"), *number);
    }
    if (!header)
        return;

    setLabel("lbl_DocCode", " QGBL01");
    if (header->docDate.isValid())
        m_docDate->setDate(header->docDate);
    m_leadCode->setText(header->leadNo.trimmed());
    m_itineraryNo->setText(header->itineraryNo.trimmed());
    findChild<QLineEdit *>("txt_Adult")->setText(header->adults.trimmed());
    findChild<QLineEdit *>("txt_Children")->setText(header->children.trimmed());
    findChild<QLineEdit *>("txt_Ages")->setText(header->childrenAges.trimmed());
    if (header->journeyStart.isValid())
        m_startDate->setDate(header->journeyStart);
    if (header->journeyEnd.isValid())
        m_endDate->setDate(header->journeyEnd);
    findChild<QLineEdit *>("txt_BookBy")->setText(header->bookedBy.trimmed());
    findChild<QLineEdit *>("txt_TouristName")->setText(header->touristName.trimmed());
    findChild<QLineEdit *>("txt_TouristMobNO")->setText(header->touristMobNo.trimmed());
    findChild<QLineEdit *>("txt_TouristEmail")->setText(header->touristEmail.trimmed());
    setLabel("lbl_Status", " " + header->docStatus.trimmed());
    setLabel("lbl_DCreatedByOn", " " + Quotation_StampText(header->createdBy, header->createdOn));
    setLabel("lbl_DUpdateByOn", " " + Quotation_StampText(header->updateBy, header->updateOn));
    setLabel("lbl_LckQuot", " " + header->lockQuot.trimmed());
    setLabel("lbl_LckUpdByOn", " " + Quotation_StampText(header->lockUpdateBy, header->lockUpdateOn));

    // Whether the stored taxable amount was the user's own or followed the total.
    const auto stored = [](const QString &text) { return decimalNumber(text).value_or(0.0); };
    m_taxableOwn = pricing::storedTaxableIsOwn(stored(header->taxableAmount), stored(header->totalAmount2));

    setLabel("lbl_TotlAmount", header->totalAmount.trimmed());
    m_markupOn->setCurrentText(header->markupOn.trimmed());
    m_commPer->setText(header->commPer.trimmed());
    m_commAmt->setText(header->commAmount.trimmed());
    setLabel("lbl_TotlAmount2", header->totalAmount2.trimmed());
    m_taxable->setText(header->taxableAmount.trimmed());
    // A tax whose row is gone shows no name (and so no code) rather than another tax's.
    const int tax = m_taxName->findText(header->taxName.trimmed());
    if (header->taxName.trimmed().isEmpty() || tax < 0)
        m_taxName->setCurrentIndex(-1);
    else
        m_taxName->setCurrentIndex(tax);
    m_taxPercent->setText(header->taxPer.trimmed());
    setLabel("lbl_TaxAmount", header->taxAmount.trimmed());
    setLabel("lbl_GrandTotal", header->grandTotal.trimmed());

    Chk_DocStatus();
    Show_ItineraryName();
    Show_LeadDetails();
    Load_HotelGrid();
    Load_GridVeh();
    Load_GridOthrCost();
    Load_GridSummary();
    Load_TaxCode();
    Load_OthrQuotation();
}

QuotationSaveInput frm_BusinessLeads_Quotation::saveInput() const
{
    QuotationSaveInput input;
    QuotationHeader &h = input.header;
    h.docCode = trimmedLabel("lbl_DocCode");
    h.docNo = wholeNumber(labelText("lbl_DocNO")).value_or(0);
    h.docDate = m_docDate->date();
    h.leadNo = m_leadCode->text().trimmed();
    h.itineraryNo = m_itineraryNo->text().trimmed();
    const auto text = [this](const char *name) { return findChild<QLineEdit *>(name)->text().trimmed(); };
    h.bookedBy = text("txt_BookBy");
    h.touristName = text("txt_TouristName");
    h.touristMobNo = text("txt_TouristMobNO");
    h.touristEmail = text("txt_TouristEmail");
    h.adults = text("txt_Adult");
    h.children = text("txt_Children");
    h.childrenAges = text("txt_Ages");
    h.journeyStart = m_startDate->date();
    h.journeyEnd = m_endDate->date();
    h.totalAmount = trimmedLabel("lbl_TotlAmount");
    h.markupOn = m_markupOn->currentText().trimmed();
    h.commPer = m_commPer->text().trimmed();
    h.commAmount = m_commAmt->text().trimmed();
    h.totalAmount2 = trimmedLabel("lbl_TotlAmount2");
    h.taxableAmount = m_taxable->text().trimmed();
    h.taxCode = trimmedLabel("lbl_TaxCode");
    h.taxPer = m_taxPercent->text().trimmed();
    h.taxAmount = trimmedLabel("lbl_TaxAmount");
    h.grandTotal = trimmedLabel("lbl_GrandTotal");
    input.partyCode = trimmedLabel("lbl_PartyCode");
    input.itineraryName = trimmedLabel("lbl_ItineraryName");
    input.itineraryDuration = trimmedLabel("lbl_ItineraryDuration");
    return input;
}

void frm_BusinessLeads_Quotation::Save_Record()
{
    QuotationSaveInput input = saveInput();
    const QuotationCheck check = Quotation_Check(input);
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        if (auto *field = findChild<QWidget *>(check.focus))
            field->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, Quotation_ConfirmText(input.header.leadNo, input.header.itineraryNo)))
        return;

    Outcome saved;
    {
        BusyCursor busy;
        saved = Quotation_Save(m_context.db, input, m_context.login->User_FullName);
    }
    // A number drawn stays with the form, so the next save writes under it.
    if (input.header.docNo != 0)
        setLabel("lbl_DocNO", " " + QString::number(input.header.docNo));
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, Quotation_SavedText(input.header.docNo));
    Show_Record();
}

void frm_BusinessLeads_Quotation::Save_Transaction()
{
    Outcome saved;
    {
        BusyCursor busy;
        saved = Quotation_SaveSilent(m_context.db, saveInput(), m_context.login->User_FullName);
    }
    // The quiet save reports a failure: the stored totals would otherwise
    // silently lag behind the lines.
    if (!saved)
        m_context.messages->info(this, saved.error);
}

// ---- the quotation's copy of the itinerary -----------------------------------------

void frm_BusinessLeads_Quotation::Load_EmptyItinerary()
{
    m_modItn->setEnabled(false);
    m_modInclusion->setEnabled(false);
    m_modExclusion->setEnabled(false);
    m_gridItinerary->setLayout({"", "SLNO", "DAY", "PLACES TO VISIT", "DESCRIPTION", "DISTANCE", "HOURS",
                                "CREATED BY-ON", "UPDATE BY-ON"},
                               {120, 800, 1000, 4000, 5000, 800, 800, 4500, 4500});
    for (int col = 1; col <= 8; ++col)
        m_gridItinerary->setTextMatrix(1, col, "");
}

void frm_BusinessLeads_Quotation::Load_Itinerary()
{
    Load_EmptyItinerary();
    const std::optional<qint64> itinerary = wholeNumber(m_itineraryNo->text());
    const std::optional<qint64> quotation = wholeNumber(labelText("lbl_DocNO"));
    if (!itinerary || !quotation)
        return;
    QList<ItineraryCopyDay> days;
    {
        BusyCursor busy;
        days = ItineraryCopy_Days(m_context.db, *itinerary, *quotation);
    }
    if (days.isEmpty())
        return;
    const int descWidth = 5000 / 15;
    int row = 1;
    for (const ItineraryCopyDay &day : days) {
        const QStringList cells = {day.slNo,     day.day,   day.place,          day.description,
                                   day.distance, day.hours, day.createdByOn,    day.updateByOn};
        for (int col = 1; col <= cells.size(); ++col)
            m_gridItinerary->setTextMatrix(row, col, cells[col - 1]);
        // A description takes the height it needs when wrapped in its column.
        int height = 255 / 15;
        if (!day.description.isEmpty()) {
            m_itnDesc->setFixedWidth(descWidth);
            m_itnDesc->setText(QString());
            m_itnDesc->setText(day.description);
            height = m_itnDesc->heightForWidth(descWidth) + 50 / 15;
        }
        m_gridItinerary->setRowHeight(row, height);
        row = m_gridItinerary->addRow() ;
    }
    m_modItn->setEnabled(true);
    m_modInclusion->setEnabled(true);
    m_modExclusion->setEnabled(true);
}

void frm_BusinessLeads_Quotation::Delete_ItnQuote()
{
    const QString itinerary = m_itineraryNo->text().trimmed();
    const QString quotation = trimmedLabel("lbl_DocNO");
    if (!m_context.messages->confirm(this, ItineraryCopy_DeleteQuestion(itinerary, quotation)))
        return;
    Outcome deleted;
    {
        BusyCursor busy;
        const std::optional<qint64> itn = wholeNumber(itinerary);
        const std::optional<qint64> quot = wholeNumber(quotation);
        // No number means no copy can exist: nothing to delete.
        if (itn && quot)
            deleted = ItineraryCopy_Delete(m_context.db, *itn, *quot);
    }
    if (!deleted) {
        m_context.messages->info(this, deleted.error);
        return;
    }
    Load_Itinerary();
    m_context.messages->info(this, kItineraryCopyDeleted);
}
