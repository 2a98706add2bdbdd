#include "quotation/lines/hotel_line_pricing.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QSqlQuery>

namespace quotation_lines {

namespace {

qint64 codeOf(const QSqlDatabase &db, const QString &statement, const QString &name)
{
    const QVariant code = sql::scalar(db, statement, {name.trimmed()});
    return code.isValid() && !code.isNull() ? code.toLongLong() : 0;
}

} // namespace

qint64 nightsBetween(const QDate &checkIn, const QDate &checkOut)
{
    if (!checkIn.isValid() || !checkOut.isValid())
        return 0;
    return checkIn.daysTo(checkOut);
}

QDate checkOutAfter(const QDate &checkIn, const QDate &checkOut)
{
    if (checkIn.isValid() && (!checkOut.isValid() || checkIn >= checkOut))
        return checkIn.addDays(1);
    return checkOut;
}

std::optional<double> groupTotal(const QString &count, const QString &rate, const QString &nights)
{
    const std::optional<qint64> units = wholeNumber(count);
    const std::optional<double> price = decimalNumber(rate);
    const std::optional<double> days = decimalNumber(nights);
    if (!units || !price || !days)
        return std::nullopt;
    return roundHalfAway(double(*units) * *price * *days);
}

double hotelLineTotal(const QList<double> &groupTotals)
{
    double sum = 0;
    for (double total : groupTotals)
        sum += total;
    return roundHalfAway(sum);
}

std::optional<QDate> latestHotelCheckOut(const QSqlDatabase &db, const QString &docNo)
{
    const std::optional<qint64> number = wholeNumber(docNo);
    if (!number)
        return std::nullopt;
    const QVariant latest = sql::scalar(db,
                                        "SELECT MAX(CHKOT_DT) AS NEWCHKIN_DT FROM M_TBL_QUOTATION "
                                        "WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ? AND ACCOUNT_DESC = 'HOTEL'",
                                        {*number});
    const QDate date = dialect::dateFrom(latest);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QStringList roomTypeNames(const QSqlDatabase &db)
{
    return listedNames(db, "SELECT ROOM_TYPE FROM M_TBL_HOTELROOMTYPE ORDER BY ROOM_TYPE");
}

QStringList mealPlanNames(const QSqlDatabase &db)
{
    return listedNames(db, "SELECT MEAL_PLAN FROM M_TBL_MEALPLAN ORDER BY MEAL_PLAN");
}

qint64 roomTypeCode(const QSqlDatabase &db, const QString &name)
{
    return codeOf(db, "SELECT ROOMTYPE_CODE FROM M_TBL_HOTELROOMTYPE WHERE ROOM_TYPE = ?", name);
}

qint64 mealPlanCode(const QSqlDatabase &db, const QString &name)
{
    return codeOf(db, "SELECT MEALPLAN_CODE FROM M_TBL_MEALPLAN WHERE MEAL_PLAN = ?", name);
}

std::optional<HotelParty> findHotelParty(const QSqlDatabase &db, const QString &code)
{
    const std::optional<qint64> number = wholeNumber(code);
    if (!number)
        return std::nullopt;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const Outcome ran = sql::run(
        query,
        "SELECT P.PARTY_NAME, S.STATE_NAME, PL.PLACE_NAME FROM M_TBL_PARTY P "
        "INNER JOIN M_TBL_PARTYTYPE T ON T.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
        "INNER JOIN M_TBL_CSP_COUNTRY C ON C.COUNTRY_CODE = P.COUNTRY_CODE "
        "INNER JOIN M_TBL_CSP_STATE S ON S.COUNTRY_CODE = P.COUNTRY_CODE AND S.STATE_CODE = P.STATE_CODE "
        "INNER JOIN M_TBL_CSP_PLACE PL ON PL.COUNTRY_CODE = P.COUNTRY_CODE AND PL.STATE_CODE = P.STATE_CODE "
        "AND PL.PLACE_CODE = P.PLACE_CODE "
        "WHERE P.PARTY_CODE = ? ORDER BY P.PARTY_NAME",
        {*number});
    if (!ran || !query.next())
        return std::nullopt;
    return HotelParty{query.value(0).toString().trimmed(),
                      query.value(1).toString().trimmed() + ", " + query.value(2).toString().trimmed()};
}

} // namespace quotation_lines
