/*
 * Shows one stored lead and lets its file number, response and status be changed. The constructor
 * builds the controls, fills the status list and then reads the lead, in that order because the
 * stored status is looked up in the list. Show_Record decides whether Save is on; Save_Record
 * tests, asks, writes, reads the lead again and then runs the caller's callback. The status code
 * travels through a label that follows the status box, and the save takes it from there.
 */
#include "leads/frm_BusinessLead_Action.h"
#include "app/check_refusal.h"
#include "db/field_limits.h"
#include "leads/lead_columns.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "leads/lead_form_parts.h"
#include "leads/lead_lookups.h"
#include "leads/lead_record.h"
#include "masters/master_common.h"
#include "masters/master_form_parts.h"
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

frm_BusinessLead_Action::frm_BusinessLead_Action(AppContext &context, qint64 leadNumber, QWidget *parent,
                                                 std::function<void()> onSaved)
    : QDialog(parent), m_context(context), m_leadNumber(leadNumber), m_onSaved(std::move(onSaved))
{
    setObjectName("frm_BusinessLead_Action");
    setWindowTitle("ACTION TAKEN BY CONSULTANT ( BLFC01 )");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Load_Status();
    Show_Record();
}

frm_BusinessLead_Action::~frm_BusinessLead_Action() { delete m_toolbar; }

void frm_BusinessLead_Action::buildControls()
{
    // Actions are addressed by position, counted from 1: 1 closes, 2 saves. Show_Record and
    // Save_Record use 2 as well, so a button put before Save would shift the number in all these
    // places.
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                                       {"Save Record { F2 }", "", QKeySequence(Qt::Key_F2)}});
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_BusinessLead_Action::Save_Record);

    auto *frame = new QGroupBox(this);
    auto *form = new QFormLayout(frame);
    auto shown = [&](const QString &caption, const QString &name) {
        QLabel *label = makeValueLabel(frame, name);
        label->setWordWrap(true);
        form->addRow(caption, label);
        return label;
    };
    m_leadCode = shown("LEAD CODE", "lbl_LeadCode");
    m_leadDate = shown("LEAD DATE", "lbl_LeadDate");
    m_partyCode = shown("PARTY CODE", "lbl_PartyCode");
    m_desc = shown("DESCRIPTION", "lbl_Desc");
    m_pax = shown("NO OF PAX", "lbl_NoOfPax");
    m_children = shown("NO OF CHILD", "lbl_NoOfChild");
    m_childAges = shown("CHILD AGES", "lbl_ChildAges");
    m_startDate = shown("START DATE", "lbl_SrtDate");
    m_days = shown("NO. OF DAYS", "lbl_NoOfDays");
    m_endDate = shown("END DATE", "lbl_EndDate");
    m_createdByOn = shown("CREATED BY - ON", "lbl_CreatedByOn");
    m_updateByOn = shown("UPDATE BY - ON", "lbl_UpdateByOn");

    m_fileNo = new QLineEdit(frame);
    m_fileNo->setObjectName("txt_FileNO");
    m_fileNo->setMaxLength(boxLength(lead_columns::fileNo()));
    m_response = new QLineEdit(frame);
    m_response->setObjectName("txt_ResAction");
    m_response->setMaxLength(boxLength(lead_columns::response()));
    for (QLineEdit *box : {m_fileNo, m_response}) {
        installKeyFilter(box, KeyFilterKind::UpperCase);
        installSelectAllOnFocus(box);
    }
    m_status = new QComboBox(frame);
    m_status->setObjectName("Cmb_Status");
    m_statusCode = makeValueLabel(frame, "lbl_StatusCode");
    auto *fileLabel = new QLabel("FILE &NO", frame);
    fileLabel->setBuddy(m_fileNo);
    form->addRow(fileLabel, m_fileNo);
    auto *responseLabel = new QLabel("&RES. ACTION ", frame);
    responseLabel->setBuddy(m_response);
    form->addRow(responseLabel, m_response);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_statusCode);
    form->addRow("STATUS", statusRow);
    setTabOrder(m_fileNo, m_response);
    setTabOrder(m_response, m_status);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(frame);
    setMinimumWidth(520);

    // Connected before the constructor calls Load_Status, so a change of the chosen text renews
    // the code label from the first fill on.
    connect(m_status, &QComboBox::currentTextChanged, this, &frm_BusinessLead_Action::Show_StatusCode);
    installEnterMovesOn(this);
}

