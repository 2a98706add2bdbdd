#pragma once
#include "app/list_rows.h"
#include <QDate>
#include <optional>

// What the lists of bookings, receipts, payments and advice notes share
// beside their rows (app/list_rows.h): the colours of their rows, their
// grouped totals and the filter every list applies.

// The advice-note lists: an approved note by its supplier's CFA flag, "N" or
// "Y" exactly as stored once its blanks are removed; a cancelled note orange.
QColor cfaColour(const QString &status, const QString &cfa);

// The sums of GRAND_TOTAL of the rows `a` of `from` that `where` selects,
// grouped by `keys` (the first result columns) and ordered by `order`; rows
// coloured by their status.
ListRows readGrandTotals(QSqlDatabase db, const QString &keys, const QString &from, const QString &where,
                         const QVariantList &values, const QString &order, const QList<ListColumn> &columns);

// The filter of a list: the dates bound `dateColumn`, one status, and at
// most one option with its typed whole number or chosen name.
struct ListFilter {
    QDate from, to;
    QString dateColumn = QStringLiteral("DOC_DATE");
    QString status;
};

// The shared conditions on the rows `alias`: the date range (the to day
// counts whole), the code and the status; values appended in order.
QString listConditions(const ListFilter &filter, const QString &alias, const QString &docCode, QVariantList &values);

// A typed party code, booking or quotation number: nothing when the box is
// empty or holds no whole number, and then the list shows nothing.
std::optional<qint64> typedWholeNumber(const QString &typed);
