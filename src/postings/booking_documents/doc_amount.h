#pragma once
#include "app/money.h"
#include <QString>
#include <optional>

// Amounts of the booking's postings: their words, the zero test, and the
// totals that a count times a rate makes.

// The words of the amount's whole rupees (a half to the even neighbour); a
// negative amount reads "Minus " and the words of its size. Empty for 0;
// nothing when the rupees do not fit a signed 32-bit number.
std::optional<QString> BookingDoc_Words(const Money &amount);

// As AMT_INWORDS stores them: the words and " Rupees Only /-", trimmed.
std::optional<QString> BookingDoc_StoredWords(const Money &amount);

// The words label of an amount box: " " + words + " Rupees Only /-"; nothing
// (the label keeps its text) while the box holds no number.
std::optional<QString> BookingDoc_WordsLabel(const QString &boxText);

// The zero test of every save: the whole rupees (halves to even) are 0, so
// that 0.50 is refused and 0.51 passes.
bool BookingDoc_IsZero(const Money &amount);

// A total made of a typed count and a typed rate.
struct PostingTotal {
    Money amount;            // two decimals; 0 when unreadable or too large
    bool readable = false;   // both figures are numbers
    bool tooLarge = false;   // a figure or the product is beyond what is stored
};

// count (made a whole number, a half to the even neighbour) x rate, rounded
// to two decimals. An empty box, a lone "-" or any other text is unreadable.
PostingTotal BookingDoc_CountTimesRate(const QString &countText, const QString &rateText);

// The whole number of a count box (halves to even), when it is a number
// within 32 bits.
std::optional<qint64> BookingDoc_Count(const QString &countText);

// The message of an amount whose words cannot be written.
QString BookingDoc_TooLargeText(const QString &what);
