#include "quotation/lines/vehicle_line.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "masters/master_common.h"
#include "quotation/lines/line_itinerary_days.h"
#include <QSqlQuery>

namespace quotation_lines {

qint64 vehicleDays(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return 0;
    return start.daysTo(end) + 1;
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
    return listedNames(db, "SELECT VEH_BRAND FROM MST_VEHICLEBRANDTYPE ORDER BY VEH_BRAND");
}

qint64 vehicleBrandCode(QSqlDatabase db, const QString &name)
{
    const QVariant code = sql::scalar(db, "SELECT VEH_BRANDID FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRAND = ?",
                                      {name.trimmed()});
    return code.isNull() ? 0 : code.toString().trimmed().toLongLong();
}

std::optional<LineRefusal> checkVehicleEntry(qint64 brandCode, const QString &countText, const QString &rateText,
                                             LineFigures *figures)
{
    if (brandCode == 0)
        return LineRefusal{"PLEASE SELECT VEHICLE BRAND PROPERLY FROM THE LIST ....", "Cmb_VehBrand"};
    return readLineFigures(countText, rateText,
                           {{"PLEASE ENTER NOS OF VEHICLES PROPERLY ....", "txt_NoOfVeh"},
                            {"PLEASE ENTER VEHICLE RATE PROPERLY ....", "txt_VehRate"},
                            "VEHICLE RATE"},
                           figures);
}

QString vehicleSaveQuestion(const QDate &start, const QString &brand, const QString &count, const Money &rate,
                            const Money &total)
{
    return proceedQuestion({" YOU ARE TO ABOUT ADD VEHICLE CHARGE TO QUOTATION ...",
                            " TOUR DT : " + shortDateText(start),
                            " VEHICLE BRAND : " + brand.trimmed(),
                            " TOTL NOS : " + count.trimmed(),
                            " VEHICLE RATE : " + rate.amountText(),
                            " TOTAL AMT : " + total.amountText()});
}

QString vehicleDeleteQuestion(const QDate &start, const QString &brand, const QString &count, const Money &rate,
                              const Money &total)
{
    return proceedQuestion({" YOU ARE ABOUT TO DELETE VEHICLE COST ... ",
                            " TOUR DT : " + shortDateText(start),
                            " VEHICLE BRAND : " + brand.trimmed(),
                            " NO OF VEH. : " + count.trimmed(),
                            " VEHICLE RATE : " + rate.amountText(),
                            " TOTAL AMOUNT : " + total.amountText()});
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
        row.lineNo = listCellText(query.value(0));
        row.startDate = lineDateText(query.value(1));
        row.endDate = lineDateText(query.value(2));
        row.brand = listCellText(query.value(3));
        row.rate = listAmountText(query.value(4));
        row.count = listCellText(query.value(5));
        row.total = listAmountText(query.value(6));
        row.remarks = listCellText(query.value(7));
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
    line.brand = listCellText(query.value(2));
    line.count = listCellText(query.value(3));
    const std::optional<Money> rate = Money::fromValue(query.value(4));
    if (!rate)
        return std::nullopt;
    line.rate = *rate;
    line.remarks = listCellText(query.value(5));
    return line;
}

} // namespace quotation_lines
