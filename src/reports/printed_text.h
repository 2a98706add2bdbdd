#pragma once
#include <QString>
#include <QVariant>

class QSqlQuery;

// How the printed documents read their values.
namespace printed_text {

// The value of a column, blanks at both ends removed; a null is empty.
QString value(const QSqlQuery &row, const char *column);
// The workstation's short date of a date value; empty when it holds none.
QString date(const QVariant &value);
// The stamp over a voucher that is not simply approved.
QString statusMessage(const QString &status);

} // namespace printed_text
