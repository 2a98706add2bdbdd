/*
 * Checks, stores and reads back a batch that posts one party's amounts against bookings under one
 * document number. Each list line becomes two rows, one per document code, with credit and debit
 * swapped. Bulk_CheckLine vets a line before it is listed; Bulk_Check vets the whole entry and
 * yields the ids that Bulk_Save writes, so a save must follow a successful check. Bulk_Read
 * rebuilds the list from the rows of the first code alone, which keeps a line from being counted
 * twice.
 */
#include "postings/bulk/bulk_batch.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_masters.h"
#include "postings/voucher_parts/posting_text.h"
#include <QSqlQuery>

namespace {

// Rows already stored under the number, of either code of the batch.
ReadResult<qint64> storedRows(QSqlDatabase db, const BulkSetup &setup, qint64 number)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE IN (?, ?) AND DOC_NO = ?",
                                 {setup.docCode, setup.partnerCode, number});
    if (!ran)
        return ReadResult<qint64>::failed(ran);
    if (query.next())
        return ReadResult<qint64>::found(query.value(0).toLongLong());
    // end() is asked for an error before a missing row is read as a count of 0.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<qint64>::failed(ended);
    return ReadResult<qint64>::found(0);
}

QString heldText(const BulkSetup &setup, qint64 number)
{
    return QString("CANNOT PROCEED AS DOCUMENT %1 NO %2 IS ALREADY SAVED. PRESS NEW RECORD { F2 } FOR A NEW BATCH ....")
        .arg(setup.docCode)
        .arg(number);
}

} // namespace

ReadResult<QString> Bulk_PartyName(QSqlDatabase db, const QString &codeText)
{
    return Posting_PartyName(db, codeText,
                             "SELECT P.PARTY_NAME FROM M_TBL_PARTY P INNER JOIN M_TBL_PARTYTYPE PT "
                             "ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE WHERE P.PARTY_CODE = ?");
}

BulkLineCheck Bulk_CheckLine(QSqlDatabase db, const BulkSetup &setup, const CodeList &codes,
                             const QString &partyText, const QString &bookingText, const QString &amountText)
{
    BulkLineCheck check;
    const PostingAmount amount = Posting_ReadAmount(amountText, true);
    if (amount.verdict != AmountVerdict::Amount) {
        check.message = amount.verdict == AmountVerdict::TooLarge ? Money::tooLargeMessage(QString(setup.amountCaption).remove('&'))
                                                                  : QString(kBulkZeroLine);
        check.field = "txt_Amount";
        return check;
    }
    const std::optional<qint64> party = wholeNumber(partyText.trimmed());
    const std::optional<qint64> booking = wholeNumber(bookingText.trimmed());
    // Shared by unreadable numbers and by bookings without an open balance. The focus goes to the
    // booking box even when the party code was the unreadable one.
    auto noBalance = [&check, &bookingText] {
        check.message = QString("CANNOT ADD CBPT NO %1: IT HAS NO OPEN BALANCE FOR THIS PARTY ....")
                            .arg(bookingText.trimmed());
        check.field = "txt_CBPTNo";
        return check;
    };
    if (!party || !booking)
        return noBalance();
    const ReadResult<QList<OpenBooking>> open = BookingBalance_Open(db, codes, *party, *booking);
    if (open.isFailed()) {
        check.message = open.error();
        return check;
    }
    if (open->isEmpty())
        return noBalance();
    // BookingBalance_Open serves as an existence test here: the line takes the typed amount, not
    // the open balance.
    check.line = {*booking, amount.amount.amount()};
    return check;
}

