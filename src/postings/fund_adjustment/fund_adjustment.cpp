/*
 * Checks, stores and reads back a fund adjustment, which is one ledger row that debits or credits
 * a party against one of its bookings. FundAdjustment_Check runs first and gathers the party, the
 * booking and the parsed amount; the confirmation and the save take these from its result, and the
 * type and remarks from the entry. FundAdjustment_Read then fetches the stored row by its number.
 * No state is kept here between calls, so the caller holds the entry, the check and the number
 * drawn.
 */
#include "postings/fund_adjustment/fund_adjustment.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/fund_adjustment/fund_adjustment_kind.h"
#include "postings/voucher_parts/posting_amount.h"
#include "postings/voucher_parts/posting_masters.h"
#include "postings/voucher_parts/posting_text.h"
#include <QSqlQuery>

// The form fills its list from this and the check accepts only what is in it. FundAdjustment_Save
// books everything except kAdjustDebit as a credit, so a further type needs a change there too.
QStringList FundAdjustment_Types() { return {kAdjustDebit, kAdjustCredit}; }

ReadResult<QString> FundAdjustment_PartyName(QSqlDatabase db, const QString &codeText)
{
    return Posting_PartyName(db, codeText, "SELECT PARTY_NAME FROM M_TBL_PARTY WHERE PARTY_CODE = ?");
}

ReadResult<BookingOnParty> FundAdjustment_Booking(QSqlDatabase db, const CodeList &codes, const QString &partyText,
                                                  const QString &bookingText)
{
    const std::optional<qint64> party = wholeNumber(partyText.trimmed());
    const std::optional<qint64> booking = wholeNumber(bookingText.trimmed());
    // Both texts must be whole numbers; otherwise the answer is not found, without asking the
    // database.
    if (!party || !booking)
        return ReadResult<BookingOnParty>::notFound();
    sql::Query query(db);
    // The booking must be approved and belong to this party, so another party's booking number
    // comes back as not found.
    const Outcome ran = query.run("SELECT DOC_DATE FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ? "
                                 "AND PARTY_CODE = ? AND DOC_STATUS = ?",
                                 {QString(kBookingCode), *booking, *party, QString(ledger::kApproved)});
    if (!ran)
        return ReadResult<BookingOnParty>::failed(ran);
    if (!query.next())
        return sql::missingRow<BookingOnParty>(query.row());
    BookingOnParty found;
    found.bookingNo = *booking;
    found.bookingDate = dialect::dateFrom(query.value(0));
    const ReadResult<Money> balance = BookingBalance_Of(db, codes, *booking, *party);
    // BookingBalance_Of returns either found or failed, so once failure is ruled out the value can
    // be taken.
    if (balance.isFailed())
        return ReadResult<BookingOnParty>::failed(balance.error());
    found.balance = *balance;
    return ReadResult<BookingOnParty>::found(found);
}

// Tests party, booking, type, amount and remarks in that order and stops at the first refusal. The
// result still carries what was read up to then, which the form uses to refresh its display.
FundAdjustmentCheck FundAdjustment_Check(QSqlDatabase db, const CodeList &codes, const FundAdjustmentEntry &entry)
{
    FundAdjustmentCheck check;
    auto refuse = [&check](const QString &message, const QString &field) {
        check.message = message;
        check.field = field;
        return check;
    };
    if (!Posting_CheckParty(check, FundAdjustment_PartyName(db, entry.partyCode), entry.partyCode,
                            "PLEASE ENTER PARTY CODE PROPERLY ..."))
        return check;

    const ReadResult<BookingOnParty> booking = FundAdjustment_Booking(db, codes, entry.partyCode, entry.bookingNo);
    // Returns before bookingRead is set, so the form does not take a failed read for a missing
    // booking. No field is named, since no box is at fault.
    if (booking.isFailed())
        return refuse(booking.error(), {});
    // Set for a miss as well: true with no booking tells the form that the number was looked up
    // and not found.
    check.bookingRead = true;
    if (booking.isFound())
        check.booking = *booking;
    // A booking with nothing owed is refused like an unknown one. A balance of 0.40 stops here and
    // 0.51 goes on, but in both cases check.booking is filled and can be shown.
    if (!check.booking || BookingBalance_IsNil(check.booking->balance))
        return refuse("PLEASE ENTER CBPT NO PROPERLY ...", "txt_CBPTNo");

    if (!FundAdjustment_Types().contains(entry.adjType))
        return refuse("PLEASE CHOOSE THE FAAN TYPE ...", "Cmb_FAANType");
    const PostingAmount amount = Posting_ReadAmount(entry.amount, false);
    // Tested before the general case below, which would otherwise hide the more exact message.
    if (amount.verdict == AmountVerdict::TooLarge)
        return refuse(Money::tooLargeMessage("ADJ AMOUNT"), "txt_Amount");
    if (amount.verdict != AmountVerdict::Amount)
        return refuse("PLEASE ENTER ADJ AMOUNT PROPERLY ...", "txt_Amount");
    check.amount = amount.amount.amount();
    if (const QString refused = characterRefusal(entry.remarks, "REMARKS"); !refused.isEmpty())
        return refuse(refused, "txt_Remarks");
    return check;
}

