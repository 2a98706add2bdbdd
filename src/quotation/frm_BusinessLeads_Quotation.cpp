/*
 * Runs the quotation form, from an empty record through showing, checking and saving to mailing
 * its documents. m_docNo is the stored quotation, 0 while it is new, and much of the form turns on
 * it. Load_Init() clears the form, Show_Record() clears it and then fills it from the database,
 * and Chk_DocStatus() derives from m_lock and m_status which controls are open. m_lead and
 * m_itinerary hold what a look-up found, m_leadNo and m_itineraryNo the keys to be saved. Saving
 * gathers the shown values with saveInput() and reads the record back afterwards.
 */
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "admin/smtp_settings.h"
#include "app/number_text.h"
#include "app/busy_cursor.h"
#include "app/form_toolbar.h"
#include "app/login_changes.h"
#include "app/message_service.h"
#include "app/off_button.h"
#include "app/recalled_record.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include "app/why_off.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_role.h"
#include "quotation/documents/document_actions.h"
#include "quotation/itinerary_copy.h"
#include "quotation/lines/line_dialogs.h"
#include "quotation/quotation_grids.h"
#include "quotation/quotation_form_watchers.h"
#include "quotation/quotation_header.h"
#include "quotation/quotation_lead_lookup.h"
#include "quotation/quotation_pricing.h"
#include "quotation/quotation_save.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/frm_SearchQuotation.h"
#include "registration/frm_SearchItinerary.h"
#include "reports/print_hotel_voucher.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

// The lead forms' role rule, read afresh as they read it: at opening, when a
// lead is shown, and again when the user's consultant changes.
bool frm_BusinessLeads_Quotation::readLeadAccess()
{
    // The answer replaces m_access before its error is tested, so a caller must look at the result
    // before using the role, as Show_LeadDetails() does.
    m_access = Lead_AccessOfLogin(m_context.db, m_context.login);
    if (m_access.readError.isEmpty())
        return true;
    m_context.messages->info(this, m_access.readError);
    return false;
}

// Builds first, connects second and fills last: the Load_ methods write to the form's widgets, and
// the two wire steps need those widgets to connect to. The role is read ahead of all this, and its
// result also decides whether the taxes are read.
frm_BusinessLeads_Quotation::frm_BusinessLeads_Quotation(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_documentFolder(defaultDocumentFolder())
{
    const bool read = readLeadAccess();
    if (m_context.loginChanges)
        connect(m_context.loginChanges, &LoginChanges::consultantChanged, this,
                &frm_BusinessLeads_Quotation::readLeadAccess);
    buildForm();
    wireEvents();
    wirePricing();

    // Form_Load.
    closeBookingForms();
    Load_Init(true);
    // A failed read is told once: the taxes would fail alike.
    if (read)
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
            // A booking form may also sit inside another window, where a search of that window's
            // children by objectName finds it; the window around it stays open.
            if (QWidget *inside = top->findChild<QWidget *>(name); inside && inside != this)
                inside->close();
        }
    }
}

