/*
 * Runs the SELECT statements behind the quotation documents and turns their rows into plain
 * structs and strings. The public functions supply a statement, its bound values and a small
 * reader; readList or readFirst runs it and passes rows to the reader through Row, which handles
 * nulls, trimming and amounts. Results keep three cases apart: found, not found and failed. A list
 * without rows counts as found and empty, whereas a single-row read without a row is not found.
 */
#include "quotation/documents/document_reads.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "quotation/quotation_schema.h"
#include <QSqlQuery>
#include <functional>

namespace document_reads {

namespace {

// The columns of one row, read as the documents write them. A stored amount
// that is no number makes the row's read fail rather than show a wrong figure.
class Row {
public:
    // Keeps a reference and reads whichever row the query stands on, so a Row must not outlive its
    // query. The helpers make a new one for each row, which also starts it with no error.
    explicit Row(const QSqlQuery &query) : m_query(query) {}

    // Empty for null: some drivers hand a null number back as a typed 0.
    QString text(const char *column) const
    {
        const QVariant value = m_query.value(column);
        return value.isNull() ? QString() : value.toString().trimmed();
    }
    // Tells a null from a stored blank, which text() both returns as empty. headerFigures relies
    // on this to see whether its joined tax row exists.
    bool isNull(const char *column) const { return m_query.value(column).isNull(); }
    QDate date(const char *column) const { return dialect::dateFrom(m_query.value(column)); }
    // A count or percent in its plain form ("2", "12.5"); empty for null.
    QString number(const char *column) const
    {
        const QVariant value = m_query.value(column);
        if (value.isNull() || value.toString().trimmed().isEmpty())
            return {};
        // A value that is no number is shown as its trimmed text instead of failing, unlike
        // money(), since these figures are only printed.
        const std::optional<Money> number = Money::fromValue(value);
        return number ? number->plainText() : value.toString().trimmed();
    }
    // Null gives no amount and no error. A value that cannot be read as an amount also gives none
    // but sets m_error, which the helpers turn into a failed read. If several columns of a row are
    // bad, the last one read is the one reported.
    std::optional<Money> money(const char *column)
    {
        const QVariant value = m_query.value(column);
        if (value.isNull())
            return std::nullopt;
        const std::optional<Money> amount = Money::fromValue(value);
        if (!amount)
            m_error = QString("THE STORED %1 IS NOT AN AMOUNT : %2 ....")
                          .arg(QString::fromLatin1(column), value.toString().trimmed());
        return amount;
    }
    const QString &error() const { return m_error; }

private:
    const QSqlQuery &m_query;
    QString m_error;
};

// The reader takes the Row as non-const because money() records its error there.
template <typename T>
using RowReader = std::function<T(Row &)>;

// Every row of the statement, or the first failure.
template <typename T>
ReadResult<QList<T>> readList(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                              const RowReader<T> &read)
{
    // The reader has no way to stop on its own, so the row's error is looked at after it returns.
    // One bad amount discards the whole list, so a document is not made with a line missing.
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ReadResult<QList<T>>::failed(ran);
    QList<T> rows;
    while (query.next()) {
        Row row(query);
        T value = read(row);
        if (!row.error().isEmpty())
            return ReadResult<QList<T>>::failed(row.error());
        rows << value;
    }
    // A false next() can mean the last row or a fetch that broke off. Without this check a broken
    // fetch would pass as a shorter but complete list.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<T>>::failed(ended);
    return ReadResult<QList<T>>::found(rows);
}

// The first row of the statement; not found when there is none.
template <typename T>
ReadResult<T> readFirst(const QSqlDatabase &db, const QString &statement, const QVariantList &values,
                        const RowReader<T> &read)
{
    // Rows after the first are ignored, so where several may match, the statement's ORDER BY
    // decides which one counts.
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, values); !ran)
        return ReadResult<T>::failed(ran);
    if (!query.next()) {
        // An error while fetching must not be taken for an absent row, since callers may treat
        // absence as normal, as with the notes.
        if (const Outcome ended = query.end(); !ended)
            return ReadResult<T>::failed(ended);
        return ReadResult<T>::notFound();
    }
    Row row(query);
    T value = read(row);
    if (!row.error().isEmpty())
        return ReadResult<T>::failed(row.error());
    return ReadResult<T>::found(value);
}

// Shared reader of both note statements, which therefore have to select the column under this
// name.
QString noteText(Row &row)
{
    // A note saved without text (null) reads as an empty note.
    return row.text("ITN_NOTE");
}

} // namespace

ReadResult<QString> consultantMobile(const QSqlDatabase &db, const QString &consultantCode)
{
    // A code that is no whole number cannot match, so it is answered as not found without a query,
    // and the page then reports the consultant as missing. A consultant whose mobile number is
    // null is found, with an empty text.
    const std::optional<qint64> code = wholeNumber(consultantCode);
    if (!code)
        return ReadResult<QString>::notFound();
    return readFirst<QString>(db, "SELECT MOBILE_NO FROM M_TBL_CONSULTANT WHERE CONSULTANT_CODE = ?", {*code},
                              [](Row &row) { return row.text("MOBILE_NO"); });
}

