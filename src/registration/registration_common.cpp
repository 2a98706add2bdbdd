#include "app/number_text.h"
#include "registration/registration_common.h"
#include "db/dialect.h"
#include <QLocale>

QString dateTimeText(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QDateTime stamp = dialect::dateTimeFrom(value);
    if (!stamp.isValid())
        return value.toString().trimmed();
    const QLocale locale = QLocale::system();
    if (stamp.time() == QTime(0, 0))
        return locale.toString(stamp.date(), QLocale::ShortFormat);
    return locale.toString(stamp, QLocale::ShortFormat);
}

QString byOnText(const QVariant &by, const QVariant &on)
{
    return " " + by.toString().trimmed() + " - " + dateTimeText(on);
}

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
