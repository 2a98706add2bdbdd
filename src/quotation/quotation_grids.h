#pragma once
#include "app/money.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <optional>

// What the quotation form's display grids show: the hotel, vehicle and
// other-charge lines of a quotation, the summary by kind of line and the other
// quotations of the same lead. Widget-free; the form lays the grids out and
// writes the rows these functions give.
//
// Every grid has column 0 as its narrow fixed column, left empty. A row of
// cells covers columns 0 to n-1; a null QString in it is a cell whose value
// could not be read or formatted, which the form leaves as it was.

struct GridLayout {
    QStringList captions;  // row 0, column 0 blank
    QList<int> widths;     // twips
    QStringList emptyRow;  // row 1 of the empty layout
};

using GridRows = QList<QStringList>;

// One column of a grid's layout: caption, width in twips, the empty row's text.
struct GridColumn {
    QString caption;
    int width;
    QString empty;
};
// The layout of the columns after the fixed column 0.
GridLayout gridLayoutOf(const QList<GridColumn> &columns);

namespace quotation_grids {

inline const QString kHotel = "HOTEL";
inline const QString kVehicle = "VEHICLE";
inline const QString kOtherCharge = "OTHRCHRG";

GridLayout hotelLayout();
GridLayout vehicleLayout();
GridLayout otherChargeLayout();
GridLayout summaryLayout();
GridLayout otherQuotationLayout();

// Lines of one kind, joined to their masters (a line whose room type, meal
// plan or brand has no master row is left out; one whose charge head is gone
// is listed under its code, marked as no longer listed), numbered 1, 2, 3 in
// column 1. Hotel and vehicle lines come latest date first.
ReadResult<GridRows> hotelLines(const QSqlDatabase &db, qint64 docNo);
ReadResult<GridRows> vehicleLines(const QSqlDatabase &db, qint64 docNo);
ReadResult<GridRows> otherChargeLines(const QSqlDatabase &db, qint64 docNo);

// Sum of TOTAL_AMOUNT of the quotation's lines of `kind` ("" = all kinds),
// rounded to two decimals in the statement, without any join; not found when
// the sum is no amount (no lines at all).
ReadResult<Money> linesTotal(const QSqlDatabase &db, qint64 docNo, const QString &kind = {});

// One row per kind of line (HOTEL, OTHRCHRG, VEHICLE) with its sum.
ReadResult<GridRows> summaryRows(const QSqlDatabase &db, qint64 docNo);

// Every quotation header of the lead, newest first, with its itinerary's name
// and the lead's party (quotations whose itinerary or lead is gone are left out).
ReadResult<GridRows> otherQuotations(const QSqlDatabase &db, const QString &docCode, qint64 leadNo);

// Cell texts.
QString amountCell(const QVariant &value);  // two decimals; null when no number
QString plainCell(const QVariant &value);   // trimmed text; null for a null column
QString numberCell(const QVariant &value);  // a number as stored (2, 12.5); null for a null column
QString dateCell(const QVariant &value);    // short date, with the time when it has one
QString byOnCell(const QVariant &by, const QVariant &on);  // "BY - date time"

} // namespace quotation_grids
