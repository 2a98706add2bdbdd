#pragma once
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Which printed general voucher: the expense voucher (REPT_APCM01) or the
// income voucher (REPT_FRDM01).
enum class VoucherPrint { Expense, Income };

// The data of a printed general voucher: the voucher's first row (APCM01 or
// FRDM01; the partner row is not read) with its account head, the heading of
// its code, its bank, payment mode, instrument bank and party. A row for
// which any of these is missing gives no voucher; rows that would print alike
// print once. Values are the texts printed: dates in the workstation's short
// form, the amount with two decimals.
struct PrintedVoucher {
    QString heading;  // DOC_HEADER of the code
    QString docCode, docDate, docNo, accountDesc, remarks, payMode, instrumentNo, instrumentDate;
    QString status, instrumentBank, amount, words, collectedBy;
    QString message;  // "CANCELLED VOUCHER", "PENDING VOUCHER" or empty
    bool operator==(const PrintedVoucher &) const = default;
};

struct PrintedVoucherRead {
    Outcome outcome;
    QList<PrintedVoucher> vouchers;
};

// Runs the command afresh for the voucher's number.
PrintedVoucherRead readPrintedVouchers(QSqlDatabase db, VoucherPrint which, qint64 number);

// The code whose first row the printed voucher reads.
QString printedVoucherCode(VoucherPrint which);
