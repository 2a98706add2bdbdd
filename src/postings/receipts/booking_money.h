#pragma once
#include "app/money.h"
#include "db/ledger.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "postings/booking_documents/instrument_date.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The money that moves against a booking: the money receipt from its bill-to
// party (FRDB01 debit + FRCR01 credit, the instrument's bank named), the
// payment to any party (FTCR01 credit + FTDB01 debit, no instrument bank) and
// the refund from any party (FTREF01 debit + FTREF02 credit, both rows naming
// FTREF01 in TO_ACC, no instrument bank).
// Their checks, the question before the save, the pair and the read-back.
enum class MoneyDocument { Receipt, Payment, Refund };

// What the form holds when Save is pressed. A list's code is empty when the
// name chosen found no row.
struct MoneyEntry {
    qint64 number = 0;  // 0 until a save draws one
    QDate docDate;
    QString bookingCode = QStringLiteral("CBPT01");
    qint64 bookingNo = 0;
    qint64 partyCode = 0;
    QString partyName;  // as the last look-up found it; empty when none
    QString bankName;   // deposit bank (receipt), bank paid from (payment)
    std::optional<qint64> bankId;
    QString modeName;
    std::optional<qint64> modeId;
    QString instrumentNo;
    QString instrumentDateText;  // the masked box as shown, blanks included
    QString instrumentBankName;  // receipt only
    std::optional<qint64> instrumentBankId;
    QString amountText;
    QString remarks;
};

// A refusal and the objectName of the field to focus; or the values to store.
struct CheckedMoney {
    QString message;
    QString field;
    Money amount;
    InstrumentDate instrumentDate;
    bool ok() const { return message.isEmpty(); }
};

inline constexpr int kInstrumentNoLength = 50;
inline constexpr int kMoneyRemarksLength = 200;

// Every value, before anything is drawn or written: the party, the booking,
// the amount (0 in whole rupees refused, halves to the even rupee; no number
// or words beyond 32 bits refused), the instrument date (whole or blank), the
// texts and the lists' codes.
CheckedMoney BookingMoney_Check(MoneyDocument document, const MoneyEntry &entry);

// The Yes/No question (CR LF between its lines) and the report after a save.
QString BookingMoney_Confirmation(MoneyDocument document, const MoneyEntry &entry, const Money &amount);
QString BookingMoney_SuccessText(MoneyDocument document);

// DOC_DESC of both rows.
QString BookingMoney_Description(MoneyDocument document, const MoneyEntry &entry, const CheckedMoney &checked);

// The pair as the ledger writes it.
ledger::Document BookingMoney_Document(MoneyDocument document, const MoneyEntry &entry, const CheckedMoney &checked);

// Writes the pair in one transaction, after checking there that the booking
// is still approved and open for the document. A new document draws its
// number first and keeps it in entry.number even when the write then fails;
// a document with a number rewrites both of its rows found by number and
// booking (never another booking's rows of a bulk posting under that number).
// A receipt is stored for the booking's bill-to party read inside the
// transaction, whatever party the entry names; once stored, entry.partyCode
// and entry.partyName name the party it was stored for.
Outcome BookingMoney_Save(QSqlDatabase db, MoneyDocument document, MoneyEntry &entry, const CheckedMoney &checked,
                          const QString &user, const QDateTime &now = QDateTime::currentDateTime());

// What the user is told after a receipt was stored for another party than
// the form showed: the booking's party was changed since the form read it.
QString BookingMoney_PartyChangedText(const MoneyEntry &entry);

// A stored document as its form shows it again, found by number and booking;
// not found when its party, banks or payment mode have no row.
struct StoredMoney {
    qint64 number = 0;
    QDate docDate;
    qint64 partyCode = 0;
    QString partyName, bankName, modeName, instrumentBankName, instrumentNo;
    QDate instrumentDate;  // invalid when none is stored
    QString amountText, words, remarks, status;
    QString created;  // "<by> - <on>"
};
ReadResult<StoredMoney> BookingMoney_Read(QSqlDatabase db, MoneyDocument document, qint64 number,
                                          const QString &bookingCode, qint64 bookingNo);

// The codes of the document's rows.
QString BookingMoney_Code(MoneyDocument document);
QString BookingMoney_PartnerCode(MoneyDocument document);
