/*
 * Checks, confirms, saves, reads and cancels hotel advice notes in the ledger table. A save
 * follows a fixed order: the check reads party and hotel afresh where needed and keeps what it
 * found, the confirmation text is built from that, and a save then turns the same entry and check
 * into column values. The saves parse counts and rates without testing them again, so they need an
 * entry that passed the check. Both saves go through the ledger layer, while a cancellation
 * updates the row directly in a write transaction of its own.
 */
#include "postings/hotel_advice/hotel_note_record.h"
#include "app/amount_words.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/field_limits.h"
#include "db/ledger.h"
#include "db/ledger_columns.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "postings/hotel_advice/hotel_note_kind.h"
#include "registration/registration_common.h"
#include <QLocale>
#include <QSqlQuery>
#include <limits>

namespace {

// What a refusal needs to point at one part: the count's box, its caption and the rate's box. The
// rate borrows the count's caption, as in "PLEASE ENTER BASIC RATE OF NO OF CWB PROPERLY ....".
struct PartBoxes {
    const char *countBox, *countCaption, *rateBox;
};
// The boxes of the five parts, in the pricing's order.
constexpr PartBoxes kParts[kStayParts] = {{"txt_NoOfRooms", "NO OF ROOMS", "txt_RoomRate"},
                                          {"txt_NoOfRooms_Sngl", "NO OF SNGL", "txt_SnglRoomRate"},
                                          {"txt_NoOfExtrBed", "NO OF EXT BED", "txt_ExtBedRate"},
                                          {"txt_NoOfCWB", "NO OF CWB", "txt_CWBRate"},
                                          {"txt_NoOfCNB", "NO OF CNB", "txt_CNBRate"}};

// The text is parsed as 64 bits but must fit 32, as the note declares its count columns as
// integers: 2147483647 passes, 2147483648 gives nullopt.
std::optional<qint64> countOf(const QString &text)
{
    const std::optional<qint64> count = wholeNumber(text.trimmed());
    if (!count || *count < std::numeric_limits<qint32>::min() || *count > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return count;
}

// The rate is tested and answered in its amount() form, which is also what noteFields writes, so
// the value checked is the value stored.
std::optional<Money> rateOf(const QString &text)
{
    const std::optional<Money> rate = Money::fromText(text.trimmed());
    if (!rate || !rate->amount().isStorable())
        return std::nullopt;
    return rate->amount();
}

QString shortDate(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

// The declared column of the note, so that a check never holds a second size.
const Column &noteColumn(const char *name)
{
    // Built once, on first use; being static, it keeps the answered reference valid. The name must
    // be a column the set knows, since the result of find is dereferenced untested.
    static const ledger::DocumentColumns columns(hotelNoteKind());
    return *columns.find(name);
}

// Works on a copy and answers it with the refusal added, so the party and hotel already read stay
// in the check for the form to show. The field is empty for a refusal that belongs to no box, such
// as a failed read or a zero total.
HotelNoteCheck refuse(HotelNoteCheck check, const QString &message, const QString &field)
{
    check.message = message;
    check.field = field;
    return check;
}

// Looks the party up again; false when the save must stop.
bool checkParty(QSqlDatabase db, const HotelNoteEntry &entry, HotelNoteCheck &check)
{
    const ReadResult<NoteParty> party = HotelNote_Party(db, entry.partyCode);
    if (party.isFailed()) {
        check = refuse(check, party.error(), {});
        return false;
    }
    // Set only once the read has worked; HotelNote_Check uses it to tell a failed read from an
    // unknown party.
    check.partyRead = true;
    check.party = party.isFound() ? *party : NoteParty{};
    // An unknown party was turned into an empty record above, so this one test refuses both a code
    // that names no party and a party whose name is blank.
    if (check.party.name.isEmpty()) {
        check = refuse(check, "PLEASE ENTER PARTY CODE PROPERLY ....", "txt_PartyCode");
        return false;
    }
    return true;
}

// Looks the hotel up again where its code may no longer match the name and
// place shown; false when the save must stop.
bool checkHotel(QSqlDatabase db, HotelNoteSave kind, const HotelNoteEntry &entry, HotelNoteCheck &check)
{
    const QString code = entry.hotelCode.trimmed();
    // Starts from what the form shows. When no new read is needed, this name and place are what
    // the note stores.
    check.hotel = {code, entry.hotelName.trimmed(), entry.hotelPlace.trimmed()};
    // A modification reads the hotel each time. A new note reads it only when the code has moved
    // away from the one shown: shown for "120" and now "125" means a read, while "120 " is trimmed
    // first and means none.
    const bool again = kind == HotelNoteSave::Modification || code != entry.hotelShownFor.trimmed();
    if (!again)
        return true;
    const ReadResult<NoteHotel> hotel = HotelNote_Hotel(db, code);
    if (hotel.isFailed()) {
        check = refuse(check, hotel.error(), {});
        return false;
    }
    check.hotelRead = true;
    // A hotel that is not found keeps its typed code but loses name and place, so the names of an
    // earlier hotel cannot be saved under a new code.
    check.hotel = hotel.isFound() ? *hotel : NoteHotel{code, {}, {}};
    // A new note may leave its hotel out; a code, once typed, must name one.
    if (check.hotel.name.isEmpty() && (kind == HotelNoteSave::Modification || !code.isEmpty())) {
        check = refuse(check, "PLEASE ENTER HOTEL CODE PROPERLY ....", "txt_HotelCode");
        return false;
    }
    return true;
}

// Counts and rates that are no numbers would leave a stale part total in the
// grand total; a room type or meal plan without its code would store a note
// that no form can show, modify or cancel.
bool checkStay(const HotelNoteEntry &entry, HotelNoteCheck &check)
{
    // The texts are checked trimmed, because noteFields stores them trimmed, each against its own
    // declared column.
    const struct {
        QString text;
        const char *column, *caption, *field;
    } texts[] = {{entry.billNo.trimmed(), "BILL_NO", "BILL NO", "txt_BillNo"},
                 {entry.roomType2.trimmed(), "ROOM_TYPE2", "ROOM TYPE -2", "txt_RoomType2"},
                 {entry.remarks.trimmed(), "REMARKS", "REMARKS", "txt_Remarks"}};
    for (const auto &t : texts)
        if (const FieldCheck typed = checkText(t.text, noteColumn(t.column), t.caption, t.field); !typed.ok()) {
            check = refuse(check, typed.message, typed.field);
            return false;
        }
    if (entry.roomTypeCode == 0) {
        check = refuse(check, "PLEASE SELECT ROOM TYPE PROPERLY ....", "Cmb_RoomType");
        return false;
    }
    if (entry.mealPlanCode == 0) {
        check = refuse(check, "PLEASE SELECT MEAL TYPE PROPERLY ....", "Cmb_MealType");
        return false;
    }
    // Goes through the parts in the pricing's order, count before rate, so the first wrong box is
    // the one told. Passing both tests is what allows noteFields to dereference countOf and
    // rateOf.
    for (int part = 0; part < kStayParts; ++part) {
        if (!countOf(entry.counts[part])) {
            check = refuse(check, QString("PLEASE ENTER %1 PROPERLY ....").arg(kParts[part].countCaption),
                           kParts[part].countBox);
            return false;
        }
        if (!rateOf(entry.rates[part])) {
            check = refuse(check, QString("PLEASE ENTER BASIC RATE OF %1 PROPERLY ....").arg(kParts[part].countCaption),
                           kParts[part].rateBox);
            return false;
        }
    }
    // Check-in and check-out on the same day pass; only an earlier check-out is refused.
    if (entry.checkOut < entry.checkIn) {
        check = refuse(check, "CHECK OUT DATE CANNOT BE BEFORE CHECK IN DATE ....", "txt_ChkOtDt");
        return false;
    }
    return true;
}

bool checkTotal(const HotelNoteEntry &entry, HotelNoteCheck &check)
{
    // The size is tested on the exact amount that noteFields writes to GRAND_TOTAL and CR_AMT.
    if (!entry.figures.grandTotal.amount().isStorable()) {
        check = refuse(check, Money::tooLargeMessage("TOTAL AMOUNT"), {});
        return false;
    }
    // Zero is judged in whole rupees, so a total that wholeRupees() brings to zero is refused even
    // when the exact amount is not zero.
    if (entry.figures.grandTotal.wholeRupees().isZero()) {
        check = refuse(check, "CANNOT PROCEED AS TOTAL AMOUNT IS ZERO ....", {});
        return false;
    }
    return true;
}

// A code that is no whole number becomes a null value rather than 0, so a new note without a hotel
// does not point at a party numbered 0.
QVariant orNull(const QString &code)
{
    const std::optional<qint64> number = wholeNumber(code.trimmed());
    return number ? QVariant(*number) : QVariant();
}

// The columns both saves write, from the checked form values.
FieldValues noteFields(const HotelNoteEntry &entry, const HotelNoteCheck &check)
{
    // One value feeds GRAND_TOTAL, the amount in words and CR_AMT, so the three cannot disagree.
    const Money total = entry.figures.grandTotal.amount();
    // The note is dated by its check-in: DOC_DATE and START_DT get the same value. Hotel code,
    // name and place come from the check and not from the entry, so that they belong together
    // after a new read.
    FieldValues fields = {{"TO_ACC", QString(hotel_note::kCode)},
                          {"DOC_DATE", dialect::toStored(entry.checkIn)},
                          {"IN_DOCCODE", entry.bookingCode.trimmed()},
                          {"IN_DOCNO", entry.bookingNo},
                          {"PARTY_CODE", orNull(entry.partyCode)},
                          {"BILL_NO", entry.billNo.trimmed()},
                          {"START_DT", dialect::toStored(entry.checkIn)},
                          {"END_DT", dialect::toStored(entry.checkOut)},
                          {"TOUR_DAYS", QString::number(entry.figures.tourDays)},
                          {"HOTEL_CODE", orNull(check.hotel.code)},
                          {"HOTEL_NAME", check.hotel.name},
                          {"HOTEL_PLACE", check.hotel.place},
                          {"ROOMTYPE_CODE", entry.roomTypeCode},
                          {"ROOM_TYPE2", entry.roomType2.trimmed()},
                          {"MEALPLAN_CODE", entry.mealPlanCode}};
    // Each part fills four columns in the order count, rate, nights, total, and HotelNote_Read
    // takes them back by the same indexes. Count and rate are parsed from the typed text again,
    // nights and totals come from the figures already worked out. An entry that checkStay did not
    // pass could leave an empty optional to dereference here.
    for (int part = 0; part < kStayParts; ++part) {
        fields.append({kPartColumns[part][0], *countOf(entry.counts[part])});
        fields.append({kPartColumns[part][1], rateOf(entry.rates[part])->toValue()});
        fields.append({kPartColumns[part][2], entry.figures.nights[part]});
        fields.append({kPartColumns[part][3], entry.figures.totals[part].amount().toValue()});
    }
    fields.append({"GRAND_TOTAL", total.toValue()});
    fields.append({"AMT_INWORDS", Amount_InWordsWide(total) + " Rupees Only /-"});
    fields.append({"CR_AMT", total.toValue()});
    // The note only credits the supplier, so its debit side is written as an explicit zero.
    fields.append({"DB_AMT", Money().toValue()});
    fields.append({"REMARKS", entry.remarks.trimmed()});
    return fields;
}

// The booking must still take hotel notes when the note is written.
Outcome bookingStillOpen(QSqlDatabase db, const QString &bookingCode, qint64 bookingNo)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT DOC_STATUS, LCK_ANCP01 FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ? "
                                 "ORDER BY ROW_ID",
                                 {bookingCode.trimmed(), bookingNo});
    if (!ran)
        return ran;
    // Only the first row counts. The booking is open when it is approved and its LCK_ANCP01 reads
    // "N"; any other value there, a blank too, refuses the note.
    if (query.next() && query.value(0).toString().trimmed() == ledger::kApproved &&
        query.value(1).toString().trimmed() == "N")
        return Outcome::done();
    // The query is asked for an error before the booking is blamed, so that a read that broke off
    // is not told as a closed booking.
    if (const Outcome ended = query.end(); !ended)
        return ended;
    return Outcome::failed(QString("BOOKING %1 NO %2 NO LONGER TAKES HOTEL ADVICE NOTES ....")
                               .arg(bookingCode.trimmed())
                               .arg(bookingNo));
}

QString amountLine(const QString &caption, const Money &amount) { return caption + amount.amountText(); }

} // namespace