ReadResult<QList<HotelLine>> hotelLines(const QSqlDatabase &db, qint64 quotationNo)
{
    // Both joins are inner, so a hotel line whose room type or meal plan code has no master row is
    // left out. The room type table supplies no column: the printed type is the text stored on the
    // line itself. Header and detail lines share M_TBL_QUOTATION and differ by DOC_CODE, hence the
    // fixed line code here.
    return readList<HotelLine>(
        db,
        "SELECT Q.TOUR_DATE, Q.CHKOT_DT, Q.DAYS_ROOM, Q.HOTEL_PLACE, Q.HOTEL_NAME, M.MEAL_PLAN, M.PLAN_DESC, "
        "Q.NOOF_ROOM, Q.NOOF_ROOMSNGL, Q.NOOF_EXTBED, Q.NOOF_CWB, Q.NOOF_CNB, Q.ROOM_TYPE "
        "FROM M_TBL_QUOTATION Q "
        "INNER JOIN M_TBL_HOTELROOMTYPE R ON R.ROOMTYPE_CODE = Q.ROOMTYPE_CODE "
        "INNER JOIN M_TBL_MEALPLAN M ON M.MEALPLAN_CODE = Q.MEALPLAN_CODE "
        "WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'HOTEL' ORDER BY Q.TOUR_DATE, Q.ACC_CODE",
        {quotation_db::kLineCode, quotationNo}, [](Row &row) {
            HotelLine line;
            line.checkIn = row.date("TOUR_DATE");
            line.checkOut = row.date("CHKOT_DT");
            line.nights = row.number("DAYS_ROOM");
            line.place = row.text("HOTEL_PLACE");
            line.hotelName = row.text("HOTEL_NAME");
            line.mealPlan = row.text("MEAL_PLAN");
            line.planDesc = row.text("PLAN_DESC");
            line.rooms = row.number("NOOF_ROOM");
            line.singles = row.number("NOOF_ROOMSNGL");
            line.extraBeds = row.number("NOOF_EXTBED");
            line.cwb = row.number("NOOF_CWB");
            line.cnb = row.number("NOOF_CNB");
            line.roomType = row.text("ROOM_TYPE");
            return line;
        });
}

ReadResult<QList<VehicleLine>> vehicleLines(const QSqlDatabase &db, qint64 quotationNo)
{
    // As with the hotels, a line whose brand has no master row is left out.
    return readList<VehicleLine>(
        db,
        "SELECT Q.TOUR_DATE, Q.CHKOT_DT, B.VEH_BRAND, Q.NOOF_VEH, Q.VEH_RATE FROM M_TBL_QUOTATION Q "
        "INNER JOIN MST_VEHICLEBRANDTYPE B ON B.VEH_BRANDID = Q.VEH_BRANDID "
        "WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'VEHICLE' ORDER BY Q.TOUR_DATE, Q.ACC_CODE",
        {quotation_db::kLineCode, quotationNo}, [](Row &row) {
            VehicleLine line;
            line.start = row.date("TOUR_DATE");
            line.end = row.date("CHKOT_DT");
            line.brand = row.text("VEH_BRAND");
            line.vehicles = row.number("NOOF_VEH");
            // Read as an amount, so a bad stored rate fails the whole list, even for a document
            // that does not print it.
            line.rate = row.money("VEH_RATE");
            return line;
        });
}

ReadResult<QList<DayLine>> dayLines(const QSqlDatabase &db, qint64 itineraryNo, qint64 quotationNo)
{
    // Both numbers are needed, as the table keeps a separate set of days for each quotation of an
    // itinerary. The order by ITN_SLNO is essential: date-wise titles count their dates from a
    // line's position in this list.
    return readList<DayLine>(db,
                             "SELECT ITN_DAY, ITN_PLACE, ITN_DESC, ITN_DIST, ITN_HOURS, SHOW_DIST, SHOW_HOURS "
                             "FROM M_TBL_ITINERARY_DETAILS_QUOTE WHERE ITN_DOCNO = ? AND QUOT_NO = ? "
                             "ORDER BY ITN_SLNO",
                             {itineraryNo, quotationNo}, [](Row &row) {
                                 DayLine line;
                                 line.day = row.text("ITN_DAY");
                                 line.place = row.text("ITN_PLACE");
                                 line.description = row.text("ITN_DESC");
                                 line.distance = row.text("ITN_DIST");
                                 line.hours = row.text("ITN_HOURS");
                                 line.showDistance = row.text("SHOW_DIST");
                                 line.showHours = row.text("SHOW_HOURS");
                                 return line;
                             });
}

ReadResult<QString> quotationNote(const QSqlDatabase &db, qint64 itineraryNo, qint64 quotationNo,
                                  const QString &code)
{
    // Reads the quotation's own copy of the note; one found only in the itinerary's table is not
    // used in its place.
    return readFirst<QString>(db,
                              "SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES_QUOTE "
                              "WHERE ITN_DOCNO = ? AND QUOT_NO = ? AND ITN_NOTE_CODE = ?",
                              {itineraryNo, quotationNo, code}, noteText);
}

