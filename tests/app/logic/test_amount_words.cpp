/*
 * Pins the exact English text an amount is turned into, counted in crore (10,000,000), lakh
 * (100,000), thousand and hundred. Two tables of values run through one parameterised test of
 * Amount_InWords, which returns the text and reports success through a bool. The flag is needed
 * because empty text is both the answer for 0 and the result for an amount that does not fit 32
 * bits. The other tests cover the stored form, the form taking Money, which goes past that limit,
 * and the routines for small numbers.
 */
#include "app/amount_words.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

struct WordsCase {
    double amount;
    const char *words;
};

// GoogleTest finds this by its name and the argument's type; without it a failing case would be
// printed as raw bytes instead of its amount.
void PrintTo(const WordsCase &c, std::ostream *os)
{
    *os << std::fixed << c.amount;
}

class AmountWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(AmountWords, SpeaksTheAmount)
{
    // Starts false, so the test passes only if the call itself sets it, also for 0 and 0.5, whose
    // text is empty.
    bool ok = false;
    EXPECT_EQ(Amount_InWords(GetParam().amount, &ok), QString::fromLatin1(GetParam().words));
    EXPECT_TRUE(ok);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, AmountWords,
    ::testing::Values(
        WordsCase{0, ""}, WordsCase{40, "Fourty"}, WordsCase{105, "One Hundred and Five"},
        WordsCase{1050, "One Thousand and Fifty"}, WordsCase{1500, "One Thousand Five Hundred"},
        WordsCase{21045, "Twenty One Thousand and Fourty Five"}, WordsCase{100500, "One Lakh and Five Hundred"},
        WordsCase{101000, "One Lakh One Thousand"}, WordsCase{10000050, "One Crore and Fifty"},
        WordsCase{123456789, "Twelve Crore Thirty Four Lakh Fifty Six Thousand Seven Hundred and Eighty Nine"},
        WordsCase{2147483647, "Two Hundred and Fourteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred "
                              "and Fourty Seven"},
        WordsCase{1234.50, "One Thousand Two Hundred and Thirty Four"}));

// Rounding comes before the split into words: 99.5 becomes 100 and reads "One Hundred", while
// 2147483647.4 drops to the largest 32-bit figure and still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Edges, AmountWords,
    ::testing::Values(
        WordsCase{100, "One Hundred"}, WordsCase{1000, "One Thousand"}, WordsCase{10000000, "One Crore"},
        WordsCase{10, "Ten"}, WordsCase{19, "Nineteen"}, WordsCase{20, "Twenty"}, WordsCase{99, "Ninety Nine"},
        // Joiners: " and " up to 99 after Crore and Thousand, up to 999 after Lakh.
        WordsCase{1099, "One Thousand and Ninety Nine"}, WordsCase{1100, "One Thousand One Hundred"},
        WordsCase{100999, "One Lakh and Nine Hundred and Ninety Nine"},
        WordsCase{101000, "One Lakh One Thousand"},
        WordsCase{10000099, "One Crore and Ninety Nine"}, WordsCase{10000100, "One Crore One Hundred"},
        WordsCase{99999999, "Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred and Ninety Nine"},
        // Paise: a half goes to the even neighbour, otherwise the nearest.
        WordsCase{2.5, "Two"}, WordsCase{3.5, "Four"}, WordsCase{2.51, "Three"}, WordsCase{0.5, ""},
        WordsCase{99.5, "One Hundred"}, WordsCase{2147483647.4, "Two Hundred and Fourteen Crore Seventy Four Lakh "
                                                              "Eighty Three Thousand Six Hundred and Fourty Seven"}));

TEST(AmountWordsOverflow, FailsBeyondThirtyTwoBits)
{
    // 2147483647.5 goes to the even neighbour 2147483648, which does not fit.
    for (double amount : {2147483648.0, 2147483647.5, 1e12, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
        // Starts true, and is set back to true before the second call, so each function has to
        // clear it itself.
        bool ok = true;
        EXPECT_TRUE(Amount_InWords(amount, &ok).isEmpty()) << amount;
        EXPECT_FALSE(ok) << amount;
        ok = true;
        EXPECT_TRUE(AmountWords_Stored(amount, &ok).isEmpty()) << amount;
        EXPECT_FALSE(ok) << amount;
    }
}

TEST(AmountWordsStored, AppendsTheCurrencyAndTrims)
{
    bool ok = false;
    EXPECT_EQ(AmountWords_Stored(1050, &ok), "One Thousand and Fifty Rupees Only /-");
    EXPECT_TRUE(ok);
    // No words for 0 means no blank before the currency either; the flag may be left out.
    EXPECT_EQ(AmountWords_Stored(0), "Rupees Only /-");
}

TEST(AmountWordsWide, ANegativeAmountIsToldAsMinusItsSize)
{
    EXPECT_EQ(Amount_InWordsWide(*Money::fromText("-20")), "Minus Twenty");
    // The size is rounded without its sign: 1501.50 lies between 1501 and 1502 and goes to the
    // even 1502.
    EXPECT_EQ(Amount_InWordsWide(*Money::fromText("-1501.50")), "Minus One Thousand Five Hundred and Two");
    EXPECT_EQ(Amount_InWordsWide(*Money::fromText("3000000000")), "Three Hundred Crore");
}

TEST(AmountWordsRoutines, OutOfRangeGivesEmptyText)
{
    EXPECT_EQ(Words_Ones(0), "");
    EXPECT_EQ(Words_Ones(10), "");
    EXPECT_EQ(Words_Teens(9), "");
    EXPECT_EQ(Words_Teens(20), "");
    EXPECT_EQ(Words_Tens(100), "");
    EXPECT_EQ(Words_Hundred(7), "Seven");
}

} // namespace
