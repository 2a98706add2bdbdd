/*
 * Enters new business leads and edits stored ones. The document number label tells the two apart:
 * 0 means a new lead, and another number is the lead that Show_Record reads and Save_Record
 * writes. Two separate rules govern the form: the login's role, held in m_access, decides on the
 * consultant box, and the lead lock label decides on the other fields; updateSave joins both for
 * the Save button. Codes for type, request and status live in labels that follow their lists, and
 * a save reads them from those labels.
 */
#include "leads/frm_BusinessLead_Add.h"
#include "app/box_limits.h"
#include "app/check_refusal.h"
#include "app/off_button.h"
#include "db/field_limits.h"
#include "leads/lead_columns.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/number_text.h"
#include "leads/lead_form_parts.h"
#include "leads/lead_lookups.h"
#include "leads/frm_SearchLead.h"
#include "leads/lead_record.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include "registration/frm_Search_Party.h"
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kLeadLocked = QStringLiteral("This lead is locked: see its lead lock");
// These numbers tell a shared search dialog which form opened it.
constexpr int kConsultantCaller = 2;
constexpr int kPartyCaller = 2;
constexpr int kLeadSearchCaller = 4;
// The box takes fewer characters than the description column, which is unsized.
constexpr int kDescriptionLength = 500;

QLineEdit *makeBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    installSelectAllOnFocus(box);
    return box;
}

// Follows the blank-first form of the other value labels. An invalid date gives an empty text, so
// a date that cannot be worked out shows as nothing.
QString dateLabel(const QDate &date)
{
    return date.isValid() ? " " + QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

} // namespace

// Load_Init has to run before Chk_TCRole: it empties the consultant box, which Chk_TCRole then
// fills with the login's own code where the role calls for it.
frm_BusinessLead_Add::frm_BusinessLead_Add(AppContext &context, QWidget *parent, std::function<void()> onSaved)
    : QDialog(parent), m_context(context), m_onSaved(std::move(onSaved))
{
    setObjectName("frm_BusinessLead_Add");
    setWindowTitle("ADD BUSINESS LEAD FOR CONSULTANT ( BLFC01 )");
    buildControls();
    Load_Init(true);
    // The first read that fails is told; the reads after it would fail alike.
    if (Chk_TCRole() && Load_LeadType() && Lead_Request())
        Load_LeadStatus();
}

frm_BusinessLead_Add::~frm_BusinessLead_Add() { delete m_toolbar; }

