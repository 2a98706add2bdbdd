/*
 * Reads the lines of one quotation and turns each into a row of display texts, beside the layouts
 * of the grids that show them. Each line reader completes the shared kLinesOf text with its own
 * joins and order, and readRows runs the statement and passes every record to the reader's lambda.
 * Cells meet their captions by position alone, so a layout and its reader have to change together.
 * Both count from a blank column 0: the readers write it themselves, while gridLayoutOf adds it to
 * the columns it is given.
 */
#include "booking/booking_quotation_grids.h"
#include "app/money.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>
#include <functional>
#include <tuple>

namespace booking_grids {

namespace {

using namespace quotation_grids;

// Counts use the plain zero, rates and amounts the one with two decimals.
const QString kZero = "0";
const QString kZeroAmount = "0.00";

// Row is named at each call because a lambda does not let the compiler deduce the std::function
// parameter. The callback gets the record and its number, taken from the rows gathered so far: the
// first record sees an empty list and gets 1.
template <typename Row>
ReadResult<QList<Row>> readRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                                const std::function<Row(const QSqlQuery &, int)> &row)
{
    sql::Query query(db);
    if (const Outcome read = query.run(statement, values); !read)
        return ReadResult<QList<Row>>::failed(read);
    QList<Row> rows;
    while (query.next())
        rows << row(query, int(rows.size()) + 1);
    // The loop also stops when fetching breaks off, so the end is checked before the rows count as
    // found. Without this a list cut short would pass for the whole quotation; on failure the rows
    // already gathered are dropped.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<Row>>::failed(ended);
    return ReadResult<QList<Row>>::found(rows);
}

// The column is looked up by its name in the result, so a column selected under an alias has to be
// asked for by that alias, as with ROOM_TYPE2.
QString cell(const QSqlQuery &q, const char *column, QString (*format)(const QVariant &))
{
    return format(q.value(column));
}

QString remarksOf(const QSqlQuery &q)
{
    return q.value("REMARKS").toString().trimmed();
}

// Lines of one kind of quotation `docNo`, the statement's further joins and
// columns given by the caller.
const QString kLinesOf = "FROM M_TBL_QUOTATION Q %1 WHERE Q.DOC_CODE = 'QGBL02' AND Q.DOC_NO = ? "
                         "AND Q.ACCOUNT_DESC = ? %2";

} // namespace

// The column count is 11 fixed ones, three groups of three and three closing ones, 23 in all, and
// 24 with the blank column 0. REMARKS is the fourth one given, which is why kHotelRemarksColumn is
// 4.
GridLayout hotelLayout()
{
    QList<GridColumn> columns = {{"SLNO", 800, {}},         {"TOUR DT", 1200, {}},    {"HOTEL NAME", 2500, {}},
                                {"REMARKS", 3500, {}},     {"PLACE NAME", 1800, {}}, {"ROOM TYPE", 1200, {}},
                                {"ROOM TYPE-2", 1300, {}}, {"MEAL PLAN", 1000, {}},  {"ROOM RATE", 1500, kZeroAmount},
                                {"NOS", 800, kZero},       {"TOTAL AMT", 1500, kZeroAmount}};
    // Extra beds and the two kinds of children: rate, count, cost.
    for (const char *rate : {"EXT BED", "CWB RATE", "CNB RATE"})
        columns << GridColumn{rate, 1200, kZeroAmount} << GridColumn{"NOS", 800, kZero}
                << GridColumn{"TOTAL AMT", 1200, kZeroAmount};
    columns << GridColumn{"TOTAL AMOUNT", 2500, kZeroAmount} << GridColumn{"CREATED BY - ON", 4500, {}}
            << GridColumn{"UPDATE BY - ON", 4500, {}};
    return gridLayoutOf(columns);
}

// REMARKS stands fifth here and in otherChargeLayout, and kLineRemarksColumn serves both, so it
// cannot move in one of them alone.
GridLayout vehicleLayout()
{
    return gridLayoutOf({{"SLNO", 800, {}},
                     {"QOV", 1500, {}},
                     {"TOUR DT", 1200, {}},
                     {"VEHICLE BRAND", 2500, {}},
                     {"REMARKS", 3500, {}},
                     {"VEH RATE", 1800, kZeroAmount},
                     {"VEH NOS", 1000, kZero},
                     {"TOTAL AMOUNT", 2000, kZeroAmount},
                     {"CREATED BY - ON", 4500, {}}});
}

