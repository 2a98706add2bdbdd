/*
 * Reckons what a hotel stay costs and reads the masters and the earlier stays it depends on.
 * groupTotal() prices a single group from its texts, while readHotelFigures() prices all groups
 * for a save and names the box to correct; both multiply through stayCost(). Overflow travels
 * upwards as an empty optional instead of a wrong figure. The database reads keep a failure apart
 * from "not found", so callers can tell an error from a missing row.
 */
#include "quotation/lines/hotel_line_pricing.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QSqlQuery>

namespace quotation_lines {

namespace {

// A code column that holds NULL names no code either.
ReadResult<qint64> codeOf(const QSqlDatabase &db, const QString &statement, const QString &name)
{
    const ReadResult<QVariant> code = sql::readValue(db, statement, {name.trimmed()});
    if (code.isFailed())
        return ReadResult<qint64>::failed(code.error());
    // NULL is tested before the conversion, because toLongLong() would turn it into 0, which would
    // pass for a code.
    if (!code.isFound() || code.value().isNull())
        return ReadResult<qint64>::notFound();
    return ReadResult<qint64>::found(code.value().toLongLong());
}

} // namespace

// From 10 March to 13 March gives 3. The result is not clamped: a check-out before the check-in
// gives a negative number. A check-out taken from checkOutAfter() gives at least 1 for a valid
// check-in.
qint64 nightsBetween(const QDate &checkIn, const QDate &checkOut)
{
    if (!checkIn.isValid() || !checkOut.isValid())
        return 0;
    return checkIn.daysTo(checkOut);
}

// A check-in of 10 March with a check-out of 10 March or earlier gives 11 March; a check-out of 13
// March stays. Without a valid check-in the check-out is returned as it came, even if it is
// invalid too.
QDate checkOutAfter(const QDate &checkIn, const QDate &checkOut)
{
    if (checkIn.isValid() && (!checkOut.isValid() || checkIn >= checkOut))
        return checkIn.addDays(1);
    return checkOut;
}

std::optional<Money> stayCost(const Money &rate, qint64 count, qint64 nights)
{
    // Each product is checked on its own: 1500 x 2 = 3000, then 3000 x 3 = 9000.
    const std::optional<Money> perNight = rate.times(count);
    if (!perNight)
        return std::nullopt;
    return perNight->times(nights);
}

std::optional<Money> groupTotal(const QString &count, const QString &rate, const QString &nights)
{
    const std::optional<qint64> units = wholeNumber(count);
    const std::optional<Money> price = storedRate(rate);
    const std::optional<qint64> days = wholeNumber(nights);
    if (!units || !price || !days)
        return std::nullopt;
    return stayCost(*price, *units, *days);
}

std::optional<Money> hotelLineTotal(const QList<Money> &groupTotals)
{
    // An empty list gives a default Money, not "nothing". Once an addition overflows, the sum
    // stays empty and the remaining totals are skipped.
    std::optional<Money> sum = Money();
    for (const Money &total : groupTotals) {
        if (sum)
            sum = sum->plus(total);
    }
    return sum;
}

// Entries are checked in list order, and within one entry the count, then the rate, then the
// total; the first fault found is the one returned.
std::optional<LineRefusal> readHotelFigures(const QList<HotelGroupEntry> &entries, qint64 nights,
                                            HotelFigures *figures)
{
    const QString notANumber = "CANNOT PROCEED, PLEASE ENTER A VALID NUMBER ....";
    // Collected in a local and copied out only at the end, so a refusal leaves the caller's
    // figures untouched. A null `figures` makes this a check only.
    HotelFigures read;
    for (const HotelGroupEntry &entry : entries) {
        const std::optional<qint64> count = wholeNumber(entry.count);
        if (!count)
            return LineRefusal{notANumber, entry.countField};
        const MoneyParse rate = Money::parse(entry.rate);
        // Tested ahead of the general failure, so that an oversized rate gets its own message and
        // not the one for an invalid number.
        if (rate.error == MoneyError::TooLarge)
            return LineRefusal{Money::tooLargeMessage(entry.name + " RATE"), entry.rateField};
        if (!rate)
            return LineRefusal{notANumber, entry.rateField};
        // Rounding comes before multiplying. A rate of 33.333 is reckoned as 33.33, so one room
        // for 3 nights costs 99.99; the unrounded rate would give 99.999, which no longer follows
        // from the stored rate.
        const Money stored = rate.value->amount();
        const std::optional<Money> total = stayCost(stored, *count, nights);
        // A product can fit into Money and still be too large for the amount column, hence both
        // tests.
        if (!total || !total->isStorable())
            return LineRefusal{Money::tooLargeMessage(entry.name + " TOTAL"), entry.countField};
        read.groups << HotelGroup{*count, stored, nights, *total};
    }
    QList<Money> totals;
    for (const HotelGroup &group : read.groups)
        totals << group.total;
    const std::optional<Money> total = hotelLineTotal(totals);
    // Group totals that can each be stored may still add up to one that cannot.
    if (!total || !total->isStorable())
        return LineRefusal{Money::tooLargeMessage("TOTAL AMOUNT"), entries.isEmpty() ? QString() : entries[0].countField};
    read.total = *total;
    if (figures)
        *figures = read;
    return std::nullopt;
}

ReadResult<QDate> latestHotelCheckOut(const QSqlDatabase &db, const QString &docNo)
{
    const std::optional<qint64> number = wholeNumber(docNo);
    if (!number)
        return ReadResult<QDate>::notFound();
    const ReadResult<QVariant> latest = sql::readValue(db,
                                                       "SELECT MAX(CHKOT_DT) AS NEWCHKIN_DT FROM M_TBL_QUOTATION "
                                                       "WHERE DOC_CODE = 'QGBL02' AND DOC_NO = ? AND ACCOUNT_DESC = 'HOTEL'",
                                                       {*number});
    if (latest.isFailed())
        return ReadResult<QDate>::failed(latest.error());
    // MAX over no rows still returns one row, holding NULL, so a found value proves nothing; the
    // validity of the date decides.
    const QDate date = latest.isFound() ? dialect::dateFrom(latest.value()) : QDate();
    return date.isValid() ? ReadResult<QDate>::found(date) : ReadResult<QDate>::notFound();
}

ReadResult<QStringList> roomTypeNames(const QSqlDatabase &db)
{
    return listedNames(db, "SELECT ROOM_TYPE FROM M_TBL_HOTELROOMTYPE ORDER BY ROOM_TYPE");
}

ReadResult<QStringList> mealPlanNames(const QSqlDatabase &db)
{
    return listedNames(db, "SELECT MEAL_PLAN FROM M_TBL_MEALPLAN ORDER BY MEAL_PLAN");
}

ReadResult<qint64> roomTypeCode(const QSqlDatabase &db, const QString &name)
{
    return codeOf(db, "SELECT ROOMTYPE_CODE FROM M_TBL_HOTELROOMTYPE WHERE ROOM_TYPE = ?", name);
}

ReadResult<qint64> mealPlanCode(const QSqlDatabase &db, const QString &name)
{
    return codeOf(db, "SELECT MEALPLAN_CODE FROM M_TBL_MEALPLAN WHERE MEAL_PLAN = ?", name);
}

ReadResult<HotelParty> findHotelParty(const QSqlDatabase &db, const QString &code)
{
    const std::optional<qint64> number = wholeNumber(code);
    if (!number)
        return ReadResult<HotelParty>::notFound();
    // State and place are joined together with their parent codes, so an equal place code under
    // another state or country does not match.
    return sql::readOne(
        db,
        "SELECT P.PARTY_NAME, S.STATE_NAME, PL.PLACE_NAME FROM M_TBL_PARTY P "
        "INNER JOIN M_TBL_PARTYTYPE T ON T.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
        "INNER JOIN M_TBL_CSP_COUNTRY C ON C.COUNTRY_CODE = P.COUNTRY_CODE "
        "INNER JOIN M_TBL_CSP_STATE S ON S.COUNTRY_CODE = P.COUNTRY_CODE AND S.STATE_CODE = P.STATE_CODE "
        "INNER JOIN M_TBL_CSP_PLACE PL ON PL.COUNTRY_CODE = P.COUNTRY_CODE AND PL.STATE_CODE = P.STATE_CODE "
        "AND PL.PLACE_CODE = P.PLACE_CODE "
        "WHERE P.PARTY_CODE = ? ORDER BY P.PARTY_NAME",
        {*number}, [](const QSqlQuery &query) {
            // Values are taken by position, so the order of the SELECT columns matters here.
            return HotelParty{query.value(0).toString().trimmed(),
                              query.value(1).toString().trimmed() + ", " + query.value(2).toString().trimmed()};
        });
}

} // namespace quotation_lines
