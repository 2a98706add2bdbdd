/*
 * Checks, posts, rewrites and reads back credit advice notes of two kinds, vehicle and other
 * charge, each stored as a single ledger row. AdviceNote_Check turns the typed entry into a
 * CheckedNote with the parsed count, rate and total, and the confirmation, save and rewrite work
 * from those figures. Save and rewrite do not repeat that check, so they need a CheckedNote that
 * was not refused. Both build their row in noteDocument, and both run as one hand-over to the
 * database layer's thread. AdviceNote_Read is the counterpart of noteDocument: a column changed in
 * one has to be matched in the other.
 */
#include "postings/advice_notes/advice_note.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "postings/advice_notes/advice_note_common.h"
#include "postings/advice_notes/advice_note_kinds.h"
#include "postings/booking_documents/booking_guard.h"
#include "postings/booking_documents/doc_amount.h"
#include "postings/booking_documents/doc_text.h"
#include <QSqlQuery>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

bool isVehicle(NoteKind kind) { return kind == NoteKind::Vehicle; }

// A refusal is a CheckedNote with its message set; a passed check leaves the message unset. The
// field names the input concerned and stays empty when the refusal belongs to no single one.
CheckedNote refused(const QString &message, const QString &field = {})
{
    CheckedNote checked;
    checked.message = message;
    checked.field = field;
    return checked;
}

QString zeroRefusal(NoteKind kind)
{
    return isVehicle(kind) ? "CANNOT PROCEED AS THE TOTAL AMOUNT IS ZERO ....." : "TOTAL AMOUNT CANNOT BE ZERO.....";
}

// A rewrite leaves ACC_CODE as the entry stored it.
ledger::Document noteDocument(NoteKind kind, const AdviceNoteEntry &entry, const CheckedNote &checked, bool rewrite)
{
    const QString code = AdviceNote_Code(kind);
    const QVariant total = checked.total.toValue();
    // TO_ACC holds the note's own code for a vehicle note, but the chosen charge for an other
    // charge note, where AdviceNote_Read joins on it to find the charge's name. A vehicle note is
    // dated by the start of the tour, not by docDate.
    FieldValues fields = {{"TO_ACC", isVehicle(kind) ? code : entry.itemCode.value_or(QString())},
                          {"DOC_DATE", dialect::toStored(isVehicle(kind) ? entry.start : entry.docDate)},
                          {"IN_DOCCODE", entry.bookingCode.trimmed()},
                          {"IN_DOCNO", entry.bookingNo},
                          {"PARTY_CODE", entry.partyCode},
                          {"BILL_NO", entry.billNo.trimmed()},
                          {"START_DT", dialect::toStored(entry.start)}};
    if (isVehicle(kind)) {
        // "QOV NO": always 0.
        if (!rewrite)
            fields += FieldValues{{"ACC_CODE", QStringLiteral("0")}};
        // The brand goes into a column of its own, as TO_ACC is taken by the note's code;
        // AdviceNote_Read joins on VEH_BRANDID to get its name.
        fields += FieldValues{{"END_DT", dialect::toStored(entry.end)},
                              {"TOUR_DAYS", QString::number(AdviceNote_TourDays(entry.start, entry.end))},
                              {"VEH_BRANDID", entry.itemCode.value_or(QString()).toLongLong()},
                              {"VEH_NOS", checked.count},
                              {"VEH_RATE", checked.rate.toValue()}};
    } else {
        fields += FieldValues{{"OTHRCHRG_QTY", checked.count}, {"OTHRCHRG_RATE", checked.rate.toValue()}};
    }
    // The total is written twice, as GRAND_TOTAL and as the credit, with the debit at zero. The
    // empty fallback for the words is not met after a passed check, which refuses a total that has
    // no stored words.
    fields += FieldValues{{"GRAND_TOTAL", total},
                          {"AMT_INWORDS", BookingDoc_StoredWords(checked.total).value_or(QString())},
                          {"CR_AMT", total},
                          {"DB_AMT", Money().toValue()},
                          {"REMARKS", entry.remarks.trimmed()}};
    ledger::Document doc;
    doc.number = entry.number;
    doc.rows = {ledger::Row{code, fields}};
    // The description names the note's number, known only once it is drawn.
    const AdviceNoteEntry described = entry;
    const Money amount = checked.total;
    // The function is kept in the document and runs after noteDocument has returned, so it
    // captures copies, not the references passed in. It relies on the one row set above being
    // there.
    doc.withNumber = [kind, described, amount](qint64 number, QList<ledger::Row> &rows) {
        rows.first().fields.append({"DOC_DESC", AdviceNote_Description(kind, described, amount, number)});
    };
    return doc;
}

