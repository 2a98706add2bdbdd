/*
 * Turns the text of an amount box into words, into the tidy text shown on leaving it, and into a
 * verdict for a save, with Money doing the parsing throughout.
 */
#include "postings/voucher_parts/posting_amount.h"
#include "app/amount_words.h"

namespace {

const QString kRupeesOnly = QStringLiteral(" Rupees Only /-");

} // namespace

std::optional<QString> Posting_WordsCaption(const QString &amountText)
{
    const std::optional<Money> amount = Money::fromText(amountText);
    if (!amount)
        return std::nullopt;
    return " " + Amount_InWordsWide(*amount) + kRupeesOnly;
}

QString Posting_StoredWords(const Money &amount)
{
    return (Amount_InWordsWide(amount) + kRupeesOnly).trimmed();
}

std::optional<QString> Posting_AmountOnLeave(const QString &typed)
{
    // A blank box counts as zero here, whereas Posting_ReadAmount has no such case of its own.
    if (typed.trimmed().isEmpty())
        return QStringLiteral("0.00");
    const std::optional<Money> amount = Money::fromText(typed);
    if (!amount)
        return std::nullopt;
    return amount->amountText();
}

QString Posting_LeftText(const QString &typed) { return Posting_AmountOnLeave(typed).value_or(typed); }

PostingAmount Posting_ReadAmount(const QString &typed, bool refuseZero)
{
    const MoneyParse parsed = Money::parse(typed);
    PostingAmount read;
    if (!parsed) {
        read.verdict = parsed.error == MoneyError::TooLarge ? AmountVerdict::TooLarge : AmountVerdict::NotANumber;
        return read;
    }
    read.amount = *parsed.value;
    // The amount itself keeps its decimals; only the test rounds. With refuseZero 0.50 gives Zero,
    // without it Amount.
    read.verdict = refuseZero && read.amount.wholeRupees().isZero() ? AmountVerdict::Zero : AmountVerdict::Amount;
    return read;
}
