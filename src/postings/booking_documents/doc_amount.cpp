/*
 * Writes amounts in words and works out count times rate for postings. The words functions build
 * on BookingDoc_Words and pass on its empty answer when an amount does not fit.
 */
#include "postings/booking_documents/doc_amount.h"
#include "app/amount_words.h"
#include <limits>

namespace {

// 2147483647, tested on both sides of zero, so -2147483648 is refused too.
constexpr qint64 kLargestCount = std::numeric_limits<qint32>::max();
const QString kRupeesOnly = QStringLiteral(" Rupees Only /-");

} // namespace

std::optional<QString> BookingDoc_Words(const Money &amount)
{
    const Money size = amount.isNegative() ? amount.negated() : amount;
    bool fits = false;
    const QString words = Amount_InWords(size, &fits);
    if (!fits)
        return std::nullopt;
    // An amount such as -0.30 has no words, and stays empty instead of reading "Minus ".
    if (amount.isNegative() && !words.isEmpty())
        return "Minus " + words;
    return words;
}

std::optional<QString> BookingDoc_StoredWords(const Money &amount)
{
    const std::optional<QString> words = BookingDoc_Words(amount);
    if (!words)
        return std::nullopt;
    // For 0 the words are empty, and trimming leaves "Rupees Only /-" without its leading space.
    return (*words + kRupeesOnly).trimmed();
}

std::optional<QString> BookingDoc_WordsLabel(const QString &boxText)
{
    const std::optional<Money> amount = Money::fromText(boxText);
    if (!amount)
        return std::nullopt;
    const std::optional<QString> words = BookingDoc_Words(*amount);
    if (!words)
        return std::nullopt;
    return " " + *words + kRupeesOnly;
}

bool BookingDoc_IsZero(const Money &amount) { return amount.wholeRupees().isZero(); }

std::optional<qint64> BookingDoc_Count(const QString &countText)
{
    const std::optional<Money> count = Money::fromText(countText);
    if (!count)
        return std::nullopt;
    // Already rounded to whole rupees, so the division drops nothing: "2.5" gives 2 and "3.5"
    // gives 4.
    const qint64 whole = count->wholeRupees().units() / Money::kScale;
    if (whole > kLargestCount || whole < -kLargestCount)
        return std::nullopt;
    return whole;
}

PostingTotal BookingDoc_CountTimesRate(const QString &countText, const QString &rateText)
{
    PostingTotal total;
    const MoneyParse count = Money::parse(countText);
    const MoneyParse rate = Money::parse(rateText);
    total.readable = count.value.has_value() && rate.value.has_value();
    // Set before the early return, so a figure that is too large is still told apart from plain
    // bad text.
    total.tooLarge = count.error == MoneyError::TooLarge || rate.error == MoneyError::TooLarge;
    if (!total.readable)
        return total;
    const std::optional<qint64> whole = BookingDoc_Count(countText);
    // "2.5" times "10.00" is 2 x 10.00, so 20.00. A count beyond the limit gives no product and
    // ends as too large.
    const std::optional<Money> product = whole ? rate.value->times(*whole) : std::nullopt;
    if (!product || !product->amount().isStorable()) {
        total.tooLarge = true;
        return total;
    }
    total.amount = product->amount();
    return total;
}

QString BookingDoc_TooLargeText(const QString &what)
{
    return QString("CANNOT PROCEED AS %1 IS TOO LARGE ....").arg(what);
}