// Stops at the first refusal, which the answered check carries as message and field next to
// whatever was read up to then. A new note is checked in the order party, hotel, stay, total.
HotelNoteCheck HotelNote_Check(QSqlDatabase db, HotelNoteSave kind, const HotelNoteEntry &entry)
{
    HotelNoteCheck check;
    if (kind == HotelNoteSave::Entry) {
        if (!checkParty(db, entry, check) || !checkHotel(db, kind, entry, check))
            return check;
    } else {
        // The modification form's order: hotel, booking, party.
        HotelNoteCheck party;
        // The party is read first, but its refusal waits in a check of its own until hotel and
        // booking have been judged. When both party and hotel are unknown, the user is therefore
        // told about the hotel first.
        const bool partyFound = checkParty(db, entry, party);
        check.partyRead = party.partyRead;
        check.party = party.party;
        // After a failed party read the hotel is not looked up at all. The error kept in `party`
        // is then told below, unless the booking reference is missing, which is told before it.
        if (party.partyRead && !checkHotel(db, kind, entry, check))
            return check;
        // The save writes the booking reference again along with the other columns, so a
        // modification without one would overwrite the stored link to the booking.
        if (entry.bookingNo == 0 || entry.bookingCode.trimmed().isEmpty())
            return refuse(check, "CANNOT PROCEED, PLEASE FETCH ANCP RECORD PROPERLY ....", "txt_DocNO");
        if (!partyFound)
            return refuse(check, party.message, party.field);
    }
    // The answer of checkTotal is not needed, as a refusal is already written into the check.
    if (checkStay(entry, check))
        checkTotal(entry, check);
    return check;
}

