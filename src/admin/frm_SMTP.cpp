/*
 * Edits the SMTP account kept in the shared database, together with the path of a certificate file
 * kept in this workstation's own settings. Show_Record loads both and notes whether a password is
 * stored and whether the local key file fits it; the constructor turns those notes into a warning.
 * Save_Record checks the entries, writes the account first and the certificate path second, then
 * loads everything again. The stored password is not shown, so an empty password box means that it
 * stays as it is.
 */
#include "admin/frm_SMTP.h"
#include "app/saving_action.h"
#include "app/check_refusal.h"
#include "app/busy_cursor.h"
#include "admin/admin_columns.h"
#include "admin/secret_box.h"
#include "db/field_limits.h"
#include "admin/smtp_settings.h"
#include "app/form_keys.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/password_box.h"
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString missingKeyText(const QString &keyFile)
{
    return "This workstation has no SMTP key file (" + keyFile +
           "). The SMTP password stored in the database was encrypted on another workstation and cannot be "
           "opened here, so mail cannot be sent from this workstation.\r\n\r\nCopy vanteo-secret.key from the "
           "folder of the settings file of a workstation that sends mail to " + keyFile + ".";
}

QString otherKeyText(const QString &keyFile, const QString &why)
{
    return "This workstation's SMTP key file (" + keyFile + ") does not open the SMTP password stored in the "
           "database: " + why + " The password was saved on another workstation with a newer key file, so mail "
           "cannot be sent from this workstation.\r\n\r\nCopy vanteo-secret.key from the folder of the settings "
           "file of the workstation that last saved the SMTP password to " + keyFile + ", in place of this one.";
}

QString newKeyQuestion(const QString &keyFile)
{
    return "This workstation has no SMTP key file: saving a new SMTP password makes a new key file here (" +
           keyFile + ") and encrypts the password with it. Every other workstation will then need a copy of this "
           "workstation's key file to send mail.\r\n\r\nSave the new password?";
}

} // namespace

frm_SMTP::frm_SMTP(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_SMTP");
    setWindowTitle("CONFIGURE SMTP");
    auto *grid = new QGridLayout(this);
    // Every box made here gets the dialog as its event filter, which is how Enter moves on from
    // each of them.
    auto box = [this](const char *name, int maxLength) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setMaxLength(maxLength);
        edit->installEventFilter(this);
        return edit;
    };
    using namespace admin_columns;
    m_userName = box("txt_SMTPUsrName", boxLength(smtpUserName()));
    // The password is stored protected, a longer text: it takes as many
    // characters as the other boxes, whose protected form always fits.
    m_password = box("txt_SMTPPasswd", boxLength(smtpUserName()));
    makePasswordBox(m_password, '*');
    m_server = box("txt_SMTPServer", boxLength(smtpServer()));
    m_port = box("txt_SMTPPort", boxLength(smtpPort()));
    m_senderName = box("txt_SenderName", boxLength(senderName()));
    m_senderEmail = box("txt_SenderEmail", boxLength(senderAddress()));
    // 32767 is QLineEdit's own default limit: the path goes to the settings file, so no database
    // column bounds it.
    m_caFile = box("txt_CaFile", 32767);
    m_caFile->setToolTip("The file of the certificate authority that signed the office relay's certificate (PEM), "
                         "kept on this workstation; blank: the system's own authorities. The relay's certificate is "
                         "always checked.");
    // Room for the path of a file in a folder of the home.
    m_caFile->setMinimumWidth(m_caFile->fontMetrics().averageCharWidth() * 40);
    m_pickCaFile = new QPushButton("...", this);
    m_pickCaFile->setObjectName("Cmd_CaFile");
    m_pickCaFile->setMaximumWidth(m_pickCaFile->fontMetrics().horizontalAdvance("...") * 3);
    m_pickCaFile->setAutoDefault(false);
    m_save = new QPushButton("Save &SMTP", this);
    m_save->setObjectName("Cmd_Save");
    m_save->setAutoDefault(false);
    // The order of this list sets both the grid rows and the tab order. It fills rows 0 to 5, so
    // the certificate file lands in row 6 and the Save button in row 7.
    const QList<QPair<QString, QLineEdit *>> rows = {{"SMTP &USERNAME", m_userName}, {"SMTP PASS&WORD", m_password},
                                                     {"SMTP SER&VER", m_server},     {"SMTP &PORT", m_port},
                                                     {"SENDER &NAME", m_senderName}, {"SENDER E-MAIL ADD", m_senderEmail}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = new QLabel(rows[i].first, this);
        caption->setBuddy(rows[i].second);
        grid->addWidget(caption, i, 0);
        grid->addWidget(rows[i].second, i, 1);
        // setTabOrder() links two widgets at a time, so each box is chained to the one before it;
        // the calls after the loop carry the chain on to the Save button.
        if (i > 0)
            setTabOrder(rows[i - 1].second, rows[i].second);
    }
    auto *caCaption = new QLabel("CA CERTIFICATE &FILE", this);
    caCaption->setBuddy(m_caFile);
    const int caRow = int(rows.size());
    grid->addWidget(caCaption, caRow, 0);
    grid->addWidget(m_caFile, caRow, 1);
    grid->addWidget(m_pickCaFile, caRow, 2);
    setTabOrder(m_senderEmail, m_caFile);
    setTabOrder(m_caFile, m_pickCaFile);
    setTabOrder(m_pickCaFile, m_save);
    grid->addWidget(m_save, caRow + 1, 1);
    connect(m_pickCaFile, &QPushButton::clicked, this, &frm_SMTP::pickCaFile);
    markSavingOn(m_save);
    connect(m_save, &QPushButton::clicked, this, &frm_SMTP::Save_Record);
    installEscCloses(this);
    Centre_Form(this, parent ? parent->window() : nullptr);
    Show_Record();
    // Has to follow Show_Record(), which sets both fields. The warning is given once, on opening,
    // and not on the reload after a save. At most one of the two can apply, since the key is
    // either missing or a different one.
    if (m_keyFileMissing)
        m_context.messages->warning(this, missingKeyText(keyFile()));
    else if (!m_otherKeyProblem.isEmpty())
        m_context.messages->warning(this, otherKeyText(keyFile(), m_otherKeyProblem));
}

