/*
 * Supplies bank tests with filled-in entries for a posting and a transfer, and with a fixed clock.
 * Every call builds a fresh entry, so a test can change fields without touching another's.
 */
#pragma once
#include "postings/bank/bank_posting_save.h"
#include "postings/bank/bank_transfer_save.h"
#include "postings/posting_fixture.h"

// The masters of the postings and the reads of the rows the bank documents write.
class BankFixture : public PostingFixture {
protected:
    // Only Debit gets the charges head B01; the other twin gets B02.
    static BankPostingEntry postingEntry(BankTwin twin)
    {
        BankPostingEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.accountCode = twin == BankTwin::Debit ? "B01" : "B02";
        e.accountDesc = twin == BankTwin::Debit ? "BANK CHARGES" : "INTEREST";
        e.bankName = "STATE BANK";
        e.bankId = 2;
        e.remarks = "QUARTERLY";
        e.amountText = "150";
        return e;
    }
    static TransferEntry transferEntry()
    {
        TransferEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.fromAccount = "T01";
        e.fromAccountDesc = "TRANSFER OUT";
        e.toAccount = "T02";
        e.fromBankName = "STATE BANK";
        e.fromBankId = 2;
        e.toBankName = "CANARA BANK";
        e.toBankId = 3;
        e.modeId = 2;
        e.instrumentNo = "NEFT 77";
        e.amountText = "150";
        e.remarks = "FLOAT";
        return e;
    }

    // One day after the entries' document date, so that a save stamp cannot be mistaken for it.
    static QDateTime now() { return QDateTime(QDate(2024, 3, 6), QTime(11, 20, 5)); }
};
