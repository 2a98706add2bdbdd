#pragma once
#include <QByteArrayView>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

// The text a stored date shows as: the workstation's short date form, and its
// short date-and-time form for a time of day other than midnight.
//
// A listing makes one for all its cells: the locale's forms are read once, and
// each stored 'YYYY-MM-DD HH:MM:SS' is cut into its numbers and written out in
// those forms. Building a date-time for every cell would look the time zone up
// each time, which made a listing of 100,000 leads read seventeen times slower
// than its query. A value in any other shape, and a locale whose forms hold
// more than numbers, names and AM/PM, are written by the locale itself.
class DateText {
public:
    explicit DateText(const QLocale &locale = QLocale::system());

    // The date alone; "" for a null value; the stored text itself, trimmed,
    // when it holds no date.
    QString date(const QVariant &stored) const;
    // The date alone at midnight, the date and time otherwise; "" for a null
    // value; the stored text itself, trimmed, when it holds no date.
    QString dateTime(const QVariant &stored) const;
    // The same for a stored text as the engine holds it (UTF-8), read without
    // first making a QString of it.
    QString dateFromUtf8(QByteArrayView stored) const;
    QString dateTimeFromUtf8(QByteArrayView stored) const;
    // The same written onto the end of `into`.
    void appendDateFromUtf8(QByteArrayView stored, QString &into) const;
    void appendDateTimeFromUtf8(QByteArrayView stored, QString &into) const;
    // The same for a stored text a driver handed over as UTF-16.
    QString dateFromText(QStringView stored) const;
    QString dateTimeFromText(QStringView stored) const;
    // The same written onto the end of `into`.
    void appendDateFromText(QStringView stored, QString &into) const;
    void appendDateTimeFromText(QStringView stored, QString &into) const;

    // The workstation's forms as they stood when first asked for, shared by the
    // readers of single records.
    static const DateText &workstation();

private:
    struct Stamp {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    };
    // One piece of an output form: a literal text, a number, or a name.
    struct Piece {
        enum Kind { Literal, Year, Month, Day, Hour24, Hour12, Minute, Second, MonthName, DayName, AmPm };
        Kind kind = Literal;
        int digits = 0;    // for a number: 1 without a leading zero, 2 or 4 padded
        QString literal;   // for a literal
        QStringList names; // the 12 months, the 7 days Monday first, or AM and PM
    };
    using Form = QList<Piece>;

    template <typename View>
    static bool parseStored(View text, Stamp &stamp);
    template <typename View, typename Whole>
    void appendStored(View stored, Whole whole, bool withTime, QString &into) const;
    QString writeDate(const Stamp &stamp) const;
    QString writeDateTime(const Stamp &stamp) const;
    Form readForm(const QString &format) const;
    const Form &dateTimeFormOf(const Stamp &stamp) const; // the date alone at midnight
    static void write(const Form &form, const Stamp &stamp, QString &out);
    QString fromDateTimeObject(const QVariant &stored, bool withTime) const;

    QLocale m_locale;
    Form m_dateForm, m_dateTimeForm; // empty when the locale must write them
};
