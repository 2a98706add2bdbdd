#pragma once
#include "app/money.h"
#include "db/ledger.h"
#include "db/outcome.h"
#include "db/read_result.h"
#include "postings/bank/bank_posting_twins.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Saving a bank debit or credit posting: its checks, the question before it,
// its one ledger row, the report after it, and the row read back.

// A refusal: its message and the objectName of the field to focus (empty: none).
struct BankCheck {
    QString message;
    QString field;
    bool ok() const { return message.isEmpty(); }
};

// What the form holds when Save is pressed.
struct BankPostingEntry {
    qint64 number = 0;  // 0 for a posting without a number
    QDate docDate;
    QString accountCode, accountDesc;
    QString bankName;
    qint64 bankId = 0;  // 0 when the name found no bank
    QString remarks;    // the description typed
    QString amountText;
};

struct CheckedBankPosting {
    BankCheck check;
    Money amount;
};

// The description typed, then the amount: a blank amount, or one that is no
// number, is refused; 0.00 is posted. Control characters are refused.
CheckedBankPosting BankPosting_Check(const BankPostingEntry &entry);

// The question before the save and the report after it (CR LF between lines).
QString BankPosting_Confirmation(const BankPostingEntry &entry);
QString BankPosting_SuccessText(const BankPostingEntry &entry);

// DOC_DESC: trimmed, cut to the posting's limit, trimmed again.
QString BankPosting_Description(const BankTwinTraits &traits, const BankPostingEntry &entry, const Money &amount);

ledger::Document BankPosting_Document(const BankTwinTraits &traits, const BankPostingEntry &entry,
                                      const CheckedBankPosting &checked, const QDate &today);

// Writes the row in one transaction; a posting without a number draws one
// first and keeps it in entry.number even when the write then fails. Its
// creation stamp holds the date alone, its update stamp date and time.
Outcome BankPosting_Save(QSqlDatabase db, const BankTwinTraits &traits, BankPostingEntry &entry,
                         const CheckedBankPosting &checked, const QString &user,
                         const QDateTime &now = QDateTime::currentDateTime());

// A stored posting as the form shows it again: not found when its bank is missing.
struct StoredBankPosting {
    qint64 number = 0;
    QDate docDate;
    QString accountCode, bankName, words, amount, remarks, status;
    QString updated;  // "<by> ON <on>"
};
ReadResult<StoredBankPosting> BankPosting_Read(QSqlDatabase db, const BankTwinTraits &traits, qint64 number);