// The party name is taken from the check, so the user confirms the name that was just read for the
// code being saved. Only a modification shows a document number, since the number of a new note is
// settled during the save.
QString HotelNote_Confirmation(HotelNoteSave kind, const HotelNoteEntry &entry, const HotelNoteCheck &check)
{
    QStringList lines;
    if (kind == HotelNoteSave::Entry) {
        lines << " YOU ARE ABOUT TO PERFORM ANCP01( HOTEL ) ";
    } else {
        lines << " YOU ARE ABOUT TO MODIFY ANCP01( HOTEL ) " << " DOCUMENT NO : " + QString::number(entry.number);
    }
    const StayFigures &f = entry.figures;
    lines << " PARTY CODE : " + entry.partyCode.trimmed() << " PARTY NAME : " + check.party.name
          << " CHECK - IN : " + shortDate(entry.checkIn) << " CHECK - OT : " + shortDate(entry.checkOut)
          << amountLine(" ROOM COST: ", f.totals[RoomPart]) << amountLine(" EXT BED COST: ", f.totals[ExtraBedPart])
          << amountLine(" CWB COST: ", f.totals[ChildWithBedPart])
          << amountLine(" CNB COST: ", f.totals[ChildNoBedPart]) << amountLine(" ANCP01 TOTAL: ", f.grandTotal)
          << " DO YOU WANT TO PROCEED (Y/N) ?";
    return lines.join("\r\n");
}

