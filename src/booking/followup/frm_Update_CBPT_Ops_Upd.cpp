/*
 * Edits the action text and the operations status of one booking and stores both. The booking
 * number is copied from the log sheet in the constructor and stays fixed while the dialog is open.
 * Show_StatusCode keeps m_statusCode in step with the status box, and Save_Record sends that code
 * rather than the name, so a change of the box has to pass through it. After a save the log sheet
 * reloads while the dialog stays open.
 */
#include "booking/followup/frm_Update_CBPT_Ops_Upd.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "booking/followup/coloured_grid.h"
#include "booking/followup/followup_form_reads.h"
#include "booking/followup/followup_kinds.h"
#include "booking/followup/frm_Update_CBPT_Ops.h"
#include "booking/followup/ops_status.h"
#include "masters/master_form_parts.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frm_Update_CBPT_Ops_Upd::frm_Update_CBPT_Ops_Upd(AppContext &context, frm_Update_CBPT_Ops *logSheet, QWidget *parent)
    : QDialog(parent), m_context(context), m_logSheet(logSheet)
{
    setObjectName("frm_Update_CBPT_Ops_Upd");
    setWindowTitle("UPDATE CBPT LOG SHEET - OPERATION");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    Centre_Form(this, parent ? parent->window() : nullptr);
    // The status names must be in the box before Show_Record looks for the booking's status there.
    Load_Status();
    // The booking is the one picked on the log sheet when the dialog opens.
    m_booking = m_logSheet ? m_logSheet->pickedBooking() : std::nullopt;
    setValue(m_bookingLabel, m_booking ? QString::number(*m_booking) : QString());
    Show_Record();
}

void frm_Update_CBPT_Ops_Upd::buildControls()
{
    // A local helper is enough here: no later method switches a button on or off. Actions count
    // from 1 in the order of this list.
    FormToolbar toolbar(this, {{"Close { ESC }", "", QKeySequence(Qt::Key_Escape)},
                               {"Save Record { F2 }", "", QKeySequence(Qt::Key_F2)}});
    connect(toolbar.action(1), &QAction::triggered, this, &QWidget::close);
    connect(toolbar.action(2), &QAction::triggered, this, &frm_Update_CBPT_Ops_Upd::Save_Record);
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_bookingLabel = addValue(grid, frame, "CBPT CODE", "lbl_CBPTCode", 0, 0);
    m_action = new QLineEdit(frame);
    m_action->setObjectName("txt_Action");
    // The box holds at most this many characters, so Save_Record does not pass on a longer text.
    m_action->setMaxLength(followup_db::kActionLimit);
    addField(grid, frame, "&ACTION TAKEN", m_action, 1, 0, 2);
    m_status = new QComboBox(frame);
    m_status->setObjectName("Cmb_Status");
    addField(grid, frame, "CBPT STATUS", m_status, 2, 0);
    m_statusCodeLabel = makeValueLabel(frame, "lbl_StatusCode");
    grid->addWidget(m_statusCodeLabel, 2, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar.bar());
    layout->addWidget(frame);
    connect(m_status, &QComboBox::currentTextChanged, this, &frm_Update_CBPT_Ops_Upd::Show_StatusCode);
}

void frm_Update_CBPT_Ops_Upd::Load_Status()
{
    if (fillNameBox(m_context, this, m_status, whileBusy([this] { return readOpsStatusNames(m_context.db); })))
        Show_StatusCode();
}

void frm_Update_CBPT_Ops_Upd::Show_StatusCode()
{
    m_statusCode = showNameCode(m_context, this, m_statusCodeLabel, m_status,
                                [this](const QString &name) { return readOpsStatusCode(m_context.db, name); });
}

void frm_Update_CBPT_Ops_Upd::Show_Record()
{
    // Cleared before the read, so a missing pick, a failed read or a booking not found leaves the
    // box blank.
    m_action->clear();
    if (!m_booking)
        return;
    const qint64 booking = *m_booking;
    const ReadResult<OpsStatusRecord> read = whileBusy([&] { return readOpsStatusRecord(m_context.db, booking); });
    if (read.isFailed()) {
        m_context.messages->info(this, read.error());
        return;
    }
    if (!read.isFound())
        return;
    m_action->setText(read->action);
    // The match ignores case; a name not in the box gives -1 and clears the selection.
    m_status->setCurrentIndex(m_status->findText(read->statusName, Qt::MatchFixedString));
    // Needed when the index did not change, since the box then emits no signal.
    Show_StatusCode();
}

void frm_Update_CBPT_Ops_Upd::Save_Record()
{
    if (!m_booking) {
        m_context.messages->info(this, kOpsNoBookingText);
        return;
    }
    const qint64 booking = *m_booking;
    const QString action = m_action->text();
    // The code last set by Show_StatusCode, not a fresh lookup of the selected name.
    const qint64 code = m_statusCode;
    // The desk's quick update: no question. A number that names no booking
    // ends quietly; a write the database refused is told.
    const OpsSaveResult saved = whileBusy([&] { return saveOpsStatus(m_context.db, booking, action, code); });
    if (saved.state == OpsSave::Failed)
        m_context.messages->info(this, saved.error);
    // Covers the failure already told as well as the quiet case, so the log sheet is reloaded only
    // after a save that went through.
    if (saved.state != OpsSave::Saved)
        return;
    m_context.messages->info(this, kOpsSavedText);
    if (m_logSheet)
        m_logSheet->Load_Grid1();
}
