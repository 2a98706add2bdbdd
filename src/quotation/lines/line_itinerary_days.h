#pragma once
#include "db/read_result.h"
#include "db/schema.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// What the line dialogs' itinerary grid shows, read apart from the grid: the
// day lines of the quotation's itinerary copy and the texts of dates. Day and
// date follow the row's position in serial order, not any stored day column.
namespace quotation_lines {

struct ItineraryGridDay {
    int day = 0;      // 1, 2, 3 ... by position
    QDate date;       // journey start + (day - 1)
    QString place;    // ITN_PLACE trimmed; empty when null
};

// The day lines of M_TBL_ITINERARY_DETAILS_QUOTE for one itinerary number and
// quotation number (trimmed texts), ordered by ITN_SLNO. A blank or
// non-numeric number gives an empty list.
ReadResult<QList<ItineraryGridDay>> readItineraryGridDays(const QSqlDatabase &db, const QString &itineraryNo,
                                                          const QString &quotationNo, const QDate &journeyStart);

// "dd/MM/yyyy - ddd", the weekday abbreviated in the workstation's language.
QString itineraryGridDateText(const QDate &date);

// A stored date as the line dialogs' grids show it: the workstation's short
// date, with the time of day after it when the value has one.
QString lineDateText(const QVariant &stored);

} // namespace quotation_lines

// Declares the itinerary-copy columns the grid reads.
void addLineItineraryGridColumns(Schema &schema);
