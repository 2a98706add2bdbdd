#pragma once
#include "postings/posting_masters_data.h"
#include "support/test_database.h"
#include <QVariant>

// Rows of the bank lists written straight into the ledger, so that a test
// can give each the bank, head, date, status and amount it needs, missing
// masters included.
struct ListedBankRow {
    QString code;
    qint64 number;
    QString date;       // stored form
    int bankId;
    QVariant amount;    // nullText() for an empty grand total
    QString status = "APPRV";
    QString account = "B01";
    QString remarks = "QUARTERLY";
    QString inCode;     // the partner of a transfer row
    QString description = "TRANSFER";
};

// A null that every engine takes through every driver.
inline QVariant nullText() { return QVariant(QMetaType(QMetaType::QString)); }

inline void addListedRow(const TestDatabase &t, const ListedBankRow &row)
{
    const QVariant none = nullText();
    const bool cancelled = row.status == "CNCL";
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, TO_BANKID, TO_ACC, GRAND_TOTAL, "
           "TOTAL_AMOUNT, REMARKS, DOC_DESC, DOC_STATUS, IN_DOCCODE, IN_DOCNO, UPDATE_BY, UPDATE_ON, CNCL_BY, CNCL_ON, "
           "REASON_CNCL) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'ANITA', '2024-03-06 11:20:05', ?, ?, ?)",
           {row.code, row.number, row.date, row.bankId, row.account, row.amount, row.amount,
            row.remarks.isNull() ? none : QVariant(row.remarks), row.description, row.status,
            row.inCode.isEmpty() ? none : QVariant(row.inCode),
            row.inCode.isEmpty() ? none : QVariant(row.number), cancelled ? QVariant("RAVI") : none,
            cancelled ? QVariant("2024-03-07 09:15:00") : none, cancelled ? QVariant("WRONG BANK") : none});
}

// Both rows of a transfer from one bank to another.
inline void addListedTransfer(const TestDatabase &t, qint64 number, const QString &date, int fromBank, int toBank,
                              const QVariant &amount, const QString &remarks = "FLOAT")
{
    ListedBankRow sent{"BTCR01", number, date, fromBank, amount};
    sent.account = "T01";
    sent.remarks = remarks;
    sent.inCode = "BTDB01";
    ListedBankRow received = sent;
    received.code = "BTDB01";
    received.bankId = toBank;
    received.account = "T02";
    received.inCode = "BTCR01";
    addListedRow(t, sent);
    addListedRow(t, received);
}
