#pragma once
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The master lists that the booking's postings choose from, and the code of
// a chosen name. A name is looked up as the office database compared it: its
// letter case and outer blanks do not count.
enum class MasterList {
    VehicleBrands,     // MST_VEHICLEBRANDTYPE by VEH_BRAND
    OtherChargeHeads,  // the ANCP03 heads of M_TBL_DOCUMENTACCOUNT_COMB by ACCOUNT_DESC
    DepositBanks,      // MST_BANK by BANK_NAME, without the bank named "."
    InstrumentBanks,   // MST_BANK by BANK_NAME, every bank
    PaymentBanks,      // MST_BANK by BANK_NAME, without the bank of code 0
    PayModesByName,    // MST_PAYMODE by PAY_MODE
    PayModesByCode,    // MST_PAYMODE by MODE_ID
};

// The trimmed names in the list's order; an empty list is found.
ReadResult<QStringList> Master_Names(QSqlDatabase db, MasterList list);

// The trimmed code of the first row of that name (banks: any bank, the one
// of code 0 included); not found for a name of none.
ReadResult<QString> Master_Code(QSqlDatabase db, MasterList list, const QString &name);
