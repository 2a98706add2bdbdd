/*
 * Formats values for labels and messages, with dates in the short form of the application's
 * default locale. Both stamp texts take their date from Posting_StoredDateText.
 */
#include "postings/voucher_parts/posting_text.h"
#include "db/dialect.h"
#include <QLocale>

QString Posting_Shown(const QString &value)
{
    return " " + value.trimmed();
}

QString Posting_Shown(qint64 value)
{
    return " " + QString::number(value);
}

QString Posting_ShortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString Posting_ByOn(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " - " + Posting_StoredDateText(on);
}

QString Posting_StoredDateText(const QVariant &stored)
{
    const QDateTime when = dialect::dateTimeFrom(stored);
    if (!when.isValid())
        return QString();
    // Midnight stands for a date without a time, so 00:00 shows the date alone and 14:30 shows
    // both.
    if (when.time() == QTime(0, 0))
        return Posting_ShortDate(when.date());
    return QLocale().toString(when, QLocale::ShortFormat);
}

QString Posting_Stamp(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " ON " + Posting_StoredDateText(on);
}

bool Posting_DateBlank(const QString &maskText)
{
    // One digit is enough: "1 /  /    " is not blank, while an empty text is.
    for (const QChar c : maskText)
        if (c.isDigit())
            return false;
    return true;
}
