#include "db/date_text.h"
#include "db/dialect.h"
#include "db/text_row.h"
#include <QDate>
#include <QTime>
#include <algorithm>

namespace {

char16_t charAt(QStringView text, int at) { return text.at(at).unicode(); }
char16_t charAt(QLatin1StringView text, int at) { return text.at(at).unicode(); }

template <typename View>
int digitAt(View text, int at)
{
    const char16_t c = charAt(text, at);
    return (c >= u'0' && c <= u'9') ? c - u'0' : -1;
}

// The number of `count` digits from `at`; -1 when one of them is no digit.
template <typename View>
int numberAt(View text, int at, int count)
{
    int value = 0;
    for (int i = at; i < at + count; ++i) {
        const int digit = digitAt(text, i);
        if (digit < 0)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

// A date's text gathered on the stack and added to its string at once when
// done: a listing writes hundreds of thousands, and each addition to a
// string costs more than the few characters it adds.
class Gathered {
public:
    explicit Gathered(QString &out) : m_out(out) {}
    ~Gathered() { flush(); }
    Gathered(const Gathered &) = delete;
    Gathered &operator=(const Gathered &) = delete;

    void add(QStringView text)
    {
        if (m_used + text.size() > kRoom)
            flush();
        if (text.size() > kRoom) {
            m_out += text;
            return;
        }
        std::copy(text.utf16(), text.utf16() + text.size(), m_text + m_used);
        m_used += int(text.size());
    }

    // The last four digits at most, padded with zeros to `digits`.
    void addNumber(int value, int digits)
    {
        const int length = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
        const int width = std::clamp(digits, length, 4);
        char16_t written[4];
        for (int at = width - 1; at >= 0; --at) {
            written[at] = char16_t(u'0' + value % 10);
            value /= 10;
        }
        add(QStringView(written, width));
    }

private:
    static constexpr int kRoom = 48;

    void flush()
    {
        m_out.append(reinterpret_cast<const QChar *>(m_text), m_used);
        m_used = 0;
    }

    QString &m_out;
    char16_t m_text[kRoom];
    int m_used = 0;
};

// The text quoted from `at` (a quote) on, as the locale reads it: two quotes
// stand for one, inside quoted text or outside it. Moves `at` past the quotes.
QString quotedAt(const QString &format, int &at)
{
    ++at;
    if (at < format.size() && format.at(at) == u'\'') {
        ++at;
        return QStringLiteral("'");
    }
    QString text;
    while (at < format.size()) {
        if (format.at(at) != u'\'') {
            text += format.at(at++);
        } else if (at + 1 < format.size() && format.at(at + 1) == u'\'') {
            text += u'\'';
            at += 2;
        } else {
            ++at;
            break;
        }
    }
    return text;
}

// A form with AM/PM outside quoted text counts its hours to twelve.
bool hasAmPm(const QString &format)
{
    int at = 0;
    while (at < format.size()) {
        if (format.at(at) == u'\'')
            quotedAt(format, at);
        else if (format.at(at++).toLower() == u'a')
            return true;
    }
    return false;
}

int repeatAt(const QString &format, int at)
{
    int count = 1;
    while (at + count < format.size() && format.at(at + count) == format.at(at))
        ++count;
    return count;
}

} // namespace

DateText::DateText(const QLocale &locale) : m_locale(locale)
{
    // Numbers are written with Western digits only; other locales write their own.
    if (m_locale.zeroDigit() != QStringLiteral("0"))
        return;
    m_dateForm = readForm(m_locale.dateFormat(QLocale::ShortFormat));
    m_dateTimeForm = readForm(m_locale.dateTimeFormat(QLocale::ShortFormat));
}

const DateText &DateText::workstation()
{
    static const DateText shared;
    return shared;
}

// The pieces of a locale's form; empty when a piece is one this class does not
// write (fractions of a second, time zones, other letters), so the locale does.
DateText::Form DateText::readForm(const QString &format) const
{
    Form form;
    const bool twelveHours = hasAmPm(format);
    auto addLiteral = [&form](const QString &text) {
        if (form.isEmpty() || form.last().kind != Piece::Literal)
            form.append(Piece{});
        form.last().literal += text;
    };
    int at = 0;
    while (at < format.size()) {
        const QChar c = format.at(at);
        if (c == u'\'') {
            addLiteral(quotedAt(format, at));
            continue;
        }
        if (!c.isLetter()) {
            addLiteral(c);
            ++at;
            continue;
        }
        const int repeat = repeatAt(format, at);
        Piece piece;
        piece.digits = repeat;
        switch (c.unicode()) {
        case u'y':
            if (repeat != 2 && repeat != 4)
                return {};
            piece.kind = Piece::Year;
            break;
        case u'M':
        case u'd':
            if (repeat > 4)
                return {};
            if (repeat <= 2) {
                piece.kind = c == u'M' ? Piece::Month : Piece::Day;
                break;
            }
            // Names come from the locale itself; 1 January 2001 was a Monday.
            piece.kind = c == u'M' ? Piece::MonthName : Piece::DayName;
            for (int i = 0; i < (c == u'M' ? 12 : 7); ++i) {
                const QDate sample = c == u'M' ? QDate(2001, i + 1, 1) : QDate(2001, 1, 1 + i);
                piece.names << m_locale.toString(sample, format.mid(at, repeat));
            }
            break;
        case u'h':
        case u'H':
        case u'm':
        case u's':
            if (repeat > 2)
                return {};
            piece.kind = c == u'm'   ? Piece::Minute
                         : c == u's' ? Piece::Second
                         : (c == u'h' && twelveHours) ? Piece::Hour12
                                                      : Piece::Hour24;
            break;
        case u'a':
        case u'A': {
            // "AP", "ap", "A" or "a": the locale writes its own morning and afternoon.
            const bool pair = at + 1 < format.size() && format.at(at + 1).toLower() == u'p';
            const QString token = format.mid(at, pair ? 2 : 1);
            piece.kind = Piece::AmPm;
            piece.names << m_locale.toString(QTime(1, 0), token) << m_locale.toString(QTime(13, 0), token);
            at += token.size();
            form.append(piece);
            continue;
        }
        default: return {};
        }
        form.append(piece);
        at += repeat;
    }
    return form;
}

void DateText::write(const Form &form, const Stamp &s, QString &out)
{
    Gathered text(out);
    for (const Piece &piece : form) {
        switch (piece.kind) {
        case Piece::Literal: text.add(piece.literal); break;
        case Piece::Year: text.addNumber(piece.digits == 2 ? s.year % 100 : s.year, piece.digits); break;
        case Piece::Month: text.addNumber(s.month, piece.digits); break;
        case Piece::Day: text.addNumber(s.day, piece.digits); break;
        case Piece::Hour24: text.addNumber(s.hour, piece.digits); break;
        case Piece::Hour12: text.addNumber(s.hour % 12 == 0 ? 12 : s.hour % 12, piece.digits); break;
        case Piece::Minute: text.addNumber(s.minute, piece.digits); break;
        case Piece::Second: text.addNumber(s.second, piece.digits); break;
        case Piece::MonthName: text.add(piece.names.at(s.month - 1)); break;
        case Piece::DayName: text.add(piece.names.at(QDate(s.year, s.month, s.day).dayOfWeek() - 1)); break;
        case Piece::AmPm: text.add(piece.names.at(s.hour < 12 ? 0 : 1)); break;
        }
    }
}

// 'YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS' (anything after the seconds ignored, as
// the stored form is read everywhere), holding a real day and time.
template <typename View>
bool DateText::parseStored(View text, Stamp &s)
{
    if (text.size() != 10 && text.size() < 19)
        return false;
    if (charAt(text, 4) != u'-' || charAt(text, 7) != u'-')
        return false;
    s.year = numberAt(text, 0, 4);
    s.month = numberAt(text, 5, 2);
    s.day = numberAt(text, 8, 2);
    if (!QDate::isValid(s.year, s.month, s.day))
        return false;
    if (text.size() == 10) {
        s.hour = s.minute = s.second = 0;
        return true;
    }
    if (charAt(text, 10) != u' ' || charAt(text, 13) != u':' || charAt(text, 16) != u':')
        return false;
    s.hour = numberAt(text, 11, 2);
    s.minute = numberAt(text, 14, 2);
    s.second = numberAt(text, 17, 2);
    return s.hour >= 0 && s.hour < 24 && s.minute >= 0 && s.minute < 60 && s.second >= 0 && s.second < 60;
}

// Any other value goes the long way, through a date-time in local time.
QString DateText::fromDateTimeObject(const QVariant &stored, bool withTime) const
{
    const QDateTime stamp = dialect::dateTimeFrom(stored);
    if (!stamp.isValid())
        return stored.toString().trimmed();
    if (!withTime || stamp.time() == QTime(0, 0))
        return m_locale.toString(stamp.date(), QLocale::ShortFormat);
    return m_locale.toString(stamp, QLocale::ShortFormat);
}

QString DateText::writeDate(const Stamp &stamp) const
{
    QString out;
    out.reserve(24);
    write(m_dateForm, stamp, out);
    return out;
}

const DateText::Form &DateText::dateTimeFormOf(const Stamp &stamp) const
{
    const bool midnight = stamp.hour == 0 && stamp.minute == 0 && stamp.second == 0;
    return midnight ? m_dateForm : m_dateTimeForm;
}

QString DateText::writeDateTime(const Stamp &stamp) const
{
    QString out;
    out.reserve(24);
    write(dateTimeFormOf(stamp), stamp, out);
    return out;
}

QString DateText::date(const QVariant &stored) const
{
    if (stored.isNull())
        return {};
    Stamp stamp;
    const QString text = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
    if (text.isEmpty() || m_dateForm.isEmpty() || !parseStored(QStringView(text).trimmed(), stamp))
        return fromDateTimeObject(stored, false);
    return writeDate(stamp);
}

QString DateText::dateTime(const QVariant &stored) const
{
    if (stored.isNull())
        return {};
    Stamp stamp;
    const QString text = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
    if (text.isEmpty() || m_dateForm.isEmpty() || m_dateTimeForm.isEmpty() ||
        !parseStored(QStringView(text).trimmed(), stamp))
        return fromDateTimeObject(stored, true);
    return writeDateTime(stamp);
}

// A stored date is plain digits and signs; any other byte leaves it to the
// text's own reading, which then sees it as the driver would have shown it.
QString DateText::dateFromUtf8(QByteArrayView stored) const
{
    QString out;
    appendDateFromUtf8(stored, out);
    return out;
}

QString DateText::dateTimeFromUtf8(QByteArrayView stored) const
{
    QString out;
    appendDateTimeFromUtf8(stored, out);
    return out;
}

// A stored date read from `stored` as parseStored reads it; one it cannot
// read is shown from `whole`, the text as the driver gave it.
template <typename View, typename Whole>
void DateText::appendStored(View stored, Whole whole, bool withTime, QString &into) const
{
    Stamp stamp;
    const bool forms = !m_dateForm.isEmpty() && (!withTime || !m_dateTimeForm.isEmpty());
    if (stored.isEmpty() || !forms || !parseStored(stored.trimmed(), stamp))
        into += withTime ? dateTime(QVariant(whole())) : date(QVariant(whole()));
    else
        write(withTime ? dateTimeFormOf(stamp) : m_dateForm, stamp, into);
}

void DateText::appendDateFromUtf8(QByteArrayView stored, QString &into) const
{
    appendStored(QLatin1StringView(stored), [stored] { return utf8Text(stored); }, false, into);
}

void DateText::appendDateTimeFromUtf8(QByteArrayView stored, QString &into) const
{
    appendStored(QLatin1StringView(stored), [stored] { return utf8Text(stored); }, true, into);
}

QString DateText::dateFromText(QStringView stored) const
{
    QString out;
    appendDateFromText(stored, out);
    return out;
}

QString DateText::dateTimeFromText(QStringView stored) const
{
    QString out;
    appendDateTimeFromText(stored, out);
    return out;
}

void DateText::appendDateFromText(QStringView stored, QString &into) const
{
    appendStored(stored, [stored] { return stored.toString(); }, false, into);
}

void DateText::appendDateTimeFromText(QStringView stored, QString &into) const
{
    appendStored(stored, [stored] { return stored.toString(); }, true, into);
}
