/*
 * Covers the vehicle booking sheet from its first lookup to the list of stored sheets. A typed
 * lead number gives the lead, the lead's number gives its quotation with the places of the tour,
 * and sheetDays turns a start day and places into numbered days. Texts are checked by
 * checkSheetTexts, and saving goes through the ledger, which also draws the number of a new sheet.
 * Reading one sheet and reading the list share a single SELECT, so a join changed there decides
 * which sheets either of them can find.
 */
#include "booking/followup/vehicle_sheet.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_kinds.h"
#include "booking/grid_frame.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QLocale>

using grid_frame::date;

ReadResult<SheetLead> readSheetLead(QSqlDatabase db, const QString &typedLead)
{
    // As with the other typed numbers, text without a number is answered as not found and not as
    // an error.
    const std::optional<qint64> number = typedNumber(typedLead);
    if (!number)
        return ReadResult<SheetLead>::notFound();
    return sql::readOne(db,
                        "SELECT a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.TOURIST_NAME FROM M_TBL_TRANSACTION a "
                        "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
                        {QString(booking_db::kLeadCode), *number}, [](const QSqlQuery &q) {
                            // Filled by position: lead number, party code, party name, tourist
                            // name. The order has to match both the SELECT and the members of
                            // SheetLead.
                            return SheetLead{q.value(0).toLongLong(), q.value(1).toLongLong(), cell(q.value(2)),
                                             cell(q.value(3))};
                        });
}

ReadResult<SheetQuotation> readSheetQuotation(QSqlDatabase db, qint64 lead)
{
    // A lead can have several quotations; those without a total above 0 are passed over and the
    // highest number comes first. With quotation 41 at total 0 and 40 at 900, number 40 is the one
    // read.
    ReadResult<SheetQuotation> quotation = sql::readOne(
        db,
        "SELECT a.DOC_NO, a.DOC_DATE, a.ITINERARY_NO, b.ITN_NAME, a.JOURNEY_STRTDT, a.JOURNEY_ENDDT, a.NOOF_ADULT, "
        "a.NOOF_CHILDREN FROM M_TBL_QUOTATION a INNER JOIN M_TBL_ITINERARY_HEADER b ON a.ITINERARY_NO = b.ITN_DOCNO "
        "WHERE a.DOC_CODE = ? AND a.LEAD_NO = ? AND a.GRAND_TOTAL > 0 ORDER BY a.DOC_NO DESC",
        {QString(booking_db::kQuotationCode), lead}, [](const QSqlQuery &q) {
            SheetQuotation s;
            s.number = cell(q.value(0));
            s.date = date(q.value(1));
            s.itineraryCode = cell(q.value(2));
            s.itineraryName = cell(q.value(3));
            s.startDate = date(q.value(4));
            // Kept as a date beside the text of the line above, because sheetDays counts its days
            // from a QDate.
            s.start = dialect::dateFrom(q.value(4));
            s.endDate = date(q.value(5));
            s.adults = cell(q.value(6));
            s.children = cell(q.value(7));
            return s;
        });
    // Without a quotation there is no itinerary to read places for, so both a failure and a
    // missing quotation go back as they are.
    if (!quotation.isFound())
        return quotation;
    SheetQuotation &s = quotation.value();
    // The places are those stored for this quotation of the itinerary, hence both numbers in the
    // condition. Their order by ITN_SLNO matters, since sheetDays takes a place's position as its
    // day.
    const ReadResult<QStringList> places =
        sql::readTexts(db,
                       "SELECT ITN_PLACE FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE ITN_DOCNO = ? AND QUOT_NO = ? "
                       "ORDER BY ITN_SLNO",
                       {s.itineraryCode.toLongLong(), s.number.toLongLong()});
    // A quotation without its places would look like a tour without days, so this failure replaces
    // the quotation already read.
    if (places.isFailed())
        return ReadResult<SheetQuotation>::failed(places.error());
    s.places = places.value();
    return quotation;
}