void frm_BusinessLead_Add::buildControls()
{
    // Buttons are addressed by position, counted from 1: recordButtons(3) supplies the first three
    // and the search becomes the fourth. updateSave and Save_Record rely on Save being 3.
    m_toolbar = new FormToolbar(
        this, recordButtons(3) + QList<ToolButtonDef>{{"Search Lead { F4 }", "", QKeySequence(Qt::Key_F4)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    // Starting a new lead clears the consultant box, so the role is read and applied again to put
    // the login's own code back.
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] {
        Load_Init(true);
        Chk_TCRole();
    });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_BusinessLead_Add::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, [this] {
        frm_SearchLead::open(m_context, this, kLeadSearchCaller, [this](const QString &number) {
            // A number drawn by a failed save belongs to the entry being left, so it is dropped
            // before another lead is shown.
            m_unstoredNo = 0;
            m_docNo->setText(" " + number.trimmed());
            Show_Record();
        });
    });

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_docCode = makeValueLabel(frame, "lbl_DocCode");
    m_docNo = makeValueLabel(frame, "lbl_DocNO");
    m_docDate = makeLeadDatePicker(frame, "txt_DocDate");
    m_consCode = makeBox(frame, "txt_ConsCode", 10);
    installKeyFilter(m_consCode, KeyFilterKind::DigitsMinus);
    m_srcCons = new QPushButton(":::", frame);
    m_srcCons->setObjectName("Cmd_SrcCons");
    m_consName = makeValueLabel(frame, "lbl_ConsName");
    m_partyCode = makeBox(frame, "txt_Code", 10);
    installKeyFilter(m_partyCode, KeyFilterKind::DigitsMinus);
    m_srcParty = new QPushButton(":::", frame);
    m_srcParty->setObjectName("Cmd_SrcParty");
    m_partyName = makeValueLabel(frame, "lbl_PartyName");
    m_partyType = makeValueLabel(frame, "lbl_PartyType");
    m_leadType = new QComboBox(frame);
    m_leadType->setObjectName("Cmb_LeadType");
    m_leadTypeCode = makeValueLabel(frame, "lbl_LeadTypeCode");
    m_leadFor = new QComboBox(frame);
    m_leadFor->setObjectName("Cmb_LeadFor");
    m_leadForCode = makeValueLabel(frame, "lbl_LeadForCode");
    m_desc = new QPlainTextEdit(frame);
    m_desc->setObjectName("txt_Desc");
    m_desc->setTabChangesFocus(true);
    m_desc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    installKeyFilter(m_desc, KeyFilterKind::UpperCase);
    installSelectAllOnFocus(m_desc);
    m_pax = makeBox(frame, "txt_NoOfPax", 3);
    m_children = makeBox(frame, "txt_NoOfChild", 3);
    m_childAges = makeBox(frame, "txt_ChildAges", 20);  // fewer than the column holds
    m_startDate = makeLeadDatePicker(frame, "txt_StrtDate");
    m_days = makeBox(frame, "txt_NoOfDays", 3);
    for (QLineEdit *box : {m_pax, m_children, m_days})
        installKeyFilter(box, KeyFilterKind::DigitsMinus);
    m_endDate = makeValueLabel(frame, "lbl_EndDate");
    m_touristName = makeBox(frame, "txt_TouristName", boxLength(lead_columns::touristName()));
    installKeyFilter(m_touristName, KeyFilterKind::UpperCase);
    m_touristMob = makeBox(frame, "txt_TouristMob", 25);  // fewer than the column holds
    m_email = makeBox(frame, "txt_EmailAdd", boxLength(lead_columns::touristEmail()));
    m_status = new QComboBox(frame);
    m_status->setObjectName("Cmb_LeadStatus");
    m_statusCode = makeValueLabel(frame, "lbl_LeadStatusCode");
    m_createdByOn = makeValueLabel(frame, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(frame, "lbl_UpdateByOn");
    m_leadLock = makeValueLabel(frame, "lbl_LeadLock");
    m_lockByOn = makeValueLabel(frame, "lbl_LckByOn");

    int row = 0;
    // Adds one captioned row and moves `row` on. The first widget takes the spare width and the
    // rest keep their natural size; the buddy is the field that the caption's Alt key jumps to.
    auto line = [&](const QString &caption, QWidget *buddy, const QList<QWidget *> &widgets) {
        auto *label = new QLabel(caption, frame);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0);
        auto *holder = new QHBoxLayout;
        for (QWidget *w : widgets)
            holder->addWidget(w, w == widgets.first() ? 1 : 0);
        grid->addLayout(holder, row, 1);
        ++row;
    };
    line("DOCUMNT CODE", m_docCode, {m_docCode});
    line("DOCUMNT NO", m_docNo, {m_docNo});
    line("DOCUMNT &DATE", m_docDate, {m_docDate});
    line("CONSULT &CODE", m_consCode, {m_consCode, m_srcCons});
    line("CONSULTNT NAME", m_consName, {m_consName});
    line("PARTY &CODE", m_partyCode, {m_partyCode, m_srcParty});
    line("PARTY NAME", m_partyName, {m_partyName, m_partyType});
    line("LEAD T&YPE", m_leadType, {m_leadType, m_leadTypeCode});
    line("LEAD FOR", m_leadFor, {m_leadFor, m_leadForCode});
    line("&DESCRIPTION", m_desc, {m_desc});
    auto *childAgesHint = new QLabel("COMMA SEPARATED", frame);
    auto *childLabel = new QLabel("NO. OF C&HILD", frame);
    childLabel->setBuddy(m_children);
    auto *agesLabel = new QLabel("CHILD AGES", frame);
    line("NO. OF PA&X", m_pax, {m_pax, childLabel, m_children, agesLabel, m_childAges, childAgesHint});
    auto *daysLabel = new QLabel("NO. OF DA&YS", frame);
    daysLabel->setBuddy(m_days);
    auto *endLabel = new QLabel("END DATE", frame);
    line("STA&RT DATE", m_startDate, {m_startDate, daysLabel, m_days, endLabel, m_endDate});
    line("TOURIST &NAME", m_touristName, {m_touristName});
    line("MO&BILE NO", m_touristMob, {m_touristMob});
    line("&EMAIL ADDRESS", m_email, {m_email});
    line("LEAD STAT&US", m_status, {m_status, m_statusCode});
    line("CREATED BY - ON", m_createdByOn, {m_createdByOn});
    line("UPDATE BY - ON", m_updateByOn, {m_updateByOn});
    auto *lockByLabel = new QLabel("UPDATE BY - ON", frame);
    line("LEAD LOCK", m_leadLock, {m_leadLock, lockByLabel, m_lockByOn});

    // The two search buttons come last, so tabbing through the entry goes from field to field
    // without stopping at them.
    QWidget *order[] = {m_docDate, m_consCode, m_partyCode, m_leadType, m_leadFor, m_desc,
                        m_pax, m_children, m_childAges, m_startDate, m_days, m_touristName,
                        m_touristMob, m_email, m_status, m_srcParty, m_srcCons};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);

    connect(m_leadType, &QComboBox::currentTextChanged, this, &frm_BusinessLead_Add::Show_LeadTypeCode);
    connect(m_leadFor, &QComboBox::currentTextChanged, this, &frm_BusinessLead_Add::Show_LeadForCode);
    connect(m_status, &QComboBox::currentTextChanged, this, &frm_BusinessLead_Add::Show_LeadStatusCode);
    // The end date depends on both the days and the start date, so a change of either works it out
    // again.
    connect(m_days, &QLineEdit::textChanged, this, &frm_BusinessLead_Add::Calc_EndDate);
    connect(m_startDate, &QDateEdit::dateChanged, this, &frm_BusinessLead_Add::Calc_EndDate);
    // QPlainTextEdit has no maximum length of its own, unlike the line edits, so the limit is
    // attached separately.
    limitPlainText(m_desc, kDescriptionLength);
    // Enter in a box must not press a ":::" button of the dialog.
    for (QPushButton *button : {m_srcCons, m_srcParty})
        button->setAutoDefault(false);
    connect(m_srcParty, &QPushButton::clicked, this, &frm_BusinessLead_Add::searchParty);
    connect(m_srcCons, &QPushButton::clicked, this, &frm_BusinessLead_Add::searchConsultant);
    for (QWidget *w : {static_cast<QWidget *>(m_consCode), static_cast<QWidget *>(m_partyCode),
                       static_cast<QWidget *>(m_pax), static_cast<QWidget *>(m_days)})
        w->installEventFilter(this);
}