// Booking 45 and note 12 give a text that ends in "AGAINST CBPT NO :45 VIDE DOCNO: 12". A text
// over the limit is cut on the right, so the document number is the first thing lost.
QString HotelNote_Description(const Money &total, qint64 bookingNo, qint64 number)
{
    const QString text = QString("ANCP01 - HOTEL : RS %1 AGAINST CBPT NO :%2 VIDE DOCNO: %3")
                             .arg(total.amountText())
                             .arg(bookingNo)
                             .arg(number);
    return text.trimmed().left(ledger::kDescriptionLimit);
}

namespace {

Outcome saveNewHotelNoteWhole(QSqlDatabase db, const HotelNoteEntry &entry, const HotelNoteCheck &check,
                              const QString &user, qint64 &number)
{
    // Starts from the number the entry holds, and the draw may replace it. From here on `number`
    // and not entry.number is the note's number.
    number = entry.number;
    const Outcome drawn = ledger::drawNumberIfNew(db, hotel_note::kCode, number);
    if (!drawn)
        return drawn;
    ledger::Document note;
    note.number = number;
    note.write = ledger::Write::AddOnly;
    FieldValues fields = noteFields(entry, check);
    // The description quotes the document number, so it can be built only after the draw;
    // noteFields therefore leaves it to its callers.
    fields.append({"DOC_DESC", HotelNote_Description(entry.figures.grandTotal.amount(), entry.bookingNo, number)});
    note.rows = {{hotel_note::kCode, fields}};
    // Hands the booking test to the ledger's save, so that a booking closed since the form was
    // opened can still refuse the note. The lambda refers to `entry`, which has to live until the
    // save has returned.
    note.alsoWrite = [db, &entry](qint64) { return bookingStillOpen(db, entry.bookingCode, entry.bookingNo); };
    const Outcome saved = ledger::save(db, note, user);
    // A number another note took is handed back, so that the next save draws afresh.
    number = note.number;
    return saved;
}

} // namespace

