#include "db/stamp_text.h"
#include "db/dialect.h"
#include <QDateTime>

StampText::StampText(const QLocale &locale) : m_locale(locale), m_dates(locale) {}

const StampText &StampText::workstation()
{
    static const StampText shared;
    return shared;
}

QString StampText::text(const QVariant &stored) const
{
    if (stored.isNull())
        return {};
    // DateText writes the time unless the stamp is a midnight or no date at all;
    // then its two texts are the same, and the locale writes it as before.
    const QString withTime = m_dates.dateTime(stored);
    if (withTime != m_dates.date(stored))
        return withTime;
    const QDateTime stamp = dialect::dateTimeFrom(stored);
    return stamp.isValid() ? m_locale.toString(stamp, QLocale::ShortFormat) : stored.toString().trimmed();
}
