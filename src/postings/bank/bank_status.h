#pragma once
#include <QString>

// What the status of the posting or transfer shown opens and locks (the
// forms' Chk_DocStat). A status the rule does not know changes nothing.
struct BankLocks {
    bool applies = false;
    bool fieldsOpen = false;
    bool saveOn = false;
    bool printOn = false;  // the transfer's Print button
};

// Bank postings: "APPRV" and "CNCL" lock with Save off; "" opens with Save on.
BankLocks Bank_PostingLocks(const QString &status);
// The transfer: "APPRV" locks with Save off and Print on; "" opens with Save
// on and Print off.
BankLocks Bank_TransferLocks(const QString &status);
