#pragma once
#include "platform/smtp_sender.h"
#include "registration/bulk_mail_body.h"
#include "registration/bulk_mail_contacts.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class SecretBox;

// One bulk e-mail run: the checks and settings before anything is sent, the
// contacts, then one message per contact. The form drives it contact by
// contact, so that it can repaint between messages and hand in the subject
// and body as they stand at each contact.

// What the form holds at a contact.
struct BulkMailInputs {
    QString subject;
    BulkMailBody body = BulkMailBody::None;
    QString picturePath;  // "FILE &URL"
    QString bodyText;     // "BODY TEXT"
};

// Why a run did not start: the message and the control to put the focus in.
struct BulkMailRefusal {
    QString message;
    QString field;
    bool refused() const { return !message.isEmpty(); }
};

enum class RecipientStatus {
    Sent,
    Skipped,     // its address was not fit to send to; the run went on
    Failed,      // the send failed and the run ended there
    NotReached,  // the run ended before this contact
};

struct RecipientResult {
    BulkMailContact contact;
    RecipientStatus status = RecipientStatus::NotReached;
    QString reason;  // why it was not sent
};

// The contact's line of the run's detailed list.
QString reportLine(const RecipientResult &result);

class BulkMailRun {
public:
    explicit BulkMailRun(QSqlDatabase db, SmtpOptions options = {});

    // Before anything is read from the address book: a body must be chosen,
    // the subject must be one line without a NUL and pass the check of every
    // typed text, and the SMTP details must exist with a sender and a server
    // that can be used. `pagePath` is the HTML page for
    // the whole run.
    BulkMailRefusal begin(SecretBox &secrets, const BulkMailInputs &inputs, const QString &pagePath);

    // Reads the contacts of the four pickers; refuses when the read fails or
    // finds none.
    BulkMailRefusal fetchContacts(const PickerFilter &pickers);

    int total() const { return int(m_results.size()); }
    bool hasNext() const { return !m_stopped && m_next < m_results.size(); }
    // The progress lines of the contact that is mailed next.
    QStringList progressLines() const;
    // Mails the next contact with the inputs as they stand now. A contact
    // whose address is not fit is skipped; a failed send ends the run.
    const RecipientResult &sendNext(const BulkMailInputs &inputs);

    // One result per contact, those the run did not reach included.
    const QList<RecipientResult> &results() const { return m_results; }
    int sentCount() const;
    // What the form tells at the end: success only when every contact was mailed.
    QString closingMessage() const;

private:
    QString bodyProblem(const BulkMailInputs &inputs, MailMessage &message);
    QString withoutPassword(const QString &text) const;

    QSqlDatabase m_db;
    SmtpOptions m_options;
    SmtpAccount m_account;
    MailSender m_sender;
    QString m_pagePath;
    std::optional<MailPage> m_page;  // read when first needed, then kept for the run
    QList<RecipientResult> m_results;
    qsizetype m_next = 0;
    bool m_stopped = false;
    QString m_stopReason;
};