void frm_BusinessLeads_Quotation::wireEvents()
{
    // The toolbar goes by number: 1 closes, 2 starts a new quotation, 3 saves, 4 searches and 5
    // previews. Chk_DocStatus() switches 3 and 5 by the same numbers, so a renumbering has to
    // change both places.
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_BusinessLeads_Quotation::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, [this] {
        frm_SearchQuotation::open(m_context, this, frm_SearchQuotation::kQuotationFormCaller,
                                  [this](const QString &quotationNumber) {
                                      if (const std::optional<qint64> number = wholeNumber(quotationNumber))
                                          Show_Record(*number);
                                  });
    });
    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_BusinessLeads_Quotation::Preview_Documents);
    connect(m_genCostSheet, &QPushButton::clicked, this, &frm_BusinessLeads_Quotation::Generate_CostSheet);

    connect(m_srcLead, &QPushButton::clicked, this, [this] {
        frm_SearchLead::open(m_context, this, 1, [this](const QString &leadNumber) {
            m_leadCode->setText(leadNumber.trimmed());
            Show_LeadDetails();
        });
    });
    connect(m_srcItinerary, &QPushButton::clicked, this, [this] {
        frm_SearchItinerary::open(m_context, this, 2, [this](const QString &itineraryNumber) {
            m_itineraryCode->setText(itineraryNumber.trimmed());
            Show_ItineraryName();
        });
    });
    new EnterWatcher(m_leadCode, [this] { Show_LeadDetails(); });
    new EnterWatcher(m_itineraryCode, [this] { Show_ItineraryName(); });
    // A count left blank turns into "0", since saveInput() passes the text of these boxes on as it
    // stands.
    for (QLineEdit *count : {m_adult, m_children}) {
        new LeaveWatcher(count, [count] {
            if (count->text().trimmed().isEmpty())
                count->setText("0");
        });
    }

    connect(m_addHotel, &QPushButton::clicked, this, &frm_BusinessLeads_Quotation::Add_Hotel);
    connect(m_addVehicle, &QPushButton::clicked, this,
            [this] { openLineDialog(&quotation_lines::openVehicleLine); });
    connect(m_addOther, &QPushButton::clicked, this,
            [this] { openLineDialog(&quotation_lines::openOtherChargeLine); });
    connect(m_modItn, &QPushButton::clicked, this,
            [this] { openLineDialog(&quotation_lines::openItineraryDayEditor); });
    const QList<std::pair<QPushButton *, QString>> notes = {
        {m_modInclusion, "ITN_INCL"}, {m_modExclusion, "ITN_EXCL"}, {m_modHotelUse, "ITN_HOTELTOUSE"}};
    // The code is copied into each lambda: the list is local to this method, and C++17 does not
    // let a lambda capture a structured binding by its plain name.
    for (const auto &[noteButton, code] : notes)
        connect(noteButton, &QPushButton::clicked, this,
                [this, code = code] { quotation_lines::openNotesEditor(m_context, *this, code); });
    connect(m_delItn, &QPushButton::clicked, this, &frm_BusinessLeads_Quotation::Delete_ItnQuote);

    // Mail and copies take each document as the last run made it for the
    // quotation the form holds; the voucher reads that quotation afresh.
    const QList<QuotationDocument> previewed = {QuotationDocument::Quotation, QuotationDocument::Confirmation,
                                                QuotationDocument::VehicleQuotation};
    // The order of the list must follow that of m_previews: pane 0 is the quotation, 1 the
    // confirmation, 2 the vehicle quotation. The lambdas copy the document and the pane's
    // pointers, but read m_docNo through this when clicked, so they act on the quotation shown at
    // that moment.
    for (int pane = 0; pane < previewed.size(); ++pane) {
        const QuotationDocument document = previewed[pane];
        const PreviewPane &p = m_previews[pane];
        connect(p.send, &QPushButton::clicked, this, [this, document, p] {
            sendDocumentByMail(m_context, m_documentRuns, document, m_docNo, {p.email, p.subject, p.asReply}, this,
                               smtp_settings::sendingOptions(mailOptions, m_context.settings));
        });
        connect(p.save, &QPushButton::clicked, this,
                [this, document] { saveDocumentCopy(m_context, m_documentRuns, document, m_docNo, this); });
    }
    connect(findChild<QPushButton *>("Cmd_SavetoDoc2"), &QPushButton::clicked, this, [this] {
        saveDocumentCopy(m_context, m_documentRuns, QuotationDocument::CostSheet, m_docNo, this);
    });
    connect(m_hotelVoucher, &QPushButton::clicked, this, [this] { printHotelVoucher(m_context, m_docNo, this); });
}

void frm_BusinessLeads_Quotation::openLineDialog(bool (*open)(AppContext &, QuotationHost &))
{
    open(m_context, *this);
}

