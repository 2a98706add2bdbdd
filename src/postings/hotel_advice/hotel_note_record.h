#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include "postings/hotel_advice/hotel_note_lookups.h"
#include "postings/hotel_advice/stay_pricing.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The hotel advice note as the entry and modification forms hold it, the
// checks before its save, and its write and read. The forms gather the
// values; everything that decides or touches the database lives here.

// What a form holds when Save is pressed. The figures are those shown (as the
// pricing or a fill from a quotation line left them), kept typed by the form.
struct HotelNoteEntry {
    qint64 number = 0;          // the note's number; 0 before its first save
    QString bookingCode;        // IN_DOCCODE: "CBPT01"
    qint64 bookingNo = 0;       // IN_DOCNO
    QString partyCode;          // as typed
    QString billNo;
    QDate checkIn;
    QDate checkOut;
    QString hotelCode;          // as typed
    QString hotelShownFor;      // the code whose name and place the form shows (last look-up or fill)
    QString hotelName;          // shown
    QString hotelPlace;         // shown
    qint64 roomTypeCode = 0;    // of the name chosen
    QString roomType2;
    qint64 mealPlanCode = 0;    // of the name chosen
    std::array<QString, kStayParts> counts;  // as typed
    std::array<QString, kStayParts> rates;   // as typed
    StayFigures figures;        // nights, part totals and grand total as shown
    QString remarks;
};

enum class HotelNoteSave { Entry, Modification };

// The outcome of the checks. `message` empty: the note may be saved, with the
// party and hotel it names now.
struct HotelNoteCheck {
    QString message;  // the first refusal, or the database's text
    QString field;    // the control to focus; empty for none
    bool partyRead = false;  // the party look-up ran: `party` is what the code names now
    NoteParty party;
    bool hotelRead = false;  // the hotel was looked up again: `hotel` is what the code names now
    NoteHotel hotel;         // the hotel to store (name and place as shown, or as looked up again)
    bool ok() const { return message.isEmpty(); }
};

// The checks in the form's order. The party is always looked up again; the
// hotel when its code changed since its last look-up or fill (the entry form)
// or always (the modification form). Counts and rates must be numbers, the
// check-out not before the check-in, and the total not zero in whole rupees.
HotelNoteCheck HotelNote_Check(QSqlDatabase db, HotelNoteSave kind, const HotelNoteEntry &entry);

// The question before the save, its lines joined by CR LF.
QString HotelNote_Confirmation(HotelNoteSave kind, const HotelNoteEntry &entry, const HotelNoteCheck &check);

// DOC_DESC of a note.
QString HotelNote_Description(const Money &total, qint64 bookingNo, qint64 number);

// Adds a new note: draws its number unless `entry.number` already holds one
// (kept after a save that failed), then writes the row in one transaction
// that first checks the booking is still approved with its hotel notes open.
// `number` is set to the note's number, drawn or kept.
Outcome HotelNote_SaveNew(QSqlDatabase db, const HotelNoteEntry &entry, const HotelNoteCheck &check,
                          const QString &user, qint64 &number);

// Rewrites the fetched note `entry.number`, only while it is still approved;
// its created stamps and booking stay.
Outcome HotelNote_SaveModified(QSqlDatabase db, const HotelNoteEntry &entry, const HotelNoteCheck &check,
                               const QString &user);

// A stored note with the names joined from the masters.
struct StoredHotelNote {
    qint64 number = 0;
    QString bookingCode;
    qint64 bookingNo = 0;
    QDate docDate;
    QString partyCode;
    QString partyName;
    QString partyType;
    QString billNo;
    QDate checkIn;
    QDate checkOut;
    QString hotelCode;
    qint64 tourDays = 0;
    QString hotelName;
    QString hotelPlace;
    QString roomType;   // the master's name
    QString roomType2;
    QString mealPlan;   // the master's name
    std::array<qint64, kStayParts> counts{};
    std::array<Money, kStayParts> rates{};
    std::array<qint64, kStayParts> nights{};
    std::array<Money, kStayParts> totals{};
    Money grandTotal;
    QString remarks;
    QString status;
    QString reason;       // REASON_CNCL
    QString createdByOn;  // " BY - ON"
    QString updateByOn;
    QString cancelByOn;
};

enum class HotelNoteRead { ApprovedOnly, AnyStatus };
// The note of a number, joined (all inner joins) to its room type, meal plan,
// party and party type.
ReadResult<StoredHotelNote> HotelNote_Read(QSqlDatabase db, qint64 number, HotelNoteRead which);

// Marks the note cancelled with the server's time, unless it already is:
// a second cancellation is refused and never re-stamps.
Outcome HotelNote_Cancel(QSqlDatabase db, qint64 number, const QString &reason, const QString &user);
