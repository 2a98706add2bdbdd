/*
 * Reads, checks and writes the mail account of M_TBL_EMAIL and prepares what a send needs from it.
 * show(), save() and forSending() all start from firstRow(), which carries the password exactly as
 * stored, and each then treats it differently: show() blanks it, save() protects it, forSending()
 * reveals it. The SecretBox passed in does the encryption. The remaining functions work without
 * the database: they check the form's entries and the certificate file, and derive the send
 * options and the sender.
 */
#include "admin/smtp_settings.h"
#include "admin/admin_columns.h"
#include "db/query.h"
#include "db/field_limits.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "platform/ca_file.h"
#include "platform/mail_headers.h"
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace smtp_settings {

namespace {

// The order matters in three places: firstRow() reads the columns by position, and the value list
// in save() serves both the INSERT, built from this text, and the UPDATE, which spells out the
// same order.
const QString kColumns =
    "EMAIL_USERNAME, EMAIL_PASSWORD, EMAIL_SMTP, EMAIL_SMTP_PORT, EMAIL_SENDERNAME, EMAIL_SENDERADD";

// `found` and `outcome` are read together: not found with a good outcome means an empty table, not
// found with a failed one means the read went wrong.
struct FirstRow {
    bool found = false;
    Settings settings;  // password as stored
    Outcome outcome;
};

FirstRow firstRow(QSqlDatabase db)
{
    FirstRow row;
    sql::Query query(db);
    row.outcome = query.run("SELECT " + kColumns + " FROM M_TBL_EMAIL");
    if (!row.outcome)
        return row;
    if (!query.next()) {
        // Having no row may mean the end of the table or a failed fetch; the outcome is taken from
        // end() because save() inserts a row when it is good.
        row.outcome = query.end();
        return row;
    }
    row.found = true;
    // The password is taken whole: blanks at its ends belong to it.
    row.settings = {query.value(0).toString().trimmed(), query.value(1).toString(),
                    query.value(2).toString().trimmed(), query.value(3).toString().trimmed(),
                    query.value(4).toString().trimmed(), query.value(5).toString().trimmed()};
    return row;
}

// Each text as stored, within its column. The password is stored protected,
// a longer text than typed: only its characters are checked here.
FieldProblem checkTextsSmtpSettings(const Settings &entry)
{
    using namespace admin_columns;
    // Every check runs while the list is built, but only the first failure in this order is
    // reported, so the order decides which box is named.
    const QList<FieldCheck> checks = {
        checkText(entry.userName.trimmed(), smtpUserName(), "SMTP USER NAME", "txt_SMTPUsrName"),
        FieldCheck{characterRefusal(entry.password, "SMTP PASSWORD"), "txt_SMTPPasswd"},
        checkText(entry.server.trimmed(), smtpServer(), "SMTP SERVER", "txt_SMTPServer"),
        checkText(entry.port.trimmed(), smtpPort(), "SMTP PORT", "txt_SMTPPort"),
        checkText(entry.senderName.trimmed(), senderName(), "SENDER NAME", "txt_SenderName"),
        checkText(entry.senderAddress.trimmed(), senderAddress(), "SENDER E-MAIL ADDRESS", "txt_SenderEmail")};
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return {check.message, check.field};
    return {};
}

} // namespace

Shown show(QSqlDatabase db, SecretBox &secrets)
{
    Shown shown;
    FirstRow row = firstRow(db);
    shown.outcome = row.outcome;
    if (!row.found)
        return shown;
    shown.found = true;
    shown.hasPassword = !row.settings.password.isEmpty();
    shown.passwordProtected = SecretBox::isProtected(row.settings.password);
    // The missing file is tested first because opens() would also fail then, and the form would be
    // told Other instead of Missing. An empty password, or one stored in clear, passes opens() and
    // leaves the key at Opens.
    if (shown.passwordProtected && !secrets.hasKeyFile()) {
        shown.key = KeyFit::Missing;
    } else if (const Outcome opens = secrets.opens(row.settings.password); !opens) {
        shown.key = KeyFit::Other;
        shown.keyProblem = opens.error;
    }
    shown.settings = row.settings;
    // The flags above are worked out from the stored password, so it can be cleared only after
    // them.
    shown.settings.password.clear();
    return shown;
}

// Required fields come first, in a fixed order, then the limits of the columns. A password of
// blanks counts as not entered, as it does in save().
FieldProblem check(const Settings &entry, bool keepStoredPassword)
{
    if (entry.userName.trimmed().isEmpty())
        return {"PLEASE ENTER SMTP USER NAME .....", "txt_SMTPUsrName"};
    if (entry.password.trimmed().isEmpty() && !keepStoredPassword)
        return {"PLEASE ENTER SMTP PASSWORD .....", "txt_SMTPPasswd"};
    if (entry.server.trimmed().isEmpty())
        return {"PLEASE ENTER SMTP SERVER .....", "txt_SMTPServer"};
    if (entry.port.trimmed().isEmpty())
        return {"PLEASE ENTER SMTP PORT .....", "txt_SMTPPort"};
    return checkTextsSmtpSettings(entry);
}

Outcome save(QSqlDatabase db, const Settings &entry, SecretBox &secrets)
{
    // Only the text limits are repeated here. Blank required fields are refused by check(), which
    // the caller runs beforehand.
    if (const FieldProblem refused = checkTextsSmtpSettings(entry); !refused.message.isEmpty())
        return Outcome::failed(refused.message);
    const FirstRow row = firstRow(db);
    if (!row.outcome)
        return row.outcome;
    // Starts from the stored password, which is therefore written back unchanged when the box is
    // blank and it is already protected.
    QString password = row.settings.password;
    if (!entry.password.trimmed().isEmpty()) {
        // Stored with its blanks: the mail server checks the password as typed.
        if (Outcome sealed = secrets.protect(entry.password, password); !sealed)
            return sealed;
    } else if (!password.isEmpty() && !SecretBox::isProtected(password)) {
        // A password kept in clear by an older installation is protected now.
        if (Outcome sealed = secrets.protect(password, password); !sealed)
            return sealed;
    }
    // The length is measured after protection, since that is the text the column holds. A password
    // of 20 plain ASCII characters makes 24 + 16 + 20 = 60 bytes, 80 characters in base 64 and 84
    // with the prefix.
    if (password.size() > admin_columns::smtpPassword().size)
        return Outcome::failed("SMTP PASSWORD IS TOO LONG TO BE STORED ....");
    const QVariantList values{entry.userName.trimmed(), password, entry.server.trimmed(), entry.port.trimmed(),
                              entry.senderName.trimmed(), entry.senderAddress.trimmed()};
    if (!row.found)
        return sql::run(db, "INSERT INTO M_TBL_EMAIL (" + kColumns + ") VALUES (?, ?, ?, ?, ?, ?)", values);
    // The table is meant to hold one row and has no key: every row takes the
    // values, so whichever row a sender reads first is the one saved.
    return sql::run(db,
                    "UPDATE M_TBL_EMAIL SET EMAIL_USERNAME = ?, EMAIL_PASSWORD = ?, EMAIL_SMTP = ?, "
                    "EMAIL_SMTP_PORT = ?, EMAIL_SENDERNAME = ?, EMAIL_SENDERADD = ?",
                    values);
}

ForSending forSending(QSqlDatabase db, SecretBox &secrets)
{
    ForSending result;
    FirstRow row = firstRow(db);
    result.outcome = row.outcome;
    if (!row.found)
        return result;
    // Reveals in place: on failure the setting keeps its protected text, and `found` turns false
    // although a row exists. The outcome then tells this from an empty table.
    result.outcome = secrets.reveal(row.settings.password, row.settings.password);
    result.found = result.outcome.ok;
    result.settings = row.settings;
    return result;
}

FieldProblem checkCaFile(const QString &path)
{
    const QString named = path.trimmed();
    // No file named is a valid choice.
    if (named.isEmpty())
        return {};
    const QString field = "txt_CaFile";
    if (const QString refused = characterRefusal(named, "CA CERTIFICATE FILE"); !refused.isEmpty())
        return {refused, field};
    QFile file(named);
    // The isFile() test keeps out directories and names that do not exist before the open is
    // tried.
    if (!QFileInfo(named).isFile() || !file.open(QIODevice::ReadOnly))
        return {"THE CA CERTIFICATE FILE " + named + " CANNOT BE READ ....", field};
    // A bundle of a few certificates is a few kilobytes; the mark is near its start.
    constexpr qint64 kReadAtMost = 1024 * 1024;
    // Only the first 1,048,576 bytes are searched, which bounds the memory used when a huge file
    // is named by mistake.
    if (!file.read(kReadAtMost).contains("-----BEGIN CERTIFICATE-----"))
        return {"THE FILE " + named + " HOLDS NO CERTIFICATE IN PEM FORM (-----BEGIN CERTIFICATE-----) ....", field};
    // The marks alone would let a damaged certificate through to fail the first send.
    if (loadCaFile(named) == CaFileLoad::Unreadable)
        return {"THE FILE " + named + " HOLDS A CERTIFICATE THAT CANNOT BE READ (DAMAGED OR CUT SHORT) ....", field};
    return {};
}

SmtpOptions sendingOptions(SmtpOptions options, const AppSettings *settings)
{
    // Replaces any caFile already in `options`, with an empty one when there are no settings.
    options.caFile = settings ? settings->mailCaFile.trimmed() : QString();
    return options;
}

MailFrom mailFrom(const Settings &settings)
{
    MailFrom from;
    from.sender.name = settings.senderName.trimmed();
    const QString given = settings.senderAddress.trimmed();
    // The user name stands in for a blank address. A user name such as "office" is no mailbox, so
    // with a blank address it ends in the last message below.
    from.sender.address = given.isEmpty() ? settings.userName.trimmed() : given;
    // One problem is reported, the first that applies. A bad address that was typed is named
    // before the fallback is judged, so the last case is reached only when the address is blank.
    if (holdsControlCharacter(from.sender.name))
        from.problem = "The SENDER NAME of the SMTP details must not contain control characters.";
    else if (!given.isEmpty() && !mail_headers::isMailbox(given))
        from.problem = "The SENDER E-MAIL ADD of the SMTP details is not an e-mail address: " + given;
    else if (!mail_headers::isMailbox(from.sender.address))
        from.problem = "The SMTP details give no sender address: SENDER E-MAIL ADD is blank and the SMTP USERNAME "
                       "is not an e-mail address.";
    return from;
}

} // namespace smtp_settings
