#pragma once
#include "postings/general/general_voucher_save.h"
#include "postings/posting_fixture.h"

// The masters of the postings, a cheque voucher for party 501 and the reads
// of the rows it writes.
class VoucherFixture : public PostingFixture {
protected:
    static VoucherEntry chequeEntry(VoucherTwin twin)
    {
        VoucherEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.partyCode = "501";
        e.accountCode = twin == VoucherTwin::Expense ? "E01" : "I01";
        e.accountDesc = twin == VoucherTwin::Expense ? "OFFICE RENT" : "COMMISSION";
        e.bankName = "STATE BANK";
        e.bankId = 2;
        e.modeName = "CHEQUE";
        e.modeId = 2;
        e.instrumentNo = "CHQ 991";
        e.instrumentDate = "04/03/2024";
        e.instrumentBankName = "CANARA BANK";
        e.instrumentBankId = 3;
        e.amountText = "1500";
        e.remarks = " MARCH RENT ";
        if (twin == VoucherTwin::Expense)
            e.collectedBy = "MOHAN";
        return e;
    }

    // Checks and saves; the test fails on a refusal.
    Outcome save(VoucherTwin twin, VoucherEntry &entry,
                 const QDateTime &now = QDateTime(QDate(2024, 3, 6), QTime(10, 15, 30)))
    {
        const VoucherTwinTraits &traits = voucherTwin(twin);
        const CheckedVoucher checked = Voucher_Check(t.db(), traits, entry);
        EXPECT_TRUE(checked.check.ok()) << checked.check.message.toStdString();
        return Voucher_Save(t.db(), traits, entry, checked, login.User_FullName, now);
    }
};
