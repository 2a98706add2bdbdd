#pragma once
#include "db/read_result.h"
#include <QColor>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <optional>

// What the follow-up forms share: the look-ups by a typed code, and the rows
// of the lists painted in their status's colours.

// A list row: its cells from column 0 on and the colours of its data cells
// (invalid: the grid's own).
struct ColouredRow {
    QStringList cells;
    QColor back, fore;
};

// The colours of a status row read by `query`: back H_RED, H_GREEN, H_BLUE
// and text H_F_RED, H_F_GREEN, H_F_BLUE, each trimmed and read as a whole
// number. A component that is not one leaves both colours invalid.
void readStatusColours(const QSqlQuery &query, ColouredRow &row);
// The colour columns of a status master under alias `alias`, for a SELECT list.
QString statusColourColumns(const QString &alias);

// A typed booking number, party code or consultant code as a whole number;
// nothing when blank or not a number.
std::optional<qint64> typedNumber(const QString &typed);

// PARTY_NAME (trimmed) of the party of a typed code, whatever its type.
ReadResult<QString> readPartyName(QSqlDatabase db, const QString &typedCode);
// CONSULTANT_NAME (trimmed) of the operations consultant of a typed code.
ReadResult<QString> readOpsConsultantName(QSqlDatabase db, const QString &typedCode);

// "by - on": the trimmed user and the date-time in the workstation's form;
// an empty half adds nothing.
QString byOn(const QVariant &by, const QVariant &on);
// The trimmed text of a value; empty for NULL.
QString cell(const QVariant &value);
