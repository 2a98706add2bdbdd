/*
 * Reads what has been posted against one booking and turns the rows into grid cells and money
 * totals. The list functions build a statement and hand it to readList with a lambda that maps one
 * row; rowsOf then drops the total where the caller wants rows alone. The lambdas address columns
 * by position, so a SELECT list and its reader must change together. The balance and the received
 * and paid figures each read a single row of sums instead, without readList. A failed query or a
 * read that breaks off comes back as a failed result, apart from an empty one.
 */
#include "booking/booking_accounts.h"
#include "booking/booking_kind.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>
#include <functional>

namespace booking_accounts {

namespace {

// The rows of the booking that a list reads: its code, the booking and "APPRV".
const char *kOfBooking = " a.DOC_CODE = ? AND a.IN_DOCCODE = ? AND a.IN_DOCNO = ? AND a.DOC_STATUS = ?";
// Several documents may share a date, so the number settles their order. The leading blank
// matters, as the text is appended directly to the condition before it.
const char *kNewestFirst = " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC";

// The values stand in the order of the four placeholders in kOfBooking. A statement that adds
// placeholders of its own ahead of that condition has to put their values in front of these.
QVariantList ofBooking(const QString &code, qint64 bookingNo)
{
    return {code, QString(booking_db::kCode), bookingNo, QString(ledger::kApproved)};
}

using RowReader = std::function<QStringList(const QSqlQuery &)>;

// Runs a list's query and reads each row; `amountColumn` (-1: none) is summed.
ReadResult<DocumentList> readList(QSqlDatabase db, const QString &statement, const QVariantList &values,
                                  const RowReader &read, int amountColumn = -1)
{
    sql::Query query(db);
    if (const Outcome run = query.run(statement, values); !run)
        return ReadResult<DocumentList>::failed(run);
    // A query without rows ends as a found list with no rows and a zero total, which callers can
    // tell from a failure.
    DocumentList list;
    while (query.next()) {
        list.rows << read(query);
        // The index counts the columns of the SELECT, not the cells of the grid row. The note
        // lists pass 4 for GRAND_TOTAL, which noteHead shows in cell 6 because of its two leading
        // blanks.
        if (amountColumn >= 0)
            if (const std::optional<Money> amount = Money::fromValue(query.value(amountColumn)))
                if (const std::optional<Money> sum = list.total.plus(*amount))
                    list.total = *sum;
    }
    // A read that ends on an error ends the fill; what was read is not shown as whole.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<DocumentList>::failed(ended);
    return ReadResult<DocumentList>::found(list);
}

// Passes a failure on with its outcome, and touches the list only once it is known to have been
// read.
ReadResult<GridRows> rowsOf(const ReadResult<DocumentList> &list)
{
    if (list.isFailed())
        return ReadResult<GridRows>::failed(list.outcome());
    return ReadResult<GridRows>::found(list->rows);
}

// The cells every note list opens with: two blank columns, then the note's
// date, number, party code, party name and grand total (columns 0 to 4).
QStringList noteHead(const QSqlQuery &q)
{
    // Query column n lands in cell n + 2, so each statement read through here has to select these
    // five columns first and in this order.
    return {{},
            {},
            grid_frame::date(q.value(0)),
            grid_frame::text(q.value(1)),
            grid_frame::text(q.value(2)),
            grid_frame::text(q.value(3)),
            grid_frame::amount(q.value(4))};
}

// A sum that may have no value: null when no row had one.
std::optional<Money> sumOf(const QVariant &value)
{
    // The null test comes before the conversion so that "no value" stays distinct from a sum of
    // zero; balance and outstanding decide on that difference.
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return Money::fromValue(value);
}

} // namespace

ReadResult<GridRows> moneyReceipts(QSqlDatabase db, qint64 bookingNo)
{
    // MST_BANK is joined twice, as c through TO_BANKID and as e through BANK_ID, which is why
    // BANK_NAME is selected at positions 3 and 7. No column is taken from the party table: its
    // join only leaves out receipts whose party has no row there, so removing it could lengthen
    // the list.
    const QString statement =
        QString("SELECT a.DOC_DATE, a.DOC_NO, a.GRAND_TOTAL, c.BANK_NAME, d.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, "
                "e.BANK_NAME, a.REMARKS, a.CREATED_BY, a.CREATED_ON FROM M_TBL_TRANSACTION a "
                "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
                "INNER JOIN MST_BANK c ON a.TO_BANKID = c.BANK_ID "
                "INNER JOIN MST_PAYMODE d ON a.PAY_MODEID = d.MODE_ID "
                "INNER JOIN MST_BANK e ON a.BANK_ID = e.BANK_ID WHERE") +
        kOfBooking + kNewestFirst;
    // No amount column is passed, so nothing is summed and the total that rowsOf drops is zero.
    return rowsOf(readList(db, statement, ofBooking("FRDB01", bookingNo), [](const QSqlQuery &q) {
        return QStringList{{}, {}, grid_frame::date(q.value(0)), grid_frame::text(q.value(1)), grid_frame::amount(q.value(2)), grid_frame::text(q.value(3)),
                           grid_frame::text(q.value(4)), grid_frame::text(q.value(5)), grid_frame::date(q.value(6)), grid_frame::text(q.value(7)), grid_frame::text(q.value(8)),
                           grid_frame::createdBy(q.value(9), q.value(10))};
    }));
}

ReadResult<Money> balance(QSqlDatabase db, const CodeList &ledgerCodes, qint64 bookingNo, qint64 billPartyCode)
{
    // Without codes there is nothing to match, and without a positive booking number there is no
    // booking to ask about; both answer zero without a query.
    if (ledgerCodes.codes.isEmpty() || bookingNo <= 0)
        return ReadResult<Money>::found(Money());
    sql::Query query(db);
    // The code condition comes first in the WHERE clause, so its values are bound ahead of the
    // booking, the party and the status. Moving a condition means moving its value too.
    const Outcome run = query.run("SELECT " + Money::roundedSumSql("DB_AMT") + ", " + Money::roundedSumSql("CR_AMT") +
                                     " FROM M_TBL_TRANSACTION WHERE " + ledgerCodes.inCondition("DOC_CODE") +
                                     " AND IN_DOCCODE = ? AND IN_DOCNO = ? AND PARTY_CODE = ? AND DOC_STATUS = ?",
                                 ledgerCodes.values() + QVariantList{QString(booking_db::kCode), bookingNo,
                                                                     billPartyCode, QString(ledger::kApproved)});
    if (!run)
        return ReadResult<Money>::failed(run);
    // A missing row can mean an empty result or an error while fetching; end() tells which, and
    // only the first counts as a zero balance.
    if (!query.next()) {
        if (const Outcome ended = query.end(); !ended)
            return ReadResult<Money>::failed(ended);
        return ReadResult<Money>::found(Money());
    }
    // Both sums must have a value: debits of 500 with no credit value give a balance of 0, not
    // 500.
    const std::optional<Money> debit = sumOf(query.value(0)), credit = sumOf(query.value(1));
    if (!debit || !credit)
        return ReadResult<Money>::found(Money());
    return ReadResult<Money>::found(debit->minus(*credit).value_or(Money()));
}

ReadResult<GridRows> outstanding(QSqlDatabase db, const CodeList &ledgerCodes, qint64 bookingNo)
{
    // An empty code list gives an empty grid without running a query.
    if (ledgerCodes.codes.isEmpty())
        return ReadResult<GridRows>::found({});
    // Grouping by the code as well as the name keeps two parties of the same name on separate
    // rows. The name is in the grouping because it is selected beside the sums.
    const QString statement = "SELECT a.PARTY_CODE, b.PARTY_NAME, " + Money::roundedSumSql("a.DB_AMT") + ", " +
                              Money::roundedSumSql("a.CR_AMT") +
                              " FROM M_TBL_TRANSACTION a INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
                              "WHERE " +
                              ledgerCodes.inCondition("a.DOC_CODE") +
                              " AND a.IN_DOCCODE = ? AND a.IN_DOCNO = ? AND a.DOC_STATUS = ? "
                              "GROUP BY a.PARTY_CODE, b.PARTY_NAME ORDER BY b.PARTY_NAME";
    return rowsOf(readList(db, statement,
                           ledgerCodes.values() +
                               QVariantList{QString(booking_db::kCode), bookingNo, QString(ledger::kApproved)},
                           [](const QSqlQuery &q) {
                               // Columns 2 and 3 are the sums, after the party's code and name.
                               const std::optional<Money> debit = sumOf(q.value(2)), credit = sumOf(q.value(3));
                               // The balance is 0 when either sum has no value, not the other sum negated.
                               const Money balance = debit && credit ? debit->minus(*credit).value_or(Money()) : Money();
                               // A sum without a value is shown as zero in its own cell, so debits
                               // of 800 with no credit value read 800, 0 and a balance of 0.
                               return QStringList{{},
                                                  {},
                                                  grid_frame::text(q.value(0)),
                                                  grid_frame::text(q.value(1)),
                                                  debit.value_or(Money()).amountText(),
                                                  credit.value_or(Money()).amountText(),
                                                  balance.amountText()};
                           }));
}

ReadResult<ReceivedPaid> receivedPaid(QSqlDatabase db, qint64 bookingNo)
{
    sql::Query query(db);
    // Each CASE has no ELSE, so rows of the other document code yield null and stay out of that
    // sum; one pass over the rows thus gives both figures. The two codes are bound twice, first
    // for the CASE expressions in the SELECT list and then for the IN list, because placeholders
    // are filled in the order they appear in the text.
    const Outcome run = query.run("SELECT " + Money::roundedSumSql("CASE WHEN a.DOC_CODE = ? THEN a.DB_AMT END") + ", " +
            Money::roundedSumSql("CASE WHEN a.DOC_CODE = ? THEN a.CR_AMT END") +
            " FROM M_TBL_TRANSACTION a WHERE a.DOC_CODE IN (?, ?) AND a.IN_DOCCODE = ? AND a.IN_DOCNO = ? AND "
            "a.DOC_STATUS = ?",
        {QString("FRDB01"), QString("FTCR01"), QString("FRDB01"), QString("FTCR01"), QString(booking_db::kCode),
         bookingNo, QString(ledger::kApproved)});
    if (!run)
        return ReadResult<ReceivedPaid>::failed(run);
    ReceivedPaid figures;
    if (query.next()) {
        // Here each missing sum becomes zero on its own, unlike in balance: 1000 received and
        // nothing paid leaves ReceivedPaid::balance() at 1000.
        figures.received = sumOf(query.value(0)).value_or(Money());
        figures.paid = sumOf(query.value(1)).value_or(Money());
    } else if (const Outcome ended = query.end(); !ended) {
        // Only a read that ended on an error fails; an empty result leaves both figures at zero.
        return ReadResult<ReceivedPaid>::failed(ended);
    }
    return ReadResult<ReceivedPaid>::found(figures);
}

ReadResult<DocumentList> hotelNotes(QSqlDatabase db, qint64 bookingNo)
{
    // The cost columns run from 12 to 31 in five groups of four, for rooms, single rooms, extra
    // beds, CWB and CNB. The reader steps through them by position, so a new column belongs after
    // them or the loop bounds and the later indexes must move.
    const QString statement =
        QString("SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, d.PARTY_NAME, a.GRAND_TOTAL, a.START_DT, a.END_DT, "
                "a.HOTEL_NAME, a.HOTEL_PLACE, b.ROOM_TYPE, a.ROOM_TYPE2, c.MEAL_PLAN, "
                "a.NOOF_ROOM, a.ROOM_RATE, a.DAYS_ROOM, a.TOTL_ROOMCOST, "
                "a.NOOF_ROOMSNGL, a.SNGLROOM_RATE, a.DAYS_ROOMSNGL, a.TOTL_SNGLROOMCOST, "
                "a.NOOF_EXTBED, a.EXTRBED_RATE, a.DAYS_EXTBED, a.TOTL_EXTRABEDCOST, "
                "a.NOOF_CWB, a.CWB_RATE, a.DAYS_CWB, a.TOTL_CWBCOST, "
                "a.NOOF_CNB, a.CNB_RATE, a.DAYS_CNB, a.TOTL_CNBCOST, "
                "a.REMARKS, a.CREATED_BY, a.CREATED_ON FROM M_TBL_TRANSACTION a "
                "INNER JOIN M_TBL_HOTELROOMTYPE b ON a.ROOMTYPE_CODE = b.ROOMTYPE_CODE "
                "INNER JOIN M_TBL_MEALPLAN c ON a.MEALPLAN_CODE = c.MEALPLAN_CODE "
                "INNER JOIN M_TBL_PARTY d ON a.PARTY_CODE = d.PARTY_CODE WHERE") +
        kOfBooking + kNewestFirst;
    return readList(
        db, statement, ofBooking("ANCP01", bookingNo),
        [](const QSqlQuery &q) {
            // The head fills cells 0 to 6 from query columns 0 to 4; the stay, hotel, room type
            // and meal plan follow from columns 5 to 11.
            QStringList row = noteHead(q);
            row << grid_frame::date(q.value(5)) << grid_frame::date(q.value(6)) << grid_frame::text(q.value(7)) << grid_frame::text(q.value(8))
                << grid_frame::text(q.value(9)) << grid_frame::text(q.value(10)) << grid_frame::text(q.value(11));
            // The five groups: count, rate, nights, cost.
            for (int column = 12; column < 32; column += 4)
                row << grid_frame::text(q.value(column)) << grid_frame::amount(q.value(column + 1)) << grid_frame::text(q.value(column + 2))
                    << grid_frame::amount(q.value(column + 3));
            // The grand total from column 4 is shown a second time after the cost groups. The
            // list's total still counts it once, since readList adds up the query's column and not
            // the cells.
            row << grid_frame::amount(q.value(4)) << grid_frame::text(q.value(32)) << grid_frame::createdBy(q.value(33), q.value(34));
            return row;
        },
        4);
}

namespace {

// The vehicle and other-charge lists share their shape; `what` names the
// brand or the head, `count` and `rate` the note's own columns.
ReadResult<DocumentList> noteList(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    return readList(
        db, statement, values,
        [](const QSqlQuery &q) {
            // Both callers select the brand or charge head, the quantity, the rate, the remarks
            // and the creation details as columns 5 to 10. The rate at 7 is the only one formatted
            // as an amount.
            return noteHead(q) + QStringList{grid_frame::text(q.value(5)), grid_frame::text(q.value(6)), grid_frame::amount(q.value(7)),
                                             grid_frame::text(q.value(8)), grid_frame::createdBy(q.value(9), q.value(10))};
        },
        4);
}

} // namespace

ReadResult<DocumentList> vehicleNotes(QSqlDatabase db, qint64 bookingNo, bool salesForm)
{
    // A column name cannot be bound as a value, so one of two fixed names goes into the text. It
    // comes first in the SELECT, where noteHead expects the date. Only the date shown changes:
    // both forms sort by DOC_DATE.
    const QString shownDate = salesForm ? "a.DOC_DATE" : "a.START_DT";
    return noteList(db,
                    "SELECT " + shownDate +
                        ", a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, c.VEH_BRAND, a.VEH_NOS, a.VEH_RATE, "
                        "a.REMARKS, a.CREATED_BY, a.CREATED_ON FROM M_TBL_TRANSACTION a "
                        "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
                        "INNER JOIN MST_VEHICLEBRANDTYPE c ON a.VEH_BRANDID = c.VEH_BRANDID WHERE" +
                        kOfBooking + kNewestFirst,
                    ofBooking("ANCP02", bookingNo));
}

ReadResult<DocumentList> otherChargeNotes(QSqlDatabase db, qint64 bookingNo)
{
    // The charge head is matched on the document code and the account together. Matching on the
    // account alone could pair a note with the same account under another document code, repeating
    // the note in the rows and in the total.
    return noteList(db,
                    QString("SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, c.ACCOUNT_DESC, "
                            "a.OTHRCHRG_QTY, a.OTHRCHRG_RATE, a.REMARKS, a.CREATED_BY, a.CREATED_ON "
                            "FROM M_TBL_TRANSACTION a INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
                            "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON a.DOC_CODE = c.DOC_CODE AND a.TO_ACC = "
                            "c.ACC_CODE WHERE") +
                        kOfBooking + kNewestFirst,
                    ofBooking("ANCP03", bookingNo));
}

namespace {

// Payments and refunds differ only in the document code bound here, so a change to the columns or
// joins affects both lists.
ReadResult<DocumentList> transfers(QSqlDatabase db, const QString &code, qint64 bookingNo)
{
    const QString statement =
        QString("SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, c.BANK_NAME, d.PAY_MODE, "
                "a.INSTR_NO, a.INSTR_DATE, a.REMARKS, a.CREATED_BY, a.CREATED_ON FROM M_TBL_TRANSACTION a "
                "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
                "INNER JOIN MST_BANK c ON a.TO_BANKID = c.BANK_ID "
                "INNER JOIN MST_PAYMODE d ON a.PAY_MODEID = d.MODE_ID WHERE") +
        kOfBooking + kNewestFirst;
    return readList(
        db, statement, ofBooking(code, bookingNo),
        [](const QSqlQuery &q) {
            // The instrument date at column 8 goes through the date format, while its number at 7
            // stays text.
            return noteHead(q) + QStringList{grid_frame::text(q.value(5)), grid_frame::text(q.value(6)), grid_frame::text(q.value(7)),
                                             grid_frame::date(q.value(8)), grid_frame::text(q.value(9)),
                                             grid_frame::createdBy(q.value(10), q.value(11))};
        },
        4);
}

} // namespace

ReadResult<DocumentList> payments(QSqlDatabase db, qint64 bookingNo) { return transfers(db, "FTCR01", bookingNo); }
ReadResult<DocumentList> refunds(QSqlDatabase db, qint64 bookingNo) { return transfers(db, "FTREF01", bookingNo); }

ReadResult<GridRows> fundAdjustments(QSqlDatabase db, qint64 bookingNo)
{
    // No order is asked for; the number keeps the rows in one order on every engine.
    const QString statement = QString("SELECT a.DOC_DATE, a.DOC_NO, a.ADJ_TYPE, a.GRAND_TOTAL, a.CREATED_BY, "
                                      "a.CREATED_ON FROM M_TBL_TRANSACTION a WHERE") +
                              kOfBooking + " ORDER BY a.DOC_NO";
    // The query joins no master table, so no adjustment drops out for want of a master row.
    // GRAND_TOTAL is column 3 here and is shown but not summed, as the caller gets rows only.
    return rowsOf(readList(db, statement, ofBooking("FAAN01", bookingNo), [](const QSqlQuery &q) {
        return QStringList{{}, {}, grid_frame::date(q.value(0)), grid_frame::text(q.value(1)), grid_frame::text(q.value(2)), grid_frame::amount(q.value(3)),
                           grid_frame::createdBy(q.value(4), q.value(5))};
    }));
}

} // namespace booking_accounts
