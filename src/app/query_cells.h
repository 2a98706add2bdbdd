#pragma once
#include "app/money.h"
#include <QSqlQuery>
#include <optional>

// A cell of the current row as the forms and printouts show it: text without
// its padding, an amount to two places (a stored amount that is no number
// shows as it is stored).
inline QString cellText(const QSqlQuery &q, const char *column)
{
    return q.value(column).toString().trimmed();
}

inline QString cellAmount(const QSqlQuery &q, const char *column)
{
    const std::optional<Money> value = Money::fromValue(q.value(column));
    return value ? value->amountText() : cellText(q, column);
}
