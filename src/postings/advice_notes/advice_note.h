#pragma once
#include "app/money.h"
#include "db/ledger.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// A supplier's credit against a booking: the vehicle note (ANCP02, vehicles
// times rate, dated by the hire's first day) and the other-charge note
// (ANCP03, quantity times charge under an other-charge head, dated by the
// document date). One ledger row each.
enum class NoteKind { Vehicle, OtherCharge };

// What the form holds when Save is pressed.
struct AdviceNoteEntry {
    qint64 number = 0;
    QDate docDate;  // the other-charge note's DOC_DATE
    QString bookingCode = QStringLiteral("CBPT01");
    qint64 bookingNo = 0;
    qint64 partyCode = 0;
    QString partyName;  // as the look-up at the save found it; empty when none
    QString billNo;
    QDate start;  // the hire's first day; the other-charge note's tour date
    QDate end;    // vehicle only
    QString itemName;  // the brand or the head's description
    std::optional<QString> itemCode;  // VEH_BRANDID or the head's ACC_CODE; empty when the name finds none
    QString countText;  // vehicles or quantity
    QString rateText;   // rate or charge
    QString remarks;
};

struct CheckedNote {
    QString message;
    QString field;  // objectName of the field to focus; empty: none
    Money total;
    qint64 count = 0;
    Money rate;
    bool ok() const { return message.isEmpty(); }
};

// Every value, before a number is drawn: the party, the bill number and
// remarks, the dates (an end before the start is refused), the brand or head,
// the figures (an unreadable one makes the total 0.00) and the total, 0 in
// whole rupees (halves to even) refused.
CheckedNote AdviceNote_Check(NoteKind kind, const AdviceNoteEntry &entry);

// count x rate rounded to two decimals; 0.00 when a figure is no number.
Money AdviceNote_Total(const QString &countText, const QString &rateText);

QString AdviceNote_Code(NoteKind kind);
// `modify`: the question of the modification forms.
QString AdviceNote_Confirmation(NoteKind kind, const AdviceNoteEntry &entry, const CheckedNote &checked,
                               bool modify = false);
QString AdviceNote_SuccessText(NoteKind kind);
QString AdviceNote_Description(NoteKind kind, const AdviceNoteEntry &entry, const Money &total, qint64 number);

// TOUR_DAYS: end - start + 1.
qint64 AdviceNote_TourDays(const QDate &start, const QDate &end);

// Writes a new note (drawing its number) in one transaction, after checking
// there that the booking is approved and open for the note; a note that kept
// the number of a failed save is written under it.
Outcome AdviceNote_Save(QSqlDatabase db, NoteKind kind, AdviceNoteEntry &entry, const CheckedNote &checked,
                        const QString &user, const QDateTime &now = QDateTime::currentDateTime());

// Rewrites the stored note in place (no number drawn, creation stamp kept),
// only while it is still approved and belongs to the booking it was fetched for.
Outcome AdviceNote_Rewrite(QSqlDatabase db, NoteKind kind, const AdviceNoteEntry &entry, const CheckedNote &checked,
                           const QString &user, const QDateTime &now = QDateTime::currentDateTime());

// A stored note as the forms show it; not found when its party, party type,
// brand or head has no row.
struct StoredNote {
    qint64 number = 0;
    QDate docDate;
    QString bookingCode;
    qint64 bookingNo = 0;
    qint64 partyCode = 0;
    QString partyName, partyType, billNo;
    QDate start, end;
    QString itemName;
    QString countText, rateText, totalText, words, remarks, status;
    QString created;  // "<by> <on>"
    QString updated;  // "<by> <on>"
    QString cancelled;  // "<by> <on>"; empty unless cancelled
    QString reason;
};
ReadResult<StoredNote> AdviceNote_Read(QSqlDatabase db, NoteKind kind, qint64 number);
