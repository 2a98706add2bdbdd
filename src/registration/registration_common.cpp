/*
 * Formats stored stamps for display and trims plain spaces from text.
 */
#include "app/number_text.h"
#include "registration/registration_common.h"
#include "db/date_text.h"

QString dateTimeText(const QVariant &value)
{
    return DateText::workstation().dateTime(value);
}

QString byOnText(const QVariant &by, const QVariant &on)
{
    return " " + by.toString().trimmed() + " - " + dateTimeText(on);
}

QString trimSpaces(const QString &text)
{
    // For "  a b " first stops at 2 and last at 5, giving "a b"; text of spaces alone gives an
    // empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
