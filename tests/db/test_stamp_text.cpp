#include "db/dialect.h"
#include "db/stamp_text.h"
#include <gtest/gtest.h>

namespace {

// A stamp as the lists wrote it before StampText: parsed to a date-time in
// local time and written by the locale, its time shown even at midnight.
QString legacyStamp(const QVariant &value, const QLocale &locale)
{
    if (value.isNull())
        return {};
    const QDateTime stamp = dialect::dateTimeFrom(value);
    return stamp.isValid() ? locale.toString(stamp, QLocale::ShortFormat) : value.toString().trimmed();
}

class StampTextLocales : public ::testing::TestWithParam<const char *> {};

TEST_P(StampTextLocales, EveryStoredFormReadsAsBefore)
{
    const QString name = GetParam();
    const QLocale locale = name == "system" ? QLocale::system() : QLocale(name);
    const StampText stamps(locale);
    const QList<QVariant> stored = {
        QString("2024-03-05 00:00:00"),  // a midnight keeps its time
        QString("2024-03-05"),           // the day alone, shown at midnight
        QString("2024-03-05 14:07:09"),  // afternoon
        QString("2024-03-05 00:00:01"),  // just after midnight
        QString(" 2024-03-05 08:30:00 "), // blanks around
        QString("2024-03-05T08:30:00"),  // ISO with a T
        QString("2024-03-05 24:00:00"),  // no such hour: read as the day, at midnight
        QString("2024-02-30 10:00:00"),  // no such day
        QString("NOT A DATE  "),
        QString(""),
        QVariant(),                              // NULL
        QVariant(QMetaType(QMetaType::QString)), // NULL text, as the drivers give it
        QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))),
        QVariant(QDate(2024, 3, 5)),
    };
    for (const QVariant &value : stored)
        EXPECT_EQ(stamps.text(value), legacyStamp(value, locale)) << value.toString().toStdString();
    for (int hour = 0; hour < 24; ++hour) {
        const QString value = QString("2023-11-%1 %2:%3:00").arg(hour + 1, 2, 10, QChar('0'))
                                  .arg(hour, 2, 10, QChar('0')).arg(hour * 2, 2, 10, QChar('0'));
        EXPECT_EQ(stamps.text(value), legacyStamp(value, locale)) << value.toStdString();
    }
}

// en_US writes AM/PM, bg_BG quotes text, ar_EG writes other digits.
INSTANTIATE_TEST_SUITE_P(Locales, StampTextLocales,
                         ::testing::Values("system", "C", "en_US", "en_GB", "de_DE", "ko_KR", "bg_BG", "ar_EG"));

} // namespace