// One row for each place, with a blank first cell, the day number, the date and the place. No
// places give no rows.
QList<QStringList> sheetDays(const QDate &start, const QStringList &places)
{
    QList<QStringList> rows;
    const QLocale locale;
    for (int k = 1; k <= places.size(); ++k) {
        // Day 1 is the start itself, hence k - 1: a start on 30 April puts the third place on 2
        // May. From an invalid start the result is invalid too, and the row then shows a blank
        // date but keeps its number and place.
        const QDate day = start.addDays(k - 1);
        rows << QStringList{QString(), QString::number(k),
                            start.isValid() ? locale.toString(day, "dd/MM/yyyy - ddd") : QString(), places[k - 1]};
    }
    return rows;
}

ReadResult<QStringList> readBrandNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT VEH_BRAND FROM MST_VEHICLEBRANDTYPE ORDER BY VEH_BRAND");
}

ReadResult<qint64> readBrandId(QSqlDatabase db, const QString &name)
{
    // The typed name is trimmed but the stored one is compared as it is. Should a name occur
    // twice, the lower id comes first.
    const ReadResult<QVariant> id = sql::readValue(
        db, "SELECT VEH_BRANDID FROM MST_VEHICLEBRANDTYPE WHERE VEH_BRAND = ? ORDER BY VEH_BRANDID", {name.trimmed()});
    if (id.isFailed())
        return ReadResult<qint64>::failed(id.error());
    // A name without a row is answered as found with id 0, so the caller need not treat it as an
    // error. A sheet stored with such an id can still be read, thanks to the LEFT JOIN in
    // kSheetSelect.
    return ReadResult<qint64>::found(id.isFound() ? id->toLongLong() : 0);
}

QString sheetSavedText(qint64 number)
{
    return "UPDATION OF VEHICLE BOOKING SHEET SUCCESSFULLY DONE .... \r\n BOOKING NO : " + QString::number(number);
}

// Stops at the first text refused, service before remarks, and returns the reason with the name of
// the box it concerns. An empty result means that both texts were accepted.
FieldCheck checkSheetTexts(const QString &service, const QString &remarks)
{
    if (const QString refused = characterRefusal(service, "SERVICE"); !refused.isEmpty())
        return {refused, "txt_Service"};
    if (const QString refused = characterRefusal(remarks, "REMARKS"); !refused.isEmpty())
        return {refused, "txt_Remarks"};
    return {};
}

namespace {

// Changes `sheet`: its number is replaced by the one the ledger worked with.
Outcome saveSheetWhole(QSqlDatabase db, VehicleSheet &sheet, const QString &user, const QDateTime &now)
{
    ledger::Document doc;
    doc.number = sheet.number;
    // The sheet is a ledger document of a single row, its columns given by name. The two texts are
    // trimmed here, so what is stored can differ from what was typed by its outer blanks.
    doc.rows = {{followup_db::kSheetCode,
                 {{"DOC_DATE", dialect::toStored(sheet.bookingDate)},
                  {"LEAD_NO", sheet.lead},
                  {"PARTY_CODE", sheet.partyCode},
                  {"VBS_SERVICE", sheet.service.trimmed()},
                  {"VEH_BRANDID", sheet.brandId},
                  {"VEH_NOS", sheet.vehicles},
                  {"VBS_VOCODE", sheet.ownerCode},
                  {"REMARKS", sheet.remarks.trimmed()}}}};
    // A new sheet is drawn its number by the save, which then only adds
    // rows: a counter set behind the sheets already stored is refused as a
    // number in use rather than overwriting the sheet that holds it. A number
    // drawn is kept when the rows then fail: the next save adds the sheet
    // under it.
    const Outcome saved = ledger::save(db, doc, user, now);
    sheet.number = doc.number;
    return saved;
}

} // namespace

