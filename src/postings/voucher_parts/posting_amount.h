#pragma once
#include "app/money.h"
#include <QString>
#include <optional>

// The amount boxes of the general vouchers, bank postings and transfers: what
// they show while typed and when left, their words, and the whole-number test
// of a save. Words are those of whole rupees, a half going to the even rupee
// (2.50 gives Two, 1501.50 One Thousand Five Hundred and Two), worked out in
// 64 bits: no amount the program takes is too large for them.

// The words label beside a box: a blank, the words and " Rupees Only /-" (two
// blanks and "Rupees Only /-" for 0); nothing when the text is no amount.
std::optional<QString> Posting_WordsCaption(const QString &amountText);
// What a save stores in AMT_INWORDS: the words and " Rupees Only /-", trimmed.
QString Posting_StoredWords(const Money &amount);

// The text a box shows once left: a blank box "0.00", an amount with two
// decimals, a digit before the point and no separators; anything else as typed.
QString Posting_LeftText(const QString &typed);
// The same, as a change: nothing (the text stays as typed) for text that is
// no amount.
std::optional<QString> Posting_AmountOnLeave(const QString &typed);

// A save's reading of the amount text.
enum class AmountVerdict {
    Amount,      // a number, not 0 in whole rupees where that is asked
    Zero,        // 0 in whole rupees (-0.50 to 0.50, a half going to the even rupee)
    NotANumber,  // blank, a lone minus, letters
    TooLarge,    // beyond the largest figure a column holds
};
struct PostingAmount {
    AmountVerdict verdict = AmountVerdict::NotANumber;
    Money amount;
};
// `refuseZero`: whether a whole-number 0 is refused (vouchers, transfers) or
// taken (bank postings).
PostingAmount Posting_ReadAmount(const QString &typed, bool refuseZero);
