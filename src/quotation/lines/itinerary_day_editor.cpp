/*
 * Lists, checks and rewrites the day lines of the itinerary copy that belongs to one quotation.
 * Each statement filters on both the itinerary number and the quotation number, which keeps the
 * copies of other quotations out of reach. The serials taken from the listed lines are what a
 * typed serial is checked against before a save. They are a snapshot and may be out of date by
 * then, so the update itself verifies that it met a row.
 */
#include "quotation/lines/itinerary_day_editor.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/sql.h"
#include "masters/master_common.h"
#include "registration/registration_common.h"
#include <QSqlQuery>
#include <algorithm>

namespace {

// The two reads use this constant, but the UPDATE below spells the table name out, so a rename has
// to change both.
const QString kCopyTable = "M_TBL_ITINERARY_DETAILS_QUOTE";

// The empty case needs its own answer, as max_element() would return end(), which must not be
// dereferenced. With 0 as the highest, any positive serial counts as too high.
qint64 highestSerial(const QList<qint64> &serials)
{
    return serials.isEmpty() ? 0 : *std::max_element(serials.begin(), serials.end());
}

} // namespace

std::optional<QuoteItineraryKey> quoteItineraryKey(const QString &itineraryNo, const QString &quotationNo)
{
    const auto itinerary = wholeNumber(itineraryNo);
    const auto quotation = wholeNumber(quotationNo);
    if (!itinerary || !quotation)
        return std::nullopt;
    return QuoteItineraryKey{*itinerary, *quotation};
}

ReadResult<QList<ItineraryLineRow>> Quote_ItineraryLines(QSqlDatabase db, const QuoteItineraryKey &key)
{
    return readItineraryLineRows(db, kCopyTable, "ITN_DOCNO = ? AND QUOT_NO = ?", {key.itineraryNo, key.quotationNo});
}

ReadResult<StoredLine> Quote_ItineraryLine(QSqlDatabase db, const QuoteItineraryKey &key, qint64 slno)
{
    return readStoredLine(db, kCopyTable, "ITN_DOCNO = ? AND QUOT_NO = ? AND ITN_SLNO = ?",
                          {key.itineraryNo, key.quotationNo, slno});
}

QList<qint64> listedSerials(const QList<ItineraryLineRow> &lines)
{
    QList<qint64> serials;
    // A line whose serial is not a whole number is skipped, so the result can be shorter than the
    // list and its positions need not match the rows.
    for (const ItineraryLineRow &line : lines)
        if (const auto serial = wholeNumber(line.slno))
            serials.append(*serial);
    return serials;
}

// Looser than the check at save time: with serials 1, 2 and 4 it accepts 3, 0 or a negative
// number, which Check_QuoteDayLine() then refuses.
bool serialAllowsSave(const QString &slnoText, const QList<qint64> &serials)
{
    const auto serial = wholeNumber(slnoText);
    return serial && *serial <= highestSerial(serials);
}

FieldCheck Check_QuoteDayLine(const ItineraryLine &line, const QList<qint64> &serials,
                              std::optional<qint64> recalled)
{
    const auto serial = wholeNumber(line.slno);
    const qint64 highest = highestSerial(serials);
    if (serial && *serial > highest)
        return {"Sorry SLNO Cannot Exceed " + QString::number(highest), "txt_SlNO"};
    if (!serial || *serial == 0)
        return {"ENTER SERIAL NO PROPERLY....", "txt_SlNO"};
    // Only a day line that is listed can be rewritten; a gap in the serials or
    // a negative serial names none.
    if (!serials.contains(*serial))
        return {"SERIAL NO " + QString::number(*serial) +
                    " IS NOT IN THE ITINERARY, KINDLY SELECT THE DAY FROM THE GRID ....",
                "txt_SlNO"};
    // The fields hold the picked day's text: writing it under another serial
    // would overwrite that other day.
    if (recalled && *recalled != *serial)
        return {"THE DETAILS SHOWN ARE OF SERIAL NO " + QString::number(*recalled) + ", KINDLY SELECT SERIAL NO " +
                    QString::number(*serial) + " FROM THE GRID ....",
                "txt_SlNO"};
    return checkLineTexts(line);
}

QString dayLineConfirmText(qint64 itineraryNo, const ItineraryLine &line)
{
    return lineQuestion("YOU ARE ABOUT TO MODIFY ITINERARY DETAILS ....", itineraryNo, line);
}

QString dayLineSavedText(qint64 itineraryNo, const ItineraryLine &line)
{
    return lineSavedNotice(itineraryNo, line);
}

Outcome Save_QuoteDayLine(QSqlDatabase db, const QuoteItineraryKey &key, qint64 slno, const ItineraryLine &line,
                          const QString &user)
{
    if (const FieldCheck refused = checkLineLimits(line); !refused.ok())
        return Outcome::failed(refused.message);
    sql::Query query(db);
    // Values are bound by position: nine for SET, then three for WHERE, with both flags ahead of
    // the hours. The row is chosen by `slno`; line.slno is not used, so the caller must make sure
    // both mean the same day.
    const Outcome outcome = query.run("UPDATE M_TBL_ITINERARY_DETAILS_QUOTE SET ITN_DAY = ?, ITN_PLACE = ?, ITN_DIST = ?, SHOW_DIST = ?, "
        "SHOW_HOURS = ?, ITN_HOURS = ?, ITN_DESC = ?, UPDATE_BY = ?, UPDATE_ON = ? "
        "WHERE ITN_DOCNO = ? AND QUOT_NO = ? AND ITN_SLNO = ?",
        {line.day.trimmed(), line.place.trimmed(), line.dist.trimmed(), lineFlag(line.showDist), lineFlag(line.showHours),
         line.hours.trimmed(), trimSpaces(line.description), user, workstationNow(), key.itineraryNo, key.quotationNo,
         slno});
    if (!outcome)
        return outcome;
    // An UPDATE that matches no row is still a success to the database, so only the row count
    // reveals a vanished line. The test also covers -1, which Qt reports when the count is
    // unknown.
    if (query.numRowsAffected() <= 0)
        return Outcome::failed("THE DAY LINE WITH SERIAL NO " + QString::number(slno) +
                               " IS NO LONGER PRESENT, NOTHING UPDATED ....");
    return outcome;
}