BulkCheck Bulk_Check(QSqlDatabase db, const BulkSetup &setup, const BulkEntry &entry, const BulkList &list,
                     qint64 number)
{
    BulkCheck check;
    // Returns a copy of check with what earlier steps filled in. A refused check may therefore
    // carry a bankId already, so callers must go by ok() and not by the ids.
    auto refuse = [&check](const QString &message, const QString &field) {
        check.message = message;
        check.field = field;
        return check;
    };
    // Posting_CheckParty works on check directly, hence the plain return; partyCode, which
    // Bulk_Save writes, is set nowhere else here.
    if (!Posting_CheckParty(check, Bulk_PartyName(db, entry.partyCode), entry.partyCode,
                            "CANNOT PROCEED PLEASE ENTER PARTY CODE PROPERLY ...."))
        return check;
    // The zero test goes by whole rupees with halves to even: a lone line of 0.50 counts 0 and is
    // refused, while 0.51 counts 1 and passes. An empty list sums to zero and is refused here too.
    if (list.wholeTotal().isZero())
        return refuse("CANNOT PROCEED AS AMOUNT IS ZERO.....", {});

    const ReadResult<qint64> bank = Posting_BankId(db, entry.bankName.trimmed());
    if (bank.isFailed())
        return refuse(bank.error(), {});
    if (!bank.isFound() || *bank == 0)
        return refuse("CANNOT PROCEED PLEASE CHOOSE THE BANK PROPERLY ....", "Cmb_DBBank");
    check.bankId = *bank;
    const ReadResult<qint64> mode = Posting_PayModeId(db, entry.payMode.trimmed());
    if (mode.isFailed())
        return refuse(mode.error(), {});
    if (!mode.isFound() || *mode == 0)
        return refuse("CANNOT PROCEED PLEASE CHOOSE THE PAYMENT MODE PROPERLY ....", "Cmb_PaymentMode");
    check.modeId = *mode;

    if (const QString refused = characterRefusal(entry.instrNo, "INSTRUMNT NO"); !refused.isEmpty())
        return refuse(refused, "txt_InstrNO");
    // A blank date box is allowed and leaves instrDate unset, so Bulk_Save writes no INSTR_DATE;
    // other text must parse.
    if (!Posting_DateBlank(entry.instrDate)) {
        const QDate date = dialect::dateFromDayMonthYear(entry.instrDate.trimmed());
        if (!date.isValid())
            return refuse("CANNOT PROCEED PLEASE ENTER INSTRUMNT DATE PROPERLY ( DD/MM/YYYY ) ....", "txt_InstrDt");
        check.instrDate = date;
    }

    // Number 0 means none is drawn yet, so there is nothing to look for. A number kept from a
    // failed save passes as long as it holds no rows.
    if (number != 0) {
        const ReadResult<qint64> held = storedRows(db, setup, number);
        if (held.isFailed())
            return refuse(held.error(), {});
        if (*held > 0)
            return refuse(heldText(setup, number), {});
    }
    return check;
}

QString Bulk_Description(const BulkSetup &setup, const Money &total, const QString &payMode, const QString &instrNo,
                         const QString &instrDateText, const QString &bookingNos)
{
    const QString text = setup.descriptionHead + total.amountText() + " VIA " + payMode.trimmed() +
                         ", INSTR NO :" + instrNo.trimmed() + ", INSTR DT:" + instrDateText.trimmed() +
                         " REMARKS :" + setup.descriptionRemarks + bookingNos.trimmed();
    // Outer blanks go before the cut, so leading ones do not use up the limit. The booking numbers
    // stand last and are the first to be lost in a long batch; Bulk_Remarks keeps them whole.
    return text.trimmed().left(ledger::kDescriptionLimit);
}

QString Bulk_Remarks(const BulkSetup &setup, const QString &bookingNos)
{
    return setup.remarksHead + bookingNos.trimmed();
}