// m_lead is filled only by a successful look-up, and its name was trimmed there, so spaces around
// it do not count. A name of four letters is refused and one of five passes.
void frm_BusinessLeads_Quotation::Add_Hotel()
{
    // The lead's own tourist name counts, not the header box.
    if (!m_lead || m_lead->touristName.size() < 5) {
        m_context.messages->info(this, "CANNOT PROCEED AS TOURIST NAME IS COMPULSORY .... \r\n KINDLY MENTION "
                                       "TOURIST NAME AND THEN PROCEED.....");
        return;
    }
    openLineDialog(&quotation_lines::openHotelLine);
}

// A lead or itinerary number of 0 stands for none and becomes an empty text, while the document
// number goes out as "0" for a new quotation.
QuotationIdentity frm_BusinessLeads_Quotation::identity() const
{
    const auto number = [](qint64 value) { return value > 0 ? QString::number(value) : QString(); };
    return {quotation_db::kHeaderCode, QString::number(m_docNo), m_docDate->date(),
            number(m_leadNo),         number(m_itineraryNo),     m_startDate->date()};
}

// ---- small helpers ---------------------------------------------------------

void frm_BusinessLeads_Quotation::setItineraryButtons(bool daysListed)
{
    // The hotel note's button is not among these: Chk_DocStatus() opens it once the quotation is
    // saved, whether or not days are listed.
    for (QPushButton *b : {m_modItn, m_modInclusion, m_modExclusion})
        setButtonEnabled(b, daysListed, QStringLiteral("The quotation lists no itinerary days"));
}

void frm_BusinessLeads_Quotation::setLocked(QLineEdit *field, bool locked)
{
    field->setReadOnly(locked);
    field->setStyleSheet(locked ? QString("QLineEdit { background-color: %1; }").arg(vbColour(kApprovedColour).name())
                                : kWindowBack);
}

// The field a failed check names (by its objectName) for the focus.
QWidget *frm_BusinessLeads_Quotation::checkedField(const QString &name) const
{
    const QList<QWidget *> fields = {m_leadCode, m_itineraryCode, m_bookBy, m_tourist, m_touristMob,
                                     m_touristEmail, m_adult, m_children, m_endDate};
    for (QWidget *field : fields)
        if (field->objectName() == name)
            return field;
    return nullptr;
}

void frm_BusinessLeads_Quotation::showDocNo()
{
    m_docNoLabel->setText(" " + QString::number(m_docNo));
}

// ---- clearing and the document state -------------------------------------------

void frm_BusinessLeads_Quotation::Load_Init(bool newRecord)
{
    // Show_Record() passes false because it has already set the number to be shown; with true the
    // form also forgets a number that was drawn but not stored.
    if (newRecord)
        m_docNo = m_unstoredNo = 0;
    showDocNo();
    m_docCodeLabel->setText(QString(" ") + quotation_db::kHeaderCode);
    m_docDate->setDate(QDate::currentDate());

    // Both the keys and the found records are dropped here; keeping one of them would let a save
    // write an earlier quotation's lead or itinerary.
    m_leadNo = 0;
    m_itineraryNo = 0;
    m_lead.reset();
    m_itinerary.reset();
    m_leadCode->clear();
    m_itineraryCode->clear();
    m_itineraryDuration->clear();
    m_itineraryName->clear();
    m_adult->setText("0");
    m_children->setText("0");
    for (QLineEdit *field : {m_ages, m_bookBy, m_tourist, m_touristMob, m_touristEmail})
        field->clear();
    m_startDate->setDate(QDate::currentDate());
    m_endDate->setDate(QDate::currentDate());

    clearLeadDetails();

    m_lock = "N";
    m_status.clear();
    m_lockLabel->setText(m_lock);
    for (QLabel *label : {m_lockByOn, m_statusLabel, m_createdByOn, m_updateByOn})
        label->clear();

    // A new quotation's taxable amount follows the total again.
    m_taxableOwn = false;
    m_taxableTyped = false;
    // The zeros shown now are true figures of an empty quotation, not the rest of a failed read,
    // so figuresReadOrSay() must let them pass.
    m_totalRead = true;
    m_taxCodeRead = true;
    for (QLabel *label : {m_hotelSum, m_vehSum, m_othrSum, m_totalAmount})
        label->setText(" 0.00");
    m_taxable->setText("0.00");
    m_taxPercent->setText("0");
    for (QLabel *label : {m_taxAmount, m_grandTotal, m_totalAmount2})
        label->setText(" 0.00");
    m_commPer->setText("0");
    m_commAmt->setText("0.00");

    for (int pane : {0, 1}) {
        m_previews[pane].email->clear();
        m_previews[pane].subject->clear();
        m_previews[pane].asReply->setChecked(false);
    }

    setDocumentPaths();

    setItineraryButtons(false);
    // No document of an earlier quotation shows or counts as this one's.
    m_documentRuns.clear();
    for (QTextBrowser *browser : {m_previews[0].browser, m_previews[1].browser, m_previews[2].browser, m_costSheet})
        browser->clear();

    Chk_DocStatus();
    Load_EmptyItinerary();
    LoadEmptyGridHotel();
    Load_EmptyGridVeh();
    Load_EmptyOthrCost();
    Load_EmptyGridSummary();
    Load_EmptyOthrQuotation();
}

