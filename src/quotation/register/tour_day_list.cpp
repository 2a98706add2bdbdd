/*
 * Reads the tour-wise list in one statement and passes each day to the sink as display cells with
 * a band colour. The chosen option first becomes a piece of the WHERE clause and its bound values;
 * the statement is then run and its rows are walked once, in order. The band depends on the row
 * before, so the sort order and the colouring belong together. Values are bound by position, so
 * the SQL text and the value list must change in step.
 */
#include "quotation/register/tour_day_list.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/row_cursor.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/register_reads.h"

using namespace register_reads;

namespace {

// The booking test is one EXISTS in the main read, answered from the
// ledger's (DOC_CODE, LEAD_NO, QUOTATION_NO) index, instead of a look-up of
// its own per listed day. The masters are outer joins: a hotel night has no
// vehicle brand, a vehicle day no meal plan or room type.
const char *const kSelect =
    "SELECT D.CONS_TOURDT, B.VEH_BRAND, D.NOOF_VEH, D.TOUR_DATE, D.CHKOT_DT, D.LEAD_NO, L.FILENO, L.TOURIST_NAME, "
    "P.PARTY_NAME, D.HOTEL_NAME, D.HOTEL_PLACE, M.MEAL_PLAN, R.ROOM_TYPE AS MASTER_ROOM_TYPE, D.ROOM_TYPE, "
    "D.NOOF_ROOM, D.NOOF_ROOMSNGL, D.NOOF_EXTBED, D.NOOF_CWB, D.NOOF_CNB, D.DOC_NO "
    "FROM M_TBL_QUOTATION D "
    "JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = ? AND L.DOC_NO = D.LEAD_NO "
    "JOIN M_TBL_PARTY P ON P.PARTY_CODE = L.PARTY_CODE "
    "LEFT JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = D.MEALPLAN_CODE "
    "LEFT JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = D.ROOMTYPE_CODE "
    "LEFT JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = D.VEH_BRANDID "
    "WHERE D.DOC_CODE = ? AND D.CONS_TOURDT >= ? AND D.CONS_TOURDT <= ? "
    "AND EXISTS (SELECT 1 FROM M_TBL_TRANSACTION K WHERE K.DOC_CODE = ? AND K.LEAD_NO = D.LEAD_NO "
    "AND K.QUOTATION_NO = D.DOC_NO)";

// The band logic and the cell building below address columns by position, so a column added to or
// moved in the select shifts these numbers too.
constexpr int kStartColumn = 3; // TOUR_DATE in the select

// Returns the option's conditions and appends their values in the same order as their marks. Lead
// "12" gives " AND D.LEAD_NO = ? AND D.ACCOUNT_DESC IN (?, ?)" with 12, HOTEL, VEHICLE. No value
// at all means the box holds no whole number, which differs from an empty condition.
std::optional<QString> optionFilter(const TourDayFilter &filter, QVariantList &values)
{
    QString where;
    switch (filter.option) {
    case TourDayOption::AccountDesc:
        values << filter.accountDesc.trimmed();
        return QString(" AND D.ACCOUNT_DESC = ?");
    case TourDayOption::All: break;
    case TourDayOption::LeadNo:
        if (!addNumberFilter(where, values, "D.LEAD_NO", filter.leadNo))
            return std::nullopt;
        break;
    case TourDayOption::PartyCode:
        if (!addNumberFilter(where, values, "L.PARTY_CODE", filter.partyCode))
            return std::nullopt;
        break;
    }
    values << QString("HOTEL") << QString("VEHICLE");
    return where + " AND D.ACCOUNT_DESC IN (?, ?)";
}

// The start date as stored, compared whole; none for an unset one.
QString storedText(const QVariant &value) { return value.isNull() ? QString() : value.toString().trimmed(); }

} // namespace

Outcome TourDay_List(QSqlDatabase db, const TourDayFilter &filter, const TourDaySink &sink)
{
    // In the order of the marks in kSelect: the lead join, the day rows, the two dates, the
    // booking test. The option's values must come after these.
    QVariantList values = {QString(quotation_db::kLeadCode), QString(quotation_db::kDayRowCode),
                           dialect::toStored(filter.from), dialect::endOfDay(filter.to),
                           QString(quotation_db::kBookingCode)};
    const std::optional<QString> option = optionFilter(filter, values);
    // An unusable box is an empty list, not an error, so the database is not asked.
    if (!option)
        return Outcome::done();

    RowCursor rows(db);
    const Outcome read =
        rows.run(QString(kSelect) + *option + " ORDER BY D.CONS_TOURDT, D.TOUR_DATE, D.DOC_NO DESC, D.ROW_ID", values);
    if (!read)
        return read;

    const DateText dates;
    quint32 band = tour_day_list::kFirstBand;
    QString remembered = dialect::toStored(filter.today);
    TourDayLine line;
    while (rows.next()) {
        const QString start = storedText(rows.value(kStartColumn));
        // With today the 5th, lines starting on the 5th, 5th, 7th and 5th get the first, first,
        // second and first colour. An unset start counts as empty text, so neighbouring unset rows
        // share a band.
        if (start != remembered) {
            band = band == tour_day_list::kFirstBand ? tour_day_list::kSecondBand : tour_day_list::kFirstBand;
            remembered = start;
        }
        line.band = band;
        // These five cells and the fifteen from the loop make the twenty of grid columns 2 to 21.
        // Dates go through the display format; the rest is trimmed text.
        line.cells = {rows.dateTime(0, dates), text(rows.value(1)), text(rows.value(2)), rows.dateTime(3, dates),
                      rows.dateTime(4, dates)};
        for (int column = 5; column <= 19; ++column)
            line.cells << text(rows.value(column));
        sink(line);
    }
    return rows.end();
}
