/*
 * Lists the hotel lines of booked quotations, reads a single line for display, and stores a new
 * hotel status for it. Both reads share one column list and one set of joins, so they agree on
 * which lines exist. A save takes hold of the quotation, looks the status name up in the master
 * and updates the line, all inside one write transaction. The message texts are built from a line
 * already read and touch no database.
 */
#include "booking/followup/hotel_status.h"
#include "booking/booking_kind.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "quotation/lines/quotation_line_rows.h"
#include <QSqlQuery>

namespace {

// Row a is the hotel line and b the QGBL01 row with the same DOC_NO, whose CBPT_NO leads to the
// booking c. The joins are inner ones: a line whose meal plan, room type or status code has no
// master row is not returned at all. The text ends inside its WHERE clause, so callers append "
// AND ..." to it. Its one placeholder comes before theirs, so the booking code must be the first
// value bound.
const char *const kLineJoins =
    " FROM M_TBL_QUOTATION a "
    "INNER JOIN M_TBL_QUOTATION b ON b.DOC_CODE = 'QGBL01' AND a.DOC_NO = b.DOC_NO "
    "INNER JOIN M_TBL_TRANSACTION c ON c.DOC_CODE = ? AND b.CBPT_NO = c.DOC_NO "
    "INNER JOIN M_TBL_PARTY d ON c.PARTY_CODE = d.PARTY_CODE "
    "INNER JOIN M_TBL_MEALPLAN e ON a.MEALPLAN_CODE = e.MEALPLAN_CODE "
    "INNER JOIN M_TBL_HOTELROOMTYPE f ON a.ROOMTYPE_CODE = f.ROOMTYPE_CODE "
    "INNER JOIN M_TBL_HOTELSTATUS g ON a.HOTELSTATUS_CODE = g.HOTELSTATUS_CODE "
    "WHERE a.DOC_CODE = 'QGBL02' AND a.ACCOUNT_DESC = 'HOTEL'";

// Packs the hotel's details into one cell of eight lines. The master's room type comes before the
// line's own: DELUXE and SEA VIEW give "ROOM TYPE : DELUXE-SEA VIEW".
QString hotelText(const QSqlQuery &q)
{
    return QStringList{cell(q.value("HOTEL_NAME")),
                       "ROOM TYPE : " + cell(q.value("ROOM_TYPE2")) + "-" + cell(q.value("ROOM_TYPE")),
                       "MEAL : " + cell(q.value("MEAL_PLAN")),
                       "ROOM : " + cell(q.value("NOOF_ROOM")),
                       "SINGLE : " + cell(q.value("NOOF_ROOMSNGL")),
                       "EXTRA : " + cell(q.value("NOOF_EXTBED")),
                       "CWB : " + cell(q.value("NOOF_CWB")),
                       "CNB : " + cell(q.value("NOOF_CNB"))}
        .join("\r\n");
}

// Ends in a comma, so each caller has to add at least one more column. The alias ROOM_TYPE2 keeps
// the master's room type apart from a.ROOM_TYPE, since the values are fetched by column name.
const char *const kLineColumns =
    "a.DOC_NO, a.ACC_CODE, a.TOUR_DATE, a.CHKOT_DT, a.DAYS_ROOM, a.HOTEL_NAME, a.HOTEL_PLACE, a.ROOM_TYPE, "
    "a.NOOF_ROOM, a.NOOF_ROOMSNGL, a.NOOF_EXTBED, a.NOOF_CWB, a.NOOF_CNB, a.HOTL_STATUPDBY, a.HOTL_STATUPDON, "
    "b.CBPT_NO, c.TOURIST_NAME, d.PARTY_NAME, e.MEAL_PLAN, f.ROOM_TYPE AS ROOM_TYPE2, g.HOTEL_STATUS, ";

QString lines(const QString &first, const HotelLine &l)
{
    return QStringList{first + " PARTY NAME : " + l.partyName.trimmed(), " TOURIST NAME : " + l.touristName.trimmed(),
                       " HOTEL NAME : " + l.hotelName.trimmed(),     " PLACE NAME : " + l.placeName.trimmed(),
                       " CHECK IN DT : " + l.checkIn.trimmed(),      " CHECK OT DT : " + l.checkOut.trimmed()}
        .join("\r\n");
}

} // namespace

