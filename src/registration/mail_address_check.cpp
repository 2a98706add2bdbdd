#include "registration/mail_address_check.h"
#include "db/field_limits.h"
#include "platform/mail_headers.h"
#include "registration/address_book_record.h"
#include <QRegularExpression>
#include <QStringList>

namespace {

// A mailbox as a mail server takes it: a local part of the characters that
// need no quoting, "@", and a domain of at least two labels.
bool isMailbox(const QString &mailbox)
{
    static const QRegularExpression address(
        R"(^[\p{L}\p{N}!#$%&'*+/=?^_`{|}~.-]+@[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)+$)");
    return address.match(mailbox).hasMatch();
}

} // namespace

QString mailRecipientProblem(const QString &addresses)
{
    if (mail_headers::hasLineBreak(addresses))
        return "The e-mail address must not contain a line break.";
    if (holdsControlCharacter(addresses))
        return "The e-mail address must not contain control characters.";
    const QStringList pieces = mail_headers::listPieces(addresses);
    if (pieces.isEmpty())
        return "No e-mail address to send to.";
    for (const QString &piece : pieces)
        if (!isMailbox(mail_headers::mailbox(piece)))
            return "Not an e-mail address: " + piece;
    return {};
}

QString mailSenderProblem(const QString &sender)
{
    if (mail_headers::hasLineBreak(sender) || holdsControlCharacter(sender))
        return "The sender of the SMTP details must not contain a line break.";
    const QStringList pieces = mail_headers::listPieces(sender);
    if (pieces.size() != 1 || !isMailbox(mail_headers::mailbox(pieces.first())))
        return "The sender of the SMTP details is not an e-mail address: " + sender.trimmed();
    return {};
}
