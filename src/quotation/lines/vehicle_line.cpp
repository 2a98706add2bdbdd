/*
 * Reads the vehicle lines of a quotation and checks and words what the user enters for one. The
 * lines are rows of M_TBL_QUOTATION; each query on that table binds the document code, the
 * quotation number and the vehicle kind in ACCOUNT_DESC, which keeps other kinds of line out. A
 * line stores its brand as a number: vehicleBrandCode turns a name into it, and the list and the
 * recall join the master to get the name back. A failed read is passed on with its error and is
 * never mixed up with "not found". Nothing here writes to the database.
 */
#include "quotation/lines/vehicle_line.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "masters/master_common.h"
#include "quotation/lines/line_itinerary_days.h"
#include <QSqlQuery>

namespace quotation_lines {

// 10 March to 12 March is daysTo 2 plus 1, so 3 days; a hire that starts and ends on one day
// counts 1.
qint64 vehicleDays(const QDate &start, const QDate &end)
{
    // daysTo answers 0 for an invalid date, so without this test the added 1 would turn a missing
    // date into one day.
    if (!start.isValid() || !end.isValid())
        return 0;
    return start.daysTo(end) + 1;
}

ReadResult<QDate> latestVehicleEndDate(QSqlDatabase db, qint64 docNo)
{
    // MAX without GROUP BY gives one row even when no line matches, and that row holds null.
    const ReadResult<QVariant> latest = sql::readValue(db,
                                                       "SELECT MAX(CHKOT_DT) FROM M_TBL_QUOTATION"
                                                       " WHERE DOC_CODE = ? AND DOC_NO = ? AND ACCOUNT_DESC = ?",
                                                       {QString(kLineDocCode), docNo, kindText(LineKind::Vehicle)});
    if (latest.isFailed())
        return ReadResult<QDate>::failed(latest.error());
    // A quotation without vehicle lines therefore arrives as found but null; it becomes an invalid
    // date and is answered as not found, the same as a value that is no date.
    const QDate date = latest.isFound() && !latest.value().isNull() ? dialect::dateFrom(latest.value()) : QDate();
    return date.isValid() ? ReadResult<QDate>::found(date) : ReadResult<QDate>::notFound();
}

ReadResult<QStringList> vehicleBrandNames(QSqlDatabase db)
{
    return listedNames(db, "SELECT VEH_BRAND FROM MST_VEHICLEBRANDTYPE ORDER BY VEH_BRAND");
}

ReadResult<qint64> vehicleBrandCode(QSqlDatabase db, const QString &name)
{
    const ReadResult<QVariant> code =
        sql::readValue(db, "SELECT VEH_BRANDID FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRAND = ?", {name.trimmed()});
    if (code.isFailed())
        return ReadResult<qint64>::failed(code.error());
    // A brand whose stored number is null counts as no brand at all.
    if (!code.isFound() || code.value().isNull())
        return ReadResult<qint64>::notFound();
    // Text that is no whole number turns into 0 here, and checkVehicleEntry refuses 0.
    return ReadResult<qint64>::found(code.value().toString().trimmed().toLongLong());
}

std::optional<LineRefusal> checkVehicleEntry(qint64 brandCode, const QString &countText, const QString &rateText,
                                             LineFigures *figures)
{
    // 0 stands for "no brand chosen". It is tested first, so its message comes before those on
    // count and rate, and `figures` stays untouched.
    if (brandCode == 0)
        return LineRefusal{"PLEASE SELECT VEHICLE BRAND PROPERLY FROM THE LIST ....", "Cmb_VehBrand"};
    return readLineFigures(countText, rateText,
                           {{"PLEASE ENTER NOS OF VEHICLES PROPERLY ....", "txt_NoOfVeh"},
                            {"PLEASE ENTER VEHICLE RATE PROPERLY ....", "txt_VehRate"},
                            "VEHICLE RATE"},
                           figures);
}

// The count is shown as typed, only trimmed, while rate and total must already be parsed amounts.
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

ReadResult<QList<VehicleListRow>> listVehicleLines(QSqlDatabase db, qint64 docNo)
{
    return sql::readList(db,
                         "SELECT Q.ACC_CODE, Q.TOUR_DATE, Q.CHKOT_DT, B.VEH_BRAND, Q.VEH_RATE, Q.NOOF_VEH,"
                         " Q.TOTL_VEHCOST, Q.REMARKS, Q.CREATED_BY, Q.CREATED_ON"
                         " FROM M_TBL_QUOTATION Q INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID"
                         " WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = ?"
                         " ORDER BY Q.TOUR_DATE",
                         {QString(kLineDocCode), docNo, kindText(LineKind::Vehicle)}, [](const QSqlQuery &query) {
                             // The cells are read by position, so a change to the SELECT list must
                             // be repeated in these numbers. Rate is 4 and count 5 here; the
                             // recall has them the other way round.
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
                             return row;
                         });
}

ReadResult<VehicleRecall> recallVehicleLine(QSqlDatabase db, qint64 docNo, qint64 lineNo)
{
    const ReadResult<std::optional<VehicleRecall>> read = sql::readOne(
        db,
        "SELECT Q.TOUR_DATE, Q.CHKOT_DT, B.VEH_BRAND, Q.NOOF_VEH, Q.VEH_RATE, Q.REMARKS"
        " FROM M_TBL_QUOTATION Q INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID"
        " WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACC_CODE = ? AND Q.ACCOUNT_DESC = ?"
        " ORDER BY Q.TOUR_DATE DESC",
        {QString(kLineDocCode), docNo, lineNo, kindText(LineKind::Vehicle)},
        [](const QSqlQuery &query) -> std::optional<VehicleRecall> {
            // A rate that is no amount gives up the whole line, so a recall never fills the fields
            // with a made-up price.
            const std::optional<Money> rate = Money::fromValue(query.value(4));
            if (!rate)
                return std::nullopt;
            VehicleRecall line;
            line.start = dialect::dateFrom(query.value(0));
            line.end = dialect::dateFrom(query.value(1));
            line.brand = listCellText(query.value(2));
            line.count = listCellText(query.value(3));
            line.rate = *rate;
            line.remarks = listCellText(query.value(5));
            return line;
        });
    if (read.isFailed())
        return ReadResult<VehicleRecall>::failed(read.error());
    // Two cases end as not found: no row came back, or the row came back without a usable rate.
    if (!read.isFound() || !read.value())
        return ReadResult<VehicleRecall>::notFound();
    return ReadResult<VehicleRecall>::found(*read.value());
}

} // namespace quotation_lines
