#pragma once
#include "app/app_context.h"
#include "platform/smtp_sender.h"
#include "registration/bulk_mail_run.h"
#include <QDialog>

class ContactPickers;
class FormToolbar;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;

// SEND BULK E-MAIL: one message, an HTML page, an inline picture or plain
// text, to every address book contact of the chosen business type, country,
// state and place that has an e-mail address. Reads the database, writes
// nothing to it.
class frm_SendBulkEmail : public QDialog {
    Q_OBJECT
public:
    explicit frm_SendBulkEmail(AppContext &context, QWidget *parent = nullptr);
    ~frm_SendBulkEmail() override;

    // How long the sends wait on the mail server; the certificates trusted are
    // those the workstation's settings name (smtp_settings::sendingOptions).
    void setMailOptions(const SmtpOptions &options) { m_mailOptions = options; }
    bool running() const { return m_running; }

    void Src_HTMLFile();
    void Src_ImgFile();
    void Send_Email();

protected:
    void reject() override;

private:
    QLayout *buildFilters(QWidget *panel);
    QLayout *buildBody(QWidget *panel);
    BulkMailInputs inputs() const;
    void setRunning(bool running);
    void showProgress(const QString &text);
    void sendToContacts(BulkMailRun &run);
    void refuse(const BulkMailRefusal &refusal);

    AppContext &m_context;
    SmtpOptions m_mailOptions;
    FormToolbar *m_toolbar = nullptr;
    ContactPickers *m_pickers = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_country = nullptr;
    QComboBox *m_state = nullptr;
    QComboBox *m_place = nullptr;
    QLineEdit *m_subject = nullptr;
    QRadioButton *m_htmlOption = nullptr;
    QRadioButton *m_pictureOption = nullptr;
    QRadioButton *m_textOption = nullptr;
    QLabel *m_pageLabel = nullptr;
    QString m_pagePath;  // the page picked, as the label shows it
    QLineEdit *m_picturePath = nullptr;
    QPlainTextEdit *m_body = nullptr;
    QLabel *m_message = nullptr;
    QListWidget *m_report = nullptr;
    bool m_running = false;
};
