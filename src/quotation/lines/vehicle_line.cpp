#include "quotation/lines/vehicle_line.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "masters/master_common.h"
#include "quotation/lines/line_itinerary_grid.h"
#include <QLocale>
#include <QSqlQuery>

namespace quotation_lines {

namespace {

QString shortDate(const QDate &date)
{
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

QString cell(const QVariant &value) { return value.isNull() ? QString() : value.toString().trimmed(); }

QString amountCell(const QVariant &value) { return value.isNull() ? QString() : amountText(value.toDouble()); }

} // namespace

qint64 vehicleDays(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    return start.daysTo(end) + 1;
}

std::optional<double> numberFrom(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QDate> latestVehicleEndDate(QSqlDatabase db, qint64 docNo)
{
    const QVariant latest = sql::scalar(db,
                                        "SELECT MAX(CHKOT_DT) FROM M_TBL_QUOTATION"
                                        " WHERE DOC_CODE = ? AND DOC_NO = ? AND ACCOUNT_DESC = ?",
                                        {QString(kLineDocCode), docNo, kindText(LineKind::Vehicle)});
    if (latest.isNull())
        return std::nullopt;
    const QDate date = dialect::dateFrom(latest);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QStringList vehicleBrandNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery query(db);
    if (!sql::run(query, "SELECT VEH_BRAND FROM MST_VEHICLEBRANDTYPE ORDER BY VEH_BRAND"))
        return names;
    while (query.next())
        names << query.value(0).toString().trimmed();
    return names;
}

qint64 vehicleBrandCode(QSqlDatabase db, const QString &name)
{
    const QVariant code = sql::scalar(db, "SELECT VEH_BRANDID FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRAND = ?",
                                      {name.trimmed()});
    return code.isNull() ? 0 : code.toString().trimmed().toLongLong();
}

std::optional<LineRefusal> checkVehicleEntry(qint64 brandCode, const QString &countText, const QString &rateText,
                                             VehicleFigures *figures)
{
    if (brandCode == 0)
        return LineRefusal{"PLEASE SELECT VEHICLE BRAND PROPERLY FROM THE LIST ....", "Cmb_VehBrand"};
    // The stored amount must be what the stored count and rate give, so a box
    // that does not read as a number stops the save instead of keeping an old amount.
    const auto count = wholeNumber(countText);
    if (!count)
        return LineRefusal{"PLEASE ENTER NOS OF VEHICLES PROPERLY ....", "txt_NoOfVeh"};
    const auto rate = numberFrom(rateText);
    if (!rate)
        return LineRefusal{"PLEASE ENTER VEHICLE RATE PROPERLY ....", "txt_VehRate"};
    if (figures) {
        figures->count = *count;
        figures->rate = roundAmount(*rate);
        figures->total = roundAmount(double(*count) * figures->rate);
    }
    return std::nullopt;
}

QString vehicleSaveQuestion(const QDate &start, const QString &brand, const QString &count, double rate,
                            double total)
{
    return QStringList{" YOU ARE TO ABOUT ADD VEHICLE CHARGE TO QUOTATION ...",
                       " TOUR DT : " + shortDate(start),
                       " VEHICLE BRAND : " + brand.trimmed(),
                       " TOTL NOS : " + count.trimmed(),
                       " VEHICLE RATE : " + amountText(rate),
                       " TOTAL AMT : " + amountText(total),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

QString vehicleDeleteQuestion(const QDate &start, const QString &brand, const QString &count, double rate,
                              double total)
{
    return QStringList{" YOU ARE ABOUT TO DELETE VEHICLE COST ... ",
                       " TOUR DT : " + shortDate(start),
                       " VEHICLE BRAND : " + brand.trimmed(),
                       " NO OF VEH. : " + count.trimmed(),
                       " VEHICLE RATE : " + amountText(rate),
                       " TOTAL AMOUNT : " + amountText(total),
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

QList<VehicleListRow> listVehicleLines(QSqlDatabase db, qint64 docNo)
{
    QList<VehicleListRow> rows;
    QSqlQuery query(db);
    if (!sql::run(query,
                  "SELECT Q.ACC_CODE, Q.TOUR_DATE, Q.CHKOT_DT, B.VEH_BRAND, Q.VEH_RATE, Q.NOOF_VEH,"
                  " Q.TOTL_VEHCOST, Q.REMARKS, Q.CREATED_BY, Q.CREATED_ON"
                  " FROM M_TBL_QUOTATION Q INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID"
                  " WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = ?"
                  " ORDER BY Q.TOUR_DATE",
                  {QString(kLineDocCode), docNo, kindText(LineKind::Vehicle)}))
        return rows;
    while (query.next()) {
        VehicleListRow row;
        row.lineNo = cell(query.value(0));
        row.startDate = lineDateText(query.value(1));
        row.endDate = lineDateText(query.value(2));
        row.brand = cell(query.value(3));
        row.rate = amountCell(query.value(4));
        row.count = cell(query.value(5));
        row.total = amountCell(query.value(6));
        row.remarks = cell(query.value(7));
        row.createdByOn = stampText(query.value(8), query.value(9));
        rows << row;
    }
    return rows;
}

std::optional<VehicleRecall> recallVehicleLine(QSqlDatabase db, qint64 docNo, qint64 lineNo)
{
    QSqlQuery query(db);
    if (!sql::run(query,
                  "SELECT Q.TOUR_DATE, Q.CHKOT_DT, B.VEH_BRAND, Q.NOOF_VEH, Q.VEH_RATE, Q.REMARKS"
                  " FROM M_TBL_QUOTATION Q INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID"
                  " WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACC_CODE = ? AND Q.ACCOUNT_DESC = ?"
                  " ORDER BY Q.TOUR_DATE DESC",
                  {QString(kLineDocCode), docNo, lineNo, kindText(LineKind::Vehicle)}))
        return std::nullopt;
    if (!query.next())
        return std::nullopt;
    VehicleRecall line;
    line.start = dialect::dateFrom(query.value(0));
    line.end = dialect::dateFrom(query.value(1));
    line.brand = cell(query.value(2));
    line.count = cell(query.value(3));
    line.rate = query.value(4).toDouble();
    line.remarks = cell(query.value(5));
    return line;
}

} // namespace quotation_lines
