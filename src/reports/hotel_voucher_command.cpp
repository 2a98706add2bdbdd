/*
 * Reads the hotel lines of one quotation with a single joined query and turns each row into a
 * HotelVoucher of ready-to-print texts. The query fixes the order of the columns and
 * hotelVoucherFrom picks them up by position, while small helpers turn nulls into blanks and dates
 * into the local short form. The caller gets either the complete list or a failed outcome with an
 * empty list.
 */
#include "reports/hotel_voucher_command.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include <QLocale>
#include <QSqlQuery>

namespace {

// The select list is read by index in hotelVoucherFrom, from 0 for L.DOC_NO to 23 for C.MOBILE_NO,
// so a column added or moved here must be renumbered there. The state and place joins supply no
// column but still drop a line whose hotel has no matching pair.
const char *const kHotelVoucherRead =
    "SELECT L.DOC_NO, L.DOC_DATE, L.TOUR_DATE, L.CHKOT_DT, L.DAYS_ROOM, L.ROOM_TYPE, "
    "P.PARTY_NAME, P.PARTY_ADDRESS, P.MOBILE_NOS, B.TOURIST_NAME, B.FILENO, "
    "L.NOOF_ROOM, L.NOOF_ROOMSNGL, L.NOOF_EXTBED, L.NOOF_CWB, L.NOOF_CNB, L.REMARKS, "
    "M.MEAL_PLAN, M.PLAN_DESC, H.NOOF_ADULT, H.NOOF_CHILDREN, H.LEAD_NO, C.CONSULTANT_NAME, C.MOBILE_NO "
    "FROM M_TBL_QUOTATION L "
    "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = L.HOTEL_CODE "
    "INNER JOIN M_TBL_CSP_STATE S ON S.STATE_CODE = P.STATE_CODE "
    "INNER JOIN M_TBL_CSP_PLACE PL ON PL.PLACE_CODE = P.PLACE_CODE AND PL.STATE_CODE = S.STATE_CODE "
    "AND PL.COUNTRY_CODE = S.COUNTRY_CODE "
    "INNER JOIN M_TBL_TRANSACTION B ON B.DOC_CODE = 'BLFC01' AND B.DOC_NO = L.LEAD_NO "
    "INNER JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = L.MEALPLAN_CODE "
    "INNER JOIN M_TBL_QUOTATION H ON H.DOC_CODE = L.IN_DOCCODE AND H.DOC_NO = L.DOC_NO "
    "INNER JOIN M_TBL_CONSULTANT C ON C.CONSULTANT_CODE = B.CONSULTANT_CODE "
    "WHERE L.DOC_CODE = 'QGBL02' AND L.DOC_NO = ? "
    "ORDER BY L.TOUR_DATE, L.ACC_CODE, L.ROW_ID";

QString dateText(const QVariant &value)
{
    if (value.isNull())
        return {};
    const QDateTime stamp = dialect::dateTimeFrom(value);
    // A value that cannot be read as a date is printed as it is stored rather than lost.
    if (!stamp.isValid())
        return value.toString();
    // A stamp at exactly midnight counts as a plain date: 00:00 prints the day alone, 14:30 prints
    // the day and the time.
    if (stamp.time() == QTime(0, 0))
        return QLocale().toString(stamp.date(), QLocale::ShortFormat);
    return QLocale().toString(stamp, QLocale::ShortFormat);
}

QString valueText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// The meal plan's name and description joined as "NAME (DESCRIPTION)"; a
// missing part leaves the whole empty, as the database's join of texts would.
QString mealPlanText(const QVariant &name, const QVariant &description)
{
    if (name.isNull() || description.isNull())
        return {};
    return name.toString() + " (" + description.toString() + ")";
}

HotelVoucher hotelVoucherFrom(const QSqlQuery &row)
{
    HotelVoucher v;
    v.quotationNo = valueText(row.value(0));
    v.quotationDate = dateText(row.value(1));
    v.checkIn = dateText(row.value(2));
    v.checkOut = dateText(row.value(3));
    v.nights = valueText(row.value(4));
    v.roomType = valueText(row.value(5));
    v.hotelName = valueText(row.value(6));
    v.hotelAddress = valueText(row.value(7));
    v.hotelMobiles = valueText(row.value(8));
    v.touristName = valueText(row.value(9));
    v.fileNo = valueText(row.value(10));
    v.rooms = valueText(row.value(11));
    v.singleRooms = valueText(row.value(12));
    v.extraBeds = valueText(row.value(13));
    v.childrenWithBed = valueText(row.value(14));
    v.childrenNoBed = valueText(row.value(15));
    v.remarks = valueText(row.value(16));
    v.mealPlan = mealPlanText(row.value(17), row.value(18));
    v.pax = valueText(row.value(19));
    v.children = valueText(row.value(20));
    v.leadNo = valueText(row.value(21));
    v.consultantName = valueText(row.value(22));
    v.consultantMobile = valueText(row.value(23));
    return v;
}

} // namespace

HotelVoucherRead readHotelVouchers(QSqlDatabase db, qint64 quotationNo)
{
    HotelVoucherRead read;
    sql::Query query(db);
    read.outcome = query.run(kHotelVoucherRead, {quotationNo});
    if (!read.outcome)
        return read;
    while (query.next())
        read.vouchers << hotelVoucherFrom(query);
    read.outcome = query.end();
    // Rows may already be in the list when the read fails, so they are dropped and a partial set
    // of vouchers is never returned.
    if (!read.outcome)
        read.vouchers.clear();
    return read;
}