// Tells the booking guard which kind of document is asking, so that both checks in saveNoteWhole
// ask for the same one.
BookingDocument guardOf(NoteKind kind)
{
    return isVehicle(kind) ? BookingDocument::VehicleNote : BookingDocument::OtherChargeNote;
}

// A NULL column comes out as an empty string.
QString text(const QSqlQuery &query, const char *column) { return query.value(column).toString().trimmed(); }

// A stored value that cannot be read as money is shown as it stands instead of being turned into
// zero.
QString amountText(const QVariant &value)
{
    const std::optional<Money> amount = Money::fromValue(value);
    return amount ? amount->amountText() : value.toString().trimmed();
}

} // namespace

QString AdviceNote_Code(NoteKind kind) { return isVehicle(kind) ? kVehicleNoteCode : kOtherChargeNoteCode; }

// Gives the bare amount without the tooLarge flag; AdviceNote_Check is where that flag is tested.
Money AdviceNote_Total(const QString &countText, const QString &rateText)
{
    return BookingDoc_CountTimesRate(countText, rateText).amount;
}

// Both the first and the last day count: a tour from the 1st to the 3rd gives 2 + 1 = 3 days, and
// one that starts and ends on the same day gives 1.
qint64 AdviceNote_TourDays(const QDate &start, const QDate &end) { return start.daysTo(end) + 1; }

// Stops at the first problem, so the order of the tests decides which message the user sees. The
// party, booking, texts, dates and item are settled before any arithmetic is done.
CheckedNote AdviceNote_Check(NoteKind kind, const AdviceNoteEntry &entry)
{
    if (entry.partyName.trimmed().isEmpty())
        return refused(kPartyRefusal, "txt_PartyCode");
    if (entry.bookingNo == 0)
        return refused("CANNOT PROCEED AS IN-DOCUMNT NO IS REQUIRED ....");
    if (const NoteTextCheck texts = Note_CheckTexts(entry.billNo, entry.remarks); !texts.message.isEmpty())
        return refused(texts.message, texts.field);
    // Equal dates pass, as a one-day tour. The test keeps the day count in noteDocument at 1 or
    // more; an end one day before the start would give 0.
    if (isVehicle(kind) && entry.end < entry.start)
        return refused("CANNOT PROCEED AS TOUR END DATE IS BEFORE TOUR START DATE ....", "txt_TourEndDt");
    // An itemCode without a value means that nothing was chosen. noteDocument replaces a missing
    // code with an empty string, so this is the place where it has to be caught.
    if (!entry.itemCode)
        return isVehicle(kind) ? refused("CANNOT PROCEED AS VEHICLE BRAND IS NOT SELECTED ....", "Cmb_VehBrand")
                               : refused("CANNOT PROCEED AS OTHER CHARGE IS NOT SELECTED ....", "Cmb_OthrCharge");

    const PostingTotal total = BookingDoc_CountTimesRate(entry.countText, entry.rateText);
    const QString countField = isVehicle(kind) ? "txt_NoOfVeh" : "txt_NoOfQty";
    // Tested before the amount is used, so that a product out of range is reported as too large
    // and not judged by whatever amount came with it.
    if (total.tooLarge)
        return refused(BookingDoc_TooLargeText("TOTAL AMOUNT"), countField);
    if (BookingDoc_IsZero(total.amount))
        return refused(zeroRefusal(kind));
    // A second limit: the amount may be in range and still have no wording that can be stored. It
    // gets the same message, since for the user the cure is the same, a smaller total.
    if (!BookingDoc_StoredWords(total.amount))
        return refused(BookingDoc_TooLargeText("TOTAL AMOUNT"), countField);

    CheckedNote checked;
    checked.total = total.amount;
    checked.count = BookingDoc_Count(entry.countText).value_or(0);
    checked.rate = Money::fromText(entry.rateText).value_or(Money()).amount();
    return checked;
}