// Enter in a code box looks up its name and is consumed here, so neither the box nor the dialog
// acts on it. Leaving the pax or days box repairs its count, and that event still goes on to the
// base class because the box needs it to finish losing focus.
bool frm_BusinessLead_Add::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_consCode && isEnterKey(event)) {
        Show_ConsName();
        return true;
    }
    if (watched == m_partyCode && isEnterKey(event)) {
        Show_PartyDetails();
        return true;
    }
    if ((watched == m_pax || watched == m_days) && event->type() == QEvent::FocusOut) {
        // Typing \"-\" or \"0\" and leaving the box turns it into 1; for the days this also sets
        // off Calc_EndDate. A read-only box keeps its text, so a stored value is not altered by
        // passing through it.
        auto *box = static_cast<QLineEdit *>(watched);
        // Blank, 0, a lone minus or a negative count all mean one.
        const auto count = wholeNumber(box->text().trimmed());
        if (!box->isReadOnly() && (!count || *count < 1))
            box->setText("1");
    }
    return QDialog::eventFilter(watched, event);
}

// Resets the fields to those of a blank lead. With `newLead` false the document number stays,
// because Show_Record clears the form first and then reads the lead by that number. The lists of
// type, request and status are not reset; only a status added for one lead is taken out, and only
// for a new lead.
void frm_BusinessLead_Add::Load_Init(bool newLead)
{
    if (newLead) {
        m_docNo->setText(" 0");
        m_unstoredNo = 0;
        dropKeptStatus();
    }
    m_docCode->setText(QString(" ") + kLeadCode);
    m_docDate->setDate(QDate::currentDate());
    m_consCode->clear();
    m_consName->clear();
    m_partyCode->clear();
    m_partyName->clear();
    m_partyType->clear();
    m_desc->clear();
    m_pax->setText("1");
    m_children->setText("0");
    m_childAges->clear();
    m_startDate->setDate(QDate::currentDate());
    m_days->setText("1");
    m_endDate->clear();
    m_touristName->clear();
    m_touristMob->clear();
    m_email->clear();
    m_createdByOn->clear();
    m_updateByOn->clear();
    // Set before Lck_UnLck_Lead below, which reads this label and so opens the fields that a
    // locked lead had closed.
    m_leadLock->setText(" N");
    m_lockByOn->clear();
    // Called directly because the boxes signal only a change: when the days were already 1 and the
    // start date already today, no signal comes and the end date just cleared would stay empty.
    Calc_EndDate();
    Lck_UnLck_Lead();
    m_consCode->setFocus();
}

