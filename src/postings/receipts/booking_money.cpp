/*
 * Checks, describes, builds, saves and reads back the two-row ledger postings for money moved
 * against a booking. BookingMoney_Check comes first: the amount and instrument date it parses feed
 * the confirmation, the description and the document, so a refused result must not be carried on
 * to a save. BookingMoney_Save tests the booking, then gives the pair to ledger::save with a
 * callback that tests the booking again inside the write, and takes the number and party back into
 * the entry. BookingMoney_Read finds a stored pair through its first row.
 */
#include "postings/receipts/booking_money.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "postings/booking_documents/booking_guard.h"
#include "postings/booking_documents/doc_amount.h"
#include "postings/booking_documents/doc_text.h"
#include "postings/receipts/receipt_kinds.h"
#include <QSqlQuery>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

bool isReceipt(MoneyDocument document) { return document == MoneyDocument::Receipt; }
bool isRefund(MoneyDocument document) { return document == MoneyDocument::Refund; }

// The booking must still be approved and open for the document; a refund has
// no lock flag of its own and only needs the booking approved.
Outcome openFor(QSqlDatabase db, qint64 bookingNo, MoneyDocument document, BookingRow row = BookingRow::Read)
{
    switch (document) {
    case MoneyDocument::Receipt: return Booking_OpenFor(db, bookingNo, BookingDocument::MoneyReceipt, row);
    case MoneyDocument::Payment: return Booking_OpenFor(db, bookingNo, BookingDocument::Payment, row);
    case MoneyDocument::Refund: return Booking_Approved(db, bookingNo, row);
    }
    // Reached only by a value outside the three enumerators, since each case above returns.
    return Outcome::done();
}

// The filled message is what makes ok() false. The amount and the date keep their defaults, so
// they mean nothing in a refused result.
CheckedMoney refused(const QString &message, const QString &field = {})
{
    CheckedMoney checked;
    checked.message = message;
    checked.field = field;
    return checked;
}

// The refusals of the party and the booking, which come first.
QString identityRefusal(MoneyDocument document, const MoneyEntry &entry)
{
    if (isReceipt(document)) {
        if (entry.partyName.trimmed().isEmpty())
            return "CANNOT PROCEED AS BILL TO PARTY IS REQUIRED ....";
        if (entry.bookingNo == 0)
            return "CANNOT PROCEED AS IN-DOCUMNT NO IS REQUIRED ....";
        return {};
    }
    // The name is tested, not the code: it is empty when the last look-up found no party, even if
    // a code was typed.
    if (entry.partyName.trimmed().isEmpty())
        return "PLEASE ENTER PARTY CODE PROPERLY .....";
    if (entry.bookingNo == 0)
        return "CANNOT PROCEED AS IN-DOCUMNT NO IS REQUIRED ....";
    return {};
}

QString zeroRefusal(MoneyDocument document)
{
    // The two forms end the message with a different number of points.
    return isReceipt(document) ? "CANNOT PROCEED AS AMOUNT IS ZERO ...." : "CANNOT PROCEED AS AMOUNT IS ZERO .....";
}

// A list whose chosen name found no row would store a code that no display
// joins to: the document would count in the balance yet show nowhere.
QString listRefusal(MoneyDocument document, const MoneyEntry &entry)
{
    // Presence is tested, not the value, so an id of 0 that a look-up found would count as
    // selected.
    if (!entry.bankId)
        return !(document == MoneyDocument::Payment) ? "CANNOT PROCEED AS DB BANK IS NOT SELECTED ...."
                                   : "CANNOT PROCEED AS BANK IS NOT SELECTED ....";
    if (!entry.modeId)
        return "CANNOT PROCEED AS PAYMENT MODE IS NOT SELECTED ....";
    // Only the receipt stores an instrument bank, and BookingMoney_Read joins to it for receipts,
    // so a receipt without one could not be read back.
    if (isReceipt(document) && !entry.instrumentBankId)
        return "CANNOT PROCEED AS INSTRUMENT BANK IS NOT SELECTED ....";
    return {};
}

} // namespace

