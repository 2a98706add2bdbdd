/*
 * Looks up one login by the number typed and lets the user set its web access flag to N or Y.
 * Enter in the id box runs Show_LoginDetails, which fills the name and flag and keeps the id in
 * m_shownLogin. Save_Record writes to that kept id, then runs the same lookup again, so the screen
 * ends up showing what the database holds.
 */
#include "admin/frm_WebAccess.h"
#include "app/busy_cursor.h"
#include "admin/web_access.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_WebAccess::frm_WebAccess(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_WebAccess");
    setWindowTitle("Allowe / Deny Web Access");
    auto *outer = new QVBoxLayout(this);
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_loginId = new QLineEdit(frame);
    m_loginId->setObjectName("txt_LoginID");
    installKeyFilter(m_loginId, KeyFilterKind::DigitsMinus);
    installSelectAllOnFocus(m_loginId);
    m_loginId->installEventFilter(this);
    m_fullName = new QLabel(frame);
    m_fullName->setObjectName("lbl_FullName");
    m_fullName->setFrameShape(QFrame::Box);
    m_fullName->setAutoFillBackground(true);
    QPalette palette = m_fullName->palette();
    palette.setColor(QPalette::Window, vbColour(kApprovedColour));
    m_fullName->setPalette(palette);
    m_webAccess = new QComboBox(frame);
    m_webAccess->setObjectName("Cmb_WebAccess");
    m_save = new QPushButton("&Update Record", frame);
    m_save->setObjectName("Cmd_Save");
    // A push button in a QDialog is auto-default, so Enter in the dialog could press it; switched
    // off, Enter does not save by accident.
    m_save->setAutoDefault(false);
    grid->addWidget(new QLabel("LOGIN ID", frame), 0, 0);
    grid->addWidget(m_loginId, 0, 1);
    grid->addWidget(new QLabel("FULL NAME", frame), 1, 0);
    grid->addWidget(m_fullName, 1, 1);
    grid->addWidget(new QLabel("WEB ACCESS", frame), 2, 0);
    grid->addWidget(m_webAccess, 2, 1);
    grid->addWidget(m_save, 3, 1);
    outer->addWidget(frame);

    connect(m_save, &QPushButton::clicked, this, &frm_WebAccess::Save_Record);
    installEscCloses(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    Load_WebAccess();
}

bool frm_WebAccess::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_loginId && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Show_LoginDetails();
            // Returning true ends the key event here, so QDialog does not go on to treat Enter as
            // its own.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_WebAccess::Load_WebAccess()
{
    // Cleared first so that a second call does not double the choices. "N" must stay at index 0,
    // since Show_LoginDetails uses that index as its reset value.
    m_webAccess->clear();
    m_webAccess->addItems({"N", "Y"});
    m_webAccess->setCurrentIndex(0);
}

void frm_WebAccess::Show_LoginDetails()
{
    // Everything is reset before the read, so a lookup that fails or finds nothing leaves no
    // earlier login that Save_Record could write.
    m_fullName->clear();
    m_webAccess->setCurrentIndex(0);
    m_shownLogin = 0;
    const ReadResult<web_access::Shown> shown = whileBusy([&] { return web_access::find(m_context.db, m_loginId->text()); });
    if (shown.isFailed())
        m_context.messages->info(this, shown.error());
    if (!shown.isFound())
        return;
    m_shownLogin = shown->loginId;
    m_fullName->setText(" " + shown->fullName);
    // findText gives -1 for a stored flag that is neither "N" nor "Y"; the box then stays on "N"
    // from the reset.
    const int index = m_webAccess->findText(shown->flag);
    if (index >= 0)
        m_webAccess->setCurrentIndex(index);
}

void frm_WebAccess::Save_Record()
{
    // Zero means that no login is on show. A login whose full name is blank is refused here as
    // well.
    if (m_fullName->text().trimmed().isEmpty() || m_shownLogin == 0) {
        m_context.messages->info(this, "PLEASE ENTER LOGIN CODE PROPERLY ....");
        return;
    }
    Outcome saved;
    {
        // The inner block ends the busy cursor before any message box opens.
        BusyCursor busy;
        // The id comes from the last lookup, not from the box: with 12 on show and 15 typed
        // without Enter, login 12 is written and the box goes back to 12.
        saved = web_access::save(m_context.db, m_shownLogin, m_webAccess->currentText());
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION SUCCESSFULLY DONE ....");
    // Shows the login that was saved, with its flag as stored.
    m_loginId->setText(QString::number(m_shownLogin));
    Show_LoginDetails();
}
