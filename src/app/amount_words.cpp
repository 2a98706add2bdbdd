#include "app/amount_words.h"
#include <limits>

namespace {

// The groups drop the fraction towards minus infinity, as the original did;
// for the amounts the forms pass (never below zero) it is plain division.
qint64 floorDiv(qint64 x, qint64 d)
{
    qint64 q = x / d;
    if ((x % d != 0) && ((x < 0) != (d < 0)))
        --q;
    return q;
}

// One group: head words, the group name when the head is not 0, a joiner, the
// rest. The joiner is " " above `limit` and " and " up to it.
template <typename Head, typename Rest>
QString group(qint64 x, qint64 size, const char *name, qint64 limit, Head head, Rest rest)
{
    const qint64 h = floorDiv(x, size);
    const qint64 r = x - h * size;
    QString words = head(h);
    if (h != 0)
        words += QLatin1String(name);
    if (h != 0 && r != 0)
        words += r > limit ? QStringLiteral(" ") : QStringLiteral(" and ");
    words += rest(r);
    return words;
}

// Half to even; false when the result does not fit 32 bits.
bool wholeRupees(const Money &amount, qint64 *whole)
{
    const qint64 rupees = amount.wholeRupees().units() / Money::kScale;
    if (rupees > std::numeric_limits<qint32>::max() || rupees < std::numeric_limits<qint32>::min())
        return false;
    *whole = rupees;
    return true;
}

// A double that is no amount at all (infinite, beyond the range) overflows too.
Money moneyOrOverflow(double amount, bool *fits)
{
    const std::optional<Money> money = Money::fromDouble(amount);
    *fits = money.has_value();
    return money.value_or(Money());
}

} // namespace

QString Words_Ones(qint64 x)
{
    static const char *const words[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    return x >= 1 && x <= 9 ? QString::fromLatin1(words[x - 1]) : QString();
}

QString Words_Teens(qint64 x)
{
    static const char *const words[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                        "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    return x >= 10 && x <= 19 ? QString::fromLatin1(words[x - 10]) : QString();
}

QString Words_Tens(qint64 x)
{
    static const char *const tens[] = {"Twenty", "Thirty", "Fourty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    const qint64 d = floorDiv(x, 10);
    const qint64 u = x - d * 10;
    if (d == 0)
        return Words_Ones(u);
    if (d == 1)
        return Words_Teens(x);
    if (d >= 2 && d <= 9) {
        QString words = QString::fromLatin1(tens[d - 2]);
        if (u != 0)
            words += ' ';
        return words + Words_Ones(u);
    }
    return QString();
}

QString Words_Hundred(qint64 x)
{
    const qint64 h = floorDiv(x, 100);
    const qint64 r = x - h * 100;
    if (h == 0)
        return Words_Tens(r);
    QString words = Words_Ones(h) + QStringLiteral(" Hundred");
    if (r != 0)
        words += QStringLiteral(" and ");
    return words + Words_Tens(r);
}

QString Words_Thousand(qint64 x)
{
    return group(x, 1000, " Thousand", 99, Words_Hundred, Words_Hundred);
}

QString Words_Lakh(qint64 x)
{
    // After " Lakh" the joiner limit is 999, unlike the other groups.
    return group(x, 100000, " Lakh", 999, Words_Thousand, Words_Thousand);
}

namespace {

// Crores told in words themselves when there are a crore of them or more.
QString croreWords(qint64 whole)
{
    const auto head = [](qint64 crores) { return crores >= 10000000 ? croreWords(crores) : Words_Lakh(crores); };
    return group(whole, 10000000, " Crore", 99, head, Words_Lakh);
}

} // namespace

QString Amount_InWords(const Money &amount, bool *ok)
{
    qint64 whole = 0;
    const bool fits = wholeRupees(amount, &whole);
    if (ok)
        *ok = fits;
    if (!fits)
        return QString();
    return croreWords(whole);
}

QString Amount_InWordsWide(const Money &amount)
{
    // A negative amount (a bulk line that gives money back) is told as
    // "Minus" and its size: the groups' floor division would spell nonsense.
    const qint64 whole = amount.wholeRupees().units() / Money::kScale;
    if (whole < 0)
        return QStringLiteral("Minus ") + croreWords(-whole);
    return croreWords(whole);
}

QString AmountWords_Stored(const Money &amount, bool *ok)
{
    bool fits = false;
    const QString words = Amount_InWords(amount, &fits);
    if (ok)
        *ok = fits;
    if (!fits)
        return QString();
    return (words + QStringLiteral(" Rupees Only /-")).trimmed();
}

QString Amount_InWords(double amount, bool *ok)
{
    bool fits = false;
    const Money money = moneyOrOverflow(amount, &fits);
    if (!fits) {
        if (ok)
            *ok = false;
        return QString();
    }
    return Amount_InWords(money, ok);
}

QString AmountWords_Stored(double amount, bool *ok)
{
    bool fits = false;
    const Money money = moneyOrOverflow(amount, &fits);
    if (!fits) {
        if (ok)
            *ok = false;
        return QString();
    }
    return AmountWords_Stored(money, ok);
}
