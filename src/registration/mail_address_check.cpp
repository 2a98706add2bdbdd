/*
 * Refuses line breaks and control characters in the whole text before splitting it, then tests
 * each piece's mailbox and stops at the first problem.
 */
#include "registration/mail_address_check.h"
#include "db/field_limits.h"
#include "platform/mail_headers.h"
#include "registration/address_book_record.h"
#include <QStringList>

QString mailRecipientProblem(const QString &addresses)
{
    // Tested first so that a line break gets its own message.
    if (mail_headers::hasLineBreak(addresses))
        return "The e-mail address must not contain a line break.";
    if (holdsControlCharacter(addresses))
        return "The e-mail address must not contain control characters.";
    const QStringList pieces = mail_headers::listPieces(addresses);
    if (pieces.isEmpty())
        return "No e-mail address to send to.";
    for (const QString &piece : pieces)
        if (!mail_headers::isMailbox(mail_headers::mailbox(piece)))
            return "Not an e-mail address: " + piece;
    return {};
}
