/*
 * Runs the logon dialog, in which a user name must be accepted before the password box keeps the
 * focus. The flag m_nameAccepted links the parts: Load_Form clears it, Validate_UsrName sets it by
 * the lookup, and eventFilter reads it to decide where focus may go. Validate_Passwd then checks
 * name and password together, and on success emits loggedIn before the dialog closes. Load_Form
 * belongs after construction and may close the form itself.
 */
#include "vanteo/frm_logon.h"
#include "app/busy_cursor.h"
#include "app/key_filters.h"
#include "app/logon_logic.h"
#include "app/message_service.h"
#include "app/password_box.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFocusEvent>
#include <QTimer>

// CustomizeWindowHint turns off the default title bar hints, so the form offers its own ways out:
// the cancel button and Escape.
frm_logon::frm_logon(AppContext &context, std::function<bool()> anotherCopyRunning, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_context(context),
      m_anotherCopyRunning(std::move(anotherCopyRunning))
{
    setObjectName("frm_logon");
    setWindowTitle(QString());
    buildControls();
    // Needs the finished layout, so it follows buildControls.
    setFixedSize(sizeHint());
}

void frm_logon::buildControls()
{
    auto *grid = new QGridLayout(this);
    m_location = new QLabel(this);
    m_location->setObjectName("Label3");
    m_location->setAlignment(Qt::AlignCenter);
    QFont bold = m_location->font();
    bold.setBold(true);
    m_location->setFont(bold);

    auto *nameLabel = new QLabel("&Login Name", this);
    nameLabel->setObjectName("Label1");
    m_userName = new QLineEdit(this);
    m_userName->setObjectName("txt_UsrName");
    m_userName->setMaxLength(boxLength(foundation_columns::userName()));
    nameLabel->setBuddy(m_userName);
    installKeyFilter(m_userName, KeyFilterKind::UpperCase);
    installSelectAllOnFocus(m_userName);

    auto *passwordLabel = new QLabel("&Password", this);
    passwordLabel->setObjectName("Label2");
    m_password = new QLineEdit(this);
    m_password->setObjectName("txt_Password");
    m_password->setMaxLength(boxLength(foundation_columns::userPassword()));
    passwordLabel->setBuddy(m_password);
    makePasswordBox(m_password, '$');

    m_login = new QPushButton("LOGIN INTO SYSTEM", this);
    m_login->setObjectName("Cmd_Login");
    m_cancel = new QPushButton("&CANCEL OR ABORT", this);
    m_cancel->setObjectName("Cmd_Cancel");
    // Without auto default, the dialog does not pick one of these buttons for an Enter pressed
    // elsewhere; eventFilter decides what Enter does.
    m_login->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    m_fullName = new QLabel(this);
    m_fullName->setObjectName("Label4");
    m_fullName->setAlignment(Qt::AlignCenter);
    m_fullName->setFont(bold);

    grid->addWidget(m_location, 0, 0, 1, 2);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_userName, 1, 1);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(m_password, 2, 1);
    grid->addWidget(m_login, 3, 0);
    grid->addWidget(m_cancel, 3, 1);
    grid->addWidget(m_fullName, 4, 0, 1, 2);

    // This order also steers Enter, because eventFilter moves on with focusNextChild: name,
    // password, login button, cancel button.
    setTabOrder(m_userName, m_password);
    setTabOrder(m_password, m_login);
    setTabOrder(m_login, m_cancel);

    // The form sees every key before its controls.
    for (QWidget *w : {static_cast<QWidget *>(m_userName), static_cast<QWidget *>(m_password),
                       static_cast<QWidget *>(m_login), static_cast<QWidget *>(m_cancel)})
        w->installEventFilter(this);

    connect(m_login, &QPushButton::clicked, this, &frm_logon::Validate_Passwd);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_userName->setFocus();
}

