#pragma once
#include "app/money.h"
#include <QString>
#include <optional>

// What the amount boxes of the advice notes show while typing and read at a save.

// The words label of the typed text: " " + the words of its whole rupees +
// `suffix`. Nothing, so that the label keeps what it showed, when the text is
// no number or its rupees lie beyond the words.
std::optional<QString> amountWordsLabel(const QString &boxText, const QString &suffix);

// A typed amount read for a save: rounded to two decimals as it is stored,
// with the words stored for it (" Rupees Only /-" appended).
struct AmountRead {
    Money amount;
    QString words;
    QString error;  // why the text cannot be saved; empty when it can
    bool ok() const { return error.isEmpty(); }
};
AmountRead readAmount(const QString &boxText, const QString &caption);
