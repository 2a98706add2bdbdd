/*
 * Spreads the hotel and vehicle lines of all quotations over their days, writing one row for each
 * day. A run deletes the old day rows, loads all lines into memory, then inserts the new rows line
 * by line, and commits once at the end. The select and insert statements and the row values are
 * all built from the same two column lists, which keeps names and values in step. The day offset
 * outlives a run because the first progress text of the next line or run still shows it.
 */
#include "quotation/tour_days_regeneration.h"

#include "app/money.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "quotation/quotation_pricing.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

const QString TourDaysRegeneration::kClearingText =
    QStringLiteral("CLEARING TOURING DATES FROM THE TABLE, PLEASE WAIT .....");
const QString TourDaysRegeneration::kFetchingText =
    QStringLiteral("FETCHING RECORDS FOR RE-GENERATION, PLEASE WAIT .....");
const QString TourDaysRegeneration::kBeginText =
    QStringLiteral("RE-GENERATION ABOUT TO BEGIN, PLEASE WAIT .....");

namespace {

// Columns a per-day row repeats from its line as they stand: every figure of
// the line, single rooms, remarks and hotel status included, so a rebuilt row
// matches the one the line form writes.
const QStringList kCopiedColumns = {
    "DOC_NO",        "DOC_DATE",       "IN_DOCCODE",    "LEAD_NO",         "ITINERARY_NO",
    "ACC_CODE",      "ACCOUNT_DESC",   "TOUR_DATE",     "CHKOT_DT",        "HOTEL_CODE",
    "HOTEL_NAME",    "HOTEL_PLACE",    "ROOMTYPE_CODE", "ROOM_TYPE",       "MEALPLAN_CODE",
    "NOOF_ROOM",     "DAYS_ROOM",      "NOOF_ROOMSNGL", "DAYS_ROOMSNGL",   "NOOF_EXTBED",
    "DAYS_EXTBED",   "NOOF_CWB",       "DAYS_CWB",      "NOOF_CNB",        "DAYS_CNB",
    "VEH_BRANDID",   "NOOF_VEH",       "REMARKS",       "DOC_STATUS",      "HOTELSTATUS_CODE",
    "HOTL_STATUPDON", "HOTL_STATUPDBY", "CREATED_BY",   "CREATED_ON",      "UPDATE_BY",
    "UPDATE_ON",
};

// Amounts, copied rounded to two decimals; an empty amount stays empty.
const QStringList kAmountColumns = {
    "ROOM_RATE", "TOTL_ROOMCOST", "SNGLROOM_RATE", "TOTL_SNGLROOMCOST", "EXTRBED_RATE",
    "TOTL_EXTRABEDCOST", "CWB_RATE", "TOTL_CWBCOST", "CNB_RATE", "TOTL_CNBCOST",
    "VEH_RATE", "TOTL_VEHCOST", "TOTAL_AMOUNT",
};

QString trimmedText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

QString shortDate(const QDate &date)
{
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

// Text loses its surrounding blanks; NULL, numbers and dates pass through with their type
// unchanged.
QVariant copiedValue(const QVariant &value)
{
    if (!value.isNull() && value.typeId() == QMetaType::QString)
        return value.toString().trimmed();
    return value;
}

// Sets `ok` to false when the value holds something that is no amount, so the caller can stop
// instead of storing a wrong figure. NULL and blank values are returned as they came and count as
// fine.
QVariant copiedAmount(const QVariant &value, bool *ok)
{
    *ok = true;
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return value;
    const std::optional<Money> number = Money::fromValue(value);
    if (!number) {
        *ok = false;
        return {};
    }
    return number->amount().toValue();
}

// The copied columns come first, then the amounts, then DOC_CODE and CONS_TOURDT. rowValues()
// appends its values in exactly this order; a change to one needs the same change in the other, or
// values land in the wrong columns.
QString insertStatement()
{
    QStringList columns = kCopiedColumns + kAmountColumns;
    columns << "DOC_CODE" << "CONS_TOURDT";
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << "?";
    return QString("INSERT INTO M_TBL_QUOTATION (%1) VALUES (%2)")
        .arg(columns.join(", "), marks.join(", "));
}

// DOC_CODE is read in addition to the copied columns because the progress text shows it; the new
// rows get their own code instead. ROW_ID settles the order of lines with the same account and
// tour date.
QString selectStatement()
{
    const QStringList columns = QStringList{"DOC_CODE"} + kCopiedColumns + kAmountColumns;
    return QString("SELECT %1 FROM M_TBL_QUOTATION WHERE DOC_CODE = ? "
                   "AND ACCOUNT_DESC IN (?, ?) ORDER BY ACCOUNT_DESC, TOUR_DATE, ROW_ID")
        .arg(columns.join(", "));
}

TourDayLine lineOf(const QSqlRecord &record)
{
    TourDayLine line;
    line.docCode = trimmedText(record.value("DOC_CODE"));
    line.docNo = trimmedText(record.value("DOC_NO"));
    line.accountDesc = trimmedText(record.value("ACCOUNT_DESC"));
    line.tourDate = dialect::dateFrom(record.value("TOUR_DATE"));
    line.checkOutDate = dialect::dateFrom(record.value("CHKOT_DT"));
    return line;
}

// The values of one rebuilt row, in the order of insertStatement().
Outcome rowValues(const QSqlRecord &line, const QDate &day, QVariantList *values)
{
    // The caller reuses one list for all rows, so it must be emptied first.
    values->clear();
    for (const QString &column : kCopiedColumns)
        values->append(copiedValue(line.value(column)));
    for (const QString &column : kAmountColumns) {
        bool ok = true;
        // Amounts are repeated in full on each day, not divided: a line with a TOTAL_AMOUNT of 300
        // over three nights gives three rows of 300.
        values->append(copiedAmount(line.value(column), &ok));
        if (!ok)
            return Outcome::failed(QString("%1 of quotation %2 line %3 is not an amount: %4")
                                       .arg(column, trimmedText(line.value("DOC_NO")),
                                            trimmedText(line.value("ACC_CODE")),
                                            line.value(column).toString()));
    }
    // These two replace the line's own code and add the day, matching the last two columns of the
    // insert.
    values->append(QStringLiteral("QGBL03"));
    values->append(dialect::toStored(day));
    return Outcome::done();
}

} // namespace

int lastDayOffset(const TourDayLine &line)
{
    const int span = line.checkOutDate.isValid()
                         ? static_cast<int>(line.tourDate.daysTo(line.checkOutDate)) + 1
                         : 1;
    if (line.accountDesc == QLatin1String("HOTEL"))
        return std::max(span - 2, -1);
    if (line.accountDesc == QLatin1String("VEHICLE"))
        return std::max(span - 1, -1);
    // Any other account makes no rows; the match is exact, upper case included.
    return -1;
}

// The last line shows the tour date plus the offset, so offset 2 on the 10th shows the 12th. A
// missing date shows as empty text, which matters because this text is also built before the tour
// date is checked.
QString regenerationProgressText(int lineCount, int position, const TourDayLine &line,
                                 int dayOffset)
{
    const QStringList lines = {
        QString("TOTAL RECORDS : %1").arg(lineCount),
        QString(" CURRENT RECORD : %1").arg(position),
        QString(" RECORDS LEFT : %1").arg(lineCount - position),
        QString(" DOCUMENT CODE : %1").arg(line.docCode),
        QString(" DOCUMNT NO : %1").arg(line.docNo),
        QString(" ACCOUNT DESC : %1").arg(line.accountDesc),
        QString(" START - END DT : %1 - %2")
            .arg(shortDate(line.tourDate), shortDate(line.checkOutDate)),
        QString(" CONS TOUR DT : %1").arg(shortDate(line.tourDate.addDays(dayOffset))),
    };
    return lines.join("\r\n");
}

RegenerationResult TourDaysRegeneration::run(QSqlDatabase db, const RegenerationProgress &progress)
{
    // The callback may be left out, in which case the run is silent.
    const auto show = [&](const QString &text, bool repaint) {
        if (progress)
            progress(text, repaint);
    };
    RegenerationResult result;
    // A run the user cancelled leaves the progress text's counter as the last run left it.
    const int offsetBefore = m_dayOffset;
    // Each early exit goes through here, so the end, the error text and the cancelled flag are set
    // together. After a failure that is no cancellation the counter stays where the run stopped.
    const auto failed = [&](const Outcome &outcome) {
        result.end = RegenerationEnd::Failed;
        result.error = outcome.error;
        result.cancelled = outcome.cancelled();
        if (result.cancelled)
            m_dayOffset = offsetBefore;
        return result;
    };

    // Must be started before the deletion, as the old rows can come back only while nothing has
    // been committed.
    Transaction transaction(db);
    if (!transaction.started())
        return failed(transaction.failure());

    show(kClearingText, true);
    if (const Outcome deleted =
            sql::run(db, "DELETE FROM M_TBL_QUOTATION WHERE DOC_CODE = ?", {"QGBL03"});
        !deleted)
        return failed(deleted);

    show(kFetchingText, true);
    sql::Query read(db);
    if (const Outcome opened = read.run(selectStatement(), {"QGBL02", "HOTEL", "VEHICLE"});
        !opened)
        return failed(opened);
    // All lines are gathered before the first insert, so no read is open on the table while rows
    // are being added to it.
    QList<QSqlRecord> lines;
    while (read.next())
        lines.append(read.record());
    // A fetch that failed is no "no lines": the per-day rows just deleted would go for good.
    if (const Outcome ended = read.end(); !ended)
        return failed(ended);
    read.finish();

    // The commit is needed here too: without it the deletion above would not be kept.
    if (lines.isEmpty()) {
        // No line anywhere: no per-day row may stand either.
        if (const Outcome committed = transaction.commit(); !committed)
            return failed(committed);
        result.end = RegenerationEnd::NoLines;
        return result;
    }

    show(kBeginText, true);
    const int lineCount = static_cast<int>(lines.size());
    const QString insert = insertStatement();
    sql::Query write(db);
    QVariantList values;
    for (int position = 1; position <= lineCount; ++position) {
        const QSqlRecord &record = lines[position - 1];
        const TourDayLine line = lineOf(record);
        // Shows the offset left by the line before: after a three-night line it is 3, until offset
        // 0 of this line replaces it. No repaint is asked for.
        show(regenerationProgressText(lineCount, position, line, m_dayOffset), false);
        // Without a start no day can be worked out, so one such line ends the whole run rather
        // than being skipped.
        if (!line.tourDate.isValid())
            return failed(Outcome::failed(QString("Quotation %1 line %2 (%3) has no tour date.")
                                              .arg(line.docNo, trimmedText(record.value("ACC_CODE")),
                                                   line.accountDesc)));
        const int last = lastDayOffset(line);
        // With `last` at -1 the body never runs; the line still counts in linesRead but adds
        // nothing to rowsMade.
        for (int k = 0; k <= last; ++k) {
            m_dayOffset = k;
            show(regenerationProgressText(lineCount, position, line, k), true);
            if (const Outcome filled = rowValues(record, line.tourDate.addDays(k), &values);
                !filled)
                return failed(filled);
            if (const Outcome stored = write.run(insert, values); !stored)
                return failed(stored);
            ++result.rowsMade;
        }
        // The counter stands one past the last row made (0 when none were).
        m_dayOffset = last >= 0 ? last + 1 : 0;
        ++result.linesRead;
    }

    if (const Outcome committed = transaction.commit(); !committed)
        return failed(committed);
    result.end = RegenerationEnd::Done;
    return result;
}
