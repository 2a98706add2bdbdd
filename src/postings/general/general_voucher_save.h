#pragma once
#include "app/money.h"
#include "db/ledger.h"
#include "db/outcome.h"
#include "postings/general/general_voucher_twins.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Saving a general expense or income voucher: its checks, the question before
// it, its description, its pair of ledger rows and the report after it.

// What the form holds when Save is pressed: texts as its boxes and lists show
// them, codes as their look-ups found them.
struct VoucherEntry {
    qint64 number = 0;  // 0 for a voucher without a number
    QDate docDate;
    QString partyCode;
    QString accountCode, accountDesc;
    QString bankName;  // paid from (expense) or deposited to (income)
    qint64 bankId = 0;
    QString modeName;
    qint64 modeId = 0;
    QString instrumentNo;
    QString instrumentDate;  // the masked box's text: "  /  /    " when blank
    QString instrumentBankName;
    qint64 instrumentBankId = 0;
    QString amountText;
    QString remarks;
    QString collectedBy;  // the expense voucher's only
};

// A refusal: its message and the objectName of the field to focus (empty: none).
struct VoucherCheck {
    QString message;
    QString field;
    bool ok() const { return message.isEmpty(); }
};

// What the checks found, handed on to the save.
struct CheckedVoucher {
    VoucherCheck check;  // the first refusal, or none
    Money amount;
    QString partyName;   // the party as read again by the check
};

// The checks in order: the amount (0 in whole rupees refused, a half going to
// the even rupee), the remarks, the account; then the party, read again (a
// code of no party is refused, a failed read refuses with the database's
// text), an instrument date that is partly typed or no real date, and
// control characters in the typed texts.
CheckedVoucher Voucher_Check(QSqlDatabase db, const VoucherTwinTraits &traits, const VoucherEntry &entry);

// The question before the save and the report after it (CR LF between lines).
QString Voucher_Confirmation(const VoucherEntry &entry);
QString Voucher_SuccessText(const VoucherEntry &entry);

// DOC_DESC of both rows, trimmed and cut to 2000 characters.
QString Voucher_Description(const VoucherTwinTraits &traits, const VoucherEntry &entry, const QString &partyName,
                            const Money &amount);

// The pair of rows under the entry's number (0: drawn by the save).
ledger::Document Voucher_Document(const VoucherTwinTraits &traits, const VoucherEntry &entry,
                                  const CheckedVoucher &checked);

// Writes both rows in one transaction: a failure leaves neither. A voucher
// without a number draws one first and keeps it in entry.number even when the
// write then fails, so that the next save writes the pair once under it.
Outcome Voucher_Save(QSqlDatabase db, const VoucherTwinTraits &traits, VoucherEntry &entry,
                     const CheckedVoucher &checked, const QString &user,
                     const QDateTime &now = QDateTime::currentDateTime());