Outcome HotelNote_SaveNew(QSqlDatabase db, const HotelNoteEntry &entry, const HotelNoteCheck &check,
                          const QString &user, qint64 &number)
{
    // The number drawn and the note written: one hand-over to the database
    // layer's thread, on copies of its own.
    return inOneHandOverOn(db, number,
                           [=](qint64 &own) { return saveNewHotelNoteWhole(db, entry, check, user, own); });
}

// The note keeps its number, so nothing is drawn and the description can be built at once. As with
// a new note, the entry must have passed HotelNote_Check first.
Outcome HotelNote_SaveModified(QSqlDatabase db, const HotelNoteEntry &entry, const HotelNoteCheck &check,
                               const QString &user)
{
    ledger::Document note;
    note.number = entry.number;
    note.write = ledger::Write::EditOnly;
    FieldValues fields = noteFields(entry, check);
    fields.append({"DOC_DESC", HotelNote_Description(entry.figures.grandTotal.amount(), entry.bookingNo, entry.number)});
    note.rows = {{hotel_note::kCode, fields}};
    return ledger::save(db, note, user);
}

ReadResult<StoredHotelNote> HotelNote_Read(QSqlDatabase db, qint64 number, HotelNoteRead which)
{
    // T.* brings the ledger's columns under their own names, so the names from the master tables
    // get MASTER_ aliases that keep them apart. The inner joins leave out a note whose room type,
    // meal plan, party or party type row does not exist.
    QString statement =
        "SELECT T.*, RT.ROOM_TYPE AS MASTER_ROOM_TYPE, MP.MEAL_PLAN AS MASTER_MEAL_PLAN, P.PARTY_NAME AS MASTER_PARTY_NAME, "
        "PT.PARTY_TYPE AS MASTER_PARTY_TYPE FROM M_TBL_TRANSACTION T "
        "INNER JOIN M_TBL_HOTELROOMTYPE RT ON RT.ROOMTYPE_CODE = T.ROOMTYPE_CODE "
        "INNER JOIN M_TBL_MEALPLAN MP ON MP.MEALPLAN_CODE = T.MEALPLAN_CODE "
        "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
        "INNER JOIN M_TBL_PARTYTYPE PT ON PT.PARTYTYPE_CODE = P.PARTYTYPE_CODE "
        "WHERE T.DOC_CODE = ? AND T.DOC_NO = ?";
    QVariantList bound{QString(hotel_note::kCode), number};
    // The condition and its value are added together, which keeps placeholders and bound values
    // equal in number: two without the status, three with it.
    if (which == HotelNoteRead::ApprovedOnly) {
        statement += " AND T.DOC_STATUS = ?";
        bound << QString(ledger::kApproved);
    }
    statement += " ORDER BY T.ROW_ID";
    sql::Query query(db);
    if (const Outcome ran = query.run(statement, bound); !ran)
        return ReadResult<StoredHotelNote>::failed(ran);
    if (!query.next())
        return sql::missingRow<StoredHotelNote>(query.row());
    // These three helpers read the row the query stands on, by column name, so the query must not
    // move until the note is filled.
    auto text = [&query](const char *column) { return query.value(column).toString().trimmed(); };
    auto whole = [&query](const char *column) { return query.value(column).toLongLong(); };
    // A value that cannot be taken as money reads as zero and does not fail the whole note.
    auto money = [&query](const char *column) { return Money::fromValue(query.value(column)).value_or(Money()); };
    StoredHotelNote note;
    note.number = whole("DOC_NO");
    note.bookingCode = text("IN_DOCCODE");
    note.bookingNo = whole("IN_DOCNO");
    note.docDate = dialect::dateFrom(query.value("DOC_DATE"));
    note.partyCode = text("PARTY_CODE");
    note.partyName = text("MASTER_PARTY_NAME");
    note.partyType = text("MASTER_PARTY_TYPE");
    note.billNo = text("BILL_NO");
    note.checkIn = dialect::dateFrom(query.value("START_DT"));
    note.checkOut = dialect::dateFrom(query.value("END_DT"));
    note.hotelCode = text("HOTEL_CODE");
    // The days are stored as text; a text that is no whole number reads as 0.
    note.tourDays = wholeNumber(text("TOUR_DAYS")).value_or(0);
    // Hotel name and place come from the note's own columns, while the party's name and type come
    // from the master tables. A hotel renamed later still shows here as it was saved, a renamed
    // party shows its new name.
    note.hotelName = text("HOTEL_NAME");
    note.hotelPlace = text("HOTEL_PLACE");
    note.roomType = text("MASTER_ROOM_TYPE");
    note.roomType2 = text("ROOM_TYPE2");
    note.mealPlan = text("MASTER_MEAL_PLAN");
    // Nights and totals are taken as stored and are not worked out again from dates, counts and
    // rates.
    for (int part = 0; part < kStayParts; ++part) {
        note.counts[part] = whole(kPartColumns[part][0]);
        note.rates[part] = money(kPartColumns[part][1]);
        note.nights[part] = whole(kPartColumns[part][2]);
        note.totals[part] = money(kPartColumns[part][3]);
    }
    note.grandTotal = money("GRAND_TOTAL");
    note.remarks = text("REMARKS");
    note.status = text("DOC_STATUS");
    note.reason = text("REASON_CNCL");
    note.createdByOn = byOnText(query.value("CREATED_BY"), query.value("CREATED_ON"));
    note.updateByOn = byOnText(query.value("UPDATE_BY"), query.value("UPDATE_ON"));
    note.cancelByOn = byOnText(query.value("CNCL_BY"), query.value("CNCL_ON"));
    return ReadResult<StoredHotelNote>::found(note);
}

