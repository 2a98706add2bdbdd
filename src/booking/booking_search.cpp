/*
 * Builds the booking search's grid: one function gives the column headings and widths, the other
 * runs the query and returns records in the same column order. The search first turns the selected
 * option into an SQL condition with at most one bound value, appends it to a fixed joined SELECT,
 * then formats each row as text. Unusable dates or an unusable number end it before the database
 * is asked, with the same not-found result as an empty list; a database error is reported as
 * failed.
 */
#include "booking/booking_search.h"
#include "app/number_text.h"
#include "booking/booking_kind.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "registration/name_match.h"
#include <QSqlQuery>

namespace booking_search {

GridLayout layout()
{
    // These 17 headings fill grid columns 1 to 17, since column 0 belongs to the frame. A column
    // added or moved here needs the same change in the record built by the search, in kColumns
    // and, if it precedes "CBPT NO", in kNumberColumn.
    return grid_frame::layoutOf({{"SLNO", 800},
                                 {"DOCUMNT DT", 1200},
                                 {"CBPT NO", 1500},
                                 {"CBPT FILE NO", 1500},
                                 {"QUOT NO", 1500},
                                 {"TOUR DT", 1200},
                                 {"BILL PARTY", 3000},
                                 {"DURATION", 1800},
                                 {"TOURIST NAME", 2500},
                                 {"TOURIST MOBILE", 1300},
                                 {"ADULTS", 900},
                                 {"CHILD", 900},
                                 {"GRAND TOTAL", 2000, "0.00"},
                                 {"STATUS", 1000},
                                 {"CREATED BY - ON", 4500},
                                 {"UPDATE BY - ON", 4500},
                                 {"CNCL BY - ON", 4500}});
}

} // namespace booking_search

namespace {

// The condition of the selected option and its value; false when the typed
// number is no whole number (nothing can match).
bool optionCondition(const BookingSearchFilter &f, const QSqlDatabase &db, QString &condition, QVariant &value)
{
    // Column names are spliced into the SQL and come only from the literals below; the typed
    // number is always bound. Typing " 120 " for a booking number gives " AND a.DOC_NO = ?" with
    // the value 120.
    auto number = [&](const QString &column, const QString &typed) {
        const std::optional<qint64> n = wholeNumber(typed.trimmed());
        if (!n)
            return false;
        condition = " AND a." + column + " = ?";
        value = *n;
        return true;
    };
    switch (f.option) {
    case BookingSearchOption::All:
        // The condition stays empty, which tells the caller to bind no fourth value.
        return true;
    case BookingSearchOption::BillParty:
        return number("PARTY_CODE", f.partyCode);
    case BookingSearchOption::BookingNo:
        return number("DOC_NO", f.bookingNo);
    case BookingSearchOption::QuotationNo:
        return number("QUOTATION_NO", f.quotationNo);
    case BookingSearchOption::FileNo:
        // The office database compared file numbers without regard to case;
        // only "%" and "_" are wildcards, a backslash is a character.
        condition = " AND " + matchesPattern(db, "a.FILENO");
        value = f.fileNo.trimmed();
        return true;
    }
    return true;
}

} // namespace

ReadResult<GridRows> Booking_Search(QSqlDatabase db, const BookingSearchFilter &f)
{
    if (!f.from.isValid() || !f.to.isValid())
        return ReadResult<GridRows>::notFound();
    QString condition;
    QVariant value;
    if (!optionCondition(f, db, condition, value))
        return ReadResult<GridRows>::notFound();
    const QString dateColumn = f.by == BookingSearchBy::TourStart ? "a.START_DT" : "a.DOC_DATE";
    // Bound by position, so the order must follow the question marks: document code, first day,
    // last day, then the option's value. Running to the end of the last day lets equal dates cover
    // that whole day; a range whose first day is later than its last matches nothing.
    QVariantList values{QString(booking_db::kCode), dialect::toStored(f.from), dialect::endOfDay(f.to)};
    if (!condition.isEmpty())
        values << value;
    const QString statement =
        "SELECT a.DOC_DATE, a.DOC_NO, a.FILENO, a.QUOTATION_NO, a.START_DT, b.PARTY_NAME, a.TOUR_DAYS, "
        "a.TOURIST_NAME, a.TOURIST_MOBNO, a.NOOF_PAX, a.NOOF_CHILD, a.GRAND_TOTAL, a.DOC_STATUS, a.CREATED_BY, "
        "a.CREATED_ON, a.UPDATE_BY, a.UPDATE_ON, a.CNCL_BY, a.CNCL_ON FROM M_TBL_TRANSACTION a "
        "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE WHERE a.DOC_CODE = ? AND " +
        dateColumn + " >= ? AND " + dateColumn + " <= ?" + condition + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC";
    sql::Query query(db);
    if (const Outcome run = query.run(statement, values); !run)
        return ReadResult<GridRows>::failed(run);
    using namespace grid_frame;
    GridRows rows;
    while (query.next()) {
        // The two blanks are column 0 and "SLNO", so query value n lands in grid column n + 2:
        // DOC_NO, value 1, becomes column 3. Each user and time pair shares one cell, turning 19
        // values into 18 columns.
        rows << QStringList{QString(),
                            QString(),
                            date(query.value(0)),
                            text(query.value(1)),
                            text(query.value(2)),
                            text(query.value(3)),
                            date(query.value(4)),
                            text(query.value(5)),
                            text(query.value(6)),
                            text(query.value(7)),
                            text(query.value(8)),
                            text(query.value(9)),
                            text(query.value(10)),
                            amount(query.value(11)),
                            text(query.value(12)),
                            createdBy(query.value(13), query.value(14)),
                            createdBy(query.value(15), query.value(16)),
                            createdBy(query.value(17), query.value(18))};
    }
    // The loop also stops when fetching fails, so this check keeps a partial list from passing as
    // complete.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<GridRows>::failed(ended);
    return rows.isEmpty() ? ReadResult<GridRows>::notFound() : ReadResult<GridRows>::found(rows);
}
