#pragma once
#include "db/outcome.h"
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The data of the printed money receipt (REPT_FRDB01, the FRDB01 rows of a
// number) and payment acknowledgement (REPT_FTCR01, the FTCR01 rows): each row
// with its party, payment mode and bank, the booking it belongs to, that
// booking's quotation and the quotation's itinerary, all required. Rows that
// would print alike print once, so a bulk number gives one voucher per
// booking. Values are the texts printed.
enum class MoneyVoucher { Receipt, Payment };

struct PrintedMoney {
    QString docNo, docDate, bookingNo, partyCode, partyName;
    QString touristName, leadNo, quotationNo;
    QString payMode, bank, instrumentNo, instrumentDate, remarks, itinerary;
    QString amount, words;
    // From the status: "" approved, "CANCELLED VOUCHER", "PENDING VOUCHER" (NC), else "".
    QString message;
    bool operator==(const PrintedMoney &) const = default;
};

struct PrintedMoneyRead {
    Outcome outcome;
    QList<PrintedMoney> vouchers;
};

// Runs the command afresh for the document's number.
PrintedMoneyRead readPrintedMoney(QSqlDatabase db, MoneyVoucher which, qint64 number);