QString AdviceNote_Confirmation(NoteKind kind, const AdviceNoteEntry &entry, const CheckedNote &checked, bool modify)
{
    QStringList lines;
    if (isVehicle(kind) && modify)
        lines << " YOU ARE ABOUT TO MODIFY ADV NOTE CREDIT POSTING - VEHICLE ( ANCP02 ) ";
    else if (isVehicle(kind))
        lines << " YOU ARE ABOUT TO PERFORM ADV NOTE CREDIT POSTING - VEHICLE ( ANCP02 ) ";
    else
        lines << " YOU ARE ABOUT TO PERFORM ADV NOTE CREDIT POSTING - OTHERS ( ANCP03 ) ";
    // The count, rate and total come from the checked note, not from the typed texts, so the user
    // confirms the figures that will be stored.
    lines << " PARTY CODE : " + QString::number(entry.partyCode) << " PARTY NAME : " + entry.partyName.trimmed()
          << " TOUR DATE : " + BookingDoc_DateText(entry.start);
    if (isVehicle(kind))
        lines << " VEHICLE BRAND : " + entry.itemName.trimmed() << " VEHICLE NOS : " + QString::number(checked.count)
              << " VEHICLE RATE : " + checked.rate.amountText();
    else
        lines << " OTHER CHARGE : " + entry.itemName.trimmed();
    lines << " TOTAL AMOUNT : " + checked.total.amountText() << " ARE YOU SURE WANT TO PROCEED (Y/N) ?";
    return lines.join(kLineBreak);
}

QString AdviceNote_SuccessText(NoteKind kind)
{
    return isVehicle(kind) ? "ANCP02 - VEHICLE SUCCESSFULLY DONE ...." : "ANCP03 - OTHRCHRG SUCCESSFULLY DONE ....";
}

// Needs the final document number, which is why noteDocument leaves the call to withNumber. Only
// other charge notes carry their remarks here.
QString AdviceNote_Description(NoteKind kind, const AdviceNoteEntry &entry, const Money &total, qint64 number)
{
    const QString head = isVehicle(kind) ? "ANCP02 - VEHICLE : RS " : "ANCP03 - OTHER : RS ";
    QString text = head + total.amountText() + " AGAINST CBPT NO :" + QString::number(entry.bookingNo) +
                   " VIDE DOCNO: " + QString::number(number);
    if (!isVehicle(kind))
        text += ", " + entry.remarks.trimmed();
    // The cut falls on the end of the text, where the remarks stand, so a long remark loses its
    // tail before the amount and the two numbers are touched.
    return text.trimmed().left(ledger::kDescriptionLimit);
}

namespace {

// Does the work of AdviceNote_Save on the copy of the entry it is handed, and puts the note's
// number into that copy.
Outcome saveNoteWhole(QSqlDatabase db, NoteKind kind, AdviceNoteEntry &entry, const CheckedNote &checked,
                      const QString &user, const QDateTime &now)
{
    // Refused before a number is drawn; checked again inside the write.
    if (Outcome open = Booking_OpenFor(db, entry.bookingNo, guardOf(kind)); !open)
        return open;
    ledger::Document doc = noteDocument(kind, entry, checked, false);
    doc.write = ledger::Write::FindOrAdd;
    const qint64 bookingNo = entry.bookingNo;
    // Runs as part of the ledger's write and refuses a booking that was closed after the first
    // check. The rows are left alone; only the outcome matters.
    doc.readInside = [db, bookingNo, kind](QList<ledger::Row> &) {
        return Booking_OpenFor(db, bookingNo, guardOf(kind), BookingRow::Shared);
    };
    const Outcome saved = ledger::save(db, doc, user, now);
    // Done whatever the outcome, so the caller must look at the Outcome before taking the number
    // as that of a stored note.
    entry.number = doc.number;
    return saved;
}

Outcome rewriteNoteWhole(QSqlDatabase db, NoteKind kind, const AdviceNoteEntry &entry, const CheckedNote &checked,
                         const QString &user, const QDateTime &now)
{
    // Number 0 stands for an entry that was never fetched, so there is no stored note to rewrite.
    if (entry.number == 0)
        return Outcome::failed(kFetchRefusal);
    // Read afresh: another workstation may have cancelled it since it was fetched.
    if (Outcome approved = Note_StillApproved(db, AdviceNote_Code(kind), entry.number); !approved)
        return approved;
    // The last argument marks a rewrite, which keeps ACC_CODE out of the fields. EditOnly below
    // goes with it: the note must exist already, whereas a new one is saved with FindOrAdd.
    ledger::Document doc = noteDocument(kind, entry, checked, true);
    doc.write = ledger::Write::EditOnly;
    return ledger::save(db, doc, user, now);
}

} // namespace

Outcome AdviceNote_Save(QSqlDatabase db, NoteKind kind, AdviceNoteEntry &entry, const CheckedNote &checked,
                        const QString &user, const QDateTime &now)
{
    // The booking read before the number is drawn, the draw and the write:
    // one hand-over to the database layer's thread, on copies of its own.
    return inOneHandOverOn(db, entry,
                           [=](AdviceNoteEntry &own) { return saveNoteWhole(db, kind, own, checked, user, now); });
}

