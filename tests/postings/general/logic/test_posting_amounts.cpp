/*
 * Runs one table of typed amounts through Posting_ReadAmount, Posting_WordsCaption and
 * Posting_LeftText, so that the verdict of a save, the words label and the text of the left box
 * are held to the same input. The reader is called twice per row, once refusing a rounded 0 and
 * once taking it. The words meant for storing are checked apart from the table, since they lack
 * the label's leading blank.
 */
#include "postings/voucher_parts/posting_amount.h"
#include <gtest/gtest.h>

// One table for every amount box of the vouchers, postings and transfers:
// what a save makes of the text, the words beside the box and the text the
// box shows once left.
TEST(PostingAmounts, SaveWordsAndLeavingReadTheTextAlike)
{
    struct Case {
        const char *typed;
        AmountVerdict voucher;  // vouchers and transfers: a whole-number 0 refused
        AmountVerdict posting;  // bank postings: 0 taken
        const char *words;      // the words label; null when it keeps what it showed
        const char *left;
    };
    using V = AmountVerdict;
    // Words and the zero test go by whole rupees, with a half rounded to the even neighbour: 0.50
    // gives 0, 1.50 and 2.50 both give 2, 1500.50 stays 1500 and 1501.50 becomes 1502. The left
    // text keeps the decimals.
    const Case cases[] = {
        {"0.00", V::Zero, V::Amount, "  Rupees Only /-", "0.00"},
        {"0.50", V::Zero, V::Amount, "  Rupees Only /-", "0.50"},
        {"-0.50", V::Zero, V::Amount, "  Rupees Only /-", "-0.50"},
        {"0.51", V::Amount, V::Amount, " One Rupees Only /-", "0.51"},
        {"1.50", V::Amount, V::Amount, " Two Rupees Only /-", "1.50"},
        {"2.50", V::Amount, V::Amount, " Two Rupees Only /-", "2.50"},
        {"1500", V::Amount, V::Amount, " One Thousand Five Hundred Rupees Only /-", "1500.00"},
        {"1500.50", V::Amount, V::Amount, " One Thousand Five Hundred Rupees Only /-", "1500.50"},
        {"1501.50", V::Amount, V::Amount, " One Thousand Five Hundred and Two Rupees Only /-", "1501.50"},
        {"250.5", V::Amount, V::Amount, " Two Hundred and Fifty Rupees Only /-", "250.50"},
        {".5", V::Zero, V::Amount, "  Rupees Only /-", "0.50"},
        {"25.", V::Amount, V::Amount, " Twenty Five Rupees Only /-", "25.00"},
        {"2147483648", V::Amount, V::Amount,
         " Two Hundred and Fourteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred and Fourty Eight "
         "Rupees Only /-",
         "2147483648.00"},
        {"1234567890123", V::Amount, V::Amount,
         " One Lakh Twenty Three Thousand Four Hundred and Fifty Six Crore Seventy Eight Lakh Ninety Thousand One "
         "Hundred and Twenty Three Rupees Only /-",
         "1234567890123.00"},
        {"99999999999999", V::TooLarge, V::TooLarge, nullptr, "99999999999999"},
        {"-", V::NotANumber, V::NotANumber, nullptr, "-"},
        {"12A", V::NotANumber, V::NotANumber, nullptr, "12A"},
        {"", V::NotANumber, V::NotANumber, nullptr, "0.00"},
        {"  ", V::NotANumber, V::NotANumber, nullptr, "0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Posting_ReadAmount(c.typed, true).verdict, c.voucher);
        EXPECT_EQ(Posting_ReadAmount(c.typed, false).verdict, c.posting);
        // Text that reads as no amount, or as too large a one, gives an empty optional and not an
        // empty string, so keeping the label can be told from clearing it.
        const std::optional<QString> words = Posting_WordsCaption(c.typed);
        if (c.words)
            EXPECT_EQ(words.value_or("<none>"), c.words);
        else
            EXPECT_FALSE(words.has_value());
        EXPECT_EQ(Posting_LeftText(c.typed), c.left);
    }
    // Both literals parse, so the results may be dereferenced. For 0 no number word stands before
    // the unit.
    EXPECT_EQ(Posting_StoredWords(*Money::fromText("0")), "Rupees Only /-");
    EXPECT_EQ(Posting_StoredWords(*Money::fromText("1501.50")), "One Thousand Five Hundred and Two Rupees Only /-");
}
