#pragma once
#include "app/money.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <utility>

// Cancelling a vehicle note (ANCP02), an other-charge note (ANCP03), a money
// receipt (FRDB01, with its FRCR01 rows; a bulk receipt's number cancels
// every pair under it), a payment to a party (FTCR01 + FTDB01, likewise for a
// bulk payment), a refund from a party (FTREF01 + FTREF02), a general expense or income (both codes of the pair),
// a bank credit or debit posting, a bank transfer (both rows), a misc credit
// or debit note (with the rows pointing to it) or a fund adjustment: the
// document of a typed number is shown whatever its status, then marked
// cancelled with a reason, the server's time and the user.
enum class CancelKind {
    VehicleNote,
    OtherChargeNote,
    MoneyReceipt,
    Expense,
    Income,
    BankCredit,
    BankDebit,
    BankTransfer,
    MiscCreditNote,
    MiscDebitNote,
    FundAdjustment,
    Payment,  // FTCR01 with its FTDB01 rows; a bulk payment's number cancels every pair
    Refund    // FTREF01 with its FTREF02 rows
};

// How a listed field turns its column into text.
enum class CancelFormat { Text, Amount, Date, DateTime, Stamp, Reason };

// One field of the form, as it names and shows it. The first three kinds
// fill their fields between the party and the status from their own reads;
// the others list every line from the date down and fill it from `column`.
struct CancelField {
    CancelField(QString caption_, QString name_, QString empty_ = {}, QString column_ = {},
                CancelFormat format_ = CancelFormat::Text, QString onColumn_ = {})
        : caption(std::move(caption_)), name(std::move(name_)), empty(std::move(empty_)), column(std::move(column_)),
          format(format_), onColumn(std::move(onColumn_))
    {
    }
    QString caption;
    QString name;   // objectName of its label (or of the reason box)
    QString empty;  // what it shows while nothing is shown
    QString column;  // the value, or a stamp's user; empty: shown empty
    CancelFormat format = CancelFormat::Text;
    QString onColumn;      // a stamp's date and time
    QString besideName;    // a second value on the same line, without caption
    QString besideColumn;
};

struct CancelTraits {
    QString code;         // the document code read and cancelled
    QString formName;
    QString caption;
    QString buttonText;
    QString question;     // first line of the confirmation
    QList<CancelField> fields;
    QString stampSeparator;  // between the name and the time of a stamp
    bool reasonWithBlank = false;  // the reason shown after one blank
    bool reasonUpperCase = true;   // typed letters become capitals
    bool partyCodeOwnLine = false; // "PARTY CODE" on a line of its own (receipt)
    int reasonLength = 0;          // the box's limit; 0: none

    // Listed kinds: every line comes from `fields`, the reason box stands
    // where a Reason field does (at the end when none does).
    bool listed = false;
    QString select;  // the read; binds the code and the number
    QString numberCaption = "DOCUMENT &NO";
    QString foundWhen = "lbl_PartyName";  // the label that holds text once a document is shown
    QString reasonName = "txt_ReasonCNCL";
    QString notShownText = "PLEASE ENTER DOCUMENT NO PROPERLY ...";
    QString noReasonText = "MENTION REASON FOR CANCELLATION...";
    // The confirmation: the prefixes of the number, date, fourth and amount
    // lines; the fourth line's value is the party name unless a field is named.
    QStringList questionPrefixes{" DOCUMNT NO : ", " DOCUMNT DT : ", " PARTY NAME : ", " AMOUNT INR : "};
    QString questionField;
    QString lastLine = " ARE YOU SURE WANT TO PROCEED WITH CANCELLATION (Y/N) ?";
    // The button reads the typed number again and acts on what that shows.
    bool rereadAtButton = false;
    // A reason the user typed survives a read; one shown from a cancelled
    // document is cleared when a document without reason is shown.
    bool keepTypedReason = false;
    // One pair per booking may stand under one number (a bulk receipt or
    // payment), and the cancellation marks them all: the question then names
    // how many bookings and their total.
    bool pairsPerBooking = false;
};
const CancelTraits &cancelTraits(CancelKind kind);

// What the form shows of a stored document.
struct CancelShown {
    qint64 number = 0;
    QString docDate;  // as the workstation writes dates
    qint64 partyCode = 0;
    QString partyName;
    QStringList values;  // in the order of the traits' fields
    QStringList besides; // listed kinds: the value beside each field
    Money amount;        // for the question
    QString status, created, cancelled, reason;
    // Kinds with pairs per booking: the bookings under the number and the
    // sum of their amounts, all of which a cancellation marks.
    int bookings = 1;
    Money total;
};

// The document of that number (the first FRDB01 row of a bulk receipt, by
// DOC_DATE and DOC_NO descending); not found when its party or masters are missing.
// A cancelled document is found too: its status tells.
ReadResult<CancelShown> Cancel_Read(QSqlDatabase db, CancelKind kind, qint64 number);

// The refusals before the question: no document shown, no reason, a reason
// the column cannot hold or with control characters. Empty when none.
struct CancelCheck {
    QString message;
    QString field;
};
CancelCheck Cancel_Check(CancelKind kind, bool documentShown, const QString &reason);

// The caption the form lays out beside the reason box, access key and all:
// a listed kind's Reason field's ("REASON" at the end when none stands among
// its fields), else the one of the kind's own layout. The refusals of the
// reason name it so.
QString Cancel_ReasonCaption(CancelKind kind);

QString Cancel_Question(CancelKind kind, const CancelShown &shown);

// Marks every row of the document cancelled; a document cancelled meanwhile
// on another workstation keeps its first stamps and reason and is refused.
Outcome Cancel_Document(QSqlDatabase db, CancelKind kind, qint64 number, const QString &reason, const QString &user);

inline constexpr int kReasonColumnLength = 500;