QString FundAdjustment_Confirmation(const FundAdjustmentEntry &entry, const FundAdjustmentCheck &check)
{
    // After a passed check the booking is set; the typed text only stands in when there is none.
    const QString booking = check.booking ? QString::number(check.booking->bookingNo) : entry.bookingNo.trimmed();
    return QStringList{" YOU ARE ABOUT TO FUND ADJUSTMENT ADVICE NOTE  PARTY CODE :" + QString::number(check.partyCode),
                       " PARTY NAME : " + check.partyName,
                       " CBPT NO : " + booking,
                       " ADJ TYPE : " + entry.adjType.trimmed(),
                       " AMOUNT : " + check.amount.amountText(),
                       " ARE YOU WANT TO PROCEED (Y/N ) ?"}
        .join("\r\n");
}

// For booking 42 with remarks PAID the text ends in "AGAINST : 42, REMARKS:PAID"; without remarks
// it ends at the colon.
QString FundAdjustment_Description(const Money &amount, const QString &adjType, qint64 bookingNo,
                                   const QString &remarks)
{
    return "RS " + amount.amountText() + " ADJUSTED AS " + adjType.trimmed() + ", AGAINST : " +
           QString::number(bookingNo) + ", REMARKS:" + remarks.trimmed();
}

Outcome FundAdjustment_Save(QSqlDatabase db, const FundAdjustmentEntry &entry, const FundAdjustmentCheck &check,
                            const QString &user, qint64 &number)
{
    // Makes sure that only an entry which passed the check is written, and that check.booking may
    // be dereferenced below.
    if (!check.ok() || !check.booking)
        return Outcome::failed("THE FUND ADJUSTMENT WAS NOT CHECKED ....");
    // Decides which column takes the amount; the other gets zero. An adjustment of 250.00 as a
    // debit stores 250.00 in DB_AMT and 0 in CR_AMT, and as a credit the other way round.
    const bool debit = entry.adjType == QLatin1String(kAdjustDebit);
    const QVariant amount = check.amount.toValue();
    const QVariant zero = Money().toValue();
    const qint64 bookingNo = check.booking->bookingNo;
    ledger::Document adjustment;
    adjustment.number = number;
    // Only ever added: a retry after a failure adds it once under the number it drew.
    adjustment.write = ledger::Write::AddOnly;
    // IN_DOCCODE, IN_DOCNO and PARTY_CODE are the columns the booking balance selects on, so they
    // tie this row to the booking. It counts there once it is approved, if its document code is in
    // the balance list.
    adjustment.rows = {{kFundAdjustmentCode,
                        {{"TO_ACC", QString(kFundAdjustmentCode)},
                         {"DOC_DATE", dialect::toStored(entry.docDate)},
                         {"IN_DOCCODE", QString(kBookingCode)},
                         {"IN_DOCNO", bookingNo},
                         {"PARTY_CODE", check.partyCode},
                         {"DOC_DESC", FundAdjustment_Description(check.amount, entry.adjType, bookingNo, entry.remarks)},
                         {"GRAND_TOTAL", amount},
                         // The words of the amount saved, whatever the label showed.
                         {"AMT_INWORDS", Posting_StoredWords(check.amount)},
                         {"DB_AMT", debit ? amount : zero},
                         {"CR_AMT", debit ? zero : amount},
                         {"ADJ_TYPE", entry.adjType.trimmed()},
                         {"REMARKS", entry.remarks.trimmed()}}}};
    const Outcome saved = ledger::save(db, adjustment, user);
    // Handed back before the outcome is looked at, so a number drawn by a failed save is not lost.
    // If the caller passed 0 and 57 was drawn, the next try passes 57.
    number = adjustment.number;
    return saved;
}

// The inner join means that a note whose party has no row in M_TBL_PARTY reads as not found.
ReadResult<StoredFundAdjustment> FundAdjustment_Read(QSqlDatabase db, qint64 number)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT T.DOC_DATE, T.PARTY_CODE, P.PARTY_NAME, T.IN_DOCNO, T.ADJ_TYPE, T.GRAND_TOTAL, "
                                 "T.AMT_INWORDS, T.REMARKS, T.DOC_STATUS, T.CREATED_BY, T.CREATED_ON "
                                 "FROM M_TBL_TRANSACTION T INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                                 "WHERE T.DOC_CODE = ? AND T.DOC_NO = ?",
                                 {QString(kFundAdjustmentCode), number});
    if (!ran)
        return ReadResult<StoredFundAdjustment>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredFundAdjustment>(query.row());
    StoredFundAdjustment stored;
    // Values are taken by their position in the SELECT, so a column added or moved there shifts
    // the numbers below.
    stored.docDate = dialect::dateFrom(query.value(0));
    stored.partyCode = query.value(1).toString().trimmed();
    stored.partyName = query.value(2).toString().trimmed();
    stored.bookingNo = query.value(3).toString().trimmed();
    stored.adjType = query.value(4).toString().trimmed();
    stored.amount = Money::fromValue(query.value(5)).value_or(Money());
    stored.words = query.value(6).toString().trimmed();
    stored.remarks = query.value(7).toString().trimmed();
    stored.status = query.value(8).toString().trimmed();
    // User and time become one text, because the form has a single label for both.
    stored.createdByOn = query.value(9).toString().trimmed() + " " + Posting_StoredDateText(query.value(10));
    return ReadResult<StoredFundAdjustment>::found(stored);
}
