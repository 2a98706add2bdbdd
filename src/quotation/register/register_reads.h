#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

class DateText;
class QSqlQuery;

// What the quotation register's lists and look-ups share.
namespace register_reads {

// The cells of one listed row, from the column after the running number on;
// the lists hand each row over as it is read, so a long list is held once, in
// its grid.
using RowSink = std::function<void(const QStringList &cells)>;

// Runs a list's statement and hands each row to `sink` as `cells` turns it;
// fails, with the database's text, when the statement or a fetch fails.
Outcome sinkRows(QSqlDatabase db, const QString &statement, const QVariantList &values,
                 const std::function<QStringList(const QSqlQuery &)> &cells, const RowSink &sink);

// The trimmed name of the party whose code is typed in `codeText`; not found
// for a text that is no whole number.
ReadResult<QString> partyName(QSqlDatabase db, const QString &codeText);

// Appends " AND <column> = ?" with the whole number typed in a box; false,
// adding nothing, when the text is none (empty, a lone "-", letters): such a
// filter finds nothing.
bool addNumberFilter(QString &where, QVariantList &values, const QString &column, const QString &typed);

// The trimmed text of a column; empty for NULL.
QString text(const QVariant &value);
// A stored figure as stored, without trailing zeros ("1500", "12.5"); empty for NULL.
QString figure(const QVariant &value);
// An amount with two decimals ("1500.00"); empty for NULL.
QString amount(const QVariant &value);
// "who - when", each part trimmed, the time in the workstation's form.
QString byOn(const DateText &dates, const QVariant &by, const QVariant &on);

} // namespace register_reads
