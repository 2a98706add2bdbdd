/*
 * Runs the dialog that pairs a party with a quotation, and saves, finds and deletes such pairs.
 * The two number boxes hold what was typed, while m_partyCode and m_quotation hold only what a
 * lookup or a stored record has confirmed; saving relies on the confirmed values. m_key says which
 * combination is on the form and whether it is new. Searches put their pick into a box and look it
 * up as Enter would, and a successful save reads the record back through Show_Record.
 */
#include "quotation/register/frm_Quot_Agent_Comb.h"
#include "app/busy_cursor.h"
#include "app/number_text.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/modal_dialog.h"
#include "leads/lead_form_parts.h"
#include "masters/master_form_parts.h"
#include "quotation/register/frm_SearchQuotation.h"
#include "quotation/register/frm_Search_QuotAgentComb.h"
#include "quotation/register/register_form_parts.h"
#include "quotation/register/register_reads.h"
#include "registration/frm_Search_Party.h"
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using namespace register_form;

frm_Quot_Agent_Comb::frm_Quot_Agent_Comb(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_Quot_Agent_Comb");
    setWindowTitle("QUOTATION-AGENT COMBINATION");
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    // The connections below go by position: actions 1 to 3 come from recordButtons(3) and the two
    // added here are 4 and 5. A button put in between would shift the handlers.
    m_toolbar = new FormToolbar(this, recordButtons(3) + QList<ToolButtonDef>{
                                          {"Search Record { F4 }", "", QKeySequence(Qt::Key_F4)},
                                          {"Delete Record { F5 }", "", QKeySequence(Qt::Key_F5)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QDialog::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_Quot_Agent_Comb::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_Quot_Agent_Comb::openSearch);
    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_Quot_Agent_Comb::Delete_Record);

    buildFields();
    Centre_Form(this, parent ? parent->window() : nullptr);
    // Must follow buildFields, because it clears the labels and boxes created there.
    Load_Init(true);
}

// This runs before QDialog's destructor deletes the child widgets, so the toolbar object goes
// while the dialog's widgets still exist.
frm_Quot_Agent_Comb::~frm_Quot_Agent_Comb() { delete m_toolbar; }

void frm_Quot_Agent_Comb::buildFields()
{
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    // The buddy ties a caption's & shortcut to its input: Alt+C goes to the party code, Alt+Q to
    // the quotation number.
    auto caption = [frame](const char *name, const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, frame);
        label->setObjectName(name);
        label->setBuddy(buddy);
        return label;
    };

    m_docNo = makeValueLabel(frame, "lbl_DocNO");
    m_partyBox = makeNumberBox(frame, "txt_PartyCode");
    m_srcParty = makeSearchButton(frame, "Cmd_SrcParty");
    m_partyName = makeValueLabel(frame, "lbl_PartyName");
    m_quotationBox = makeNumberBox(frame, "txt_QuotNo");
    m_srcQuotation = makeSearchButton(frame, "Command1");
    m_leadNo = makeValueLabel(frame, "lbl_LeadNO");
    m_itinerary = makeValueLabel(frame, "lbl_ItineraryName");
    m_startDate = makeValueLabel(frame, "lbl_StrtDt");
    m_endDate = makeValueLabel(frame, "lbl_EndDt");
    m_duration = makeValueLabel(frame, "lbl_Duration");
    m_adult = makeValueLabel(frame, "lbl_Adult");
    m_child = makeValueLabel(frame, "lbl_Child");
    m_createdByOn = makeValueLabel(frame, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(frame, "lbl_UpdateByOn");

    grid->addWidget(caption("Label1", "DOCUMENT NO", m_docNo), 0, 0);
    grid->addWidget(m_docNo, 0, 1);
    grid->addWidget(caption("Label3", "PARTY &CODE", m_partyBox), 1, 0);
    grid->addWidget(m_partyBox, 1, 1);
    grid->addWidget(m_srcParty, 1, 2);
    grid->addWidget(caption("Label4", "PARTY NAME", m_partyName), 2, 0);
    grid->addWidget(m_partyName, 2, 1, 1, 5);
    grid->addWidget(caption("Label6", "&QUOTATION NO", m_quotationBox), 3, 0);
    grid->addWidget(m_quotationBox, 3, 1);
    grid->addWidget(m_srcQuotation, 3, 2);
    grid->addWidget(caption("Label7", "LEAD NO", m_leadNo), 3, 3);
    grid->addWidget(m_leadNo, 3, 4, 1, 2);
    grid->addWidget(caption("Label19", "ITINERARY", m_itinerary), 4, 0);
    grid->addWidget(m_itinerary, 4, 1, 1, 5);
    grid->addWidget(caption("Label9", "START DT", m_startDate), 5, 0);
    grid->addWidget(m_startDate, 5, 1);
    grid->addWidget(caption("Label11", "END DT", m_endDate), 5, 3);
    grid->addWidget(m_endDate, 5, 4);
    grid->addWidget(m_duration, 5, 5);
    grid->addWidget(caption("Label14", "NOOF ADULT", m_adult), 6, 0);
    grid->addWidget(m_adult, 6, 1);
    grid->addWidget(caption("Label16", "CHILD", m_child), 6, 3);
    grid->addWidget(m_child, 6, 4);
    grid->addWidget(caption("Label18", "CREATED BY-ON", m_createdByOn), 7, 0);
    grid->addWidget(m_createdByOn, 7, 1, 1, 5);
    grid->addWidget(caption("Label21", "UPDATE BY-ON", m_updateByOn), 8, 0);
    grid->addWidget(m_updateByOn, 8, 1, 1, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    m_duration->setMinimumWidth(120);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_toolbar->bar());
    layout->addWidget(frame);
    resize(720, 360);

    // The filters let the dialog see Enter in these two boxes before the boxes do; eventFilter
    // turns it into a lookup.
    m_partyBox->installEventFilter(this);
    m_quotationBox->installEventFilter(this);
    connect(m_srcParty, &QPushButton::clicked, this, &frm_Quot_Agent_Comb::searchParty);
    connect(m_srcQuotation, &QPushButton::clicked, this, &frm_Quot_Agent_Comb::searchQuotation);
}

// Enter in a number box looks the number up. Returning true ends the event there, so it does not
// travel on to the dialog, where Enter could press a default button. Other events take the usual
// path.
bool frm_Quot_Agent_Comb::eventFilter(QObject *watched, QEvent *event)
{
    if (isEnterKey(event)) {
        if (watched == m_partyBox) {
            Show_PartyName();
            return true;
        }
        if (watched == m_quotationBox) {
            Show_Quotation();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_Quot_Agent_Comb::showDocNo() { m_docNo->setText(" " + QString::number(m_key.code)); }

// Empties the form. With newRecord true the key starts afresh too; with false it is kept, as
// Show_Record needs, since it sets the key just before calling this. The confirmed party and
// quotation are dropped along with the texts, so a save cannot use values that are no longer
// shown.
void frm_Quot_Agent_Comb::Load_Init(bool newRecord)
{
    if (newRecord) {
        m_key = MasterKey{};
        showDocNo();
    }
    m_partyCode.reset();
    m_quotation.reset();
    m_partyBox->clear();
    m_quotationBox->clear();
    for (QLabel *label : {m_partyName, m_createdByOn, m_updateByOn})
        label->clear();
    clearQuotation();
}

// Clears the labels only. The typed number stays in its box, so a quotation not found can be
// corrected in place, and m_quotation is left to the caller.
void frm_Quot_Agent_Comb::clearQuotation()
{
    for (QLabel *label : {m_leadNo, m_itinerary, m_startDate, m_endDate, m_duration, m_adult, m_child})
        label->clear();
}

void frm_Quot_Agent_Comb::showQuotation(const CombinationQuotation &quotation)
{
    m_leadNo->setText(" " + quotation.leadNo);
    m_itinerary->setText(" " + quotation.itineraryName);
    m_startDate->setText(" " + quotation.startDate);
    m_endDate->setText(" " + quotation.endDate);
    m_duration->setText(" " + quotation.duration);
    m_adult->setText(" " + quotation.adults);
    m_child->setText(" " + quotation.children);
}

// The confirmed code is dropped before the lookup, so it is set afterwards only if this very text
// was found. A code of 45 that is found gives m_partyCode 45; when it is not found or the read
// fails, m_partyCode stays empty and Save_Record cannot go on with an earlier party.
LookUp frm_Quot_Agent_Comb::lookUpParty()
{
    m_partyCode.reset();
    const LookUp party = showPartyName(m_context, this, m_partyName, m_partyBox->text());
    if (party == LookUp::Found)
        m_partyCode = wholeNumber(m_partyBox->text());
    return party;
}

LookUp frm_Quot_Agent_Comb::lookUpQuotation()
{
    // Dropped before the read, so even when a failure leaves the old labels standing, no confirmed
    // quotation remains behind them.
    m_quotation.reset();
    ReadResult<CombinationQuotation> quotation = ReadResult<CombinationQuotation>::notFound();
    {
        BusyCursor busy;
        quotation = AgentComb_Quotation(m_context.db, m_quotationBox->text());
    }
    // A read that failed leaves the quotation shown as it was.
    if (quotation.isFailed()) {
        m_context.messages->info(this, quotation.error());
        return LookUp::Failed;
    }
    // From here the read has given an answer, so the old labels go even when no quotation was
    // found.
    clearQuotation();
    if (!quotation.isFound())
        return LookUp::NotFound;
    m_quotation = quotation.value();
    showQuotation(quotation.value());
    return LookUp::Found;
}

void frm_Quot_Agent_Comb::Show_PartyName() { lookUpParty(); }

void frm_Quot_Agent_Comb::Show_Quotation() { lookUpQuotation(); }

void frm_Quot_Agent_Comb::searchParty()
{
    // The pick goes through the same lookup as a typed code, so the name and m_partyCode are set
    // in one place.
    frm_Search_Party::open(m_context, this, kPartySearchCaller, [this](const QString &partyCode) {
        m_partyBox->setText(partyCode.trimmed());
        Show_PartyName();
    });
}

void frm_Quot_Agent_Comb::searchQuotation()
{
    frm_SearchQuotation::open(m_context, this, frm_SearchQuotation::kAgentCombinationCaller,
                              [this](const QString &quotationNumber) {
                                  m_quotationBox->setText(quotationNumber.trimmed());
                                  Show_Quotation();
                              });
}

void frm_Quot_Agent_Comb::openSearch()
{
    frm_Search_QuotAgentComb::open(m_context, this, [this](qint64 docNo) { Show_Record(docNo); });
}

CombinationSummary frm_Quot_Agent_Comb::summary() const
{
    // Filled by position, so the order must match the fields of CombinationSummary. The values are
    // the texts on the form, and those from labels carry the leading space put there for display.
    return {m_partyName->text(), m_quotationBox->text(), m_leadNo->text(),
            m_itinerary->text(), m_startDate->text(),    m_endDate->text()};
}

// Checks in order: look up both numbers, require both, refuse a stored pair, ask the user, then
// write. Each step that does not pass leaves the form as it stands, so the user can correct it and
// save again.
void frm_Quot_Agent_Comb::Save_Record()
{
    // The labels always match the codes as typed, whether or not Enter was pressed.
    const LookUp party = lookUpParty();
    // A failed lookup has already shown its message, so the save just stops; a failure on the
    // party also skips the quotation's lookup. NotFound is let through to the two checks below,
    // which name the missing value.
    if (party == LookUp::Failed || lookUpQuotation() == LookUp::Failed)
        return;
    // An empty box and a code that was not found end here alike, as neither sets m_partyCode.
    if (!m_partyCode) {
        m_context.messages->info(this, agent_comb::kPartyMissing);
        m_partyBox->setFocus();
        return;
    }
    if (!m_quotation) {
        m_context.messages->info(this, agent_comb::kQuotationMissing);
        m_quotationBox->setFocus();
        return;
    }
    ReadResult<bool> stored = ReadResult<bool>::notFound();
    {
        BusyCursor busy;
        // Asked before the confirmation so that the user is not questioned about a pair that
        // cannot be stored. The check takes no document number, so a stored combination saved
        // again with its pair unchanged is also stopped here.
        stored = AgentComb_PairStored(m_context.db, *m_partyCode, m_quotation->number);
    }
    if (stored.isFailed()) {
        m_context.messages->info(this, stored.error());
        return;
    }
    if (stored.value()) {
        m_context.messages->info(this, agent_comb::kAlreadyExists);
        m_partyBox->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, AgentComb_Question(summary(), false)))
        return;

    Outcome saved;
    {
        BusyCursor busy;
        // m_key goes in by reference: for a new combination the save puts the drawn number into
        // it, and Show_Record uses that number below.
        saved = AgentComb_Save(m_context.db, m_key, *m_partyCode, m_quotation->number, m_context.login->User_FullName);
    }
    // A number drawn stays with the form, so the next save writes under it;
    // it is shown only once stored.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        // The pair can be stored elsewhere between the check above and this write. The focus then
        // goes to the party box, as it does when the earlier check finds the pair.
        if (saved.duplicateKey())
            m_partyBox->setFocus();
        return;
    }
    m_context.messages->info(this, agent_comb::kSaved);
    // Reading the row back shows the number, the stamps and the texts as stored, and marks the key
    // as no longer new.
    Show_Record(m_key.code);
}

// Puts a stored combination on the form. For number 12 the key becomes 12 and not new, the label
// shows 12, the other fields are emptied, and only then is the row read, so nothing of the
// previous record stays visible if the read fails or finds nothing.
void frm_Quot_Agent_Comb::Show_Record(qint64 docNo)
{
    m_key = MasterKey{docNo, false};
    showDocNo();
    Load_Init(false);
    ReadResult<AgentCombinationRecord> record = ReadResult<AgentCombinationRecord>::notFound();
    {
        BusyCursor busy;
        record = AgentComb_Read(m_context.db, docNo);
    }
    if (record.isFailed()) {
        m_context.messages->info(this, record.error());
        return;
    }
    if (!record.isFound())
        return;
    const AgentCombinationRecord &r = record.value();
    // The record comes with its party and quotation, so both count as confirmed without a lookup.
    // Save_Record looks them up again from the boxes, which is why the boxes are filled from the
    // same values.
    m_partyCode = r.partyCode;
    m_quotation = r.quotation;
    m_partyBox->setText(QString::number(r.partyCode));
    m_partyName->setText(" " + r.partyName);
    m_quotationBox->setText(QString::number(r.quotation.number));
    showQuotation(r.quotation);
    m_createdByOn->setText(" " + r.createdByOn);
    m_updateByOn->setText(" " + r.updateByOn);
}

void frm_Quot_Agent_Comb::Delete_Record()
{
    // Only a stored combination can be deleted: a number drawn by a save that
    // failed names no row.
    if (m_key.isNew || m_key.code == 0) {
        m_context.messages->info(this, agent_comb::kSelectFirst);
        return;
    }
    // The question shows the values on the form, while the deletion itself goes by the number in
    // m_key.
    if (!m_context.messages->confirm(this, AgentComb_Question(summary(), true)))
        return;
    Outcome deleted;
    {
        BusyCursor busy;
        deleted = AgentComb_Delete(m_context.db, m_key.code);
    }
    if (!deleted) {
        m_context.messages->info(this, deleted.error);
        return;
    }
    m_context.messages->info(this, agent_comb::kDeleted);
    // The deleted number must not stay in the key, or a later save would aim at a row that is
    // gone; the form starts a new record instead.
    Load_Init(true);
}