ReadResult<QString> itineraryNote(const QSqlDatabase &db, qint64 itineraryNo, const QString &code)
{
    // No quotation number takes part, so all quotations of an itinerary get the same text from
    // here.
    return readFirst<QString>(db, "SELECT ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = ? AND ITN_NOTE_CODE = ?",
                              {itineraryNo, code}, noteText);
}

ReadResult<HeaderFigures> headerFigures(const QSqlDatabase &db, const QString &docCode, qint64 quotationNo)
{
    // The tax table is joined with LEFT JOIN so that a quotation with an unknown tax code still
    // returns its row; an inner join would make it look as if the quotation did not exist. The
    // joined code is named TAX_ROW because both tables have a TAX_CODE. With code 7 on the
    // quotation and no such tax, taxCode is "7", TAX_ROW is null and taxFound is false.
    return readFirst<HeaderFigures>(
        db,
        "SELECT Q.TOTAL_AMOUNT2, Q.TAX_AMOUNT, Q.GRAND_TOTAL, Q.TAX_PER, Q.TAX_CODE, T.TAX_CODE AS TAX_ROW, "
        "T.TAX_NAME FROM M_TBL_QUOTATION Q LEFT JOIN M_TBL_TAX T ON T.TAX_CODE = Q.TAX_CODE "
        "WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? ORDER BY Q.ROW_ID",
        {docCode.trimmed(), quotationNo}, [](Row &row) {
            HeaderFigures figures;
            figures.totalAmount2 = row.money("TOTAL_AMOUNT2");
            figures.taxAmount = row.money("TAX_AMOUNT");
            figures.grandTotal = row.money("GRAND_TOTAL");
            figures.taxPer = row.number("TAX_PER");
            figures.taxCode = row.text("TAX_CODE");
            figures.taxFound = !row.isNull("TAX_ROW");
            figures.taxName = row.text("TAX_NAME");
            return figures;
        });
}

// If several bookings qualify, the one sorted last by DOC_NO is returned. The status is compared
// in capitals and without trailing blanks, so "cncl " counts as cancelled too.
ReadResult<QString> liveBookingNumber(const QSqlDatabase &db, qint64 quotationNo)
{
    // A booking without a status does not count, as a cancelled one does not.
    return readFirst<QString>(db,
                              "SELECT DOC_NO FROM M_TBL_TRANSACTION WHERE QUOTATION_NO = ? AND DOC_CODE = ? "
                              "AND UPPER(RTRIM(DOC_STATUS)) <> 'CNCL' ORDER BY DOC_NO DESC",
                              {quotationNo, quotation_db::kBookingCode},
                              [](Row &row) { return row.text("DOC_NO"); });
}

ReadResult<QString> vehicleTaxText(const QSqlDatabase &db)
{
    // Uses the tax stored under code 1, whatever code the quotation carries. A percent of 5 named
    // "GST" gives "5 % GST".
    return readFirst<QString>(db, "SELECT TAX_PER, TAX_NAME FROM M_TBL_TAX WHERE TAX_CODE = 1", {},
                              [](Row &row) { return row.number("TAX_PER") + " % " + row.text("TAX_NAME"); });
}

ReadResult<QList<OtherCharge>> otherCharges(const QSqlDatabase &db, qint64 quotationNo)
{
    // ACCOUNT_DESC exists in both tables with different uses: on the quotation line it marks the
    // kind, 'OTHRCHRG', and in the joined table it is the name of the charge, hence the alias
    // HEAD_NAME. A charge whose code has no entry under 'QFOC01' is left out by the inner join.
    return readList<OtherCharge>(
        db,
        "SELECT H.ACCOUNT_DESC AS HEAD_NAME, Q.OTHRCHRG_RATE, Q.NOOF_OTHRCHRG, Q.TOTL_OTHRCHRG "
        "FROM M_TBL_QUOTATION Q INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB H "
        "ON H.DOC_CODE = 'QFOC01' AND H.ACC_CODE = Q.OTHRCHRG_CODE "
        "WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = 'OTHRCHRG' ORDER BY Q.ACC_CODE",
        {quotation_db::kLineCode, quotationNo}, [](Row &row) {
            OtherCharge charge;
            charge.head = row.text("HEAD_NAME");
            charge.rate = row.money("OTHRCHRG_RATE");
            charge.quantity = row.number("NOOF_OTHRCHRG");
            charge.total = row.money("TOTL_OTHRCHRG");
            return charge;
        });
}

ReadResult<bool> quotationLocked(const QSqlDatabase &db, const QString &docCode, qint64 quotationNo)
{
    // Only "Y", in either case, means locked; null or other text gives false. A quotation that
    // does not exist is not found, which callers must keep apart from unlocked. With several rows
    // the lowest ROW_ID decides, as in headerFigures.
    return readFirst<bool>(db, "SELECT LCK_QUOT FROM M_TBL_QUOTATION WHERE DOC_CODE = ? AND DOC_NO = ? ORDER BY ROW_ID",
                           {docCode.trimmed(), quotationNo},
                           [](Row &row) { return row.text("LCK_QUOT").toUpper() == "Y"; });
}

} // namespace document_reads