// Opens and closes controls in steps, each early return leaving the rest as it stands. Locked
// switches off the first tab and saving; a lock other than "N" changes neither; Unchanged opens
// both but touches no single field. Only the remaining states set the individual buttons. Callers
// must have set m_lock and m_status first.
void frm_BusinessLeads_Quotation::Chk_DocStatus()
{
    // The previews need a saved quotation; its lock does not stop them.
    m_toolbar->setEnabled(5, m_status.trimmed() == quotation_db::kSavedStatus, why_off::kSaveFirst);
    const QuotationState state = Quotation_State(m_lock, m_status);
    if (state == QuotationState::Locked) {
        m_tab1->setEnabled(false);
        m_toolbar->setEnabled(3, false, QStringLiteral("Locked by its booking's status"));
        return;
    }
    if (m_lock.trimmed() != "N")
        return;
    m_tab1->setEnabled(true);
    m_toolbar->setEnabled(3, true);
    if (state == QuotationState::Unchanged)
        return;
    const bool saved = state == QuotationState::Saved;

    m_docDate->setEnabled(true);
    // While the quotation is new its lead can be typed and searched, but the lines, the voucher,
    // the first pane's mail and copy and the second tab wait for the save. Once it is saved this
    // turns round: the lead is fixed and the rest opens. The itinerary stays open in both cases.
    setLocked(m_leadCode, saved);
    setLocked(m_itineraryCode, false);
    setButtonEnabled(m_srcLead, !saved, QStringLiteral("A saved quotation keeps its lead"));
    m_srcItinerary->setEnabled(true);
    for (QPushButton *b : {m_addHotel, m_hotelVoucher, m_addVehicle, m_addOther, m_delItn, m_modHotelUse,
                           m_previews[0].send, m_previews[0].save})
        setButtonEnabled(b, saved, why_off::kSaveFirst);
    m_tab2->setEnabled(saved);
}

// ---- lead and itinerary ---------------------------------------------------------

void frm_BusinessLeads_Quotation::clearLeadDetails()
{
    const LeadLabels &l = m_leadLabels;
    for (QLabel *label :
         {l.fileNo, l.partyCode, l.partyName, l.partyType, l.partyEmail, l.partyMobile, l.touristName,
          l.touristEmail, l.touristMobile, l.leadDate, l.leadStatus, l.leadType, l.description, l.childAges,
          l.startDate, l.endDate, l.actionTaken, l.consultantName, l.consultantCode, l.createdByOn, l.updateByOn})
        label->clear();
    for (QLabel *label : {l.noOfPax, l.noOfChild, l.tourDays})
        label->setText(" 0");
}