// The code of the pair's first row, which is also the row that BookingMoney_Read looks for.
QString BookingMoney_Code(MoneyDocument document)
{
    switch (document) {
    case MoneyDocument::Receipt: return kReceiptCode;
    case MoneyDocument::Payment: return kPaymentCode;
    case MoneyDocument::Refund: return kRefundCode;
    }
    return kReceiptCode;
}

QString BookingMoney_PartnerCode(MoneyDocument document)
{
    switch (document) {
    case MoneyDocument::Receipt: return kReceiptCreditCode;
    case MoneyDocument::Payment: return kPaymentDebitCode;
    case MoneyDocument::Refund: return kRefundCreditCode;
    }
    return kReceiptCreditCode;
}

// Returns at the first refusal, so the order of the tests decides which message the user sees when
// several values are wrong. Nothing is stored or drawn here.
CheckedMoney BookingMoney_Check(MoneyDocument document, const MoneyEntry &entry)
{
    if (const QString refusal = identityRefusal(document, entry); !refusal.isEmpty())
        return refused(refusal, isReceipt(document) ? QString() : QStringLiteral("txt_PartyCode"));

    // A number that is too large gets its own message; every other parse error is reported as not
    // a number.
    const MoneyParse parsed = Money::parse(entry.amountText);
    if (!parsed)
        return refused(parsed.error == MoneyError::TooLarge ? QStringLiteral("Overflow")
                                                            : QStringLiteral("CANNOT PROCEED AS AMOUNT IS NOT A NUMBER ...."),
                       "txt_Amount");
    const Money amount = parsed.value->amount();
    // The test is made in whole rupees with halves going to the even rupee: 0.50 lies between 0
    // and 1, goes to 0 and is refused, while 0.60 goes to 1 and passes. The test does not change
    // the amount itself.
    if (BookingDoc_IsZero(amount))
        return refused(zeroRefusal(document), "txt_Amount");
    // The words are those of a 32-bit whole number of rupees.
    if (!BookingDoc_StoredWords(amount))
        return refused("Overflow", "txt_Amount");

    // Only an invalid date is refused. A blank one passes and later leaves INSTR_DATE out of the
    // rows.
    const InstrumentDate date = Instrument_Date(entry.instrumentDateText);
    if (date.state == InstrumentDate::State::Invalid)
        return refused(kInstrumentDateRefusal, "txt_InstrDt");
    if (const QString refusal = BookingDoc_TextRefusal(entry.instrumentNo, "INSTRUMNT NO", kInstrumentNoLength);
        !refusal.isEmpty())
        return refused(refusal, "txt_InstrNO");
    if (const QString refusal = BookingDoc_TextRefusal(entry.remarks, "REMARKS", kMoneyRemarksLength); !refusal.isEmpty())
        return refused(refusal, "txt_Remarks");
    // These refusals name no field, so the form gets a message but no control to focus.
    if (const QString refusal = listRefusal(document, entry); !refusal.isEmpty())
        return refused(refusal);

    // Only the parsed values are carried on. The party, lists and texts are read from the entry
    // again when the document is built, so an entry changed after this check must be checked
    // again.
    CheckedMoney checked;
    checked.amount = amount;
    checked.instrumentDate = date;
    return checked;
}