// The date range applies in either case; beyond it the booking and the status exclude each other,
// and with byBooking set the status is ignored. Values are appended in step with the placeholders,
// and that order must be kept when a condition is added.
ReadResult<QList<ColouredRow>> readHotelLines(QSqlDatabase db, const HotelListFilter &filter)
{
    QString statement = QString("SELECT ") + kLineColumns + statusColourColumns("g") + kLineJoins +
                        " AND a.TOUR_DATE >= ? AND a.TOUR_DATE <= ?";
    // The upper bound is the end of the last day, so that a date stored with a time on that day
    // still falls in the range.
    QVariantList values = {QString(booking_db::kCode), dialect::toStored(filter.from), dialect::endOfDay(filter.to)};
    if (filter.byBooking) {
        const std::optional<qint64> booking = typedNumber(filter.bookingNo);
        // A text that is no number can match no booking. The answer is an empty list, not a
        // failure, and no query is run.
        if (!booking)
            return ReadResult<QList<ColouredRow>>::found({});
        statement += " AND b.CBPT_NO = ?";
        values << *booking;
    } else if (filter.status.trimmed() != kAnyHotelStatus) {
        // A status is named whole: its name is no pattern.
        statement += " AND UPPER(TRIM(g.HOTEL_STATUS)) = UPPER(?)";
        // Outer blanks and case do not count on either side: " waitlist " finds "Waitlist".
        values << filter.status.trimmed();
    }
    statement += " ORDER BY a.TOUR_DATE DESC, b.CBPT_NO";
    const DateText dates;
    // Numbers the rows from 1 in the order they are read, so it follows the sorting above.
    int number = 0;
    return sql::readList(db, statement, values, [&](const QSqlQuery &q) {
        ColouredRow row;
        // The CBPT_NO, DOC_NO and ACC_CODE cells carry the booking, quotation and line that make
        // up a HotelLineKey.
        row.cells = {QString(),
                     QString::number(++number),
                     dates.date(q.value("TOUR_DATE")),
                     dates.date(q.value("CHKOT_DT")),
                     cell(q.value("DAYS_ROOM")),
                     hotelText(q),
                     cell(q.value("PARTY_NAME")),
                     cell(q.value("TOURIST_NAME")),
                     cell(q.value("CBPT_NO")),
                     cell(q.value("DOC_NO")),
                     cell(q.value("ACC_CODE")),
                     cell(q.value("HOTEL_STATUS")),
                     cell(q.value("HOTL_STATUPDBY")) + " - " + dates.dateTime(q.value("HOTL_STATUPDON"))};
        // Depends on the columns that statusColourColumns("g") put into the statement.
        readStatusColours(q, row);
        return row;
    });
}

ReadResult<QStringList> readHotelStatusNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT HOTEL_STATUS FROM M_TBL_HOTELSTATUS ORDER BY HOTEL_SLNO, HOTELSTATUS_CODE");
}

// If two names differ only in case or outer blanks, the lowest code comes first.
ReadResult<qint64> readHotelStatusCode(QSqlDatabase db, const QString &name)
{
    return sql::readOne(db,
                        "SELECT HOTELSTATUS_CODE FROM M_TBL_HOTELSTATUS WHERE UPPER(TRIM(HOTEL_STATUS)) = UPPER(?) "
                        "ORDER BY HOTELSTATUS_CODE",
                        {name.trimmed()}, [](const QSqlQuery &q) { return q.value(0).toLongLong(); });
}