// Calls Show_StatusCode itself because the box signals only a changed text: a refill that ends on
// the same text would not renew the code label.
void frm_BusinessLead_Action::Load_Status()
{
    m_keptStatus.clear();
    fillMasterNames(m_context, m_status, LeadMaster::LeadStatus, false);
    Show_StatusCode();
}

void frm_BusinessLead_Action::Show_StatusCode()
{
    showMasterCode(m_context, m_statusCode, LeadMaster::LeadStatus, m_status->currentText());
}

// Empties what a read would fill, so a failed read leaves nothing of an earlier one on view. The
// lead code and the status choice are not touched.
void frm_BusinessLead_Action::clearShown()
{
    for (QLabel *zero : {m_partyCode, m_pax, m_children, m_days})
        zero->setText(" 0");
    for (QLabel *empty : {m_leadDate, m_desc, m_childAges, m_startDate, m_endDate, m_createdByOn, m_updateByOn})
        empty->clear();
    m_fileNo->clear();
    m_response->clear();
}

// Serves the first display and the one after a save, so the form then holds what was stored rather
// than what was typed. A failed read and a missing lead both end with Save turned off, which keeps
// the cleared boxes from being written over the lead.
void frm_BusinessLead_Action::Show_Record()
{
    m_leadCode->setText(" " + QString::number(m_leadNumber));
    clearShown();
    const ReadResult<LeadForAction> lead = whileBusy([&] { return Lead_ReadForAction(m_context.db, m_leadNumber); });
    if (!lead.isFound()) {
        m_context.messages->info(this, lead.isFailed() ? lead.error() : "UNABLE TO FETCH RECORD !!!! ");
        m_toolbar->setEnabled(2, false, QStringLiteral("The lead could not be read"));
        return;
    }
    m_leadDate->setText(" " + lead->docDate);
    m_partyCode->setText(" " + lead->partyCode);
    m_desc->setText(" " + lead->description);
    m_pax->setText(" " + lead->pax);
    m_children->setText(" " + lead->children);
    m_childAges->setText(" " + lead->childAges);
    m_startDate->setText(" " + lead->startDate);
    m_days->setText(" " + lead->days);
    m_endDate->setText(" " + lead->endDate);
    m_createdByOn->setText(" " + lead->createdByOn);
    m_updateByOn->setText(" " + lead->updateByOn);
    m_fileNo->setText(lead->fileNo);
    m_response->setText(lead->response);
    // A booked lead keeps its locking status unless the user picks another.
    if (m_status->findText(lead->statusName) < 0 && !lead->statusName.isEmpty()) {
        m_status->addItem(lead->statusName);
        m_keptStatus = lead->statusName;
    }
    // Choosing by text sets off the signal that renews the code label. A name the list lacks, here
    // only an empty one, leaves the box as it stands.
    m_status->setCurrentText(lead->statusName);
    m_response->setFocus();
    // Needed when an earlier read had turned Save off.
    m_toolbar->setEnabled(2, true);
}

// A refused test tells its reason and moves the focus to the field concerned. Nothing is written
// until the user confirms, and a failed write leaves the typed texts in place for another try.
void frm_BusinessLead_Action::Save_Record()
{
    // The method is public, so a direct call has to meet the same condition as the button.
    if (!m_toolbar->action(2)->isEnabled())
        return;
    if (m_response->text().trimmed().isEmpty()) {
        m_context.messages->info(this, "PLEASE ENTER FOLLOW UP ACTION ...");
        m_response->setFocus();
        return;
    }
    // Status 0 matches no status row and would drop the lead from every list.
    if (codeFromLabel(m_statusCode->text()) == 0) {
        m_context.messages->info(this, "PLEASE SELECT LEAD STATUS PROPERLY FROM THE LIST ....");
        m_status->setFocus();
        return;
    }
    if (const LeadCheck refused = Lead_CheckAction(m_fileNo->text(), m_response->text()); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        focusNamed(this, refused.field);
        return;
    }
    if (!m_context.messages->confirm(this, Lead_ActionConfirmation(m_leadNumber, m_desc->text())))
        return;
    // Declared outside the inner block, which ends the busy cursor before any message about the
    // outcome opens.
    Outcome saved;
    {
        BusyCursor busy;
        saved = Lead_SaveAction(m_context.db, m_leadNumber, m_fileNo->text(), m_response->text(),
                                codeFromLabel(m_statusCode->text()), m_context.login->User_FullName);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION OF LEAD RESPONSE SUCCESSFULLY DONE ...");
    // The lead is read again first, so the callback runs with the stored values already on the
    // form. The callback is optional and may be empty.
    Show_Record();
    if (m_onSaved)
        m_onSaved();
}
