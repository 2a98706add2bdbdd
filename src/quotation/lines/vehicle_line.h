#pragma once
#include "quotation/lines/line_entry.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A quotation's vehicle lines as the vehicle dialog works with them: one brand
// of vehicle over a span of days, priced as vehicles times the rate of one
// vehicle (the days do not enter the amount).
namespace quotation_lines {

// Days of a hire: first and last day both count.
qint64 vehicleDays(const QDate &start, const QDate &end);

// The last day of the quotation's vehicle lines: where a new line starts.
ReadResult<QDate> latestVehicleEndDate(QSqlDatabase db, qint64 docNo);

// Brand names of MST_VEHICLEBRANDTYPE in name order, trimmed.
ReadResult<QStringList> vehicleBrandNames(QSqlDatabase db);
// VEH_BRANDID of the brand of that exact (trimmed) name; not found when there is none.
ReadResult<qint64> vehicleBrandCode(QSqlDatabase db, const QString &name);

// The checks of a save: a brand from the master, a whole count and a rate
// that are numbers. On success `figures` holds what is stored.
std::optional<LineRefusal> checkVehicleEntry(qint64 brandCode, const QString &countText, const QString &rateText,
                                             LineFigures *figures);

// The two questions of the dialog, lines joined by CR LF.
QString vehicleSaveQuestion(const QDate &start, const QString &brand, const QString &count, const Money &rate,
                            const Money &total);
QString vehicleDeleteQuestion(const QDate &start, const QString &brand, const QString &count, const Money &rate,
                              const Money &total);

// One row of the dialog's list of saved lines, as its cells show it.
struct VehicleListRow {
    QString lineNo;
    QString startDate;
    QString endDate;
    QString brand;
    QString rate;   // empty when not stored
    QString count;
    QString total;
    QString remarks;
    QString createdByOn;
};

// The quotation's vehicle lines joined to their brand (a line whose brand is
// gone is left out), by first day.
ReadResult<QList<VehicleListRow>> listVehicleLines(QSqlDatabase db, qint64 docNo);

// What a recall puts into the fields.
struct VehicleRecall {
    QDate start;
    QDate end;
    QString brand;
    QString count;
    Money rate;
    QString remarks;
};

// One vehicle line with its brand name; not found when the line or its brand
// is gone, or its stored rate is no amount.
ReadResult<VehicleRecall> recallVehicleLine(QSqlDatabase db, qint64 docNo, qint64 lineNo);

} // namespace quotation_lines