// Clears whatever the last lead left before looking up the number in m_leadCode, so a look-up that
// finds nothing cannot leave another lead's guests or contact on the form. m_leadCode itself is
// kept, being the key of the search. Serves a typed or chosen number as well as Show_Record().
void frm_BusinessLeads_Quotation::Show_LeadDetails()
{
    m_adult->setText("0");
    m_children->setText("0");
    m_ages->clear();
    m_startDate->setDate(QDate::currentDate());
    m_endDate->setDate(QDate::currentDate());
    for (QLineEdit *field : {m_bookBy, m_tourist, m_touristMob, m_touristEmail})
        field->clear();
    clearLeadDetails();
    // A saved quotation keeps its lead; a new one has none until one is found.
    m_lead.reset();
    if (m_docNo == 0)
        m_leadNo = 0;

    // The look-up is given m_access, so it does not run on a role that could not be read; m_lead
    // then stays empty.
    if (!readLeadAccess())
        return;
    const ReadResult<QuotationLead> lead =
        whileBusy([&] { return readQuotationLead(m_context.db, m_leadCode->text(), m_access); });
    if (!lead.isFound()) {
        // A lead not found leaves no address of an earlier lead to mail to. A
        // failed read says why; the save then refuses as for no lead.
        m_previews[0].email->clear();
        m_previews[1].email->clear();
        if (lead.isFailed())
            m_context.messages->info(this, lead.error());
        return;
    }
    // m_lead is what this look-up found and serves Add_Hotel() and the party code of the save;
    // m_leadNo is the key to be stored. For a saved quotation whose lead is not found, the first
    // is empty and the second keeps the stored number.
    m_lead = ShownLead{lead->number, lead->partyCode.trimmed(), lead->touristName.trimmed()};
    m_leadNo = lead->number;
    showLead(*lead);
}

void frm_BusinessLeads_Quotation::showLead(const QuotationLead &lead)
{
    const LeadLabels &l = m_leadLabels;
    l.fileNo->setText(lead.fileNo);
    l.leadDate->setText(lead.leadDate);
    l.partyCode->setText(lead.partyCode);
    l.partyType->setText(lead.partyType);
    l.partyName->setText(lead.partyName);
    l.partyEmail->setText(lead.partyEmail);
    l.partyMobile->setText(lead.partyMobile);
    l.touristName->setText(lead.touristName);
    l.touristEmail->setText(lead.touristEmail);
    l.touristMobile->setText(lead.touristMobile);
    l.leadType->setText(lead.leadType);
    l.description->setText(lead.description);
    l.noOfPax->setText(lead.noOfPax);
    l.noOfChild->setText(lead.noOfChild);
    l.childAges->setText(lead.childAges);
    l.startDate->setText(lead.startDate);
    l.tourDays->setText(lead.tourDays);
    l.endDate->setText(lead.endDate);
    l.actionTaken->setText(lead.actionTaken);
    l.consultantName->setText(lead.consultantName);
    l.consultantCode->setText(lead.consultantCode);
    l.leadStatus->setText(lead.leadStatus);
    l.createdByOn->setText(lead.createdByOn);
    l.updateByOn->setText(lead.updateByOn);
    m_previews[0].email->setText(lead.partyEmailAddress);
    m_previews[1].email->setText(lead.partyEmailAddress);

    // An absent value leaves the box as Show_LeadDetails() cleared it, such as "0" for the adults;
    // a missing date likewise leaves today.
    const auto put = [](QLineEdit *field, const std::optional<QString> &value) {
        if (value)
            field->setText(*value);
    };
    put(m_adult, lead.adults);
    put(m_children, lead.children);
    put(m_ages, lead.ages);
    put(m_bookBy, lead.bookedBy);
    put(m_tourist, lead.tourist);
    put(m_touristMob, lead.touristMob);
    put(m_touristEmail, lead.touristMail);
    if (lead.start)
        m_startDate->setDate(*lead.start);
    if (lead.end)
        m_endDate->setDate(*lead.end);
}