QString BookingMoney_Confirmation(MoneyDocument document, const MoneyEntry &entry, const Money &amount)
{
    if (isReceipt(document))
        return QStringList{" YOU ARE ABOUT TO FUND RECEIVE FOR CBPT ",
                           " IN-DOCUMNT CODE : " + entry.bookingCode.trimmed(),
                           " IN-DOCUMNT NO : " + QString::number(entry.bookingNo),
                           " BILL TO PARTY : " + entry.partyName.trimmed(),
                           " DB BANK : " + entry.bankName.trimmed(),
                           " AMOUNT : " + amount.amountText(),
                           " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
            .join(kLineBreak);
    // The amount and the question share the last line here, while the receipt gives the question a
    // line of its own.
    return QStringList{isRefund(document) ? " YOU ARE ABOUT TO PERFORM REFUND FROM PARTY ..."
                                          : " YOU ARE ABOUT TO PERFORM PAYMENT TO PARTY ...",
                       " PARTY NAME : " + entry.partyName.trimmed(),
                       " BANK NAME : " + entry.bankName.trimmed(),
                       " PAYMENT MODE : " + entry.modeName.trimmed(),
                       " AMOUNT INR : " + amount.amountText() + " ARE YOU SURE WANT TO PROCEED (Y/N) ?"}
        .join(kLineBreak);
}

QString BookingMoney_SuccessText(MoneyDocument document)
{
    switch (document) {
    case MoneyDocument::Receipt: return "FUND RECEIVE SUCCESSFULLY DONE ....";
    case MoneyDocument::Payment: return "FUND TRANSFER SUCCESSFULLY DONE ....";
    case MoneyDocument::Refund: return "FUND TRANSFER REFUND SUCCESSFULLY DONE ....";
    }
    return {};
}

QString BookingMoney_Description(MoneyDocument document, const MoneyEntry &entry, const CheckedMoney &checked)
{
    // Taken from the checked date, not the typed box, so the description and INSTR_DATE come from
    // the same reading.
    const QString date = checked.instrumentDate.descriptionText;
    if (isReceipt(document))
        return ("RS " + checked.amount.amountText() + " PAID VIA " + entry.modeName.trimmed() + " VIDE INSTR NO:" +
                entry.instrumentNo.trimmed() + ", INSTR DT: " + date + " REMARKS:" + entry.remarks.trimmed())
            .trimmed()
            .left(ledger::kDescriptionLimit);
    const QString text = QString(isRefund(document) ? "REFUND OF RS " : "RS ") + checked.amount.amountText() +
                         " VIA " + entry.modeName.trimmed() + ", INSTR NO :" + entry.instrumentNo.trimmed() +
                         ", INSTR DT:" + date + " REMARKS :" + entry.remarks.trimmed();
    // Trimming before the cut keeps outer blanks from using up the limit. The remarks stand last,
    // so they are the first to be shortened when the text is too long.
    return text.trimmed().left(ledger::kDescriptionLimit);
}

// Builds both rows from one set of common fields, so they differ only in their code, TO_ACC and
// the side that carries the amount. Each row has the amount on one side and zero on the other,
// which keeps the pair balanced.
ledger::Document BookingMoney_Document(MoneyDocument document, const MoneyEntry &entry, const CheckedMoney &checked)
{
    const QVariant amount = checked.amount.toValue();
    const QVariant zero = Money().toValue();
    // The fallbacks for the bank, mode and words are not reached by an entry that
    // BookingMoney_Check accepted, because it refuses each of these when missing. BANK_ID is
    // different: a payment or refund stores 0 there by design.
    FieldValues common = {{"DOC_DATE", dialect::toStored(entry.docDate)},
                          {"IN_DOCCODE", entry.bookingCode.trimmed()},
                          {"IN_DOCNO", entry.bookingNo},
                          {"DOC_DESC", BookingMoney_Description(document, entry, checked)},
                          {"PARTY_CODE", entry.partyCode},
                          {"PAY_MODEID", entry.modeId.value_or(0)},
                          {"TO_BANKID", entry.bankId.value_or(0)},
                          {"BANK_ID", isReceipt(document) ? entry.instrumentBankId.value_or(0) : 0},
                          {"INSTR_NO", entry.instrumentNo.trimmed()},
                          {"GRAND_TOTAL", amount},
                          {"AMT_INWORDS", BookingDoc_StoredWords(checked.amount).value_or(QString())},
                          {"REMARKS", entry.remarks.trimmed()}};
    // A blank date adds no INSTR_DATE field at all, so no invalid date is handed to the ledger.
    if (checked.instrumentDate.state == InstrumentDate::State::Valid)
        common.append({"INSTR_DATE", dialect::toStored(checked.instrumentDate.date)});
    // The receipt's and the refund's first row carries the debit, the
    // payment's the credit. Both rows of a refund name its first code.
    const QString first = BookingMoney_Code(document);
    const QString second = BookingMoney_PartnerCode(document);
    // A payment of 500 gives its first row DB_AMT 0 and CR_AMT 500, and its second row DB_AMT 500
    // and CR_AMT 0. A receipt or refund of 500 has the two sides exchanged.
    const bool firstIsDebit = !(document == MoneyDocument::Payment);
    ledger::Row firstRow{first, common};
    firstRow.fields += FieldValues{{"TO_ACC", first}, {"DB_AMT", firstIsDebit ? amount : zero},
                                   {"CR_AMT", firstIsDebit ? zero : amount}};
    ledger::Row secondRow{second, common};
    secondRow.fields += FieldValues{{"TO_ACC", isRefund(document) ? first : second},
                                    {"DB_AMT", firstIsDebit ? zero : amount},
                                    {"CR_AMT", firstIsDebit ? amount : zero}};
    ledger::Document doc;
    // A 0 here means that ledger::save has to draw a number; saveMoneyWhole reads the result back
    // from doc.number.
    doc.number = entry.number;
    doc.rows = {firstRow, secondRow};
    doc.write = ledger::Write::FindOrAdd;
    return doc;
}

namespace {

Outcome saveMoneyWhole(QSqlDatabase db, MoneyDocument document, MoneyEntry &entry, const CheckedMoney &checked,
                       const QString &user, const QDateTime &now)
{
    // Refused before a number is drawn; checked again inside the write, since
    // the booking's locks may change while the form stays open.
    if (Outcome open = openFor(db, entry.bookingNo, document); !open)
        return open;
    ledger::Document doc = BookingMoney_Document(document, entry, checked);
    const qint64 bookingNo = entry.bookingNo;
    // Starts as the party the form shows. The receipt's callback holds a reference to it and may
    // replace it, so it must live until ledger::save has returned. For a payment or refund it
    // stays unchanged.
    BookingParty party{entry.partyCode, entry.partyName};
    if (isReceipt(document)) {
        // The receipt is money from the booking's bill-to party as it stands
        // when the save commits, not as the form read it: another workstation
        // may have moved the booking to another party meanwhile.
        doc.readInside = [db, bookingNo, &party](QList<ledger::Row> &rows) {
            // The rows were built with the form's party, so PARTY_CODE is overwritten in both of
            // them before they are written. No other field needs the same care: the description
            // does not mention the party.
            const Outcome held = Booking_HoldPartyFor(db, bookingNo, BookingDocument::MoneyReceipt, party);
            if (held)
                for (ledger::Row &row : rows)
                    for (auto &field : row.fields)
                        if (field.first == QLatin1String("PARTY_CODE"))
                            field.second = party.code;
            return held;
        };
    } else {
        // The party stays as chosen in the form, since these documents may name any party. Only
        // the booking's state is tested again, this time with BookingRow::Shared in place of the
        // plain read used before the draw.
        doc.readInside = [db, bookingNo, document](QList<ledger::Row> &) {
            return openFor(db, bookingNo, document, BookingRow::Shared);
        };
    }
    const Outcome saved = ledger::save(db, doc, user, now);
    // Copied back before the result is looked at, so a failed save still leaves its drawn number
    // in the entry and the next attempt uses it again.
    entry.number = doc.number;
    // The party is taken over only after success; a failed save leaves the entry with the party
    // the form showed.
    if (saved) {
        entry.partyCode = party.code;
        entry.partyName = party.name;
    }
    return saved;
}

} // namespace

// The lambda captures its values by copy and reaches the entry only through `own`, so the work
// does not refer to the caller's variables while it runs on the other thread.
Outcome BookingMoney_Save(QSqlDatabase db, MoneyDocument document, MoneyEntry &entry, const CheckedMoney &checked,
                          const QString &user, const QDateTime &now)
{
    // The booking read before the number is drawn, the draw and the write:
    // one hand-over to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, entry,
                           [=](MoneyEntry &own) { return saveMoneyWhole(db, document, own, checked, user, now); });
}

