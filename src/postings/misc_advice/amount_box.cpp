/*
 * Turns typed amounts into figures and words: a lenient form for the label while typing, and a
 * strict one for saving that says why a text is refused.
 */
#include "postings/misc_advice/amount_box.h"
#include "app/amount_words.h"

std::optional<QString> amountWordsLabel(const QString &boxText, const QString &suffix)
{
    const std::optional<Money> amount = Money::fromText(boxText);
    if (!amount)
        return std::nullopt;
    bool fits = false;
    const QString words = Amount_InWords(*amount, &fits);
    if (!fits)
        return std::nullopt;
    return " " + words + suffix;
}

AmountRead readAmount(const QString &boxText, const QString &caption)
{
    AmountRead read;
    const MoneyParse parsed = Money::parse(boxText);
    switch (parsed.error) {
    case MoneyError::None: break;
    case MoneyError::TooLarge: read.error = Money::tooLargeMessage(caption); return read;
    case MoneyError::Blank:
    case MoneyError::NotANumber:
        // Both values go in through one arg call, so a "%1" typed into the box is not itself
        // replaced.
        read.error = QString("%1 \"%2\" IS NOT A NUMBER ....").arg(caption, boxText.trimmed());
        return read;
    }
    // The words are made from the rounded amount, so they match the figure stored.
    read.amount = parsed.value->amount();
    bool fits = false;
    read.words = AmountWords_Stored(read.amount, &fits);
    if (!fits)
        read.error = "Overflow";
    return read;
}