Outcome Bulk_Save(QSqlDatabase db, const BulkSetup &setup, const BulkEntry &entry, const BulkCheck &check,
                  const BulkList &list, const QString &user, qint64 &number)
{
    if (!check.ok() || list.isEmpty())
        return Outcome::failed("THE BATCH WAS NOT CHECKED ....");
    const QString description = Bulk_Description(setup, list.total(), entry.payMode, entry.instrNo, entry.instrDate,
                                                 list.bookingNos());
    const QString remarks = Bulk_Remarks(setup, list.bookingNos());
    const QVariant zero = Money().toValue();
    // Builds one row of a pair. The line's amount goes to GRAND_TOTAL and to one side, and the
    // other side gets zero: a credit row of 10.50 has CR_AMT 10.50 and DB_AMT 0.
    auto row = [&](const QString &code, const BulkLine &line, bool credit) {
        const QVariant amount = line.amount.toValue();
        ledger::Row r{code,
                      {{"DOC_DATE", dialect::toStored(entry.docDate)},
                       {"TO_ACC", code},
                       {"IN_DOCCODE", QString(kBookingCode)},
                       {"IN_DOCNO", line.bookingNo},
                       {"PARTY_CODE", check.partyCode},
                       {"DOC_DESC", description},
                       {"GRAND_TOTAL", amount},
                       {"CR_AMT", credit ? amount : zero},
                       {"DB_AMT", credit ? zero : amount},
                       {"AMT_INWORDS", Posting_StoredWords(line.amount)},
                       {"PAY_MODEID", check.modeId},
                       {"TO_BANKID", check.bankId},
                       {"BANK_ID", 0},
                       {"INSTR_NO", entry.instrNo.trimmed()},
                       {"REMARKS", remarks}}};
        // Appended just when a date was typed, so a blank box leaves the column out of the row
        // instead of storing an invalid date.
        if (check.instrDate)
            r.fields.append({"INSTR_DATE", dialect::toStored(*check.instrDate)});
        return r;
    };
    ledger::Document batch;
    batch.number = number;
    batch.write = ledger::Write::AddOnly;
    // The two rows of a line take opposite sides, so a pair balances: with firstIsCredit set, the
    // setup's code is credited and its partner debited by the same amount.
    for (const BulkLine &line : list.lines()) {
        batch.rows << row(setup.docCode, line, setup.firstIsCredit);
        batch.rows << row(setup.partnerCode, line, !setup.firstIsCredit);
    }
    // Counts both codes, as storedRows does: three lines make six rows, and another count under
    // the drawn number fails the save.
    const qint64 expected = batch.rows.size();
    // Checked inside the transaction: the number holds this batch and nothing else.
    // A copy of its own, for the database layer's thread.
    batch.alsoWrite = [db, setup, expected](qint64 drawn) {
        // Bulk_Check looked before the transaction began; rows stored under the number since then
        // raise the count above expected and are caught here.
        const ReadResult<qint64> held = storedRows(db, setup, drawn);
        if (held.isFailed())
            return held.outcome();
        if (*held != expected)
            return Outcome::failed(heldText(setup, drawn));
        return Outcome::done();
    };
    const Outcome saved = ledger::save(db, batch, user);
    number = batch.number;
    return saved;
}

ReadResult<StoredBatch> Bulk_Read(QSqlDatabase db, const BulkSetup &setup, qint64 number)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT T.DOC_DATE, T.PARTY_CODE, P.PARTY_NAME, B.BANK_NAME, M.PAY_MODE, T.INSTR_NO, "
                                 "T.INSTR_DATE, T.DOC_STATUS, T.CREATED_BY, T.CREATED_ON, T.CNCL_BY, T.CNCL_ON, "
                                 "T.IN_DOCNO, T.GRAND_TOTAL FROM M_TBL_TRANSACTION T "
                                 "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                                 "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
                                 "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID "
                                 "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? ORDER BY T.DOC_SLNO, T.ROW_ID",
                                 {setup.docCode, number});
    if (!ran)
        return ReadResult<StoredBatch>::failed(ran);
    StoredBatch batch;
    bool first = true;
    while (query.next()) {
        // Bulk_Save writes the same party, bank, mode and instrument to each row, so the first row
        // speaks for the batch; booking and amount are read row by row.
        if (first) {
            batch.docDate = dialect::dateFrom(query.value(0));
            batch.partyCode = query.value(1).toString().trimmed();
            batch.partyName = query.value(2).toString().trimmed();
            batch.bankName = query.value(3).toString().trimmed();
            batch.payMode = query.value(4).toString().trimmed();
            batch.instrNo = query.value(5).toString().trimmed();
            batch.instrDate = dialect::dateFrom(query.value(6));
            batch.status = query.value(7).toString().trimmed();
            batch.createdByOn = Posting_ByOn(query.value(8), query.value(9));
            batch.cancelledByOn = Posting_ByOn(query.value(10), query.value(11));
            first = false;
        }
        batch.lines.add({query.value(12).toLongLong(), Money::fromValue(query.value(13)).value_or(Money())});
    }
    // A read that broke off must not pass for a shorter batch, so end() is checked before the rows
    // are used.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<StoredBatch>::failed(ended);
    // Still set when no row came back: either the number holds nothing under setup.docCode, or a
    // joined master row is missing.
    if (first)
        return ReadResult<StoredBatch>::notFound();
    return ReadResult<StoredBatch>::found(batch);
}
