#pragma once
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The data of the printed bank transfer REPT_FTCB01: the transfer's BTCR01
// row (the bank the money leaves; the BTDB01 partner is not read) with that
// bank and the heading of its code. A row whose bank or heading is missing
// gives no transfer; rows that would print alike print once. Values are the
// texts printed.
struct PrintedTransfer {
    QString heading;  // DOC_HEADER of BTCR01
    QString docDate;  // the workstation's short date
    QString docNo, description, amount, words, remarks;
    QString createdByOn;  // "<by> - mm/dd/yyyy", empty when either is missing
    QString bankName;
    QString message;      // "CANCELLED ADVICE NOTE" for a cancelled transfer, else empty
    bool operator==(const PrintedTransfer &) const = default;
};

struct PrintedTransferRead {
    Outcome outcome;
    QList<PrintedTransfer> transfers;
};

// Runs the command afresh for the transfer's number.
PrintedTransferRead readPrintedTransfers(QSqlDatabase db, qint64 number);
