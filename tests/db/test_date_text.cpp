#include "db/date_text.h"
#include "db/dialect.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The readers' texts as they were made before DateText: every value parsed to a
// date-time in local time and written by the locale.
QString legacyDate(const QVariant &v, const QLocale &locale)
{
    if (v.isNull())
        return {};
    const QDate date = dialect::dateFrom(v);
    return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : v.toString().trimmed();
}

QString legacyDateTime(const QVariant &value, const QLocale &locale)
{
    if (value.isNull())
        return {};
    const QDateTime stamp = dialect::dateTimeFrom(value);
    if (!stamp.isValid())
        return value.toString().trimmed();
    if (stamp.time() == QTime(0, 0))
        return locale.toString(stamp.date(), QLocale::ShortFormat);
    return locale.toString(stamp, QLocale::ShortFormat);
}

// Every shape a stored date column may hold.
const QList<QVariant> &storedValues()
{
    static const QList<QVariant> values = {
        QString("2024-03-05 00:00:00"),     // a date
        QString("2024-03-05 14:07:09"),     // a date and time, afternoon
        QString("2024-12-31 00:00:01"),     // just after midnight
        QString("2024-07-01 12:00:00"),     // noon
        QString("2024-02-29 23:59:59"),     // a leap day
        QString("0999-01-02 03:04:05"),     // a short year
        QString("2024-03-05"),              // the day alone
        QString("  2024-03-05 08:30:00  "), // blanks around
        QString("2024-03-05 08:30:00.250"), // fractions of a second
        QString("2024-03-05T08:30:00"),     // ISO with a T
        QString("2024-03-05 08:30"),        // no seconds
        QString("2024-03-05 24:00:00"),     // midnight of the next day
        QString("2024-02-30 10:00:00"),     // no such day
        QString("2024-13-01 00:00:00"),     // no such month
        QString("2024-03-05 10:61:00"),     // no such minute
        QString("2024/03/05"),              // another form
        QString("NOT A DATE"),
        QString(""),
        QString("   "),
        QVariant(),                                           // NULL
        QVariant(QMetaType(QMetaType::QString)),              // NULL text, as the drivers give it
        QVariant(QDate(2024, 3, 5)),                          // a driver's date
        QVariant(QDateTime(QDate(2024, 3, 5), QTime(9, 1))), // a driver's date-time
        QVariant(20240305),                                   // a number
    };
    return values;
}

class DateTextLocales : public ::testing::TestWithParam<const char *> {
protected:
    QLocale locale() const
    {
        const QString name = GetParam();
        return name == "system" ? QLocale::system() : QLocale(name);
    }
};

TEST_P(DateTextLocales, EveryStoredFormReadsAsBefore)
{
    const QLocale locale = this->locale();
    const DateText text(locale);
    for (const QVariant &value : storedValues()) {
        const std::string shown =
            value.toString().toStdString() + " (" + (value.isValid() ? value.typeName() : "invalid") + ")";
        EXPECT_EQ(text.date(value), legacyDate(value, locale)) << shown;
        EXPECT_EQ(text.dateTime(value), legacyDateTime(value, locale)) << shown;
    }
}

// Every hour of the day, for the twelve-hour forms and their AM and PM.
TEST_P(DateTextLocales, EveryHourAndMonthReadsAsBefore)
{
    const QLocale locale = this->locale();
    const DateText text(locale);
    for (int month = 1; month <= 12; ++month)
        for (int hour = 0; hour < 24; ++hour) {
            const QString stored = QString("2023-%1-%2 %3:05:00")
                                       .arg(month, 2, 10, QChar('0'))
                                       .arg(month + 14, 2, 10, QChar('0'))
                                       .arg(hour, 2, 10, QChar('0'));
            EXPECT_EQ(text.dateTime(stored), legacyDateTime(stored, locale)) << stored.toStdString();
        }
}

// "C" is this machine's own; en_US and ko_KR write AM/PM, bg_BG quotes text,
// ar_EG and fa_IR write other digits.
INSTANTIATE_TEST_SUITE_P(Locales, DateTextLocales,
                         ::testing::Values("system", "C", "en_US", "en_GB", "en_IN", "de_DE", "fr_FR", "ja_JP",
                                           "ko_KR", "bg_BG", "ar_EG", "fa_IR"));

TEST(DateText, ValuesReadBackFromTheDatabaseReadAsBefore)
{
    TestDatabase t(false);
    t.exec("CREATE TABLE M_TBL_DATES (N INTEGER, D VARCHAR(40))");
    int n = 0;
    for (const QVariant &value : storedValues())
        if (value.isNull() || value.typeId() == QMetaType::QString)
            t.exec("INSERT INTO M_TBL_DATES (N, D) VALUES (?, ?)", {++n, value});
    ASSERT_GT(n, 10);

    const QLocale locale = QLocale::system();
    const DateText text(locale);
    QSqlQuery query(t.db());
    ASSERT_TRUE(query.exec("SELECT D FROM M_TBL_DATES ORDER BY N"));
    int read = 0;
    while (query.next()) {
        ++read;
        const QVariant value = query.value(0);
        EXPECT_EQ(text.date(value), legacyDate(value, locale)) << value.toString().toStdString();
        EXPECT_EQ(text.dateTime(value), legacyDateTime(value, locale)) << value.toString().toStdString();
    }
    EXPECT_EQ(read, n);
}

} // namespace
