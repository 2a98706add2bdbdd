/*
 * Text helpers for booking postings: a check of typed text, and the display forms of a date and of
 * a name-and-time stamp.
 */
#include "postings/booking_documents/doc_text.h"
#include "db/field_limits.h"
#include "registration/registration_common.h"
#include <QLocale>

QString BookingDoc_TextRefusal(const QString &text, const QString &caption, int maxLength)
{
    if (const QString refused = characterRefusal(text, caption); !refused.isEmpty())
        return refused;
    // Length is measured on the trimmed text, so outer blanks do not count, while the character
    // check above sees the text untrimmed.
    if (text.trimmed().size() > maxLength)
        return tooLongMessage(caption, maxLength);
    return {};
}

QString BookingDoc_DateText(const QDate &date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString BookingDoc_Stamp(const QVariant &by, const QVariant &on, const QString &separator)
{
    return by.toString().trimmed() + separator + dateTimeText(on);
}
