#pragma once
#include "app/money.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "registration/party_with_type.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The plain credit and debit advice notes (ANCP08, ANDP08): an amount on one
// party with a typed description, one ledger row, no booking, no partner.

// What tells the two note forms apart.
struct MiscNoteSetup {
    QString formName;   // "frm_ANCP08"
    QString caption;    // the form's caption
    QString docCode;    // "ANCP08", also the counter
    QString shortName;  // "ANCP": the amount's caption and the messages
    bool credit = true; // the amount goes to CR_AMT, else to DB_AMT
    int partyCaller = 0;
    QString amountCaption() const { return shortName + " AMOUNT"; }
};
const MiscNoteSetup &creditNoteSetup();
const MiscNoteSetup &debitNoteSetup();

inline constexpr int kNoteDescriptionLength = 1000;

using NoteParty = PartyWithType;
// The party of a typed code with its type's name. Not found for a code that is
// no whole number, names no party, or whose party type has no row.
ReadResult<NoteParty> MiscNote_Party(QSqlDatabase db, const QString &codeText);

// The note as the form holds it.
struct MiscNoteEntry {
    QDate docDate;
    QString partyCode;    // as typed
    QString description;  // as typed
    QString amount;       // as typed
};

// The checks before a save, in the form's order. The party is looked up again
// by the code as it stands, so a code edited after its look-up never saves
// under the earlier party's name.
struct MiscNoteCheck {
    QString message;  // the first refusal, or the database's text; empty when the note may be saved
    QString field;    // the control to focus; empty for none
    bool partyRead = false;  // the look-up ran: `party` is what the code names now
    qint64 partyCode = 0;
    NoteParty party;
    Money amount;     // two decimals, as stored
    QString words;    // as stored
    bool ok() const { return message.isEmpty(); }
};
MiscNoteCheck MiscNote_Check(QSqlDatabase db, const MiscNoteSetup &setup, const MiscNoteEntry &entry);

// The question before a save, its lines joined by CR LF.
QString MiscNote_Confirmation(const MiscNoteSetup &setup, const MiscNoteCheck &check);

// Adds the note under a number drawn for this save, whatever number the form
// showed: a save that failed leaves its number without a note. `number` is
// set to the number drawn (0 when none was, or when it was handed back).
Outcome MiscNote_Save(QSqlDatabase db, const MiscNoteSetup &setup, const MiscNoteEntry &entry,
                      const MiscNoteCheck &check, const QString &user, qint64 &number);

struct StoredMiscNote {
    QString docCode;
    QDate docDate;
    QString partyCode;
    QString partyName;
    QString partyType;
    QString description;
    Money amount;        // GRAND_TOTAL
    QString words;       // AMT_INWORDS
    QString status;
    QString createdByOn; // "BY - ON"
};
// The note of a code and number, with its party and the party's type.
ReadResult<StoredMiscNote> MiscNote_Read(QSqlDatabase db, const QString &docCode, qint64 number);
