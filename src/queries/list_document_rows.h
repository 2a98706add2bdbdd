#pragma once
#include "db/outcome.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

class QSqlQuery;
class RowCursor;

// What the lists of single documents of one code between two dates share:
// their filter, their listed rows and their totals. Reads only; every filter
// value is bound.

// The one narrowing a list applies beside its dates and status.
enum class ListNarrowing { All, Party, Booking, Bank, AccountHead };

struct DocumentListFilter {
    QString docCode;
    QDate from, to;         // the to day counts whole
    QString status;         // matched whole after trimming its blanks
    ListNarrowing by = ListNarrowing::All;
    QString typed;          // the party code, booking number, bank name or head code of `by`
    bool byTourDate = false; // the dates apply to START_DT instead of DOC_DATE
};

// One listed row: the grid's cells from column 1 on, its status and, where
// the list colours by it, the party's credit facility.
struct DocumentListRow {
    QStringList cells;
    QString status;
    QString cfa;
};

struct DocumentListRead {
    Outcome outcome;
    QList<DocumentListRow> rows;
};

// One row of a totals grid: the group's status, code and name (where the
// totals have them) and the summed amount in the amount form.
struct DocumentTotal {
    QString status, code, name, amount;
};

struct DocumentTotalsRead {
    Outcome outcome;
    QList<DocumentTotal> rows;
};

namespace document_list {

// "a.DOC_CODE = ? AND <date> BETWEEN ? AND ? AND a.DOC_STATUS = ?" and the
// narrowing's own condition, with their values appended. Nothing when the
// narrowing's box holds no whole number where one is needed: such a list
// lists nothing. `bankColumn` names the bank name a bank narrowing compares.
std::optional<QString> conditions(const DocumentListFilter &filter, QVariantList &values,
                                  const QString &bankColumn = QStringLiteral("b.BANK_NAME"));

// A value trimmed of its blanks; "" for a null.
QString text(const QSqlQuery &query, int column);
QString text(const RowCursor &rows, int column);
// An amount in the amount form ("1500.00"); "" for a null.
QString amount(const QVariant &value);
// "<first> - <second>", a missing part as empty text.
QString joined(const QString &first, const QString &second);

// Takes each listed row as a read hands it over.
using DocumentRowSink = std::function<void(DocumentListRow &&row)>;

// The rows a read hands to its sink, kept in a list; none when the read failed.
DocumentListRead keptRows(const std::function<Outcome(const DocumentRowSink &sink)> &read);

} // namespace document_list