// Replaces m_access as a whole, also when the read fails; the error travels inside it and is told
// here, so callers only need to stop on false.
bool frm_BusinessLead_Add::readAccess()
{
    m_access = whileBusy([&] { return Lead_AccessOfLogin(m_context.db, m_context.login); });
    if (m_access.readError.isEmpty())
        return true;
    m_context.messages->info(this, m_access.readError);
    return false;
}

// Applies the login's role to the consultant box. An operator or other consultant gets his own
// code filled in and locked, a blank role is locked without a code, an admin may choose freely,
// and a login with no consultant leaves the box as it stands. The result tells the constructor
// whether to go on with its reads.
bool frm_BusinessLead_Add::Chk_TCRole()
{
    const bool read = readAccess();
    switch (m_access.role) {
    case ConsultantRole::NoConsultant: break;
    case ConsultantRole::Blank: Lock_Cntrl(true); break;
    case ConsultantRole::Operator:
    case ConsultantRole::Other:
        m_consCode->setText(QString::number(m_access.ownCode));
        Show_ConsName();
        Lock_Cntrl(true);
        break;
    case ConsultantRole::Admin: Lock_Cntrl(false); break;
    }
    updateSave();
    return read;
}

// Governs the consultant box and its search button only. The disabled button gives the reason that
// fits: a login limited to its own leads, or one without a lead role.
void frm_BusinessLead_Add::Lock_Cntrl(bool lock)
{
    setButtonEnabled(m_srcCons, !lock, m_access.ownLeadsOnly() ? kOwnLeadsOnly : kNoLeadRole);
    setLockedLook(m_consCode, lock);
}

// Has to run whenever the role or the lock label has changed; Chk_TCRole and Lck_UnLck_Lead both
// end with it. Where both conditions fail, the missing role is the reason given.
void frm_BusinessLead_Add::updateSave()
{
    m_toolbar->setEnabled(3, m_access.maySave() && labelValue(m_leadLock) != "Y",
                          m_access.maySave() ? kLeadLocked : kNoLeadRole);
}

// The code label is renewed even after a failed read, so it matches whatever the list then shows.
bool frm_BusinessLead_Add::Load_LeadType()
{
    const bool read = fillMasterNames(m_context, m_leadType, LeadMaster::LeadType);
    Show_LeadTypeCode();
    return read;
}

bool frm_BusinessLead_Add::Lead_Request()
{
    const bool read = fillMasterNames(m_context, m_leadFor, LeadMaster::LeadRequest);
    Show_LeadForCode();
    return read;
}

// The kept name refers to an item that chooseStatus added to the old list, so it is forgotten when
// the list is filled anew.
void frm_BusinessLead_Add::Load_LeadStatus()
{
    m_keptStatus.clear();
    fillMasterNames(m_context, m_status, LeadMaster::LeadStatus, false);
    Show_LeadStatusCode();
}

void frm_BusinessLead_Add::Show_LeadTypeCode()
{
    showMasterCode(m_context, m_leadTypeCode, LeadMaster::LeadType, m_leadType->currentText());
}

void frm_BusinessLead_Add::Show_LeadForCode()
{
    showMasterCode(m_context, m_leadForCode, LeadMaster::LeadRequest, m_leadFor->currentText());
}

// Save_Record takes the status code from this label, not from the list, so the label has to follow
// each change of the chosen name.
void frm_BusinessLead_Add::Show_LeadStatusCode()
{
    showMasterCode(m_context, m_statusCode, LeadMaster::LeadStatus, m_status->currentText());
}

void frm_BusinessLead_Add::Show_ConsName()
{
    if (const Outcome shown = showConsultantName(m_consName, m_context.db, m_consCode->text()); !shown)
        m_context.messages->info(this, shown.error);
}