bool frm_logon::Load_Form()
{
    m_nameAccepted = false;
    // An empty function is allowed and counts as no other copy; calling it untested would throw.
    if (m_anotherCopyRunning && m_anotherCopyRunning()) {
        m_context.messages->info(this, "Program is already running.");
        reject();
        return false;
    }
    const logon::LocationRead location = logon::readLocationName(m_context.db);
    // Only a closed connection ends the logon here. If the read fails while the connection is
    // open, the form stays and shows whatever name the read returned.
    if (!location.ok && !m_context.db.isOpen()) {
        m_context.messages->info(this, "Cannot Establish a Connection");
        reject();
        return false;
    }
    m_location->setText(location.name);
    // Kept in the shared login values as well, where code holding the context can read it after
    // this form is gone.
    m_context.login->Location_Name = location.name;
    return true;
}

// Looks the name up and records the verdict in m_nameAccepted. It moves the focus only on failure,
// back to the name box; on success the caller decides where the focus goes.
void frm_logon::Validate_UsrName()
{
    if (m_userName->text().trimmed().isEmpty()) {
        m_context.messages->info(this, "Username is necessary ....");
        m_userName->setFocus();
        return;
    }
    logon::UserCheck check;
    {
        // The block restores the cursor before a message box can appear.
        BusyCursor busy;
        check = logon::checkUserName(m_context.db, m_userName->text());
    }
    if (check.found) {
        m_fullName->setText(check.fullName);
        m_nameAccepted = true;
        return;
    }
    // A lookup that failed says why instead of calling the name invalid.
    m_context.messages->critical(this, check.readError.isEmpty() ? "Invalid Username ......." : check.readError);
    // Clears an earlier acceptance too: after one good name, a later unknown one closes the
    // password box again.
    m_nameAccepted = false;
    m_userName->setFocus();
}

// Reads both boxes afresh, so the name that logs in is the one now in the box, whichever name was
// accepted earlier. A failed attempt returns to the password box and keeps the form open for
// another try.
void frm_logon::Validate_Passwd()
{
    if (m_userName->text().trimmed().isEmpty()) {
        m_context.messages->info(this, "Username is necessary ....");
        m_userName->setFocus();
        return;
    }
    // Trimmed for this test only: a password of blanks counts as missing, while any other is
    // passed on as typed.
    if (m_password->text().trimmed().isEmpty()) {
        m_context.messages->info(this, "Password is necessary ....");
        m_password->setFocus();
        return;
    }
    bool ok = false;
    QString readError;
    {
        BusyCursor busy;
        // Receives the shared login values by reference, so they are ready before loggedIn is
        // emitted.
        ok = logon::login(m_context.db, m_userName->text(), m_password->text(), m_context.settings->scrambleKey,
                          *m_context.login, QDateTime::currentDateTime(), &readError);
    }
    if (!ok) {
        m_context.messages->critical(this, readError.isEmpty() ? "Invalid Password ......." : readError);
        m_password->setFocus();
        return;
    }
    // Emitted before accept, so the main window is built and shown while this form still exists.
    // Accepting does not raise rejected, which would quit the program.
    emit loggedIn();
    accept();
}

// Watches the two boxes and two buttons. It guards the password box on focus and handles Escape
// and Enter; returning true keeps a key from the control, other events go on to it.
bool frm_logon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == m_password && !m_nameAccepted) {
        // The password waits until a user name was accepted. A user who
        // clicks or tabs into it has the name checked as Enter would: sent
        // back silently, the password would be typed into the name box in
        // plain sight.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus set by code or by the window becoming active is not a request by the user, so it
        // sends the focus back without a lookup or a message.
        const bool asked = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                           reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        // Waits until the current focus change is finished, since moving the focus or opening a
        // message box inside it would interfere. The flag is read again afterwards, because the
        // lookup may have just accepted the name.
        QTimer::singleShot(0, this, [this, asked] {
            if (asked)
                Validate_UsrName();
            if (!m_nameAccepted)
                m_userName->setFocus();
        });
        // The box still handles its own focus event; the move back comes later from the timer.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter on a focused button presses it, as it always did: only the
        // boxes pass the focus on.
        if (auto *button = qobject_cast<QPushButton *>(watched)) {
            button->click();
            return true;
        }
        if (watched == m_userName)
            Validate_UsrName();
        // A refused name keeps the focus in its box. An accepted one moves to the password box,
        // where the guard above lets it stay; Enter there moves to the login button, and a further
        // Enter presses it.
        if (m_nameAccepted || watched != m_userName)
            focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Catches Escape when the key reaches the dialog itself and not one of the four watched controls.
void frm_logon::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
