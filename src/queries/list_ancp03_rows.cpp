/*
 * Turns the charge notes a filter selects into list rows, each with the paid amount and balance of
 * its supplier on its booking. rowsInto gets both figures from two sums added to the notes' own
 * statement and hands each row on as it is read; rows collects that same stream. rowsNoteByNote
 * reads the notes first and fills the two cells afterwards, with one standing read per note. Both
 * ways build their rows in noteRow and format the figures in standingCells, so a change there
 * reaches both.
 */
#include "queries/list_ancp03_rows.h"
#include "app/money.h"
#include "queries/booking_standing.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/text_row.h"

namespace list_ancp03 {

namespace {

using namespace document_list;

const QString kNoteColumns =
    "a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.BILL_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, a.START_DT, "
    "c.ACCOUNT_DESC, a.OTHRCHRG_QTY, a.OTHRCHRG_RATE, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, b.CFA";
// A charge head is matched by document code and account code together; by account code alone, a
// note could be listed once for each document code that has the account.
const QString kNoteSource = " FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE "
                            "JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC";
const QString kOrder = " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC";

// The paid amount and balance cells of a supplier's standing; blank when
// its sums leave the money range.
std::pair<QString, QString> standingCells(const std::optional<BookingStanding> &standing)
{
    if (!standing)
        return {};
    return {standing->paid.amountText(), standing->balance.amountText()};
}

// The columns of a note's read, in the order of kNoteColumns, then the two
// sums of the balance where the read has them.
enum Column {
    // The cursor is read by these positions: DocDate is 0, Cfa 14, and the sums 15 and 16. A
    // column put into kNoteColumns needs its name at the same place here, or every later cell
    // shifts.
    DocDate, DocNo, Booking, BillNo, PartyCode, PartyName, Amount, TourDate, Description, Quantity, Rate, Status,
    CreatedBy, CreatedOn, Cfa, Debits, Credits
};

DocumentListRow noteRow(const RowCursor &rows, const DateText &dates, int number, const QString &paid,
                        const QString &balance)
{
    DocumentListRow row;
    // Kept beside the cells because rowColour needs both values, and the facility flag has no cell
    // of its own.
    row.status = text(rows, Status);
    row.cfa = text(rows, Cfa);
    // The cells start at grid column 1, so the paid amount of column 9 is cells[8]. The note's
    // amount is entered twice, before the paid amount and again after the rate.
    row.cells = {QString::number(number),
                 trimBlanks(rows.date(DocDate, dates)),
                 text(rows, DocNo),
                 text(rows, Booking),
                 text(rows, BillNo),
                 text(rows, PartyCode),
                 text(rows, PartyName),
                 amount(rows.value(Amount)),
                 paid,
                 balance,
                 trimBlanks(rows.date(TourDate, dates)),
                 text(rows, Description),
                 text(rows, Quantity),
                 amount(rows.value(Rate)),
                 amount(rows.value(Amount)),
                 row.status,
                 joined(text(rows, CreatedBy), trimBlanks(rows.dateTime(CreatedOn, dates)))};
    return row;
}

// The paid amount and balance cells of the note the read stands on, from
// the two sums its read carries.
std::pair<QString, QString> summedCells(const RowCursor &rows)
{
    const std::optional<Money> debits = Money::fromValue(rows.value(Debits));
    const std::optional<Money> credits = Money::fromValue(rows.value(Credits));
    // One sum that cannot be held as Money blanks both cells, since the balance needs the two of
    // them.
    if (!debits || !credits)
        return {};
    return standingCells(standingOf(StandingSide::Supplier, *debits, *credits));
}

} // namespace

Outcome rowsInto(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes,
                 const DocumentRowSink &sink)
{
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return Outcome::done();
    const bool withBalance = !codes.codes.isEmpty();
    QString statement = "SELECT " + kNoteColumns;
    QVariantList allValues;
    if (withBalance) {
        // Each note's booking and supplier summed on their own, the listed notes' alone.
        statement += ", " + standingSum(codes, Money::roundedSumSql("sb.DB_AMT"), "a.IN_DOCNO", "a.PARTY_CODE") +
                     ", " + standingSum(codes, Money::roundedSumSql("sb.CR_AMT"), "a.IN_DOCNO", "a.PARTY_CODE");
        // Placeholders are bound by position: the codes go in once per sum, ahead of the filter's
        // values, because the sums stand in the select list before WHERE.
        allValues << codes.values() << codes.values();
    }
    statement += kNoteSource + " WHERE " + *where + kOrder;
    allValues << values;
    RowCursor rows(db);
    if (const Outcome ran = rows.run(statement, allValues); !ran)
        return ran;
    const DateText dates;
    int number = 0;
    while (rows.next()) {
        // Without codes the statement has no sum columns, so positions 15 and 16 must not be read.
        const std::pair<QString, QString> figures = withBalance ? summedCells(rows) : std::pair<QString, QString>();
        sink(noteRow(rows, dates, ++number, figures.first, figures.second));
    }
    // A failure reported here comes after rows have already reached the sink, so the caller has to
    // look at the outcome before relying on them.
    return rows.end();
}

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes)
{
    return keptRows([&](const DocumentRowSink &sink) { return rowsInto(db, filter, codes, sink); });
}

DocumentListRead rowsNoteByNote(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes)
{
    DocumentListRead read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return read;
    // The notes first, then a read per note once their read has ended.
    QList<std::pair<qint64, qint64>> keys;
    {
        RowCursor rows(db);
        if (read.outcome = rows.run("SELECT " + kNoteColumns + kNoteSource + " WHERE " + *where + kOrder, values);
            !read.outcome)
            return read;
        const DateText dates;
        while (rows.next()) {
            // One key is kept per row appended, so keys[i] belongs to read.rows[i] in the second
            // pass.
            keys << std::make_pair(rows.value(Booking).toLongLong(), rows.value(PartyCode).toLongLong());
            read.rows.append(noteRow(rows, dates, int(read.rows.size()) + 1, {}, {}));
        }
        if (read.outcome = rows.end(); !read.outcome)
            return read;
    }
    if (codes.codes.isEmpty())
        return read;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const ReadResult<BookingStanding> standing =
            readBookingStanding(db, codes, StandingSide::Supplier, keys[i].first, keys[i].second);
        if (standing.isFailed()) {
            // The rows stay in the result, with the figures of this note and the later ones still
            // blank.
            read.outcome = standing.outcome();
            return read;
        }
        const std::pair<QString, QString> figures = standingCells(standing.value());
        read.rows[i].cells[kPaidColumn - 1] = figures.first;
        read.rows[i].cells[kBalanceColumn - 1] = figures.second;
    }
    return read;
}

std::optional<quint32> rowColour(const QString &status, const QString &cfa)
{
    const QString s = trimBlanks(status);
    // The facility matters for approved notes alone; a cancelled note is orange whatever its flag.
    if (s == "APPRV") {
        const QString facility = trimBlanks(cfa);
        if (facility == "N")
            return 0xFFC0FF;
        if (facility == "Y")
            return 0xFFFFC0;
        return std::nullopt;
    }
    if (s == "CNCL")
        return 0x80C0FF;
    return std::nullopt;
}

} // namespace list_ancp03