// False means only that the read failed. An unknown party, or one with an empty name, clears both
// labels and still returns true, which leaves Save_Record to pass the empty name on to Lead_Check.
bool frm_BusinessLead_Add::Show_PartyDetails()
{
    const ReadResult<LeadParty> party = whileBusy([&] { return Lead_PartyDetails(m_context.db, m_partyCode->text()); });
    // A read that failed leaves the party shown as it was: it says nothing of the party.
    if (party.isFailed()) {
        m_context.messages->info(this, party.error());
        return false;
    }
    m_partyName->clear();
    m_partyType->clear();
    if (party.isFound() && !party->name.isEmpty()) {
        m_partyName->setText(" " + party->name);
        m_partyType->setText(" " + party->relationType);
    }
    return true;
}

void frm_BusinessLead_Add::Calc_EndDate()
{
    m_endDate->setText(dateLabel(Lead_EndDate(m_startDate->date(), m_days->text())));
}

// A lead that a booking gave the locking status keeps it: the status is added
// to the list for that lead, so the form shows and saves what is stored.
void frm_BusinessLead_Add::chooseStatus(const QString &name)
{
    // An empty name leaves the present choice alone instead of adding a blank item to the list.
    if (m_status->findText(name) < 0) {
        if (name.isEmpty())
            return;
        m_status->addItem(name);
        m_keptStatus = name;
    }
    m_status->setCurrentText(name);
}

// Takes out the status that chooseStatus added for the lead shown before, so it cannot be picked
// for another lead.
void frm_BusinessLead_Add::dropKeptStatus()
{
    if (m_keptStatus.isEmpty())
        return;
    const int index = m_status->findText(m_keptStatus);
    m_keptStatus.clear();
    if (index < 0)
        return;
    // The choice moves to the first item before the removal; otherwise the box itself would pick a
    // neighbour of the removed item.
    if (m_status->currentIndex() == index)
        m_status->setCurrentIndex(0);
    m_status->removeItem(index);
}

void frm_BusinessLead_Add::Show_Record()
{
    // Its many reads tell a lost server once.
    const LossToldOnce once(m_context.messages);
    // Clearing first means that no field of the lead shown before survives into this one. The kept
    // status is dropped separately because Load_Init does so only for a new lead.
    Load_Init(false);
    dropKeptStatus();
    const qint64 number = codeFromLabel(m_docNo->text());
    const ReadResult<StoredLead> read = whileBusy([&] { return Lead_Read(m_context.db, number); });
    if (read.isFailed()) {
        // A lead that could not be shown is not kept: a save would write the blank form over it.
        m_context.messages->info(this, read.error());
        Load_Init(true);
        return;
    }
    // An optional copy lets the access test below discard a lead that was read, after which the
    // form treats it like one that was not found.
    std::optional<StoredLead> lead;
    if (read.isFound())
        lead = read.value();
    // A user limited to his own leads is not shown another consultant's lead.
    if (lead && !m_access.mayWorkOn(wholeNumber(lead->consultantCode).value_or(0)))
        lead.reset();
    if (lead) {
        m_docDate->setDate(lead->docDate);
        m_consCode->setText(lead->consultantCode);
        m_consName->setText(" " + lead->consultantName);
        m_partyCode->setText(lead->partyCode);
        m_partyName->setText(" " + lead->partyName);
        m_partyType->setText(" " + lead->relationType);
        m_desc->setPlainText(lead->description);
        m_pax->setText(lead->pax);
        m_children->setText(lead->children);
        m_childAges->setText(lead->childAges);
        m_startDate->setDate(lead->startDate);
        m_days->setText(lead->days);
        // Comes after the start date and the days, whose signals run Calc_EndDate, so the stored
        // end date replaces the calculated one.
        m_endDate->setText(dateLabel(lead->endDate));
        m_touristName->setText(lead->touristName);
        m_touristMob->setText(lead->touristMobile);
        m_email->setText(lead->touristEmail);
        m_createdByOn->setText(" " + lead->createdByOn);
        m_updateByOn->setText(" " + lead->updateByOn);
        m_leadLock->setText(" " + lead->lock);
        m_lockByOn->setText(" " + lead->lockByOn);
        // These choices set off the signals that renew the code labels, which a later save reads.
        m_leadType->setCurrentText(lead->leadType);
        m_leadFor->setCurrentText(lead->leadFor);
        chooseStatus(lead->statusName);
    }
    // Runs after the lock label is filled, since it decides from that text. Without a lead the
    // label still holds the N from Load_Init, and the fields stay open.
    Lck_UnLck_Lead();
}

// Opens the form on a given lead by the same steps as a pick in the F4 search: forget an unstored
// number, set the label, read.
void frm_BusinessLead_Add::showLead(qint64 number)
{
    m_unstoredNo = 0;
    m_docNo->setText(" " + QString::number(number));
    Show_Record();
}

