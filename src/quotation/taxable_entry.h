#pragma once
#include <QString>

// Whether a taxable amount the user typed into its box is his own, to be kept
// while the total moves: it reads as a number that is not 0 and differs, at
// two decimals, from the total after markup it would otherwise follow
// (`followed`, as its label shows it). Retyping the followed amount, blank or
// 0 hands the taxable amount back to the total.
//
// Only typing decides: passing through the box (Tab, a tab switch, a message
// box taking the focus) leaves the choice as it was.
bool Taxable_TypedIsOwn(const QString &typed, const QString &followed);
