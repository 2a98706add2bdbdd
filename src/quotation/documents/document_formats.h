#pragma once
#include "app/money.h"
#include <QDate>
#include <QString>
#include <optional>

// How values are written into the documents.
namespace document_formats {

// The workstation's short date; empty for no date.
QString shortDate(const QDate &date);

// A day of a date-wise itinerary: two-digit day, month and four-digit year
// joined by the workstation's date separator, " - " and the short weekday
// name ("10/03/2024 - Sun").
QString dateWiseDay(const QDate &date);

// An amount with two decimals ("1234.50", "0.50", "-3.00"); empty for a null column.
QString amount(const std::optional<Money> &value);

// Each word's first letter in capitals, the rest in small letters; words are
// separated by blanks, tabs or line breaks ("MINI BUS" -> "Mini Bus").
QString properCase(const QString &text);

} // namespace document_formats
