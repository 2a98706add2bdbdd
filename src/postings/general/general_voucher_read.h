#pragma once
#include "db/read_result.h"
#include "postings/general/general_voucher_twins.h"
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A stored voucher as the form shows it again after its save: the first row
// of the pair with the names of its bank paid from or deposited to, its
// payment mode and its instrument's bank. A row one of whose three masters is
// missing is not found.
struct StoredVoucher {
    qint64 number = 0;
    QDate docDate;
    QString accountCode, bankName, partyCode, modeName, instrumentBankName;
    QDate instrumentDate;  // invalid when the voucher has none
    QString instrumentNo, words, amount, remarks, collectedBy, status;
    QString created, updated;  // "<by> ON <on>"
};

ReadResult<StoredVoucher> Voucher_Read(QSqlDatabase db, const VoucherTwinTraits &traits, qint64 number);
