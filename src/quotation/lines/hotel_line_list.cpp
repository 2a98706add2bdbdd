/*
 * Reads the hotel lines of a quotation and turns them into rows of text for a 33-column list. One
 * SELECT serves both the whole list and the recall of a single line; lineFrom() maps its rows and
 * hotelListCells() formats them. Captions, widths, empty row and filled cells are matched by
 * position alone, so adding, removing or moving a column means changing all four.
 */
#include "quotation/lines/hotel_line_list.h"
#include "app/query_cells.h"
#include "app/number_text.h"
#include "db/sql_reads.h"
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

// Used by both reads. The two master names are fetched by alias, so an alias renamed in kSelect
// has to be renamed here too.
HotelListLine lineFrom(const QSqlQuery &query)
{
    return {lineFromRow(query, LineKind::Hotel), cellText(query, "ROOM_TYPE2"), cellText(query, "MEAL_PLAN_NAME")};
}

// The order is that of the captions: rate, count, nights, total. A group of 2 rooms at 1500 for 3
// nights gives 1500, 2, 3 and 9000.
void addGroupCells(QStringList &cells, const HotelGroup &group)
{
    cells << group.rate.amountText() << QString::number(group.count) << QString::number(group.nights)
          << group.total.amountText();
}

// With neither a name nor a valid time the result is " - ", not an empty text.
QString byOn(const QString &who, const QDateTime &when) { return who + " - " + dateTimeText(when); }

} // namespace

ReadResult<QList<HotelListLine>> readHotelLines(const QSqlDatabase &db, const QString &docNo)
{
    const std::optional<qint64> number = wholeNumber(docNo);
    if (!number)
        return ReadResult<QList<HotelListLine>>::found({});
    // kSelect ends inside its WHERE clause, so a sort order, or a further condition as in
    // readHotelLine(), can simply be appended.
    return sql::readList(db, kSelect + " ORDER BY Q.TOUR_DATE", {*number}, lineFrom);
}

ReadResult<HotelListLine> readHotelLine(const QSqlDatabase &db, const QString &docNo, const QString &lineNo)
{
    const std::optional<qint64> number = wholeNumber(docNo);
    const std::optional<qint64> line = wholeNumber(lineNo);
    if (!number || !line)
        return ReadResult<HotelListLine>::notFound();
    return sql::readOne(db, kSelect + " AND Q.ACC_CODE = ? ORDER BY Q.TOUR_DATE DESC", {*number, *line}, lineFrom);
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
    // Ten leading cells, five groups of four, then the line total and two stamps: 10 + 20 + 3 =
    // 33.
    QStringList cells(10, QString());
    for (int group = 0; group < 5; ++group)
        cells << "0.00" << "0" << "0" << "0.00";
    cells << "0.00" << QString() << QString();
    return cells;
}

QStringList hotelListCells(const HotelListLine &row, int position)
{
    const QuotationLine &line = row.line;
    // The stay's dates carry no time; startOfDay() normally makes them midnight, which
    // dateTimeText() shows as a bare date.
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
    // The captions fix this order of groups; swapping two calls would put figures under the wrong
    // heading.
    addGroupCells(cells, line.rooms);
    addGroupCells(cells, line.singleRooms);
    addGroupCells(cells, line.extraBeds);
    addGroupCells(cells, line.cwb);
    addGroupCells(cells, line.cnb);
    cells << line.totalAmount.amountText() << byOn(line.createdBy, line.createdOn) << byOn(line.updateBy, line.updateOn);
    return cells;
}

// Midnight counts as "no time", so a stamp taken at exactly 00:00:00 shows its date only. The date
// follows the system locale, while the time is in 24-hour form, such as 14:05:09. An invalid value
// gives an empty text.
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