GridLayout otherChargeLayout()
{
    return gridLayoutOf({{"SLNO", 800, {}},
                     {"CODE", 1000, {}},
                     {"TOUR DT", 1200, {}},
                     {"OTHER CHARGE", 2500, {}},
                     {"REMARKS", 3500, {}},
                     {"RATE", 1500, kZeroAmount},
                     {"NOS", 1000, kZero},
                     {"AMOUNT", 1500, kZeroAmount},
                     {"CREATED BY - ON", 4500, {}}});
}

// The booking shows its summary as the quotation does.
GridLayout summaryLayout() { return quotation_grids::summaryLayout(); }

// Column 0 and a column past the end leave the layout as it came. emptyRow has a bounds check of
// its own because it may be shorter than the captions; widths has none and must be as long as they
// are. Removing column 4 from the 24 hotel columns leaves 23 and moves PLACE NAME from 5 to 4.
GridLayout withoutColumn(GridLayout layout, int column)
{
    if (column > 0 && column < layout.captions.size()) {
        layout.captions.removeAt(column);
        layout.widths.removeAt(column);
        if (column < layout.emptyRow.size())
            layout.emptyRow.removeAt(column);
    }
    return layout;
}

// The bounds are those of withoutColumn, so the same column number taken from both keeps the cells
// under their captions.
QStringList withoutCell(QStringList cells, int column)
{
    if (column > 0 && column < cells.size())
        cells.removeAt(column);
    return cells;
}

ReadResult<LineRows> hotelLines(const QSqlDatabase &db, qint64 quotationNo)
{
    // Both tables have a ROOM_TYPE, so the master's is renamed ROOM_TYPE2 to keep the two apart
    // when read by name. ACC_CODE settles the order of lines on the same date.
    static const QString statement =
        "SELECT Q.TOUR_DATE, Q.HOTEL_NAME, Q.REMARKS, Q.HOTEL_PLACE, R.ROOM_TYPE AS ROOM_TYPE2, Q.ROOM_TYPE, "
        "M.MEAL_PLAN, Q.ROOM_RATE, Q.NOOF_ROOM, Q.TOTL_ROOMCOST, Q.EXTRBED_RATE, Q.NOOF_EXTBED, "
        "Q.TOTL_EXTRABEDCOST, Q.CWB_RATE, Q.NOOF_CWB, Q.TOTL_CWBCOST, Q.CNB_RATE, Q.NOOF_CNB, Q.TOTL_CNBCOST, "
        "Q.TOTAL_AMOUNT, Q.CREATED_BY, Q.CREATED_ON, Q.UPDATE_BY, Q.UPDATE_ON " +
        kLinesOf.arg("INNER JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = Q.ROOMTYPE_CODE "
                     "INNER JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = Q.MEALPLAN_CODE",
                     "ORDER BY Q.TOUR_DATE DESC, Q.ACC_CODE");
    // The values follow the question marks of kLinesOf: the quotation number first, then the kind
    // of line.
    return readRows<LineRow>(db, statement, {quotationNo, kHotel}, [](const QSqlQuery &q, int number) {
        // The ROOM TYPE caption gets the master's text (ROOM_TYPE2), and ROOM TYPE-2 gets the text
        // stored on the line itself. The number is the place in the list, so a line dropped by a
        // join leaves no gap.
        QStringList cells = {QString(),
                             QString::number(number),
                             cell(q, "TOUR_DATE", dateCell),
                             cell(q, "HOTEL_NAME", plainCell),
                             remarksOf(q),
                             cell(q, "HOTEL_PLACE", plainCell),
                             cell(q, "ROOM_TYPE2", plainCell),
                             cell(q, "ROOM_TYPE", plainCell),
                             cell(q, "MEAL_PLAN", plainCell)};
        // Four groups of rate, count and cost fill columns 9 to 20, in the order of hotelLayout:
        // room, extra bed, CWB, CNB. Swapping two groups would put figures under the wrong caption
        // without any error.
        for (const auto &[rate, count, cost] : {std::tuple{"ROOM_RATE", "NOOF_ROOM", "TOTL_ROOMCOST"},
                                                std::tuple{"EXTRBED_RATE", "NOOF_EXTBED", "TOTL_EXTRABEDCOST"},
                                                std::tuple{"CWB_RATE", "NOOF_CWB", "TOTL_CWBCOST"},
                                                std::tuple{"CNB_RATE", "NOOF_CNB", "TOTL_CNBCOST"}})
            cells << cell(q, rate, amountCell) << cell(q, count, numberCell) << cell(q, cost, amountCell);
        cells << cell(q, "TOTAL_AMOUNT", amountCell) << byOnCell(q.value("CREATED_BY"), q.value("CREATED_ON"))
              << byOnCell(q.value("UPDATE_BY"), q.value("UPDATE_ON"));
        // The remarks go out twice, as cell 4 and on their own, so the row's height can still be
        // worked out after withoutCell has removed the cell.
        return LineRow{cells, remarksOf(q)};
    });
}

