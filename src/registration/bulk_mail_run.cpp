/*
 * Carries a bulk e-mail from its first checks to its closing message. The caller runs begin, then
 * fetchContacts, then sendNext for as long as hasNext holds. The account, sender and page path
 * that begin stores serve the whole run, while the subject, the body choice and the picture are
 * handed in at each contact. Report, counts and closing text all draw on the one result list that
 * sendNext fills in.
 */
#include "registration/bulk_mail_run.h"
#include "admin/smtp_settings.h"
#include "db/field_limits.h"
#include "platform/mail_headers.h"
#include "registration/mail_address_check.h"

namespace {

const QString kNoBody = "PLEASE CHOOSE HTML BODY, FILE URL OR BODY TEXT ....";

// Each CR and each LF becomes a space of its own, so "A\r\nB" turns into A, two spaces and B, and
// a contact keeps to one line of the report.
QString oneLine(QString text)
{
    return text.replace('\r', ' ').replace('\n', ' ');
}

QString statusText(RecipientStatus status)
{
    switch (status) {
    case RecipientStatus::Sent: return "Sent";
    case RecipientStatus::Skipped: return "Skipped";
    case RecipientStatus::Failed:
    // Both read the same here; reportLine tells them apart by the text after the address.
    case RecipientStatus::NotReached: return "Not Sent";
    }
    return {};
}

} // namespace

QString reportLine(const RecipientResult &result)
{
    QString line = statusText(result.status) + " : " + result.contact.businessName + " : " +
                   oneLine(result.contact.email);
    if (result.status == RecipientStatus::NotReached)
        return line + " : The run ended before this contact.";
    if (!result.reason.isEmpty())
        line += " : " + oneLine(result.reason);
    return line;
}

BulkMailRun::BulkMailRun(QSqlDatabase db, SmtpOptions options) : m_db(db), m_options(std::move(options)) {}

// The first check that fails is returned, the typed inputs before the stored settings. The empty
// refusal at the end is the go-ahead, since refused() only looks at the message.
BulkMailRefusal BulkMailRun::begin(SecretBox &secrets, const BulkMailInputs &inputs, const QString &pagePath)
{
    if (inputs.body == BulkMailBody::None)
        return {kNoBody, "Option1"};
    if (mail_headers::hasLineBreak(inputs.subject))
        return {"THE SUBJECT MUST NOT CONTAIN A LINE BREAK ....", "txt_Subj"};
    if (mail_headers::hasNul(inputs.subject))
        return {"THE SUBJECT MUST NOT CONTAIN A NUL CHARACTER ....", "txt_Subj"};
    // The check of every typed text: half of a surrogate pair would go out as "?".
    if (holdsControlCharacter(inputs.subject))
        return {"THE SUBJECT HOLDS A CHARACTER THAT CANNOT BE SENT ....", "txt_Subj"};

    const smtp_settings::ForSending settings = smtp_settings::forSending(m_db, secrets);
    // A failed read is told with its own error, apart from details that were never entered.
    if (!settings.outcome)
        return {settings.outcome.error, {}};
    if (!settings.found)
        return {"SMTP DETAILS NOT FOUND ..., PLEASE ENTER SMTP SERVER DETAILS ...", {}};
    const smtp_settings::Settings &s = settings.settings;
    m_account = {s.server, s.port, s.userName, s.password};
    // Checked once here, so that a sender or server that cannot work refuses
    // the run instead of failing at its first message.
    const smtp_settings::MailFrom from = smtp_settings::mailFrom(s);
    if (!from.problem.isEmpty())
        return {from.problem, {}};
    if (const SmtpEndpoint endpoint = smtpEndpoint(s.server, s.port); !endpoint.problem.isEmpty())
        return {endpoint.problem, {}};
    m_sender = from.sender;
    m_pagePath = pagePath.trimmed();
    return {};
}

BulkMailRefusal BulkMailRun::fetchContacts(const PickerFilter &pickers)
{
    // List, position and stop mark are reset before the read, so after a failed or empty one
    // hasNext() is false.
    m_results.clear();
    m_next = 0;
    m_stopped = false;
    const ReadResult<QList<BulkMailContact>> contacts = BulkMail_Contacts(m_db, pickers);
    if (contacts.isFailed())
        return {contacts.error(), {}};
    if (contacts->isEmpty())
        return {"SORRY NO RECORDS FOUND ....", {}};
    // Every contact starts as NotReached and only sendNext changes that, so those after a failed
    // send need no further step.
    for (const BulkMailContact &contact : *contacts)
        m_results.append({contact, RecipientStatus::NotReached, {}});
    return {};
}

