/*
 * Reads the start date and the itinerary lines that a vehicle note works from. Each function runs
 * one query and turns a failed run, or an error met while fetching, into a failed result.
 */
#include "postings/advice_notes/vehicle_days.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QLocale>
#include <QSqlQuery>

ReadResult<QDate> VehicleNote_ChainedStart(QSqlDatabase db, qint64 bookingNo, const QDate &tourStart)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT MAX(END_DT) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'ANCP02' AND "
                                 "IN_DOCCODE = 'CBPT01' AND IN_DOCNO = ?",
                                 {bookingNo});
    if (!ran)
        return ReadResult<QDate>::failed(ran);
    // MAX over no rows still gives one row, holding NULL, so a booking without notes is told by
    // the null and not by a missing row.
    if (query.next() && !query.value(0).isNull()) {
        const QDate latest = dialect::dateFrom(query.value(0));
        if (latest.isValid())
            return ReadResult<QDate>::found(latest);
    } else if (const Outcome ended = query.end(); !ended) {
        return ReadResult<QDate>::failed(ended);
    }
    // Also reached when END_DT gives no valid date.
    return ReadResult<QDate>::found(tourStart);
}

ReadResult<QList<ItineraryDay>> VehicleNote_Days(QSqlDatabase db, qint64 quotationNo, const QDate &tourStart)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT D.ITN_PLACE FROM M_TBL_QUOTATION Q INNER JOIN M_TBL_ITINERARY_DETAILS_QUOTE D "
                                 "ON D.ITN_DOCNO = Q.ITINERARY_NO AND D.QUOT_NO = Q.DOC_NO "
                                 "WHERE Q.DOC_CODE = 'QGBL01' AND Q.DOC_NO = ? ORDER BY D.ITN_SLNO",
                                 {quotationNo});
    if (!ran)
        return ReadResult<QList<ItineraryDay>>::failed(ran);
    QList<ItineraryDay> days;
    // Weekday names in English, as the office's printouts show them.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    while (query.next()) {
        ItineraryDay day;
        day.day = int(days.size()) + 1;
        const QDate date = tourStart.addDays(day.day - 1);
        // An invalid tour start empties the text but keeps the line.
        day.dateText = date.isValid() ? english.toString(date, "dd/MM/yyyy - ddd") : QString();
        day.places = query.value(0).toString().trimmed();
        days << day;
    }
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<ItineraryDay>>::failed(ended);
    return ReadResult<QList<ItineraryDay>>::found(days);
}
