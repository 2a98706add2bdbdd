/*
 * Builds the column layouts of the display grids and reads the rows that fill them from the
 * quotation tables. Each row reader hands a statement and a cell-building callback to readRows,
 * which counts the rows; the callback fetches columns by name and shapes them with the cell
 * formatters. Layout and reader are matched by position alone: cell n of a row belongs under
 * caption n, so a column added, moved or dropped in one has to change in the other too. linesTotal
 * stands apart and gives a single sum instead of rows.
 */
#include "quotation/quotation_grids.h"
#include "db/sql_reads.h"
#include "quotation/lines/other_charge_line.h"
#include "quotation/quotation_pricing.h"
#include "registration/registration_common.h"
#include <QSqlQuery>
#include <functional>

// The three lists start with the fixed column's entry, so columns[i] lands at index i + 1: the
// three columns of summaryLayout give lists of four, with SLNO at 1.
GridLayout gridLayoutOf(const QList<GridColumn> &columns)
{
    GridLayout layout{{QString()}, {120}, {QString()}};
    for (const GridColumn &c : columns) {
        layout.captions << c.caption;
        layout.widths << c.width;
        layout.emptyRow << c.empty;
    }
    return layout;
}

namespace quotation_grids {

namespace {

// Texts for the empty row under count and amount columns, in the shape numberCell and amountCell
// give a zero. Columns declared with {} have a null text there.
const QString kZero = "0";
const QString kZeroAmount = "0.00";

// Runs a read and turns every row into grid cells, numbered from 1.
ReadResult<GridRows> readRows(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                              const std::function<QStringList(const QSqlQuery &, int)> &cells)
{
    // Raised before use, so the first row the statement returns gets 1. The callback holds it by
    // reference and must not outlive this call.
    int number = 0;
    return sql::readList(db, statement, values, [&](const QSqlQuery &query) { return cells(query, ++number); });
}

// Looks the column up by its result name, so the SELECT order is free but aliases such as
// MASTER_ROOMTYPE must match. A name the result lacks gives an invalid QVariant, which the
// formatters treat as null.
QString at(const QSqlQuery &q, const char *column, QString (*format)(const QVariant &))
{
    return format(q.value(column));
}

} // namespace

QString amountCell(const QVariant &value)
{
    if (value.isNull())
        return {};
    // A value that is no amount ends like a null column, as a null cell, and not as a zero that
    // could be taken for a real figure.
    const std::optional<Money> amount = Money::fromValue(value);
    return amount ? amount->amountText() : QString();
}

QString plainCell(const QVariant &value)
{
    if (value.isNull())
        return {};
    return value.toString().trimmed();
}

QString numberCell(const QVariant &value)
{
    if (value.isNull())
        return {};
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        return value.toString().trimmed();
    // Up to 15 significant digits without trailing zeros: "2.00" becomes 2 and "12.50" becomes
    // 12.5. From 1e15 upward the text turns to exponent form.
    return QString::number(number, 'g', 15);
}

QString dateCell(const QVariant &value)
{
    if (value.isNull())
        return {};
    return dateTimeText(value);
}

// The separator is always written, so this cell is never a null QString: with both columns null it
// reads " - ".
QString byOnCell(const QVariant &by, const QVariant &on)
{
    return by.toString().trimmed() + " - " + dateCell(on);
}

GridLayout hotelLayout()
{
    // These take columns 1 to 9. ROOM TYPE shows the master's name and ROOM TYPE-2 the text stored
    // on the line itself, which is the order hotelLines fills them in.
    QList<GridColumn> columns = {{"SLNO", 800, {}},        {"CODE", 1200, {}},      {"CHK-IN DT", 1200, {}},
                                {"CHK-OT DT", 1200, {}},  {"HOTEL NAME", 3000, {}}, {"PLACE NAME", 2500, {}},
                                {"ROOM TYPE", 2000, {}},  {"ROOM TYPE-2", 2000, {}}, {"MEAL PLAN", 2000, {}}};
    // Five charges of four columns each: rate, count, nights, cost.
    const QList<std::pair<QString, int>> charges = {
        {"ROOM RATE", 1500}, {"SINGLE", 1500}, {"EXT BED", 1200}, {"CWB RATE", 1200}, {"CNB RATE", 1200}};
    // ROOM RATE takes columns 10 to 13, SINGLE 14 to 17, and so on to CNB RATE at 26 to 29. The
    // closing three take 30 to 32, so a full hotel row has 33 cells with column 0.
    for (const auto &[caption, width] : charges) {
        columns << GridColumn{caption, width, kZeroAmount} << GridColumn{"NOS", 900, kZero}
                << GridColumn{"DAYS", 900, kZero} << GridColumn{"TOTAL AMT", width, kZeroAmount};
    }
    columns << GridColumn{"TOTAL AMOUNT", 1600, kZeroAmount} << GridColumn{"CREATED BY - ON", 4500, {}}
            << GridColumn{"UPDATE BY - ON", 4500, {}};
    return gridLayoutOf(columns);
}

GridLayout vehicleLayout()
{
    // Ten columns, so vehicleLines gives eleven cells with column 0. QOV is filled from the line's
    // ACC_CODE.
    return gridLayoutOf({{"SLNO", 800, {}},
                     {"QOV", 1000, {}},
                     {"STRT DT", 1200, {}},
                     {"END DT", 1200, {}},
                     {"VEHICLE BRAND", 2500, {}},
                     {"VEH RATE", 1800, kZeroAmount},
                     {"VEH NOS", 1000, kZero},
                     {"TOTAL AMOUNT", 2000, kZeroAmount},
                     {"REMARKS", 3500, {}},
                     {"CREATED BY - ON", 4500, {}}});
}

GridLayout otherChargeLayout()
{
    return gridLayoutOf({{"SLNO", 800, {}},
                     {"CODE", 1000, {}},
                     {"TOUR DT", 1200, {}},
                     {"OTHER CHARGE", 2500, {}},
                     {"RATE", 1500, kZeroAmount},
                     {"NOS", 1000, kZero},
                     {"AMOUNT", 1500, kZeroAmount},
                     {"CREATED BY - ON", 4500, {}}});
}

GridLayout summaryLayout()
{
    return gridLayoutOf({{"SLNO", 800, {}}, {"DESCRIPTION", 3000, {}}, {"TOTAL AMOUNT", 2000, kZeroAmount}});
}

GridLayout otherQuotationLayout()
{
    return gridLayoutOf({{"SLNO", 800, {}},
                     {"DOCUMNT DT", 1200, {}},
                     {"DOCUMNT NO", 1500, {}},
                     {"LEAD NO", 1500, {}},
                     {"PARTY CODE", 1500, {}},
                     {"ITINERARY NO", 1500, {}},
                     {"ITINERARY NAME", 3500, {}},
                     {"TOTAL AMOUNT", 2000, kZeroAmount},
                     {"TAX AMOUNT", 1500, kZeroAmount},
                     {"GRAND TOTAL", 2000, kZeroAmount}});
}

ReadResult<GridRows> hotelLines(const QSqlDatabase &db, qint64 docNo)
{
    // Lines of all kinds share M_TBL_QUOTATION; DOC_CODE and ACCOUNT_DESC pick the hotel ones. The
    // inner joins count on one master row per code: a second would list the same line twice, each
    // time under a new number.
    static const QString statement =
        "SELECT Q.ACC_CODE, Q.TOUR_DATE, Q.CHKOT_DT, Q.HOTEL_NAME, Q.HOTEL_PLACE, R.ROOM_TYPE AS MASTER_ROOMTYPE, "
        "Q.ROOM_TYPE, M.MEAL_PLAN, Q.ROOM_RATE, Q.NOOF_ROOM, Q.DAYS_ROOM, Q.TOTL_ROOMCOST, Q.SNGLROOM_RATE, "
        "Q.NOOF_ROOMSNGL, Q.DAYS_ROOMSNGL, Q.TOTL_SNGLROOMCOST, Q.EXTRBED_RATE, Q.NOOF_EXTBED, Q.DAYS_EXTBED, "
        "Q.TOTL_EXTRABEDCOST, Q.CWB_RATE, Q.NOOF_CWB, Q.DAYS_CWB, Q.TOTL_CWBCOST, Q.CNB_RATE, Q.NOOF_CNB, "
        "Q.DAYS_CNB, Q.TOTL_CNBCOST, Q.TOTAL_AMOUNT, Q.CREATED_BY, Q.CREATED_ON, Q.UPDATE_BY, Q.UPDATE_ON "
        "FROM M_TBL_QUOTATION Q "
        "INNER JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = Q.ROOMTYPE_CODE "
        "INNER JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = Q.MEALPLAN_CODE "
        "WHERE Q.DOC_CODE = 'QGBL02' AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'HOTEL' "
        "ORDER BY Q.TOUR_DATE DESC";
    return readRows(db, statement, {docNo}, [](const QSqlQuery &q, int number) {
        QStringList cells = {QString(""),
                             QString::number(number),
                             at(q, "ACC_CODE", numberCell),
                             at(q, "TOUR_DATE", dateCell),
                             at(q, "CHKOT_DT", dateCell),
                             at(q, "HOTEL_NAME", plainCell),
                             at(q, "HOTEL_PLACE", plainCell),
                             at(q, "MASTER_ROOMTYPE", plainCell),
                             at(q, "ROOM_TYPE", plainCell),
                             at(q, "MEAL_PLAN", plainCell)};
        // Same order as the charges in hotelLayout; within each, c[0] is the rate, c[1] the count,
        // c[2] the days and c[3] the cost. The cost is the stored figure and is not worked out
        // again from the other three.
        const QList<QStringList> charges = {
            {"ROOM_RATE", "NOOF_ROOM", "DAYS_ROOM", "TOTL_ROOMCOST"},
            {"SNGLROOM_RATE", "NOOF_ROOMSNGL", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST"},
            {"EXTRBED_RATE", "NOOF_EXTBED", "DAYS_EXTBED", "TOTL_EXTRABEDCOST"},
            {"CWB_RATE", "NOOF_CWB", "DAYS_CWB", "TOTL_CWBCOST"},
            {"CNB_RATE", "NOOF_CNB", "DAYS_CNB", "TOTL_CNBCOST"}};
        for (const QStringList &c : charges)
            cells << amountCell(q.value(c[0])) << numberCell(q.value(c[1])) << numberCell(q.value(c[2]))
                  << amountCell(q.value(c[3]));
        cells << at(q, "TOTAL_AMOUNT", amountCell) << byOnCell(q.value("CREATED_BY"), q.value("CREATED_ON"))
              << byOnCell(q.value("UPDATE_BY"), q.value("UPDATE_ON"));
        return cells;
    });
}

ReadResult<GridRows> vehicleLines(const QSqlDatabase &db, qint64 docNo)
{
    // Vehicle lines use the same date columns as hotel lines: TOUR_DATE is shown as the start date
    // and CHKOT_DT as the end date.
    static const QString statement =
        "SELECT Q.ACC_CODE, Q.TOUR_DATE, Q.CHKOT_DT, B.VEH_BRAND, Q.VEH_RATE, Q.NOOF_VEH, Q.TOTL_VEHCOST, "
        "Q.REMARKS, Q.CREATED_BY, Q.CREATED_ON FROM M_TBL_QUOTATION Q "
        "INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID "
        "WHERE Q.DOC_CODE = 'QGBL02' AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'VEHICLE' "
        "ORDER BY Q.TOUR_DATE DESC";
    return readRows(db, statement, {docNo}, [](const QSqlQuery &q, int number) {
        return QStringList{QString(""),
                           QString::number(number),
                           at(q, "ACC_CODE", numberCell),
                           at(q, "TOUR_DATE", dateCell),
                           at(q, "CHKOT_DT", dateCell),
                           at(q, "VEH_BRAND", plainCell),
                           at(q, "VEH_RATE", amountCell),
                           at(q, "NOOF_VEH", numberCell),
                           at(q, "TOTL_VEHCOST", amountCell),
                           // A line without remarks shows an empty cell.
                           q.value("REMARKS").toString().trimmed(),
                           byOnCell(q.value("CREATED_BY"), q.value("CREATED_ON"))};
    });
}

ReadResult<GridRows> otherChargeLines(const QSqlDatabase &db, qint64 docNo)
{
    // The test on H.DOC_CODE belongs in the ON clause. In the WHERE clause it would drop the lines
    // without a head, whose H columns are null, and undo the LEFT JOIN.
    static const QString statement =
        "SELECT Q.ACC_CODE, Q.TOUR_DATE, H.ACCOUNT_DESC AS HEAD_NAME, Q.OTHRCHRG_CODE, Q.OTHRCHRG_RATE, "
        "Q.NOOF_OTHRCHRG, Q.TOTL_OTHRCHRG, Q.CREATED_BY, Q.CREATED_ON FROM M_TBL_QUOTATION Q "
        "LEFT JOIN M_TBL_DOCUMENTACCOUNT_COMB H ON H.DOC_CODE = 'QFOC01' AND H.ACC_CODE = Q.OTHRCHRG_CODE "
        "WHERE Q.DOC_CODE = 'QGBL02' AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'OTHRCHRG'";
    return readRows(db, statement, {docNo}, [](const QSqlQuery &q, int number) {
        // A line whose head was deleted still counts in the total, so it is
        // listed too, under its code.
        const QString head = q.value("HEAD_NAME").isNull() ? quotation_lines::missingHeadText(q.value("OTHRCHRG_CODE").toString())
                                                            : at(q, "HEAD_NAME", plainCell);
        return QStringList{QString(""),
                           QString::number(number),
                           at(q, "ACC_CODE", numberCell),
                           at(q, "TOUR_DATE", dateCell),
                           head,
                           at(q, "OTHRCHRG_RATE", amountCell),
                           at(q, "NOOF_OTHRCHRG", numberCell),
                           at(q, "TOTL_OTHRCHRG", amountCell),
                           byOnCell(q.value("CREATED_BY"), q.value("CREATED_ON"))};
    });
}

// Lines that hotelLines or vehicleLines drop for want of a master row still count here, so the
// total can be higher than the sum of the rows listed.
ReadResult<Money> linesTotal(const QSqlDatabase &db, qint64 docNo, const QString &kind)
{
    QString statement = "SELECT " + Money::roundedSumSql("TOTAL_AMOUNT") +
                        " FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ?";
    QVariantList values = {docNo};
    // The clause and its value are added together, to keep the values in step with the
    // placeholders: for "HOTEL" they are docNo, then the kind.
    if (!kind.isEmpty()) {
        statement += " AND ACCOUNT_DESC = ?";
        values << kind;
    }
    const ReadResult<QVariant> sum = sql::readValue(db, statement, values);
    // A failed read keeps its error, so the caller can tell it from a quotation that has no lines.
    if (sum.isFailed())
        return ReadResult<Money>::failed(sum.error());
    // A SUM without GROUP BY returns one row even when no line matches, holding null. A found
    // value is therefore not yet an amount; Money::fromValue decides that.
    const std::optional<Money> amount = sum.isFound() ? Money::fromValue(sum.value()) : std::nullopt;
    return amount ? ReadResult<Money>::found(*amount) : ReadResult<Money>::notFound();
}

ReadResult<GridRows> summaryRows(const QSqlDatabase &db, qint64 docNo)
{
    // Each group has the same sum linesTotal reads for that kind. A quotation without lines forms
    // no group and so gives no row.
    static const QString statement =
        "SELECT ACCOUNT_DESC, " + Money::roundedSumSql("TOTAL_AMOUNT") + " AS KIND_TOTAL FROM M_TBL_QUOTATION "
        "WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ? GROUP BY ACCOUNT_DESC ORDER BY ACCOUNT_DESC";
    return readRows(db, statement, {docNo}, [](const QSqlQuery &q, int number) {
        // Null when no line of the kind has a TOTAL_AMOUNT. The kind then shows a zero amount,
        // where amountCell would give a null cell.
        const QVariant sum = q.value("KIND_TOTAL");
        return QStringList{QString(""), QString::number(number), at(q, "ACCOUNT_DESC", plainCell),
                           sum.isNull() ? Money().amountText() : amountCell(sum)};
    });
}

ReadResult<GridRows> otherQuotations(const QSqlDatabase &db, const QString &docCode, qint64 leadNo)
{
    // The document code comes from the caller because headers sit in the same table as the lines,
    // which the readers above select with QGBL02. Among equal dates the higher DOC_NO comes first.
    // The quotation the caller has open is not filtered out.
    static const QString statement =
        "SELECT Q.DOC_DATE, Q.DOC_NO, Q.LEAD_NO, L.PARTY_CODE, Q.ITINERARY_NO, I.ITN_NAME, Q.TOTAL_AMOUNT, "
        "Q.TAX_AMOUNT, Q.GRAND_TOTAL FROM M_TBL_QUOTATION Q "
        "INNER JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
        "INNER JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = 'BLFC01' AND L.DOC_NO = Q.LEAD_NO "
        "WHERE Q.DOC_CODE = ? AND Q.LEAD_NO = ? ORDER BY Q.DOC_DATE DESC, Q.DOC_NO DESC";
    return readRows(db, statement, {docCode, leadNo}, [](const QSqlQuery &q, int number) {
        // Document, lead and party codes go through numberCell as well, so one stored as 1052.0
        // shows as 1052.
        return QStringList{QString(""),
                           QString::number(number),
                           at(q, "DOC_DATE", dateCell),
                           at(q, "DOC_NO", numberCell),
                           at(q, "LEAD_NO", numberCell),
                           at(q, "PARTY_CODE", numberCell),
                           at(q, "ITINERARY_NO", numberCell),
                           at(q, "ITN_NAME", plainCell),
                           at(q, "TOTAL_AMOUNT", amountCell),
                           at(q, "TAX_AMOUNT", amountCell),
                           at(q, "GRAND_TOTAL", amountCell)};
    });
}

} // namespace quotation_grids