QStringList BulkMailRun::progressLines() const
{
    // Once the last contact is done, m_next equals the list's size and must not be used as an
    // index.
    if (m_next >= m_results.size())
        return {};
    const BulkMailContact &c = m_results[m_next].contact;
    // m_next counts from 0: with 10 contacts and m_next at 3, the current record is 4 and 6 are
    // left, the current one not counted among them.
    const qsizetype position = m_next + 1;
    return {"Sending Email To ..... ",
            " BUSINESS NAME : " + c.businessName,
            " E-MAIL : " + c.email,
            " COUNTRY / STATE / PLACE : " + c.country + ", " + c.state + ", " + c.place,
            " TOTAL RECORDS : " + QString::number(m_results.size()),
            " CURRENT RECORD : " + QString::number(position),
            " RECORDS LEFT : " + QString::number(m_results.size() - position)};
}

// Puts the chosen body into the message and returns an empty text, or returns why it could not;
// sendNext takes such a text as a failed send.
QString BulkMailRun::bodyProblem(const BulkMailInputs &inputs, MailMessage &message)
{
    switch (inputs.body) {
    case BulkMailBody::HtmlPage:
        // Unlike the picture, the page is read at the first contact that needs it and reused for
        // the later ones.
        if (!m_page)
            m_page = readHtmlPage(m_pagePath);
        if (!m_page->outcome)
            return m_page->outcome.error;
        setHtmlBody(message, *m_page);
        return {};
    case BulkMailBody::Picture: {
        // Read at each contact: the path may have been changed since the last one.
        const MailPage picture = readInlinePicture(inputs.picturePath);
        if (!picture.outcome)
            return picture.outcome.error;
        setHtmlBody(message, picture);
        return {};
    }
    case BulkMailBody::Text:
        setTextBody(message, inputs.bodyText.trimmed());
        return {};
    case BulkMailBody::None:
        break;
    }
    // begin refuses None, but the choice is handed in anew at each contact and may have changed
    // since.
    return kNoBody;
}

// Call it only while hasNext() is true: the index is not checked. The position moves on first, so
// a skipped contact is not tried again. The returned reference points into m_results and ends when
// fetchContacts clears the list.
const RecipientResult &BulkMailRun::sendNext(const BulkMailInputs &inputs)
{
    RecipientResult &result = m_results[m_next++];
    if (const QString problem = mailRecipientProblem(result.contact.email); !problem.isEmpty()) {
        result.status = RecipientStatus::Skipped;
        result.reason = problem;
        return result;
    }
    MailMessage message;
    message.to = result.contact.email;
    message.subject = inputs.subject.trimmed();
    message.from = m_sender;
    QString failure = bodyProblem(inputs, message);
    if (failure.isEmpty()) {
        const Outcome sent = sendMail(m_account, message, m_options);
        failure = sent.ok ? QString() : sent.error;
    }
    if (!failure.isEmpty()) {
        result.status = RecipientStatus::Failed;
        // Masked before it is stored, because both the report line and the closing message repeat
        // it.
        result.reason = withoutPassword(failure);
        m_stopped = true;
        m_stopReason = result.reason;
        return result;
    }
    result.status = RecipientStatus::Sent;
    return result;
}

int BulkMailRun::sentCount() const
{
    int sent = 0;
    for (const RecipientResult &result : m_results)
        sent += result.status == RecipientStatus::Sent ? 1 : 0;
    return sent;
}

QString BulkMailRun::closingMessage() const
{
    const int sent = sentCount();
    if (sent == total())
        return "Email Successfully Sent ....";
    // A skipped contact also leads here: 10 contacts with 1 skipped and 9 sent give "Email Sent To
    // 9 Of 10", with no stop reason in front.
    const QString summary =
        QString("Email Sent To %1 Of %2 Contacts; The Detailed List Shows Each Contact ....").arg(sent).arg(total());
    return m_stopped ? m_stopReason + "\n\n" + summary : summary;
}

// The mail library's descriptions are shown as they come, but never with the
// SMTP password in them, whatever a server or the library echoes back.
QString BulkMailRun::withoutPassword(const QString &text) const
{
    // An empty search text would match at every position and scatter the stars through the
    // message.
    if (m_account.password.isEmpty())
        return text;
    return QString(text).replace(m_account.password, "********");
}
