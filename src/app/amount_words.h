#pragma once
#include "app/money.h"
#include <QString>
#include <QtGlobal>

// Amounts in English words, grouped in crores, lakhs, thousands and hundreds
// ("One Lakh and Five Hundred"). The empty text stands for 0.
//
// The amount is first made a whole number of rupees, a half going to the even
// neighbour (2.5 → Two, 3.5 → Four). When that whole number does not fit a
// signed 32-bit number the result is empty and *ok is false: a saving form
// then stops and shows "Overflow", a typing form leaves its label as it was.
QString Amount_InWords(const Money &amount, bool *ok = nullptr);
// The same for an amount held as a double (read through Money::fromDouble).
QString Amount_InWords(double amount, bool *ok = nullptr);

// The words of any amount the program holds, whole rupees taken as above but
// in 64 bits: never empty for want of room (2^31 rupees and beyond included).
// A negative amount reads "Minus" and the words of its size.
QString Amount_InWordsWide(const Money &amount);

// What the saving forms store in AMT_INWORDS: the words + " Rupees Only /-",
// without blanks at either end ("Rupees Only /-" for 0). Empty, *ok false, on
// overflow.
QString AmountWords_Stored(const Money &amount, bool *ok = nullptr);
QString AmountWords_Stored(double amount, bool *ok = nullptr);

// The word routines of each group; Amount_InWords is the one entry point, these
// are exposed for their tests.
QString Words_Lakh(qint64 x);      // below one crore (also the crore count)
QString Words_Thousand(qint64 x);  // below one lakh
QString Words_Hundred(qint64 x);   // below 1000
QString Words_Tens(qint64 x);      // below 100
QString Words_Ones(qint64 x);      // 1 to 9, else empty
QString Words_Teens(qint64 x);     // 10 to 19, else empty
