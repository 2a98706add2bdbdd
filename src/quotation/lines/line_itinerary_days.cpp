/*
 * Reads the quotation's own copy of an itinerary for display and words dates for the line dialogs'
 * grids. Rows come back in ITN_SLNO order and are numbered as they arrive, and each date is
 * derived from that number and the journey start. The table columns this needs are declared at the
 * end.
 */
#include "quotation/lines/line_itinerary_days.h"
#include "app/number_text.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include <QLocale>
#include <QSqlQuery>

namespace quotation_lines {

ReadResult<QList<ItineraryGridDay>> readItineraryGridDays(const QSqlDatabase &db, const QString &itineraryNo,
                                                          const QString &quotationNo, const QDate &journeyStart)
{
    const auto itinerary = wholeNumber(itineraryNo);
    const auto quotation = wholeNumber(quotationNo);
    if (!itinerary || !quotation)
        return ReadResult<QList<ItineraryGridDay>>::found({});
    int number = 0;
    return sql::readList(db,
                         "SELECT ITN_PLACE FROM M_TBL_ITINERARY_DETAILS_QUOTE"
                         " WHERE ITN_DOCNO = ? AND QUOT_NO = ? ORDER BY ITN_SLNO",
                         {*itinerary, *quotation}, [&](const QSqlQuery &query) {
                             ItineraryGridDay day;
                             // Serials 2, 5 and 9 become days 1, 2 and 3; with a journey starting
                             // on 10 March they are dated 10, 11 and 12 March. Without a valid
                             // start the days keep their numbers and get an invalid date, which
                             // itineraryGridDateText shows as empty.
                             day.day = ++number;
                             day.date = journeyStart.isValid() ? journeyStart.addDays(day.day - 1) : QDate();
                             day.place = query.value(0).toString().trimmed();
                             return day;
                         });
}

QString itineraryGridDateText(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QLocale().toString(date, "dd/MM/yyyy - ddd");
}

QString lineDateText(const QVariant &stored)
{
    return DateText::workstation().dateTime(stored);
}

} // namespace quotation_lines

void addLineItineraryGridColumns(Schema &schema)
{
    schema.addTable({"M_TBL_ITINERARY_DETAILS_QUOTE",
                     {col::bigint("ITN_DOCNO"), col::bigint("QUOT_NO"), col::bigint("ITN_SLNO"),
                      col::text("ITN_PLACE", 1000)},
                     {"ITN_DOCNO", "QUOT_NO", "ITN_SLNO"}});
}