// Needs the entry as a successful save left it, because only then do its code and name belong to
// the stored party. To know whether the message applies, the caller must have kept the party shown
// before the save. The name is filled in last, so a percent sign and digit inside it cannot be
// taken for a placeholder.
QString BookingMoney_PartyChangedText(const MoneyEntry &entry)
{
    return QString("THE BILL TO PARTY OF CBPT NO %1 WAS CHANGED ON ANOTHER WORKSTATION: THE RECEIPT IS SAVED FOR "
                   "PARTY %2 - %3 ....")
        .arg(entry.bookingNo)
        .arg(entry.partyCode)
        .arg(entry.partyName);
}

ReadResult<StoredMoney> BookingMoney_Read(QSqlDatabase db, MoneyDocument document, qint64 number,
                                          const QString &bookingCode, qint64 bookingNo)
{
    sql::Query query(db);
    // The payment names no instrument bank: its BANK_ID (0) is not joined.
    const QString instrumentBank = isReceipt(document) ? "I.BANK_NAME" : "''";
    // The refund is treated like the payment, as it stores 0 too. An inner join on that 0 would
    // drop the document unless a bank had that id; the empty literal keeps the INSTR_BANK column
    // there for the read by name below.
    const QString instrumentJoin = isReceipt(document) ? "INNER JOIN MST_BANK I ON I.BANK_ID = T.BANK_ID " : "";
    // Only the first row of the pair is asked for, since the fields shown are the same in both.
    // The booking belongs to the key because a bulk posting can put rows of several bookings under
    // one number.
    const Outcome ran = query.run("SELECT T.DOC_NO, T.DOC_DATE, T.PARTY_CODE, P.PARTY_NAME, B.BANK_NAME, M.PAY_MODE, " + instrumentBank +
            " AS INSTR_BANK, T.INSTR_NO, T.INSTR_DATE, T.GRAND_TOTAL, T.AMT_INWORDS, T.REMARKS, T.DOC_STATUS, "
            "T.CREATED_BY, T.CREATED_ON FROM M_TBL_TRANSACTION T "
            "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
            "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
            "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID " +
            instrumentJoin + "WHERE T.DOC_CODE = ? AND T.DOC_NO = ? AND T.IN_DOCCODE = ? AND T.IN_DOCNO = ? ORDER BY T.ROW_ID",
        {BookingMoney_Code(document), number, bookingCode.trimmed(), bookingNo});
    if (!ran)
        return ReadResult<StoredMoney>::failed(ran);
    // No line can mean that the document does not exist, or that one of the inner joins found no
    // party, bank or payment mode for it.
    if (!query.next())
        return sql::missingRow<StoredMoney>(query.row());
    StoredMoney m;
    m.number = query.value("DOC_NO").toLongLong();
    m.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    m.partyCode = query.value("PARTY_CODE").toLongLong();
    m.partyName = query.value("PARTY_NAME").toString().trimmed();
    m.bankName = query.value("BANK_NAME").toString().trimmed();
    m.modeName = query.value("PAY_MODE").toString().trimmed();
    m.instrumentBankName = query.value("INSTR_BANK").toString().trimmed();
    m.instrumentNo = query.value("INSTR_NO").toString().trimmed();
    m.instrumentDate = dialect::dateFrom(query.value("INSTR_DATE"));
    const std::optional<Money> amount = Money::fromValue(query.value("GRAND_TOTAL"));
    // An amount that Money cannot read is shown as the stored text, so the form does not present
    // it as zero.
    m.amountText = amount ? amount->amountText() : query.value("GRAND_TOTAL").toString().trimmed();
    m.words = query.value("AMT_INWORDS").toString().trimmed();
    m.remarks = query.value("REMARKS").toString().trimmed();
    m.status = query.value("DOC_STATUS").toString().trimmed();
    m.created = BookingDoc_Stamp(query.value("CREATED_BY"), query.value("CREATED_ON"), " - ");
    return ReadResult<StoredMoney>::found(m);
}