ReadResult<LineRows> vehicleLines(const QSqlDatabase &db, qint64 quotationNo)
{
    static const QString statement =
        "SELECT Q.ACC_CODE, Q.TOUR_DATE, B.VEH_BRAND, Q.REMARKS, Q.VEH_RATE, Q.NOOF_VEH, Q.TOTL_VEHCOST, "
        "Q.CREATED_BY, Q.CREATED_ON " +
        kLinesOf.arg("INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID",
                     "ORDER BY Q.TOUR_DATE DESC, Q.ACC_CODE");
    return readRows<LineRow>(db, statement, {quotationNo, kVehicle}, [](const QSqlQuery &q, int number) {
        const QStringList cells = {QString(),
                                   QString::number(number),
                                   cell(q, "ACC_CODE", numberCell),
                                   cell(q, "TOUR_DATE", dateCell),
                                   cell(q, "VEH_BRAND", plainCell),
                                   remarksOf(q),
                                   cell(q, "VEH_RATE", amountCell),
                                   cell(q, "NOOF_VEH", numberCell),
                                   cell(q, "TOTL_VEHCOST", amountCell),
                                   byOnCell(q.value("CREATED_BY"), q.value("CREATED_ON"))};
        return LineRow{cells, remarksOf(q)};
    });
}

ReadResult<LineRows> otherChargeLines(const QSqlDatabase &db, qint64 quotationNo)
{
    // The charge's name comes from a table shared by several document codes, so the join fixes
    // DOC_CODE as well as the account code. These lines are ordered by ACC_CODE alone, not by
    // date.
    static const QString statement =
        "SELECT Q.ACC_CODE, Q.TOUR_DATE, H.ACCOUNT_DESC AS ACCOUNT_DESC2, Q.REMARKS, Q.OTHRCHRG_RATE, "
        "Q.NOOF_OTHRCHRG, Q.TOTL_OTHRCHRG, Q.CREATED_BY, Q.CREATED_ON " +
        kLinesOf.arg("INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB H ON H.DOC_CODE = 'QFOC01' AND H.ACC_CODE = Q.OTHRCHRG_CODE",
                     "ORDER BY Q.ACC_CODE");
    return readRows<LineRow>(db, statement, {quotationNo, kOtherCharge}, [](const QSqlQuery &q, int number) {
        const QStringList cells = {QString(),
                                   QString::number(number),
                                   cell(q, "ACC_CODE", numberCell),
                                   cell(q, "TOUR_DATE", dateCell),
                                   cell(q, "ACCOUNT_DESC2", plainCell),
                                   remarksOf(q),
                                   cell(q, "OTHRCHRG_RATE", amountCell),
                                   cell(q, "NOOF_OTHRCHRG", numberCell),
                                   cell(q, "TOTL_OTHRCHRG", amountCell),
                                   byOnCell(q.value("CREATED_BY"), q.value("CREATED_ON"))};
        return LineRow{cells, remarksOf(q)};
    });
}

ReadResult<GridRows> summaryRows(const QSqlDatabase &db, qint64 quotationNo)
{
    // No master is joined here, so a line that hotelLines leaves out for want of a meal plan still
    // counts in the HOTEL total, which can then exceed the sum of the lines listed.
    static const QString statement =
        "SELECT ACCOUNT_DESC, " + Money::roundedSumSql("TOTAL_AMOUNT") + " AS KIND_TOTAL FROM M_TBL_QUOTATION "
        "WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ? GROUP BY ACCOUNT_DESC ORDER BY ACCOUNT_DESC";
    return readRows<QStringList>(db, statement, {quotationNo}, [](const QSqlQuery &q, int number) {
        const QVariant sum = q.value("KIND_TOTAL");
        // SQL gives a null sum when every TOTAL_AMOUNT of the kind is null; that kind is still
        // listed, with a zero amount.
        return QStringList{QString(), QString::number(number), cell(q, "ACCOUNT_DESC", plainCell),
                           sum.isNull() ? Money().amountText() : amountCell(sum)};
    });
}

} // namespace booking_grids