// Y closes the fields; N or an empty label opens them. Another text changes nothing. The
// consultant box is left out because it follows the role through Lock_Cntrl, not the lock.
void frm_BusinessLead_Add::Lck_UnLck_Lead()
{
    const QString lock = labelValue(m_leadLock);
    if (lock != "Y" && lock != "N" && !lock.isEmpty())
        return;
    const bool locked = lock == "Y";
    m_docDate->setEnabled(!locked);
    m_startDate->setEnabled(!locked);
    for (QWidget *field : std::initializer_list<QWidget *>{m_partyCode, m_leadType, m_leadFor, m_desc, m_pax,
                                                           m_children, m_childAges, m_days, m_touristName,
                                                           m_touristMob, m_email, m_status})
        setLockedLook(field, locked);
    setButtonEnabled(m_srcParty, !locked, kLeadLocked);
    updateSave();
}

// Reads the party again before collecting the entry, because its code may have been typed without
// Enter and the name and type labels would then belong to another party. After that come the
// checks, the question and the write; a refusal at one of these leaves the form as typed.
void frm_BusinessLead_Add::Save_Record()
{
    if (!m_toolbar->action(3)->isEnabled())
        return;
    // Decided afresh: another workstation may have changed the login's consultant.
    if (!readAccess() || !Show_PartyDetails())
        return;
    LeadEntry entry;
    // The label shows 0 until a lead is stored. If a failed save drew 57, the label still reads 0
    // while m_unstoredNo holds 57, and this save goes out under 57 instead of drawing another
    // number.
    entry.number = codeFromLabel(m_docNo->text());
    if (entry.number == 0)
        entry.number = m_unstoredNo;
    entry.docDate = m_docDate->date();
    entry.consultantCode = m_consCode->text();
    entry.partyCode = m_partyCode->text();
    entry.partyName = labelValue(m_partyName);
    entry.relationType = labelValue(m_partyType);
    entry.leadTypeCode = codeFromLabel(m_leadTypeCode->text());
    entry.leadForCode = codeFromLabel(m_leadForCode->text());
    entry.statusCode = codeFromLabel(m_statusCode->text());
    entry.description = m_desc->toPlainText();
    entry.pax = m_pax->text();
    entry.children = m_children->text();
    entry.childAges = m_childAges->text();
    entry.startDate = m_startDate->date();
    entry.days = m_days->text();
    entry.touristName = m_touristName->text();
    entry.touristMobile = m_touristMob->text();
    entry.touristEmail = m_email->text();

    const LeadCheck check = Lead_Check(m_context.db, entry, m_access);
    if (!checkPassed(*m_context.messages, this, check))
        return;
    if (!m_context.messages->confirm(this, Lead_Confirmation(entry, m_status->currentText())))
        return;
    // Lead_Save may put a newly drawn number into `entry`, which both the failure and the success
    // path below use. The inner block ends the busy cursor before a message opens.
    Outcome saved;
    {
        BusyCursor busy;
        saved = Lead_Save(m_context.db, entry, m_context.login->User_FullName);
    }
    if (!saved) {
        // A number drawn stays with the form, unshown until stored, so that
        // the next save writes under it.
        if (codeFromLabel(m_docNo->text()) == 0)
            m_unstoredNo = entry.number;
        m_context.messages->info(this, saved.error);
        return;
    }
    // The number is now stored, so it moves from the member to the label, and Show_Record needs it
    // there to read the lead back with its created, updated and lock texts. The caller's callback
    // runs last and may be empty.
    m_unstoredNo = 0;
    m_docNo->setText(" " + QString::number(entry.number));
    m_context.messages->info(this, "UPDATION OF BUSINESS LEAD SUCCESSFULLY DONE ...");
    Show_Record();
    if (m_onSaved)
        m_onSaved();
}

// A picked code goes through the same lookup as one typed and confirmed with Enter, so name and
// type come from the database and not from the search.
void frm_BusinessLead_Add::searchParty()
{
    frm_Search_Party::open(m_context, this, kPartyCaller, [this](const QString &code) {
        m_partyCode->setText(code.trimmed());
        Show_PartyDetails();
    });
}

// The helper is handed both the code box and the name label, so a pick needs no callback here.
void frm_BusinessLead_Add::searchConsultant()
{
    searchConsultantInto(m_context, this, kConsultantCaller, m_consCode, m_consName);
}