Outcome saveVehicleSheet(QSqlDatabase db, VehicleSheet &sheet, const QString &user, const QDateTime &now)
{
    // The number drawn and the sheet written: one hand-over to the database
    // layer's thread, on copies of its own.
    return inOneHandOverOn(db, sheet, [=](VehicleSheet &own) { return saveSheetWhole(db, own, user, now); });
}

namespace {

// Ends in a blank so that a further join or the WHERE can follow directly. M_TBL_PARTY is joined
// twice, as the bill-to party and as the vehicle owner, and VO_NAME keeps the second name apart
// for readers that go by column name. The guest's name comes from the lead. A sheet whose lead,
// party or owner has no row is not returned, as those joins are inner ones.
const char *const kSheetSelect =
    "SELECT a.DOC_NO, a.DOC_DATE, a.LEAD_NO, a.PARTY_CODE, a.VBS_SERVICE, a.VEH_BRANDID, a.VEH_NOS, a.VBS_VOCODE, "
    "a.REMARKS, a.CREATED_BY, a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, b.PARTY_NAME, c.TOURIST_NAME, "
    "d.PARTY_NAME AS VO_NAME, e.VEH_BRAND FROM M_TBL_TRANSACTION a "
    "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
    "INNER JOIN M_TBL_TRANSACTION c ON c.DOC_CODE = 'BLFC01' AND a.LEAD_NO = c.DOC_NO "
    "INNER JOIN M_TBL_PARTY d ON a.VBS_VOCODE = d.PARTY_CODE "
    // A sheet stored with a brand that has no row is still found.
    "LEFT JOIN MST_VEHICLEBRANDTYPE e ON a.VEH_BRANDID = e.VEH_BRANDID ";

} // namespace

ReadResult<StoredSheet> readVehicleSheet(QSqlDatabase db, qint64 number)
{
    // The columns are read by name below, so kSheetSelect can be reordered without touching this
    // function, but not have a column renamed.
    return sql::readOne(db, QString(kSheetSelect) + "WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
                        {QString(followup_db::kSheetCode), number}, [](const QSqlQuery &q) {
                            StoredSheet s;
                            s.sheet.number = q.value("DOC_NO").toLongLong();
                            s.sheet.bookingDate = dialect::dateFrom(q.value("DOC_DATE"));
                            s.sheet.lead = q.value("LEAD_NO").toLongLong();
                            s.sheet.partyCode = q.value("PARTY_CODE").toLongLong();
                            s.sheet.service = cell(q.value("VBS_SERVICE"));
                            s.sheet.brandId = q.value("VEH_BRANDID").toLongLong();
                            s.sheet.vehicles = q.value("VEH_NOS").toLongLong();
                            s.sheet.ownerCode = q.value("VBS_VOCODE").toLongLong();
                            s.sheet.remarks = cell(q.value("REMARKS"));
                            s.partyName = cell(q.value("PARTY_NAME"));
                            s.guestName = cell(q.value("TOURIST_NAME"));
                            s.ownerName = cell(q.value("VO_NAME"));
                            // Null in the result when the brand has no row, while the brand id in
                            // `sheet` still holds what was stored.
                            s.brandName = cell(q.value("VEH_BRAND"));
                            // The vehicle count is kept twice: as a number within `sheet`, the
                            // part that can be saved again, and here as text.
                            s.vehicles = cell(q.value("VEH_NOS"));
                            s.createdByOn = byOn(q.value("CREATED_BY"), q.value("CREATED_ON"));
                            s.updateByOn = byOn(q.value("UPDATE_BY"), q.value("UPDATE_ON"));
                            return s;
                        });
}

