#pragma once
#include "leads/lead_list.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The joined lead read that the listing and the search share: the lead with its
// six masters (leadJoins), the cells each list shows in its own order, and the
// status colours and description of every row.
enum class LeadCell {
    Text,     // the value trimmed
    Date,     // a date without its time of day
    DateTime, // a date with its time of day
    Stamp,    // two columns: who, " - ", when
};

struct LeadField {
    QString column; // a column of the joined read; for a stamp the "who" column
    LeadCell kind = LeadCell::Text;
    QString second = {}; // the "when" column of a stamp
};

// The lead conditions of the date range: DOC_CODE BLFC01 and DOC_DATE from the
// from day to the to day, both days whole. Appends the values.
QString leadDateRange(const QDate &from, const QDate &to, QVariantList &values);

// Reads the leads that `where` (on the aliases of leadJoins) selects, newest
// first and, within a day, highest number first; a failed read gives none.
QList<LeadListRow> Lead_ReadRows(QSqlDatabase db, const QList<LeadField> &fields, const QString &where,
                                 const QVariantList &values);