// The booking is part of the condition, so a quotation that now belongs to another booking is
// reported as not found. The added a.ROW_ID completes the column list after its closing comma.
ReadResult<HotelLine> readHotelLine(QSqlDatabase db, const HotelLineKey &key)
{
    const DateText &dates = DateText::workstation();
    return sql::readOne(
        db, QString("SELECT ") + kLineColumns + "a.ROW_ID" + kLineJoins + " AND a.DOC_NO = ? AND a.ACC_CODE = ? AND b.CBPT_NO = ?",
        {QString(booking_db::kCode), key.quotation, key.line, key.booking}, [&](const QSqlQuery &q) {
            HotelLine l;
            l.key = key;
            l.partyName = cell(q.value("PARTY_NAME"));
            l.touristName = cell(q.value("TOURIST_NAME"));
            l.hotelName = cell(q.value("HOTEL_NAME"));
            l.placeName = cell(q.value("HOTEL_PLACE"));
            l.mealPlan = cell(q.value("MEAL_PLAN"));
            l.checkIn = dates.date(q.value("TOUR_DATE"));
            // The names cross here: roomType is the master's type, from ROOM_TYPE2, while
            // roomType2 is the text held on the line itself.
            l.roomType = cell(q.value("ROOM_TYPE2"));
            l.checkOut = dates.date(q.value("CHKOT_DT"));
            l.roomType2 = cell(q.value("ROOM_TYPE"));
            l.rooms = cell(q.value("NOOF_ROOM"));
            l.singles = cell(q.value("NOOF_ROOMSNGL"));
            l.extraBeds = cell(q.value("NOOF_EXTBED"));
            l.cwb = cell(q.value("NOOF_CWB"));
            l.cnb = cell(q.value("NOOF_CNB"));
            l.statusName = cell(q.value("HOTEL_STATUS"));
            l.updateByOn = cell(q.value("HOTL_STATUPDBY")) + " - " + dates.dateTime(q.value("HOTL_STATUPDON"));
            return l;
        });
}

QString hotelConfirmText(const HotelLine &line)
{
    return lines(" YOU ARE ABOUT TO UPDATE HOTEL STATUS FOR ..", line) + "\r\n ARE YOU SURE WANT TO PROCEED (Y/N) ?";
}

QString hotelSavedText(const HotelLine &line)
{
    return lines(" HOTEL STATUS UPDATION SUCCESSFULLY DONE FOR ..", line);
}

Outcome saveHotelStatus(QSqlDatabase db, const HotelLineKey &line, const QString &status, const QString &by)
{
    // On copies of its own.
    const HotelLineKey key = line;
    const QString statusName = status;
    const QString user = by;
    return inWriteTransaction(db, [&]() -> Outcome {
        // Comes first, so that a quotation which cannot be held ends the save before anything is
        // read or written.
        if (Outcome held = quotation_lines::holdQuotation(db, key.quotation); !held)
            return held;
        // Looked up inside the transaction from the name, so a status removed from the master
        // since it was chosen is refused with a message.
        const ReadResult<qint64> code = readHotelStatusCode(db, statusName);
        if (code.isFailed())
            return code.outcome();
        if (!code.isFound())
            return Outcome::failed(
                QString("THE HOTEL STATUS %1 IS NO LONGER IN THE MASTER: NOTHING WAS UPDATED ....").arg(statusName.trimmed()));
        sql::Query update(db);
        // Rows under QGBL02 and QGBL03 with the same quotation and line are updated together,
        // although the reads above use QGBL02 alone. The time is the server's own, written into
        // the statement as an expression and not bound as a value.
        const Outcome ran = update.run("UPDATE M_TBL_QUOTATION SET HOTELSTATUS_CODE = ?, HOTL_STATUPDON = " +
                                         dialect::serverNow(db) +
                                         ", HOTL_STATUPDBY = ? WHERE DOC_CODE IN ('QGBL02', 'QGBL03') AND "
                                         "ACCOUNT_DESC = 'HOTEL' AND DOC_NO = ? AND ACC_CODE = ?",
                                     {*code, user, key.quotation, key.line});
        // An UPDATE that matches no row is not an SQL error, so the row count has to tell that the
        // line is gone; it is then returned as a failure.
        if (ran && update.numRowsAffected() <= 0)
            return Outcome::failed(hotelLineGoneText(key));
        return ran;
    });
}

QString hotelLineGoneText(const HotelLineKey &key)
{
    return QString("HOTEL LINE %1 OF QUOTATION NO %2 WAS NOT FOUND, THE HOTEL STATUS WAS NOT SAVED ....")
        .arg(key.line)
        .arg(key.quotation);
}
