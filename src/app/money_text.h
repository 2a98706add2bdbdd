#pragma once
#include "app/money.h"
#include <QString>

// Money::text() written onto the end of `into`, without a string of its own:
// a list writes the amounts of 100,000 rows straight into their rows' strings.
void appendMoneyText(QString &into, const Money &money, int decimals,
                     HalfRounding halves = HalfRounding::AwayFromZero);
// Money::plainText() written onto the end of `into`, the same way.
void appendPlainMoneyText(QString &into, const Money &money);
