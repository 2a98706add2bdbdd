#include "queries/list_ancp03_rows.h"
#include "app/money.h"
#include "queries/booking_standing.h"
#include "db/date_text.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/bank/bank_lists.h"
#include <QSqlQuery>

namespace list_ancp03 {

namespace {

using namespace document_list;

const QString kNoteColumns =
    "a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.BILL_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, a.START_DT, "
    "c.ACCOUNT_DESC, a.OTHRCHRG_QTY, a.OTHRCHRG_RATE, a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, b.CFA";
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

DocumentListRow noteRow(const QSqlQuery &query, const DateText &dates, int number, const QString &paid,
                        const QString &balance)
{
    DocumentListRow row;
    row.status = text(query, 11);
    row.cfa = text(query, 14);
    row.cells = {QString::number(number),
                 trimBlanks(dates.date(query.value(0))),
                 text(query, 1),
                 text(query, 2),
                 text(query, 3),
                 text(query, 4),
                 text(query, 5),
                 amount(query.value(6)),
                 paid,
                 balance,
                 trimBlanks(dates.date(query.value(7))),
                 text(query, 8),
                 text(query, 9),
                 amount(query.value(10)),
                 amount(query.value(6)),
                 row.status,
                 joined(text(query, 12), trimBlanks(dates.dateTime(query.value(13))))};
    return row;
}

} // namespace

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes)
{
    DocumentListRead read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return read;
    const bool withBalance = !codes.codes.isEmpty();
    QString statement = "SELECT " + kNoteColumns;
    QVariantList allValues;
    if (withBalance) {
        // Each note's booking and supplier summed on their own, the listed notes' alone.
        statement += ", " + standingSum(codes, Money::roundedSumSql("sb.DB_AMT"), "a.IN_DOCNO", "a.PARTY_CODE") +
                     ", " + standingSum(codes, Money::roundedSumSql("sb.CR_AMT"), "a.IN_DOCNO", "a.PARTY_CODE");
        allValues << codes.values() << codes.values();
    }
    statement += kNoteSource + " WHERE " + *where + kOrder;
    allValues << values;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    read.outcome = sql::run(query, statement, allValues);
    if (!read.outcome)
        return read;
    const DateText dates;
    while (query.next()) {
        std::pair<QString, QString> figures;
        if (withBalance) {
            const std::optional<Money> debits = Money::fromValue(query.value(15));
            const std::optional<Money> credits = Money::fromValue(query.value(16));
            if (debits && credits)
                figures = standingCells(standingOf(StandingSide::Supplier, *debits, *credits));
        }
        read.rows.append(noteRow(query, dates, int(read.rows.size()) + 1, figures.first, figures.second));
    }
    read.outcome = sql::fetchEnd(query);
    return read;
}

DocumentListRead rowsNoteByNote(QSqlDatabase db, const DocumentListFilter &filter, const CodeList &codes)
{
    DocumentListRead read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return read;
    // Not forward-only: a read per note runs while the notes are read, and
    // Qt's PostgreSQL driver drops a forward-only result at the next statement.
    QSqlQuery query(db);
    read.outcome = sql::run(query, "SELECT " + kNoteColumns + kNoteSource + " WHERE " + *where + kOrder, values);
    if (!read.outcome)
        return read;
    const DateText dates;
    const bool withBalance = !codes.codes.isEmpty();
    while (query.next()) {
        std::pair<QString, QString> figures;
        if (withBalance) {
            const ReadResult<BookingStanding> standing = readBookingStanding(
                db, codes, StandingSide::Supplier, query.value(2).toLongLong(), query.value(4).toLongLong());
            if (standing.isFailed()) {
                read.outcome = standing.outcome();
                return read;
            }
            figures = standingCells(standing.value());
        }
        read.rows.append(noteRow(query, dates, int(read.rows.size()) + 1, figures.first, figures.second));
    }
    read.outcome = sql::fetchEnd(query);
    return read;
}

std::optional<quint32> rowColour(const QString &status, const QString &cfa)
{
    const QString s = trimBlanks(status);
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
