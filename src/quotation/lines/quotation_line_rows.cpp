/*
 * Turns a QuotationLine into rows of M_TBL_QUOTATION and back. A save checks the columns, draws a
 * number if the line has none, then in one transaction holds the quotation's header row, writes
 * the QGBL02 row and replaces the QGBL03 rows. The insert, the update and the per-day copies are
 * fed from the same list of column and value pairs, so a column added there reaches them together.
 * A delete takes the same hold before it removes anything. Reading goes through lineFromRow, whose
 * column names have to match those written.
 */
#include "quotation/lines/quotation_line_rows.h"
#include "db/query.h"
#include "db/field_limits.h"
#include "quotation/quotation_columns.h"
#include "db/counters.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace quotation_lines {

namespace {

using Values = QList<QPair<QString, QVariant>>;

// Joined into the SQL text because a table name cannot be bound to a placeholder; the values go in
// as bound parameters.
const QString kTable = "M_TBL_QUOTATION";

QVariant dateValue(const QDate &date)
{
    // An invalid date becomes a null variant of string type, which Qt binds as SQL NULL, so an
    // unset date is stored as no value rather than as some default day.
    return date.isValid() ? QVariant(dialect::toStored(date)) : QVariant(QMetaType(QMetaType::QString));
}

// The rounding happens here, through amount(), before the value is bound, so each amount column
// gets the rounded figure.
QVariant amountValue(const Money &value) { return value.amount().toValue(); }

// An amount column as read; a value that is no amount (written by hand into
// an SQLite file) reads as 0 rather than stopping the list.
Money amountOf(const QVariant &value) { return Money::fromValue(value).value_or(Money()); }

// The four column names are all plain strings, so the compiler cannot catch a swap: they go in the
// order count, rate, nights, total, the same order groupFrom expects when reading.
void addGroup(Values &values, const HotelGroup &group, const QString &count, const QString &rate,
              const QString &nights, const QString &total)
{
    values << qMakePair(count, QVariant(group.count)) << qMakePair(rate, amountValue(group.rate))
           << qMakePair(nights, QVariant(group.nights)) << qMakePair(total, amountValue(group.total));
}

// The columns of the line's own kind plus the common ones; keys and stamps apart.
Values lineValues(const QuotationLine &line)
{
    // These columns are written for all kinds and on every save, so updating a line also sets
    // DOC_STATUS back to APPRV. The totals are taken as the caller gives them; nothing here works
    // them out from count and rate.
    Values values{{"DOC_DATE", dateValue(line.docDate)},
                  {"IN_DOCCODE", QString(kHeaderDocCode)},
                  {"LEAD_NO", line.leadNo},
                  {"ITINERARY_NO", line.itineraryNo},
                  {"TOUR_DATE", dateValue(line.tourDate)},
                  {"TOTAL_AMOUNT", amountValue(line.totalAmount)},
                  {"REMARKS", line.remarks.trimmed()},
                  {"DOC_STATUS", QString("APPRV")}};
    // Only the columns of the line's own kind join the list. An insert therefore leaves the other
    // kinds' columns to the table's defaults, and an update leaves them as they stand.
    switch (line.kind) {
    case LineKind::Hotel:
        values << qMakePair(QString("CHKOT_DT"), dateValue(line.checkOutDate))
               << qMakePair(QString("HOTEL_CODE"), QVariant(line.hotelCode))
               << qMakePair(QString("HOTEL_NAME"), QVariant(line.hotelName.trimmed()))
               << qMakePair(QString("HOTEL_PLACE"), QVariant(line.hotelPlace.trimmed()))
               << qMakePair(QString("ROOMTYPE_CODE"), QVariant(line.roomTypeCode))
               << qMakePair(QString("ROOM_TYPE"), QVariant(line.roomType2.trimmed()))
               << qMakePair(QString("MEALPLAN_CODE"), QVariant(line.mealPlanCode));
        addGroup(values, line.rooms, "NOOF_ROOM", "ROOM_RATE", "DAYS_ROOM", "TOTL_ROOMCOST");
        addGroup(values, line.singleRooms, "NOOF_ROOMSNGL", "SNGLROOM_RATE", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST");
        addGroup(values, line.extraBeds, "NOOF_EXTBED", "EXTRBED_RATE", "DAYS_EXTBED", "TOTL_EXTRABEDCOST");
        addGroup(values, line.cwb, "NOOF_CWB", "CWB_RATE", "DAYS_CWB", "TOTL_CWBCOST");
        addGroup(values, line.cnb, "NOOF_CNB", "CNB_RATE", "DAYS_CNB", "TOTL_CNBCOST");
        break;
    case LineKind::Vehicle:
        // TOTL_VEHCOST comes from vehicleCost while TOTAL_AMOUNT came from totalAmount above, so
        // the caller has to fill both fields with the same figure. The same goes for
        // otherChargeCost below.
        values << qMakePair(QString("CHKOT_DT"), dateValue(line.checkOutDate))
               << qMakePair(QString("VEH_BRANDID"), QVariant(line.vehicleBrandId))
               << qMakePair(QString("NOOF_VEH"), QVariant(line.vehicleCount))
               << qMakePair(QString("VEH_RATE"), amountValue(line.vehicleRate))
               << qMakePair(QString("TOTL_VEHCOST"), amountValue(line.vehicleCost));
        break;
    case LineKind::OtherCharge:
        values << qMakePair(QString("OTHRCHRG_CODE"), QVariant(line.otherChargeCode.trimmed()))
               << qMakePair(QString("NOOF_OTHRCHRG"), QVariant(line.otherChargeCount))
               << qMakePair(QString("OTHRCHRG_RATE"), amountValue(line.otherChargeRate))
               << qMakePair(QString("TOTL_OTHRCHRG"), amountValue(line.otherChargeCost));
        break;
    }
    return values;
}

// Names, marks and bound values grow in step, so the nth question mark belongs to the nth column.
// Pairs for DOC_NO and ACC_CODE give "(DOC_NO, ACC_CODE) VALUES (?, ?)". A column must not appear
// twice in the list, since SQL refuses an insert that names one column twice.
Outcome insertRow(QSqlDatabase db, const Values &values)
{
    QStringList names;
    QStringList marks;
    QVariantList bound;
    for (const auto &[name, value] : values) {
        names << name;
        marks << "?";
        bound << value;
    }
    return sql::run(db, "INSERT INTO " + kTable + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                    bound);
}

// The line number is a parameter of its own because line.lineNo is still 0 for a line whose number
// has just been drawn.
Values keyValues(const QString &docCode, const QuotationLine &line, qint64 lineNo)
{
    return {{"DOC_CODE", docCode},
            {"DOC_NO", line.docNo},
            {"ACC_CODE", lineNo},
            {"ACCOUNT_DESC", kindText(line.kind)}};
}

// A line that is not a per-day row has no CONS_TOURDT; it is stored empty,
// not NULL, so that the unique key of the table holds for every row.
const QString kNoDay = "";

// Expects `values` to carry the update stamps already; the key, the empty CONS_TOURDT and the
// creation stamps are added here and must not be in the list beforehand.
Outcome addLineRow(QSqlDatabase db, const QuotationLine &line, qint64 lineNo, const Values &values,
                   const QString &user, const QString &now)
{
    Values row = keyValues(kLineDocCode, line, lineNo) + values;
    row << qMakePair(QString("CONS_TOURDT"), QVariant(kNoDay)) << qMakePair(QString("CREATED_BY"), QVariant(user))
        << qMakePair(QString("CREATED_ON"), QVariant(now));
    return insertRow(db, row);
}

// A line just numbered is added; a line with its number is updated in place,
// or added with the creation stamp when it is not there.
Outcome writeLineRow(QSqlDatabase db, const QuotationLine &line, qint64 lineNo, bool isNew, const QString &user,
                     const QString &now)
{
    Values values = lineValues(line);
    // The update stamps are added before the paths part, so a new row and a changed one both carry
    // them. The creation stamps are left to addLineRow, which is why an update keeps the original
    // ones.
    values << qMakePair(QString("UPDATE_BY"), QVariant(user)) << qMakePair(QString("UPDATE_ON"), QVariant(now));
    if (isNew)
        return addLineRow(db, line, lineNo, values, user, now);

    const QVariantList key{QString(kLineDocCode), line.docNo, lineNo, kindText(line.kind)};
    const QString where = " WHERE DOC_CODE = ? AND DOC_NO = ? AND ACC_CODE = ? AND ACCOUNT_DESC = ?";
    Outcome outcome;
    const QVariant existing = sql::scalar(db, "SELECT COUNT(*) FROM " + kTable + where, key, &outcome);
    // A failed count must stop here: its result would otherwise pass for 0 and lead on to an
    // insert.
    if (!outcome)
        return outcome;
    if (existing.toLongLong() > 0) {
        QStringList sets;
        QVariantList bound;
        for (const auto &[name, value] : values) {
            sets << name + " = ?";
            bound << value;
        }
        // The SET values come before the key because the placeholders stand in that order in the
        // statement; the other way round, key values would land in data columns.
        return sql::run(db, "UPDATE " + kTable + " SET " + sets.join(", ") + where, bound + key);
    }
    // The missing row is added under the number the line already had; no new one is drawn.
    return addLineRow(db, line, lineNo, values, user, now);
}

// Replaces the rows instead of matching old dates with new ones, so a stay cut from three nights
// to two leaves no stale third row. It has to run inside the caller's transaction: a failed insert
// would otherwise leave the line with only some of its days.
Outcome rewritePerDayRows(QSqlDatabase db, const QuotationLine &line, qint64 lineNo,
                          const QList<QDate> &dates, const QString &user, const QString &now)
{
    Outcome outcome = sql::run(db,
                               "DELETE FROM " + kTable +
                                   " WHERE DOC_CODE = ? AND DOC_NO = ? AND ACC_CODE = ? AND ACCOUNT_DESC = ?",
                               {QString(kPerDayDocCode), line.docNo, lineNo, kindText(line.kind)});
    if (!outcome)
        return outcome;
    // Each per-day row repeats the figures of the whole line, not a share of them: a line of
    // 300.00 over three nights gives three rows of 300.00. Adding up TOTAL_AMOUNT over QGBL03 rows
    // would count the line three times.
    const Values common = keyValues(kPerDayDocCode, line, lineNo) + lineValues(line);
    for (const QDate &date : dates) {
        Values row = common;
        // These rows are new on every save, so their creation stamp is that of the latest save,
        // unlike the one on the QGBL02 row.
        row << qMakePair(QString("CONS_TOURDT"), dateValue(date))
            << qMakePair(QString("CREATED_BY"), QVariant(user)) << qMakePair(QString("CREATED_ON"), QVariant(now))
            << qMakePair(QString("UPDATE_BY"), QVariant(user)) << qMakePair(QString("UPDATE_ON"), QVariant(now));
        outcome = insertRow(db, row);
        if (!outcome)
            return outcome;
    }
    return outcome;
}

// The values are listed in the order of HotelGroup's fields. A NULL count or number of nights
// reads as 0.
HotelGroup groupFrom(const QSqlQuery &query, const QString &count, const QString &rate, const QString &nights,
                     const QString &total)
{
    return {query.value(count).toLongLong(), amountOf(query.value(rate)), query.value(nights).toLongLong(),
            amountOf(query.value(total))};
}

QString textOf(const QSqlQuery &query, const QString &name) { return query.value(name).toString().trimmed(); }

} // namespace

// Gathers the checks first and then reports the first that failed, so the order of the list
// decides what the user hears about: with both the remarks and a room count out of bounds, only
// the remarks are named.
std::optional<LineRefusal> checkLineColumns(const QuotationLine &line)
{
    using namespace quotation_columns;
    const Lines remarkLines = line.kind == LineKind::Hotel ? Lines::Several : Lines::One;
    QList<FieldCheck> checks = {checkText(line.remarks, remarks(), "REMARKS", "txt_Remarks", remarkLines)};
    switch (line.kind) {
    case LineKind::Hotel: {
        checks << checkText(line.roomType2, roomType(), "ROOM TYPE-2", "txt_RoomType2")
               << checkText(line.hotelName, hotelName(), "HOTEL NAME", "txt_HotelCode")
               << checkText(line.hotelPlace, hotelPlace(), "PLACE", "txt_HotelCode");
        // The groups, captions, boxes and hotelCharges() are matched by position alone. A group
        // added or moved in one of them has to be added or moved in the others, or a refusal would
        // name the wrong box or use the wrong limit.
        const QList<const HotelGroup *> groups = {&line.rooms, &line.singleRooms, &line.extraBeds, &line.cwb,
                                                  &line.cnb};
        const QStringList captions = {"NO OF ROOMS", "NO OF ROOM SNGL", "NO OF EXTRA BED", "NO OF CWB", "NO OF CNB"};
        const QStringList boxes = {"txt_NoOfRooms", "txt_NoOfRooms_Sngl", "txt_NoOfExtrBed", "txt_NoOfCWB",
                                   "txt_NoOfCNB"};
        const QStringList charges = hotelCharges();
        // A refused number of nights, whichever group it belongs to, sends the focus to the
        // check-out date box.
        for (int i = 0; i < groups.size(); ++i)
            checks << checkCount(groups[i]->count, hotelCount(charges[i]), captions[i], boxes[i])
                   << checkCount(groups[i]->nights, hotelNights(charges[i]), "NIGHTS", "txt_ChkOtDt");
        break;
    }
    case LineKind::Vehicle:
        checks << checkCount(line.vehicleCount, vehicleCount(), "NOS OF VEHICLES", "txt_NoOfVeh");
        break;
    case LineKind::OtherCharge:
        checks << checkText(line.otherChargeCode, otherChargeCode(), "OTHER CHARGE", "Cmb_OthrCharge")
               << checkCount(line.otherChargeCount, otherChargeCount(), "NO OF QTY", "txt_NoOfQty");
        break;
    }
    for (const FieldCheck &check : checks)
        if (!check.ok())
            return LineRefusal{check.message, check.field};
    return std::nullopt;
}

// These texts are part of the key by which stored lines are found, so changing one would leave the
// rows already written under it out of reach. The empty result is reached only by a value outside
// the enum.
QString kindText(LineKind kind)
{
    switch (kind) {
    case LineKind::Hotel: return "HOTEL";
    case LineKind::Vehicle: return "VEHICLE";
    case LineKind::OtherCharge: return "OTHRCHRG";
    }
    return {};
}

// The first date counts as one of them: 10 March with a count of 3 gives 10, 11 and 12 March. An
// invalid first date, or a count of zero or less, gives an empty list.
QList<QDate> consecutiveDates(const QDate &first, qint64 count)
{
    QList<QDate> dates;
    if (!first.isValid())
        return dates;
    for (qint64 i = 0; i < count; ++i)
        dates << first.addDays(i);
    return dates;
}

LineNumberDraw drawLineNumber(QSqlDatabase db, qint64 docNo)
{
    const CounterDraw drawn = Draw_Counter2(db, QString::number(docNo));
    return {drawn.number, drawn.outcome};
}

namespace {

// The columns are checked before a number is drawn, since a drawn number is not given back and a
// refused text would otherwise leave a gap in the numbering.
LineSave saveLineWhole(QSqlDatabase db, const QuotationLine &line, const QList<QDate> &perDayDates,
                       const QString &user)
{
    LineSave result;
    result.lineNo = line.lineNo;
    if (const std::optional<LineRefusal> refused = checkLineColumns(line)) {
        result.outcome = Outcome::failed(refused->message);
        return result;
    }
    if (result.lineNo <= 0) {
        const LineNumberDraw drawn = drawLineNumber(db, line.docNo);
        if (!drawn.outcome) {
            result.outcome = drawn.outcome;
            result.lineNo = 0;
            return result;
        }
        result.lineNo = drawn.number;
    }

    // Asks the line as it was passed in, not result.lineNo, which holds the drawn number by now
    // and would make every line look like an old one.
    const bool isNew = line.lineNo <= 0;
    // Taken once, so that the line and its per-day rows carry the same stamp.
    const QString now = dialect::toStored(QDateTime::currentDateTime());
    result.outcome = inTransaction(db, [&]() -> Outcome {
        Outcome step = holdQuotation(db, line.docNo);
        if (step)
            step = writeLineRow(db, line, result.lineNo, isNew, user, now);
        if (step.duplicateKey()) {
            // The number is another line's: nothing is written and the dialog lets go of it.
            const Outcome taken =
                Outcome::failed(lineInUseText(line.docNo, result.lineNo), Outcome::Fault::DuplicateKey);
            if (isNew)
                result.lineNo = 0;
            return taken;
        }
        // Dates passed for an other charge are ignored. For the other kinds an empty list still
        // removes the old per-day rows.
        if (step && line.kind != LineKind::OtherCharge)
            step = rewritePerDayRows(db, line, result.lineNo, perDayDates, user, now);
        return step;
    });
    return result;
}

} // namespace

LineSave saveLine(QSqlDatabase db, const QuotationLine &typed, const QList<QDate> &dates, const QString &by)
{
    // The line's number drawn and the line written: one hand-over to the
    // database layer's thread, on copies of its own.
    const QuotationLine line = typed;
    const QList<QDate> perDayDates = dates;
    const QString user = by;
    LineSave result;
    // The block replaces the whole result, line number included, and also returns the outcome. The
    // assignment then sets only the outcome, so the number survives even when the hand-over
    // reports a failure.
    result.outcome = inOneHandOver(db, [&] {
        result = saveLineWhole(db, line, perDayDates, user);
        return result.outcome;
    });
    return result;
}

QString lineInUseText(qint64 docNo, qint64 lineNo)
{
    return QString("LINE %1 OF QUOTATION %2 IS ALREADY IN USE: THE LINE COUNTER %2 STANDS BELOW THE LINES IN USE. "
                   "NOTHING WAS SAVED ....")
        .arg(lineNo)
        .arg(docNo);
}

// Has to be called inside a transaction, as the hold lasts no longer than that. Databases differ
// in where a lock is asked for, after the table name or at the end of the statement, so the
// dialect can fill either place.
Outcome holdQuotation(QSqlDatabase db, qint64 docNo)
{
    sql::Query hold(db);
    if (const Outcome ran = hold.run(QString("SELECT ROW_ID FROM %1%2 WHERE DOC_CODE = ? AND DOC_NO = ?%3")
                                         .arg(kTable, dialect::holdRowsHint(db), dialect::holdRowsSuffix(db)),
                                     {QString(kHeaderDocCode), docNo});
        !ran)
        return ran;
    // Stepped to the end: a driver that fetches lazily holds the row only once read.
    while (hold.next())
        continue;
    return hold.end();
}

LineDelete deleteLine(QSqlDatabase db, LineKind kind, qint64 docNo, qint64 lineNo)
{
    LineDelete result;
    // An other charge has no per-day rows; for the others the line and its
    // per-night or per-day rows go in the same statement.
    const QString codes = kind == LineKind::OtherCharge ? "DOC_CODE = ?" : "DOC_CODE IN (?, ?)";
    QVariantList values{QString(kLineDocCode)};
    if (kind != LineKind::OtherCharge)
        values << QString(kPerDayDocCode);
    values << docNo << lineNo << kindText(kind);
    result.outcome = inWriteTransaction(db, [&] {
        result.deletedRows = 0;
        if (Outcome held = holdQuotation(db, docNo); !held)
            return held;
        sql::Query query(db);
        const Outcome deleted = query.run("DELETE FROM " + kTable + " WHERE " + codes +
                                              " AND DOC_NO = ? AND ACC_CODE = ? AND ACCOUNT_DESC = ?",
                                          values);
        // Per-day rows count too, so a hotel line of three nights gives 4. Qt reports -1 when the
        // number cannot be told; that becomes 0, which nothingDeleted() reads as a line already
        // gone.
        if (deleted)
            result.deletedRows = qMax(0, query.numRowsAffected());
        return deleted;
    });
    return result;
}

ReadResult<QuotationLine> readLine(QSqlDatabase db, LineKind kind, qint64 docNo, qint64 lineNo)
{
    return sql::readOne(db,
                        "SELECT * FROM " + kTable +
                            " WHERE DOC_CODE = ? AND DOC_NO = ? AND ACC_CODE = ? AND ACCOUNT_DESC = ?",
                        {QString(kLineDocCode), docNo, lineNo, kindText(kind)},
                        [kind](const QSqlQuery &query) { return lineFromRow(query, kind); });
}

// The kind is taken from the caller and not from ACCOUNT_DESC, so the query has to select rows of
// that kind. The columns of all kinds are read regardless; those left NULL come out as 0 or empty.
QuotationLine lineFromRow(const QSqlQuery &query, LineKind kind)
{
    QuotationLine line;
    line.kind = kind;
    line.docNo = query.value("DOC_NO").toLongLong();
    line.lineNo = query.value("ACC_CODE").toLongLong();
    line.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    line.leadNo = query.value("LEAD_NO").toLongLong();
    line.itineraryNo = query.value("ITINERARY_NO").toLongLong();
    line.tourDate = dialect::dateFrom(query.value("TOUR_DATE"));
    line.checkOutDate = dialect::dateFrom(query.value("CHKOT_DT"));
    line.totalAmount = amountOf(query.value("TOTAL_AMOUNT"));
    line.remarks = query.value("REMARKS").toString();

    line.hotelCode = query.value("HOTEL_CODE").toLongLong();
    line.hotelName = textOf(query, "HOTEL_NAME");
    line.hotelPlace = textOf(query, "HOTEL_PLACE");
    line.roomTypeCode = query.value("ROOMTYPE_CODE").toLongLong();
    line.roomType2 = textOf(query, "ROOM_TYPE");
    line.mealPlanCode = query.value("MEALPLAN_CODE").toLongLong();
    line.rooms = groupFrom(query, "NOOF_ROOM", "ROOM_RATE", "DAYS_ROOM", "TOTL_ROOMCOST");
    line.singleRooms = groupFrom(query, "NOOF_ROOMSNGL", "SNGLROOM_RATE", "DAYS_ROOMSNGL", "TOTL_SNGLROOMCOST");
    line.extraBeds = groupFrom(query, "NOOF_EXTBED", "EXTRBED_RATE", "DAYS_EXTBED", "TOTL_EXTRABEDCOST");
    line.cwb = groupFrom(query, "NOOF_CWB", "CWB_RATE", "DAYS_CWB", "TOTL_CWBCOST");
    line.cnb = groupFrom(query, "NOOF_CNB", "CNB_RATE", "DAYS_CNB", "TOTL_CNBCOST");

    line.vehicleBrandId = query.value("VEH_BRANDID").toLongLong();
    line.vehicleCount = query.value("NOOF_VEH").toLongLong();
    line.vehicleRate = amountOf(query.value("VEH_RATE"));
    line.vehicleCost = amountOf(query.value("TOTL_VEHCOST"));

    line.otherChargeCode = textOf(query, "OTHRCHRG_CODE");
    line.otherChargeCount = query.value("NOOF_OTHRCHRG").toLongLong();
    line.otherChargeRate = amountOf(query.value("OTHRCHRG_RATE"));
    line.otherChargeCost = amountOf(query.value("TOTL_OTHRCHRG"));

    // For display only: a save makes its own stamps and does not look at these.
    line.createdBy = textOf(query, "CREATED_BY");
    line.createdOn = dialect::dateTimeFrom(query.value("CREATED_ON"));
    line.updateBy = textOf(query, "UPDATE_BY");
    line.updateOn = dialect::dateTimeFrom(query.value("UPDATE_ON"));
    return line;
}

// The database sorts by the stored form of the date, so any change to how dates are stored must
// keep that form sorting by day. Other charges give an empty list, as saving them writes no such
// rows.
ReadResult<QList<QDate>> readPerDayDates(QSqlDatabase db, LineKind kind, qint64 docNo, qint64 lineNo)
{
    return sql::readList(db,
                         "SELECT CONS_TOURDT FROM " + kTable +
                             " WHERE DOC_CODE = ? AND DOC_NO = ? AND ACC_CODE = ? AND ACCOUNT_DESC = ? ORDER BY CONS_TOURDT",
                         {QString(kPerDayDocCode), docNo, lineNo, kindText(kind)},
                         [](const QSqlQuery &query) { return dialect::dateFrom(query.value(0)); });
}

} // namespace quotation_lines
