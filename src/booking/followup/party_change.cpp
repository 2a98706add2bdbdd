/*
 * Moves a booking and its receipts from one bill-to party to another, after reading what the user
 * needs to see first. The party read with the booking is kept as `oldParty` and becomes a
 * condition of the later update, which is how a change made in between is noticed. Inside the
 * transaction the order is fixed: the booking row is updated and thereby held, then the receipts
 * are held, then their party is rewritten.
 */
#include "booking/followup/party_change.h"
#include "booking/booking_accounts_grids.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_reads.h"
#include "booking/grid_frame.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql_reads.h"
#include "db/transaction.h"

ReadResult<BookingForPartyChange> readBookingForPartyChange(QSqlDatabase db, const QString &typed)
{
    const std::optional<qint64> number = typedNumber(typed);
    if (!number)
        return ReadResult<BookingForPartyChange>::notFound();
    // The test for null is needed because in SQL a comparison with null is not true: a booking
    // with no status at all would otherwise be passed over as if it were cancelled.
    return sql::readOne(db,
                        "SELECT a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.DOC_DATE, a.LEAD_NO, a.QUOTATION_NO "
                        "FROM M_TBL_TRANSACTION a INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE "
                        "WHERE a.DOC_CODE = ? AND a.DOC_NO = ? AND (a.DOC_STATUS IS NULL OR a.DOC_STATUS <> ?)",
                        {QString(booking_db::kCode), *number, QString(ledger::kCancelled)}, [](const QSqlQuery &q) {
                            BookingForPartyChange b;
                            b.number = q.value(0).toLongLong();
                            // Must stay as read until changeBillToParty is called, which looks for
                            // the booking under this party.
                            b.oldParty = q.value(1).toLongLong();
                            b.oldPartyName = cell(q.value(2));
                            b.docDate = grid_frame::date(q.value(3));
                            b.leadNo = cell(q.value(4));
                            b.quotationNo = cell(q.value(5));
                            return b;
                        });
}

// The receipts show as in the booking form's list of money received.
GridLayout receiptLayout() { return booking_accounts::moneyReceiptLayout(); }

ReadResult<GridRows> readApprovedReceipts(QSqlDatabase db, qint64 booking)
{
    using namespace grid_frame;
    // Only approved receipts are listed for the user, whereas the move in changeBillToParty takes
    // receipts whatever their status. The inner joins also leave out a receipt whose party, bank
    // or payment mode has no row.
    return sql::readList(
        db,
        "SELECT a.DOC_DATE, a.DOC_NO, a.GRAND_TOTAL, c.BANK_NAME AS DB_BANK, d.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, "
        "e.BANK_NAME AS INSTR_BANK, a.REMARKS, a.CREATED_BY, a.CREATED_ON FROM M_TBL_TRANSACTION a "
        "INNER JOIN M_TBL_PARTY b ON a.PARTY_CODE = b.PARTY_CODE INNER JOIN MST_BANK c ON a.TO_BANKID = c.BANK_ID "
        "INNER JOIN MST_PAYMODE d ON a.PAY_MODEID = d.MODE_ID INNER JOIN MST_BANK e ON a.BANK_ID = e.BANK_ID "
        "WHERE a.DOC_CODE = 'FRDB01' AND a.IN_DOCCODE = ? AND a.IN_DOCNO = ? AND a.DOC_STATUS = ? "
        "ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
        {QString(booking_db::kCode), booking, QString(ledger::kApproved)}, [](const QSqlQuery &q) {
            // Twelve cells in the order of moneyReceiptLayout, the first two left blank; a column
            // moved in one has to move in the other.
            return QStringList{QString(),          QString(),          date(q.value(0)),   text(q.value(1)),
                               amount(q.value(2)), text(q.value(3)),   text(q.value(4)),   text(q.value(5)),
                               date(q.value(6)),   text(q.value(7)),   text(q.value(8)),
                               createdBy(q.value(9), q.value(10))};
        });
}