void frm_BusinessLeads_Quotation::Show_ItineraryName()
{
    m_itineraryName->clear();
    m_itineraryDuration->clear();
    m_itinerary.reset();
    // A saved quotation keeps its itinerary number until another is found, so a mistyped code or a
    // failed read does not erase the key.
    if (m_docNo == 0)
        m_itineraryNo = 0;
    Load_EmptyItinerary();
    // The same text is parsed here and handed to the reader: the record counts only if the row is
    // found and the text is a whole number, which becomes the key.
    const std::optional<qint64> number = wholeNumber(m_itineraryCode->text());
    const ReadResult<QuotationItinerary> itinerary =
        whileBusy([&] { return readQuotationItinerary(m_context.db, m_itineraryCode->text()); });
    if (itinerary.isFailed())
        m_context.messages->info(this, itinerary.error());
    if (!itinerary.isFound() || !number)
        return;
    // m_itinerary has to be set before Load_Itinerary(), which takes the number from it and shows
    // no days without it.
    m_itinerary = ShownItinerary{*number, itinerary->name.trimmed(), itinerary->duration.trimmed()};
    m_itineraryNo = *number;
    m_itineraryName->setText(itinerary->name);
    m_itineraryDuration->setText(itinerary->duration);
    Load_Itinerary();
}

// ---- showing and saving -----------------------------------------------------------

void frm_BusinessLeads_Quotation::Show_Record(qint64 docNo)
{
    // Its many reads tell a lost server once.
    const LossToldOnce once(m_context.messages);
    // The number is set ahead of Load_Init(false), which displays it, and any number drawn for an
    // unsaved quotation is dropped so that it cannot be used for this one.
    m_docNo = docNo;
    m_unstoredNo = 0;
    Load_Init(false);
    const ReadResult<QuotationHeader> header =
        whileBusy([&] { return Quotation_Read(m_context.db, quotation_db::kHeaderCode, m_docNo); });
    // When the record is not kept, nothing of it is put on the form; the callback handed over is
    // the way back to a new quotation, with m_docNo at 0 again.
    if (!keepRecalled(*m_context.messages, this, header, [this] { Load_Init(true); }))
        return;

    // The record's own keys and state, kept whatever the look-ups below find.
    m_leadNo = wholeNumber(header->leadNo).value_or(0);
    m_itineraryNo = wholeNumber(header->itineraryNo).value_or(0);
    m_status = header->docStatus.trimmed();
    m_lock = header->lockQuot.trimmed();

    if (header->docDate.isValid())
        m_docDate->setDate(header->docDate);
    m_leadCode->setText(header->leadNo.trimmed());
    m_itineraryCode->setText(header->itineraryNo.trimmed());
    m_adult->setText(header->adults.trimmed());
    m_children->setText(header->children.trimmed());
    m_ages->setText(header->childrenAges.trimmed());
    if (header->journeyStart.isValid())
        m_startDate->setDate(header->journeyStart);
    if (header->journeyEnd.isValid())
        m_endDate->setDate(header->journeyEnd);
    m_bookBy->setText(header->bookedBy.trimmed());
    m_tourist->setText(header->touristName.trimmed());
    m_touristMob->setText(header->touristMobNo.trimmed());
    m_touristEmail->setText(header->touristEmail.trimmed());
    m_statusLabel->setText(" " + m_status);
    m_createdByOn->setText(" " + Quotation_StampText(header->createdBy, header->createdOn));
    m_updateByOn->setText(" " + Quotation_StampText(header->updateBy, header->updateOn));
    m_lockLabel->setText(" " + m_lock);
    m_lockByOn->setText(" " + Quotation_StampText(header->lockUpdateBy, header->lockUpdateOn));

    // Whether the stored taxable amount was the user's own or followed the total.
    const auto stored = [](const QString &text) { return decimalNumber(text).value_or(0.0); };
    m_taxableOwn = pricing::storedTaxableIsOwn(stored(header->taxableAmount), stored(header->totalAmount2));

    m_totalAmount->setText(header->totalAmount.trimmed());
    m_markupOn->setCurrentText(header->markupOn.trimmed());
    m_commPer->setText(header->commPer.trimmed());
    m_commAmt->setText(header->commAmount.trimmed());
    m_totalAmount2->setText(header->totalAmount2.trimmed());
    m_taxable->setText(header->taxableAmount.trimmed());
    // A tax whose row is gone shows no name (and so no code) rather than another tax's.
    const int tax = m_taxName->findText(header->taxName.trimmed());
    // findText() gives -1 for no match. The empty name is tested apart, as it could match an empty
    // entry of the list.
    if (header->taxName.trimmed().isEmpty() || tax < 0)
        m_taxName->setCurrentIndex(-1);
    else
        m_taxName->setCurrentIndex(tax);
    m_taxPercent->setText(header->taxPer.trimmed());
    m_taxAmount->setText(header->taxAmount.trimmed());
    m_grandTotal->setText(header->grandTotal.trimmed());

    // Load_Init() ran this check on the cleared state, so it has to run again now that the stored
    // lock and status are in. The look-ups after it read the code boxes filled above, and m_docNo
    // being set keeps them from zeroing the stored keys.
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
    h.docCode = quotation_db::kHeaderCode;
    // A stored number comes first, then one drawn by a save that failed. With m_docNo 0 and
    // m_unstoredNo 57 the header goes out as 57; with both 0 it has no number yet.
    h.docNo = m_docNo != 0 ? m_docNo : m_unstoredNo;
    h.docDate = m_docDate->date();
    h.leadNo = m_leadNo > 0 ? QString::number(m_leadNo) : QString();
    h.itineraryNo = m_itineraryNo > 0 ? QString::number(m_itineraryNo) : QString();
    h.bookedBy = m_bookBy->text().trimmed();
    h.touristName = m_tourist->text().trimmed();
    h.touristMobNo = m_touristMob->text().trimmed();
    h.touristEmail = m_touristEmail->text().trimmed();
    h.adults = m_adult->text().trimmed();
    h.children = m_children->text().trimmed();
    h.childrenAges = m_ages->text().trimmed();
    h.journeyStart = m_startDate->date();
    h.journeyEnd = m_endDate->date();
    // The figures as the pricing tab shows them.
    h.totalAmount = m_totalAmount->text().trimmed();
    h.markupOn = m_markupOn->currentText().trimmed();
    h.commPer = m_commPer->text().trimmed();
    h.commAmount = m_commAmt->text().trimmed();
    h.totalAmount2 = m_totalAmount2->text().trimmed();
    h.taxableAmount = m_taxable->text().trimmed();
    h.taxCode = QString::number(m_taxCode);
    h.taxPer = m_taxPercent->text().trimmed();
    h.taxAmount = m_taxAmount->text().trimmed();
    h.grandTotal = m_grandTotal->text().trimmed();
    if (m_lead)
        input.partyCode = m_lead->partyCode;
    if (m_itinerary) {
        input.itineraryName = m_itinerary->name;
        input.itineraryDuration = m_itinerary->duration;
    }
    // The typed codes travel beside the keys because the two can differ: a code typed over after
    // the last look-up leaves m_leadNo or m_itineraryNo at the earlier number.
    input.typedLeadNo = m_leadCode->text();
    input.typedItineraryNo = m_itineraryCode->text();
    input.access = m_access;
    return input;
}