GridLayout sheetListLayout()
{
    // From BOOKING DT on, the captions stand in the same order as the cells that readSheetList
    // writes after its two blank ones. BOOKING NO is the sheet's own DOC_NO, not the number of a
    // tour booking.
    return grid_frame::layoutOf({{"SLNO", 800},
                                 {"BOOKING DT", 1200},
                                 {"GUEST NAME", 2500},
                                 {"SERVICE", 4500},
                                 {"VEHICLE TYPE", 1800},
                                 {"VEH NOS", 1000},
                                 {"VENDOR NAME", 2500},
                                 {"BILL TO PARTY", 3000},
                                 {"REMARKS", 4500},
                                 {"BOOKING NO", 1300},
                                 {"LEAD NO", 1300},
                                 {"CREATED BY - ON", 4500},
                                 {"UPDATE BY - ON", 4500}});
}

ReadResult<GridRows> readSheetList(QSqlDatabase db, const SheetListFilter &filter)
{
    // Goes into the statement as text because a column name cannot be bound; it is one of these
    // two literals and never comes from the filter's typed text.
    const QString dateColumn = filter.byTourDate ? "a.DOC_DATE" : "a.UPDATE_ON";
    QString statement = QString(kSheetSelect);
    QVariantList values;
    // A sheet stores its lead but no booking number, so a search by booking goes through the
    // booking that has the same lead. This join stands ahead of the WHERE, and its question mark
    // is therefore the first of the statement.
    if (filter.by == SheetListBy::Booking)
        statement += "INNER JOIN M_TBL_TRANSACTION f ON f.DOC_CODE = ? AND a.LEAD_NO = f.LEAD_NO ";
    // A row whose chosen date column is null meets neither bound and is not listed.
    statement += "WHERE a.DOC_CODE = ? AND " + dateColumn + " >= ? AND " + dateColumn + " <= ?";
    if (filter.by != SheetListBy::All) {
        const std::optional<qint64> code = typedNumber(filter.typed);
        // An option chosen with no usable number lists nothing, rather than falling back to the
        // whole range.
        if (!code)
            return ReadResult<GridRows>::found({});
        if (filter.by == SheetListBy::Booking) {
            // Has to be added before the values below, to match the join's place in the text. By
            // booking the values run: booking code, sheet code, from, to, number; by party or
            // owner they start at the sheet code.
            values << QString(booking_db::kCode);
            statement += " AND f.DOC_NO = ?";
        } else {
            // What is neither All, Booking nor BillToParty is searched by the vehicle owner.
            statement += filter.by == SheetListBy::BillToParty ? " AND a.PARTY_CODE = ?" : " AND a.VBS_VOCODE = ?";
        }
        values << QString(followup_db::kSheetCode) << dialect::toStored(filter.from) << dialect::endOfDay(filter.to)
               << *code;
    } else {
        values << QString(followup_db::kSheetCode) << dialect::toStored(filter.from) << dialect::endOfDay(filter.to);
    }
    // The order is by DOC_DATE even when the range was applied to UPDATE_ON; the number settles
    // the order within the same date.
    statement += " ORDER BY a.DOC_DATE, a.DOC_NO";
    const DateText dates;
    // `dates` is captured by reference and serves all rows, so it must outlive the read, which it
    // does as the list is complete when readList returns.
    return sql::readList(db, statement, values, [&](const QSqlQuery &q) {
        return QStringList{QString(),
                           QString(),
                           dates.dateTime(q.value("DOC_DATE")),
                           cell(q.value("TOURIST_NAME")),
                           cell(q.value("VBS_SERVICE")),
                           cell(q.value("VEH_BRAND")),
                           cell(q.value("VEH_NOS")),
                           cell(q.value("VO_NAME")),
                           cell(q.value("PARTY_NAME")),
                           cell(q.value("REMARKS")),
                           cell(q.value("DOC_NO")),
                           cell(q.value("LEAD_NO")),
                           cell(q.value("CREATED_BY")) + " - " + dates.dateTime(q.value("CREATED_ON")),
                           cell(q.value("UPDATE_BY")) + " - " + dates.dateTime(q.value("UPDATE_ON"))};
    });
}