QString frm_SMTP::keyFile() const
{
    // Worked out from the path of the settings file on each call, so the key file is always looked
    // for beside the settings in use.
    return SecretBox::keyFileBeside(m_context.settings->path());
}

void frm_SMTP::pickCaFile()
{
    const QString chosen =
        m_context.files->openFile(this, "SELECT THE CA CERTIFICATE FILE", "CERTIFICATES (*.pem *.crt)|*.pem;*.crt");
    // An empty answer from the file dialog keeps the path already in the box.
    if (!chosen.trimmed().isEmpty())
        m_caFile->setText(chosen.trimmed());
}

bool frm_SMTP::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            // Reports the key as handled, so that Enter only moves the focus and does not reach
            // the box or the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_SMTP::Show_Record()
{
    BusyCursor busy;
    for (QLineEdit *edit : {m_userName, m_password, m_server, m_port, m_senderName, m_senderEmail})
        edit->clear();
    // Comes from the local settings, so it is filled in even if the database read below fails.
    m_caFile->setText(m_context.settings->mailCaFile.trimmed());
    SecretBox secrets(keyFile());
    const smtp_settings::Shown shown = smtp_settings::show(m_context.db, secrets);
    // A failed read leaves the boxes blank and the password and key notes at their earlier values.
    if (!shown.outcome) {
        m_context.messages->info(this, shown.outcome.error);
        return;
    }
    m_passwordStored = shown.hasPassword;
    m_keyFileMissing = shown.key == smtp_settings::KeyFit::Missing;
    // Kept empty unless a key file exists that does not fit; the constructor takes a non-empty
    // text as the sign to warn.
    m_otherKeyProblem = shown.key == smtp_settings::KeyFit::Other ? shown.keyProblem : QString();
    // The stored password never comes back into the box: an empty box keeps it.
    m_password->setPlaceholderText(m_passwordStored ? "(unchanged)" : QString());
    // Without a stored record the boxes stay blank, but the notes above have already been renewed.
    if (!shown.found)
        return;
    m_userName->setText(shown.settings.userName);
    m_server->setText(shown.settings.server);
    m_port->setText(shown.settings.port);
    m_senderName->setText(shown.settings.senderName);
    m_senderEmail->setText(shown.settings.senderAddress);
}

void frm_SMTP::Save_Record()
{
    // The values are matched by position, so their order must follow the members of Settings.
    const smtp_settings::Settings entry{m_userName->text(), m_password->text(), m_server->text(),
                                        m_port->text(),     m_senderName->text(), m_senderEmail->text()};
    // The check is told whether a password is stored, because an empty box is then a wish to keep
    // it and not an omission.
    if (const smtp_settings::FieldProblem problem = smtp_settings::check(entry, m_passwordStored);
        !problem.message.isEmpty()) {
        m_context.messages->info(this, problem.message);
        focusNamed(this, problem.field);
        return;
    }
    if (const smtp_settings::FieldProblem problem = smtp_settings::checkCaFile(m_caFile->text());
        !problem.message.isEmpty()) {
        m_context.messages->info(this, problem.message);
        focusNamed(this, problem.field);
        return;
    }
    // A password of blanks alone counts as none, so it does not bring up the question about a new
    // key file.
    const bool newPassword = !entry.password.trimmed().isEmpty();
    // Asked only when a new password is to be encrypted and the key file for the stored one is
    // missing. Saving just a new port, for example, goes ahead without the question.
    if (newPassword && m_keyFileMissing && !m_context.messages->confirm(this, newKeyQuestion(keyFile())))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        SecretBox secrets(keyFile());
        saved = smtp_settings::save(m_context.db, entry, secrets);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // The certificate file is this workstation's: kept in its settings, not
    // in the shared database.
    m_context.settings->mailCaFile = m_caFile->text().trimmed();
    // The account is already in the database at this point, so an error here concerns the
    // certificate path alone; the success message and the reload are then skipped.
    if (QString error; !m_context.settings->saveMailCaFile(&error)) {
        m_context.messages->info(this, error);
        return;
    }
    m_context.messages->info(this, "SMTP DETAILS SUCCESSFULLY UPDATED ....");
    // Empties the password box and reads the password and key state afresh, so the next save is
    // judged by what is stored now.
    Show_Record();
}