// The saves store the total and the tax code shown: never a zero left by a
// read that failed.
bool frm_BusinessLeads_Quotation::figuresReadOrSay()
{
    if (m_totalRead && m_taxCodeRead)
        return true;
    m_context.messages->info(this, "THE TOTALS OR THE TAX OF THIS QUOTATION COULD NOT BE READ, SO IT CANNOT BE "
                                   "SAVED. PLEASE SHOW IT AGAIN ....");
    return false;
}

// Takes a save through its stages: figures read, values checked, question answered, then stored. A
// refusal before the last stage writes nothing and leaves the entries on the form.
void frm_BusinessLeads_Quotation::Save_Record()
{
    if (!figuresReadOrSay())
        return;
    // Kept as a variable that can change, since the save puts the number it draws into
    // input.header.docNo, and that is read back below after success and failure alike.
    QuotationSaveInput input = saveInput();
    const QuotationCheck check = Quotation_Check(input);
    if (!check.ok()) {
        m_context.messages->info(this, check.message);
        if (QWidget *field = checkedField(check.focus))
            field->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, Quotation_ConfirmText(input.header.leadNo, input.header.itineraryNo)))
        return;

    Outcome saved;
    {
        // The inner block ends the busy cursor before a message box opens.
        BusyCursor busy;
        saved = Quotation_Save(m_context.db, input, m_context.login->User_FullName);
    }
    if (!saved) {
        // A number drawn stays with the form, unshown until stored, so that
        // the next save writes under it.
        if (m_docNo == 0)
            m_unstoredNo = input.header.docNo;
        m_context.messages->info(this, saved.error);
        return;
    }
    m_docNo = input.header.docNo;
    m_unstoredNo = 0;
    showDocNo();
    m_context.messages->info(this, Quotation_SavedText(m_docNo));
    // Reading the record back shows what was stored, brings the controls in line with the stored
    // status and, through Load_Init(), clears m_documentRuns: documents made before the save have
    // to be generated again before they can be mailed or copied.
    Show_Record(m_docNo);
}

