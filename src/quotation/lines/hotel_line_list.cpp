#include "quotation/lines/hotel_line_list.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QLocale>
#include <QSqlQuery>

namespace quotation_lines {

namespace {

// Every column of the line, with the master names under their own aliases.
const QString kSelect =
    "SELECT Q.*, R.ROOM_TYPE AS ROOM_TYPE2, M.MEAL_PLAN AS MEAL_PLAN_NAME FROM M_TBL_QUOTATION Q "
    "INNER JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = Q.ROOMTYPE_CODE "
    "INNER JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = Q.MEALPLAN_CODE "
    "WHERE Q.DOC_CODE = 'QGBL02' AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'HOTEL'";

HotelGroup groupFrom(const QSqlQuery &query, const char *count, const char *rate, const char *nights,
                     const char *total)
{
    return {query.value(count).toLongLong(), query.value(rate).toDouble(), query.value(nights).toLongLong(),
            query.value(total).toDouble()};
}

QString textOf(const QSqlQuery &query, const char *name) { return query.value(name).toString().trimmed(); }

HotelListLine lineFrom(const QSqlQuery &query)
{
    HotelListLine row;
    QuotationLine &line = row.line;
    line.kind = LineKind::Hotel;
    line.docNo = query.value("DOC_NO").toLongLong();
    line.lineNo = query.value("ACC_CODE").toLongLong();
    line.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    line.leadNo = query.value("LEAD_NO").toLongLong();
    line.itineraryNo = query.value("ITINERARY_NO").toLongLong();
    line.tourDate = dialect::dateFrom(query.value("TOUR_DATE"));
    line.checkOutDate = dialect::dateFrom(query.value("CHKOT_DT"));
    line.totalAmount = query.value("TOTAL_AMOUNT").toDouble();
    line.remarks = query.value("REMARKS").toString();
    line.hotelCode = query.value("HOTEL_CODE").toLongLong();
    line.hotelName = textOf(query, "HOTEL_NAME");
    line.hotelPlace = textOf(query, "HOTEL_PLACE");
    line.roomTypeCode = query.value("ROOMTYPE_CODE").toLongLong();
    line.roomType2 = textOf(query, "ROOM_TYPE");
    line.mealPlanCode = query.value("MEALPLAN_CODE").toLongLong();
    line.rooms = groupFrom(query, "NOOF_ROOM", "ROOM_RATE", "DAYS_ROOM", "TOTL_ROOMCOST");
    line.singleRooms = groupFrom(query, "NOOF_ROOMSNGL", "SNGLROOM_RATE", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST");
    line.extraBeds = groupFrom(query, "NOOF_EXTBED", "EXTRBED_RATE", "DAYS_EXTBED", "TOTL_EXTRABEDCOST");
    line.cwb = groupFrom(query, "NOOF_CWB", "CWB_RATE", "DAYS_CWB", "TOTL_CWBCOST");
    line.cnb = groupFrom(query, "NOOF_CNB", "CNB_RATE", "DAYS_CNB", "TOTL_CNBCOST");
    line.createdBy = textOf(query, "CREATED_BY");
    line.createdOn = dialect::dateTimeFrom(query.value("CREATED_ON"));
    line.updateBy = textOf(query, "UPDATE_BY");
    line.updateOn = dialect::dateTimeFrom(query.value("UPDATE_ON"));
    row.roomTypeName = textOf(query, "ROOM_TYPE2");
    row.mealPlanName = textOf(query, "MEAL_PLAN_NAME");
    return row;
}

void addGroupCells(QStringList &cells, const HotelGroup &group)
{
    cells << amountText(group.rate) << QString::number(group.count) << QString::number(group.nights)
          << amountText(group.total);
}

QString byOn(const QString &who, const QDateTime &when) { return who + " - " + dateTimeText(when); }

} // namespace

QList<HotelListLine> readHotelLines(const QSqlDatabase &db, const QString &docNo)
{
    QList<HotelListLine> rows;
    const std::optional<qint64> number = wholeNumber(docNo);
    if (!number)
        return rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, kSelect + " ORDER BY Q.TOUR_DATE", {*number}))
        return rows;
    while (query.next())
        rows << lineFrom(query);
    return rows;
}

std::optional<HotelListLine> readHotelLine(const QSqlDatabase &db, const QString &docNo, const QString &lineNo)
{
    const std::optional<qint64> number = wholeNumber(docNo);
    const std::optional<qint64> line = wholeNumber(lineNo);
    if (!number || !line)
        return std::nullopt;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query, kSelect + " AND Q.ACC_CODE = ? ORDER BY Q.TOUR_DATE DESC", {*number, *line}) ||
        !query.next())
        return std::nullopt;
    return lineFrom(query);
}

QStringList hotelListCaptions()
{
    return {"",          "SLNO",        "CODE",          "CHK-IN DT", "CHK-OT DT",  "HOTEL NAME", "PLACE NAME",
            "ROOM TYPE", "ROOM TYPE-2", "MEAL PLAN",     "ROOM RATE", "NOS",        "DAYS",       "TOTAL AMT",
            "SNG ROOM ", "NOS",         "DAYS",          "TOTAL AMT", "EXT BED",    "NOS",        "DAYS",
            "TOTAL AMT", "CWB RATE",    "NOS",           "DAYS",      "TOTAL AMT",  "CNB RATE",   "NOS",
            "DAYS",      "TOTAL AMT",   "TOTAL AMOUNT",  "CREATED BY - ON", "UPDATE BY - ON"};
}

QList<int> hotelListWidths()
{
    return {120,  800, 1200, 1200, 1200, 3000, 2500, 2000, 2000, 2000, 1500, 900,  900,  1500, 1500, 900, 900,
            1500, 1200, 900, 900,  1200, 1200, 900,  900,  1200, 1200, 900,  900,  1200, 1600, 4500, 4500};
}

QStringList hotelListEmptyRow()
{
    QStringList cells(10, QString());
    for (int group = 0; group < 5; ++group)
        cells << "0.00" << "0" << "0" << "0.00";
    cells << "0.00" << QString() << QString();
    return cells;
}

QStringList hotelListCells(const HotelListLine &row, int position)
{
    const QuotationLine &line = row.line;
    QStringList cells{QString(),
                      QString::number(position),
                      QString::number(line.lineNo),
                      dateTimeText(line.tourDate.startOfDay()),
                      dateTimeText(line.checkOutDate.startOfDay()),
                      line.hotelName,
                      line.hotelPlace,
                      row.roomTypeName,
                      line.roomType2,
                      row.mealPlanName};
    addGroupCells(cells, line.rooms);
    addGroupCells(cells, line.singleRooms);
    addGroupCells(cells, line.extraBeds);
    addGroupCells(cells, line.cwb);
    addGroupCells(cells, line.cnb);
    cells << amountText(line.totalAmount) << byOn(line.createdBy, line.createdOn) << byOn(line.updateBy, line.updateOn);
    return cells;
}

QString dateTimeText(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(value.date(), QLocale::ShortFormat);
    if (value.time() == QTime(0, 0))
        return date;
    return date + " " + value.time().toString("hh:mm:ss");
}

} // namespace quotation_lines