QString partyChangeConfirmText(qint64 booking, qint64 newParty, const QString &newPartyName)
{
    return QStringList{" YOU ARE ABOUT TO UPDATE PARTY FOR CBPT ",
                       " DOCUMNT NO : " + QString::number(booking),
                       " PARTY CODE : " + QString::number(newParty),
                       " PARTY NAME : " + newPartyName.trimmed(),
                       " UPDATION WILL UPDATE PARTY CODE TO MONEY RECEIPT DONE .... ",
                       " THIS MAY IMPACT PARTY LEDGER ......",
                       " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join("\r\n");
}

QString partyChangedElsewhereText(qint64 booking)
{
    return QString("THE PARTY OF CBPT NO %1 WAS CHANGED ELSEWHERE SINCE IT WAS SHOWN: NOTHING WAS UPDATED. "
                   "THE BOOKING IS SHOWN AGAIN ....")
        .arg(booking);
}

namespace {

// The booking's receipts, held as every write of a stored document holds it,
// before their party is rewritten: a receipt edited or cancelled meanwhile
// then finishes first, rather than holding one of its rows while waiting for
// the other. A new receipt waits on the booking's row, which is held already.
Outcome holdReceipts(QSqlDatabase db, qint64 booking)
{
    // DISTINCT because a receipt number can stand on several rows, and the document is to be held
    // once. The receipts are looked for by the booking they refer to, not by their party.
    const ReadResult<QList<ledger::DocumentKey>> receipts = sql::readList(
        db, "SELECT DISTINCT DOC_NO FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FRDB01' AND IN_DOCCODE = ? AND IN_DOCNO = ?",
        {QString(booking_db::kCode), booking},
        [](const QSqlQuery &q) { return ledger::DocumentKey{"FRDB01", q.value(0).toLongLong()}; });
    if (receipts.isFailed())
        return receipts.outcome();
    // A receipt removed since it was read has nothing left to move.
    return ledger::holdDocuments(db, receipts.value()).outcome();
}

} // namespace

Outcome changeBillToParty(QSqlDatabase db, const BookingForPartyChange &booked, qint64 newParty, const QString &by,
                          bool &changedOnAnother)
{
    // Cleared before anything can fail, so that a true value after the call can only come from
    // this call.
    changedOnAnother = false;
    const QString now = dialect::serverNow(db);
    // On copies of its own; what it found goes back to the caller once it is back.
    const BookingForPartyChange shown = booked;
    const QString user = by;
    bool changedElsewhere = false;
    const Outcome changed = inWriteTransaction(db, [&]() -> Outcome {
        // Cleared again at the start of the body, so that a repeated run of it would not carry
        // over the finding of the run before.
        changedElsewhere = false;
        sql::Query booking(db);
        // Test and write are one statement, which leaves no gap between looking at the old party
        // and replacing it. It also has to come first, as holdReceipts relies on the booking's row
        // being held.
        if (Outcome ran = booking.run("UPDATE M_TBL_TRANSACTION SET PARTY_CODE = ?, UPDATE_ON = " + now +
                                       ", UPDATE_BY = ? WHERE DOC_CODE = ? AND DOC_NO = ? AND PARTY_CODE = ?",
                                   {newParty, user, QString(booking_db::kCode), shown.number, shown.oldParty});
            !ran)
            return ran;
        // If the booking was shown with party 12 and has since been moved to 15, the condition
        // PARTY_CODE = 12 matches no row. The receipts have not been touched at this point.
        if (booking.numRowsAffected() < 1) {
            changedElsewhere = true;
            return Outcome::failed(partyChangedElsewhereText(shown.number));
        }
        // Held before the update below, which writes to the rows of these receipts.
        if (Outcome held = holdReceipts(db, shown.number); !held)
            return held;
        // The two codes are the two rows of a receipt pair, moved together so that the pair stays
        // on one party. Rows already on some other party are left alone, and a booking without
        // receipts is no failure, since the row count is not looked at.
        return sql::run(db,
                        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = ?, UPDATE_ON = " + now +
                            ", UPDATE_BY = ? WHERE DOC_CODE IN ('FRCR01', 'FRDB01') AND IN_DOCCODE = ? "
                            "AND IN_DOCNO = ? AND PARTY_CODE = ?",
                        {newParty, user, QString(booking_db::kCode), shown.number, shown.oldParty});
    });
    // Handed over whatever the outcome, as it lets the caller tell this refusal from a database
    // failure.
    changedOnAnother = changedElsewhere;
    return changed;
}