// Stores the header as shown without Save_Record()'s check, question or success message, and
// neither takes a number back nor reloads the form.
void frm_BusinessLeads_Quotation::Save_Transaction()
{
    if (!figuresReadOrSay())
        return;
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
    setItineraryButtons(false);
    m_gridItinerary->setLayout({"", "SLNO", "DAY", "PLACES TO VISIT", "DESCRIPTION", "DISTANCE", "HOURS",
                                "CREATED BY-ON", "UPDATE BY-ON"},
                               {120, 800, 1000, 4000, 5000, 800, 800, 4500, 4500});
    // Column 0 is the narrow one without a heading; the eight data columns start at 1, and row 1
    // is the first that takes data.
    for (int col = 1; col <= 8; ++col)
        m_gridItinerary->setTextMatrix(1, col, "");
}

void frm_BusinessLeads_Quotation::Load_Itinerary()
{
    Load_EmptyItinerary();
    if (!m_itinerary)
        return;
    const ReadResult<QList<ItineraryCopyDay>> read =
        whileBusy([&] { return ItineraryCopy_Days(m_context.db, m_itinerary->number, m_docNo); });
    if (read.isFailed()) {
        m_context.messages->info(this, read.error());
        return;
    }
    const QList<ItineraryCopyDay> &days = read.value();
    if (days.isEmpty())
        return;
    // The layout gives the DESCRIPTION column a width of 5000, which is turned into pixels here:
    // 5000 / 15 is 333. Both figures of 5000 must change together, or the height is measured for a
    // width the column does not have.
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
            // m_itnDesc serves as a measure: it gets the column's width and the day's text, and
            // heightForWidth() tells the wrapped height, to which 50 / 15 = 3 pixels are added. A
            // day without a description keeps 255 / 15 = 17.
            m_itnDesc->setFixedWidth(descWidth);
            m_itnDesc->setText(QString());
            m_itnDesc->setText(day.description);
            height = m_itnDesc->heightForWidth(descWidth) + 50 / 15;
        }
        m_gridItinerary->setRowHeight(row, height);
        // A row is added after each day, the last one too, so three days fill rows 1 to 3 and row
        // 4 stays empty.
        row = m_gridItinerary->addRow() ;
    }
    setItineraryButtons(true);
}

void frm_BusinessLeads_Quotation::Delete_ItnQuote()
{
    // The key is used here, not m_itinerary, so the copy can be deleted even when the itinerary's
    // own record was not found.
    const QString itinerary = m_itineraryNo > 0 ? QString::number(m_itineraryNo) : QString();
    if (!m_context.messages->confirm(this, ItineraryCopy_DeleteQuestion(itinerary, QString::number(m_docNo))))
        return;
    Outcome deleted;
    {
        BusyCursor busy;
        // No number means no copy can exist: nothing to delete.
        if (m_itineraryNo > 0 && m_docNo > 0)
            deleted = ItineraryCopy_Delete(m_context.db, m_itineraryNo, m_docNo);
    }
    if (!deleted) {
        m_context.messages->info(this, deleted.error);
        return;
    }
    // The grid is read again before the message, so the deleted days are gone and the editing
    // buttons off by the time the user is told.
    Load_Itinerary();
    m_context.messages->info(this, kItineraryCopyDeleted);
}