// Cancelling keeps the row: it changes the status and records who, when and why. A blank or unfit
// reason is refused before the transaction starts.
Outcome HotelNote_Cancel(QSqlDatabase db, qint64 number, const QString &reason, const QString &by)
{
    const QString why = reason.trimmed();
    const QString user = by;
    if (why.isEmpty())
        return Outcome::failed("MENTION REASON FOR CANCELLATION...");
    if (const FieldCheck typed = checkText(why, noteColumn("REASON_CNCL"), "REASON FOR CNCL", {}); !typed.ok())
        return Outcome::failed(typed.message);
    return inWriteTransaction(db, [&]() -> Outcome {
        sql::Query update(db);
        // The approved status is tested in the same statement that changes it, so of two
        // cancellations of one note the second matches no row and is refused below. The time is an
        // SQL expression from the dialect and so goes into the text, while the values are bound.
        const Outcome ran = update.run(QString("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = ?, CNCL_ON = %1, CNCL_BY = ?, REASON_CNCL = ? "
                    "WHERE DOC_CODE = ? AND DOC_NO = ? AND DOC_STATUS = ?")
                .arg(dialect::serverNow(db)),
            {QString(ledger::kCancelled), user, why, QString(hotel_note::kCode), number, QString(ledger::kApproved)});
        if (!ran)
            return ran;
        if (update.numRowsAffected() == 0)
            return Outcome::failed(
                QString("ANCP01 NO %1 IS ALREADY CANCELLED OR NO LONGER EXISTS ....").arg(number));
        return Outcome::done();
    });
}
