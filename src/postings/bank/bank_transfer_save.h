#pragma once
#include "app/money.h"
#include "db/ledger.h"
#include "db/outcome.h"
#include "postings/bank/bank_posting_save.h"
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Saving a fund transfer from one bank to another (FTCB01): its checks, the
// question before it, its pair of rows BTCR01 (credit from the bank the money
// leaves) and BTDB01 (debit to the bank it reaches), and the report after it.

// What the form holds when Save is pressed.
struct TransferEntry {
    qint64 number = 0;  // 0 for a transfer without a number
    QDate docDate;
    QString fromAccount, fromAccountDesc, toAccount;
    QString fromBankName, toBankName;
    qint64 fromBankId = 0, toBankId = 0;  // 0 when the name found no bank
    qint64 modeId = 0;
    QString instrumentNo;
    QString amountText;
    QString remarks;
};

struct CheckedTransfer {
    BankCheck check;
    Money amount;
};

// The checks in order: the same bank code on both sides (two names that found
// no bank count as the same), the amount (0 in whole rupees refused, a half
// going to the even rupee), the instrument number, control characters.
CheckedTransfer Transfer_Check(const TransferEntry &entry);

QString Transfer_Confirmation(const TransferEntry &entry);
QString Transfer_SuccessText(const TransferEntry &entry);
// DOC_DESC of both rows: trimmed and cut to 1000 characters.
QString Transfer_Description(const TransferEntry &entry, const Money &amount);

ledger::Document Transfer_Document(const TransferEntry &entry, const CheckedTransfer &checked);

// Writes both rows in one transaction: a failure leaves neither. A transfer
// without a number draws one from the counter BTCR01 first and keeps it in
// entry.number even when the write then fails.
Outcome Transfer_Save(QSqlDatabase db, TransferEntry &entry, const CheckedTransfer &checked, const QString &user,
                      const QDateTime &now = QDateTime::currentDateTime());
