/*
 * Reads hotel lines of a quotation, either the whole list or one line picked by hotel and check-in
 * date. Both reads extend the same kSelect with their own conditions and order, and both turn a
 * row into a QuotationHotelLine through lineOf, so a column needed by one is added for both.
 * Numbers typed as text are converted before the database is touched, and text that does not
 * convert ends as not found, not as an error.
 */
#include "postings/hotel_advice/quotation_hotel_lines.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

// Q.* already brings the line's own ROOM_TYPE, so the master's name is given the alias ROOM_TYPE2
// to keep the two apart. The text ends inside the WHERE clause, which lets callers append AND
// conditions or an ORDER BY.
const QString kSelect =
    "SELECT Q.*, R.ROOM_TYPE AS ROOM_TYPE2, M.MEAL_PLAN FROM M_TBL_QUOTATION Q "
    "INNER JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = Q.ROOMTYPE_CODE "
    "INNER JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = Q.MEALPLAN_CODE "
    "WHERE Q.DOC_CODE = 'QGBL02' AND Q.ACCOUNT_DESC = 'HOTEL' AND Q.DOC_NO = ?";

// Null and text that is no whole number both come back as nothing, so a caller cannot tell them
// apart; a stored 0 stays a real 0.
std::optional<qint64> wholeOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return wholeNumber(value.toString().trimmed());
}

std::optional<Money> moneyOf(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return Money::fromValue(value);
}

QuotationHotelLine lineOf(const QSqlQuery &q)
{
    auto text = [&q](const char *column) { return q.value(column).toString().trimmed(); };
    QuotationHotelLine line;
    line.lineNo = q.value("ACC_CODE").toLongLong();
    line.checkIn = dialect::dateFrom(q.value("TOUR_DATE"));
    line.checkOut = dialect::dateFrom(q.value("CHKOT_DT"));
    line.hotelCode = text("HOTEL_CODE");
    line.hotelName = text("HOTEL_NAME");
    line.hotelPlace = text("HOTEL_PLACE");
    // The names cross over here: the alias ROOM_TYPE2 holds the master's name and goes to
    // roomType, while the line's own ROOM_TYPE goes to roomType2.
    line.roomType = text("ROOM_TYPE2");
    line.roomType2 = text("ROOM_TYPE");
    line.mealPlan = text("MEAL_PLAN");
    for (int part = 0; part < kStayParts; ++part) {
        line.counts[part] = wholeOf(q.value(kPartColumns[part][0]));
        line.rates[part] = moneyOf(q.value(kPartColumns[part][1]));
        line.nights[part] = wholeOf(q.value(kPartColumns[part][2]));
        line.totals[part] = moneyOf(q.value(kPartColumns[part][3]));
    }
    line.totalAmount = moneyOf(q.value("TOTAL_AMOUNT"));
    // mid(1) drops the first character, the blank that byOnText puts before the text for labels;
    // an empty text stays empty.
    line.createdByOn = byOnText(q.value("CREATED_BY"), q.value("CREATED_ON")).mid(1);
    line.updateByOn = byOnText(q.value("UPDATE_BY"), q.value("UPDATE_ON")).mid(1);
    return line;
}

} // namespace

// A valid quotation number without hotel lines is found with an empty list; not found is kept for
// a number that does not read.
ReadResult<QList<QuotationHotelLine>> QuotationHotel_Lines(QSqlDatabase db, const QString &quotationNo)
{
    const std::optional<qint64> number = wholeNumber(quotationNo.trimmed());
    if (!number)
        return ReadResult<QList<QuotationHotelLine>>::notFound();
    sql::Query query(db);
    if (const Outcome ran = query.run(kSelect + " ORDER BY Q.TOUR_DATE, Q.ACC_CODE", {*number}); !ran)
        return ReadResult<QList<QuotationHotelLine>>::failed(ran);
    QList<QuotationHotelLine> lines;
    while (query.next())
        lines << lineOf(query);
    // The loop also stops when fetching fails, so the end is checked before the list is returned;
    // otherwise a cut-off list would pass for a complete one.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<QuotationHotelLine>>::failed(ended);
    return ReadResult<QList<QuotationHotelLine>>::found(lines);
}

ReadResult<QuotationHotelLine> QuotationHotel_Line(QSqlDatabase db, const QString &quotationNo,
                                                   const QString &hotelCode, const QDate &checkIn,
                                                   std::optional<qint64> lineNo)
{
    const std::optional<qint64> number = wholeNumber(quotationNo.trimmed());
    const std::optional<qint64> hotel = wholeNumber(hotelCode.trimmed());
    if (!number || !hotel || !checkIn.isValid())
        return ReadResult<QuotationHotelLine>::notFound();
    QString statement = kSelect + " AND Q.HOTEL_CODE = ? AND Q.TOUR_DATE = ?";
    // Values are bound in the order of the question marks: quotation, hotel, date, then the
    // optional line number. A condition added to the statement needs its value appended at the
    // same place.
    QVariantList bound{*number, *hotel, dialect::toStored(checkIn)};
    if (lineNo) {
        statement += " AND Q.ACC_CODE = ?";
        bound << *lineNo;
    }
    sql::Query query(db);
    if (const Outcome ran = query.run(statement + " ORDER BY Q.ACC_CODE", bound); !ran)
        return ReadResult<QuotationHotelLine>::failed(ran);
    if (!query.next())
        return sql::missingRow<QuotationHotelLine>(query.row());
    return ReadResult<QuotationHotelLine>::found(lineOf(query));
}