Outcome AdviceNote_Rewrite(QSqlDatabase db, NoteKind kind, const AdviceNoteEntry &typed, const CheckedNote &values,
                           const QString &by, const QDateTime &at)
{
    // The note read afresh and rewritten: one hand-over, on copies of its own.
    const AdviceNoteEntry entry = typed;
    const CheckedNote checked = values;
    const QString user = by;
    const QDateTime now = at;
    // The lambda refers to the local copies above. That holds because its result is what this
    // function returns, so it has run before they go out of scope.
    return inOneHandOver(db, [&] { return rewriteNoteWhole(db, kind, entry, checked, user, now); });
}

ReadResult<StoredNote> AdviceNote_Read(QSqlDatabase db, NoteKind kind, qint64 number)
{
    // These pieces of SQL are fixed texts picked by the kind; the code and the number go in as
    // bound values. The shared aliases ITEM_NAME, NOS and RATE let one block of reads below serve
    // both kinds.
    const QString item = isVehicle(kind) ? "V.VEH_BRAND" : "H.ACCOUNT_DESC";
    const QString itemJoin = isVehicle(kind)
                                 ? "INNER JOIN MST_VEHICLEBRANDTYPE V ON V.VEH_BRANDID = T.VEH_BRANDID "
                                 : "INNER JOIN M_TBL_DOCUMENTACCOUNT_COMB H ON H.DOC_CODE = T.DOC_CODE AND "
                                   "H.ACC_CODE = T.TO_ACC ";
    const QString figures = isVehicle(kind) ? "T.VEH_NOS AS NOS, T.VEH_RATE AS RATE"
                                            : "T.OTHRCHRG_QTY AS NOS, T.OTHRCHRG_RATE AS RATE";
    sql::Query query(db);
    // The joins are inner ones, so a note whose party, party type, or brand or charge has no row
    // in its table is not returned and counts as missing.
    const Outcome ran = query.run("SELECT T.DOC_NO, T.DOC_DATE, T.IN_DOCCODE, T.IN_DOCNO, T.PARTY_CODE, P.PARTY_NAME, PT.PARTY_TYPE, T.BILL_NO, "
        "T.START_DT, T.END_DT, " + item + " AS ITEM_NAME, " + figures + ", T.GRAND_TOTAL, T.AMT_INWORDS, T.REMARKS, "
        "T.DOC_STATUS, T.CREATED_BY, T.CREATED_ON, T.UPDATE_BY, T.UPDATE_ON, T.CNCL_BY, T.CNCL_ON, T.REASON_CNCL FROM M_TBL_TRANSACTION T "
        "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
        "INNER JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE " + itemJoin +
        "WHERE T.DOC_CODE = ? AND T.DOC_NO = ?",
        {AdviceNote_Code(kind), number});
    // A query that failed is reported apart from one that ran and found no note.
    if (!ran)
        return ReadResult<StoredNote>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredNote>(query.row());
    StoredNote n;
    n.number = query.value("DOC_NO").toLongLong();
    n.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    n.bookingCode = text(query, "IN_DOCCODE");
    n.bookingNo = query.value("IN_DOCNO").toLongLong();
    n.partyCode = query.value("PARTY_CODE").toLongLong();
    n.partyName = text(query, "PARTY_NAME");
    n.partyType = text(query, "PARTY_TYPE");
    n.billNo = text(query, "BILL_NO");
    n.start = dialect::dateFrom(query.value("START_DT"));
    // noteDocument writes END_DT for vehicle notes only.
    n.end = dialect::dateFrom(query.value("END_DT"));
    n.itemName = text(query, "ITEM_NAME");
    n.countText = QString::number(query.value("NOS").toLongLong());
    n.rateText = amountText(query.value("RATE"));
    n.totalText = amountText(query.value("GRAND_TOTAL"));
    n.words = text(query, "AMT_INWORDS");
    n.remarks = text(query, "REMARKS");
    n.status = text(query, "DOC_STATUS");
    n.created = BookingDoc_Stamp(query.value("CREATED_BY"), query.value("CREATED_ON"));
    n.updated = BookingDoc_Stamp(query.value("UPDATE_BY"), query.value("UPDATE_ON"));
    // CNCL_BY decides whether the note was cancelled; while it is NULL, the cancelled stamp keeps
    // its default.
    if (!query.value("CNCL_BY").isNull())
        n.cancelled = BookingDoc_Stamp(query.value("CNCL_BY"), query.value("CNCL_ON"));
    n.reason = text(query, "REASON_CNCL");
    return ReadResult<StoredNote>::found(n);
}
