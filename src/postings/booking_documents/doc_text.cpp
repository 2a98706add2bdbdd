#include "postings/booking_documents/doc_text.h"
#include "registration/address_book_record.h"
#include "registration/registration_common.h"
#include <QLocale>

QString BookingDoc_TextRefusal(const QString &text, const QString &caption, int maxLength)
{
    if (holdsControlCharacter(text, false))
        return QString("PLEASE REMOVE CONTROL CHARACTERS FROM %1 ....").arg(caption);
    if (text.trimmed().size() > maxLength)
        return QString("%1 CANNOT BE LONGER THAN %2 CHARACTERS ....").arg(caption).arg(maxLength);
    return {};
}

QString BookingDoc_DateText(const QDate &date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString BookingDoc_Stamp(const QVariant &by, const QVariant &on, const QString &separator)
{
    return by.toString().trimmed() + separator + dateTimeText(on);
}
