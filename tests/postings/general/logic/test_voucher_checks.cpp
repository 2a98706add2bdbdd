/*
 * Feeds altered copies of one good cheque voucher to Voucher_Check and compares the message and
 * the field it names, then covers what surrounds a save: the confirmation and success texts, the
 * party's balance, the party shown on the form and the locks a status sets. Voucher_Check returns
 * the party name and the amount it read, and Voucher_Description is built from those and the
 * entry. Both twins run through the refusals, which must leave the ledger and its number counter
 * untouched.
 */
#include "voucher_fixture.h"
#include "postings/general/general_voucher_party.h"
#include "postings/general/general_voucher_status.h"
#include <functional>

using VoucherChecks = VoucherFixture;

namespace {

// One edit to an otherwise valid voucher and the refusal it must bring. Since the rest of the
// entry passes, the message can only come from the edit.
struct CheckCase {
    const char *name;
    std::function<void(VoucherEntry &)> change;
    const char *message;  // empty: the voucher passes
    const char *field;
};

// Shared by the cases where the amount is refused as 0 or as no number; an amount that is too
// large has its own message.
const char *const kAmount = "CANNOT PROCEED, PLS ENTER AMOUNT PROPERLY ......";

// The first case breaks amount and remarks together, which fixes their order: the amount is
// reported. The other cases change one thing each.
const CheckCase kCases[] = {
    {"default amount and no remarks: the amount first", [](VoucherEntry &e) { e.amountText = "0.00"; e.remarks.clear(); },
     kAmount, "txt_Amount"},
    {"a half is 0 in whole rupees", [](VoucherEntry &e) { e.amountText = "0.50"; }, kAmount, "txt_Amount"},
    {"a negative half too", [](VoucherEntry &e) { e.amountText = "-0.50"; }, kAmount, "txt_Amount"},
    {"just above a half", [](VoucherEntry &e) { e.amountText = "0.51"; }, "", ""},
    {"a lone minus is no amount", [](VoucherEntry &e) { e.amountText = "-"; }, kAmount, "txt_Amount"},
    {"beyond the largest figure", [](VoucherEntry &e) { e.amountText = "99999999999999"; },
     "AMOUNT IS TOO LARGE, THE LARGEST FIGURE ALLOWED IS 9999999999999.99 ....", "txt_Amount"},
    {"remarks of blanks", [](VoucherEntry &e) { e.remarks = "   "; },
     "CANNOT PROCEED, PLS ENTER REMARKS PROPERLY ......", "txt_Remarks"},
    {"no account head", [](VoucherEntry &e) { e.accountCode = " "; },
     "CANNOT PROCEED, PLEASE SELECT A/C CODE PROPERLY ......", "Cmb_AccCode"},
    {"a code of no party", [](VoucherEntry &e) { e.partyCode = "999"; },
     "CANNOT PROCEED, PLS ENTER PARTY CODE PROPERLY ......", "txt_PartyCode"},
    {"no party code", [](VoucherEntry &e) { e.partyCode.clear(); },
     "CANNOT PROCEED, PLS ENTER PARTY CODE PROPERLY ......", "txt_PartyCode"},
    {"a party whose type is gone is still a party", [](VoucherEntry &e) { e.partyCode = "502"; }, "", ""},
    {"a partly typed instrument date", [](VoucherEntry &e) { e.instrumentDate = "05/03/    "; },
     "CANNOT PROCEED, PLS ENTER INSTRUMENT DATE PROPERLY ......", "txt_InstrDate"},
    {"no such day", [](VoucherEntry &e) { e.instrumentDate = "31/02/2024"; },
     "CANNOT PROCEED, PLS ENTER INSTRUMENT DATE PROPERLY ......", "txt_InstrDate"},
    {"a pasted tab", [](VoucherEntry &e) { e.remarks = "RENT\tMARCH"; },
     "REMARKS HOLDS A TAB, WHICH CANNOT BE STORED ....", "txt_Remarks"},
};

} // namespace

TEST_F(VoucherChecks, RefusalsInTheirOrderBeforeAnythingIsDrawn)
{
    for (VoucherTwin twin : {VoucherTwin::Expense, VoucherTwin::Income}) {
        for (const CheckCase &c : kCases) {
            SCOPED_TRACE(c.name);
            // A new entry for each case, so no edit carries over into the next one.
            VoucherEntry entry = chequeEntry(twin);
            c.change(entry);
            const CheckedVoucher checked = Voucher_Check(t.db(), voucherTwin(twin), entry);
            EXPECT_EQ(checked.check.message, c.message);
            EXPECT_EQ(checked.check.field, c.field);
        }
    }
    // An invalid value means that no number was drawn for APCM01, not even by the cases that pass,
    // because checking alone writes nothing.
    EXPECT_FALSE(counter("APCM01").isValid());
    EXPECT_EQ(count("SELECT COUNT(*) FROM M_TBL_TRANSACTION"), 0);
}

TEST_F(VoucherChecks, ThePartyIsReadAgainSoNoDescriptionCarriesAStaleName)
{
    VoucherEntry entry = chequeEntry(VoucherTwin::Expense);
    // The rename comes after the entry is made, as if the party were changed elsewhere while the
    // form was open. The check must return the name now in the table.
    t.exec("UPDATE M_TBL_PARTY SET PARTY_NAME = 'RAVI TOURS' WHERE PARTY_CODE = 501");
    const CheckedVoucher checked = Voucher_Check(t.db(), voucherTwin(VoucherTwin::Expense), entry);
    ASSERT_TRUE(checked.check.ok());
    EXPECT_EQ(checked.partyName, "RAVI TOURS");
    EXPECT_TRUE(Voucher_Description(voucherTwin(VoucherTwin::Expense), entry, checked.partyName, checked.amount)
                    .contains(" PAID TO : RAVI TOURS REMRK :"));
}

TEST_F(VoucherChecks, TheQuestionAndTheReportReadTheFormAsTyped)
{
    VoucherEntry entry = chequeEntry(VoucherTwin::Expense);
    // Left without decimals to show that both texts quote the box as typed, 1500 and not 1500.00,
    // while the words are worked out from it.
    entry.amountText = "1500";
    EXPECT_EQ(Voucher_Confirmation(entry),
              "YOU ARE ABOUT TO UPDATE RECORDS .... \r\n DOCUMENT DATE : 05/03/2024\r\n A/C CODE : E01\r\n"
              " DEPOSITED TO : STATE BANK\r\n PAYMENT MODE : CHEQUE\r\n INSTRUMENT NO : CHQ 991\r\n"
              " INSTRUMENT DT : 04/03/2024\r\n BANK NAME : CANARA BANK\r\n AMOUNT : 1500\r\n"
              " IN WORDS : One Thousand Five Hundred Rupees Only /-\r\n DO WANT TO WANT PROCEED (Y/N) ?");
    // Only the success text has a document number, so it is set just before that call.
    entry.number = 7;
    EXPECT_EQ(Voucher_SuccessText(entry),
              "UPDATE SUCCESSFULLY COMPLETED  .... \r\n DOCUMENT NO : 7\r\n DOCUMENT DATE : 05/03/2024\r\n"
              " A/C CODE : E01\r\n DEPOSITED TO : STATE BANK\r\n PAYMENT MODE : CHEQUE\r\n"
              " INSTRUMENT NO : CHQ 991\r\n INSTRUMENT DT : 04/03/2024\r\n BANK NAME : CANARA BANK\r\n"
              " AMOUNT : 1500\r\n IN WORDS : One Thousand Five Hundred Rupees Only /-");
}

TEST_F(VoucherChecks, TheBalanceIsCreditLessDebitOverTheApprovedRowsOfTheListedCodes)
{
    auto add = [this](const char *code, qint64 no, qint64 party, const char *cr, const char *db, const char *status) {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, CR_AMT, DB_AMT, DOC_STATUS) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               {code, no, party, cr, db, status});
    };
    // Only the first two rows count: 1000.25 credit less 300.10 debit is 700.15.
    add("APCM01", 1, 501, "1000.25", "0", "APPRV");
    add("FRDM01", 1, 501, "0", "300.10", "APPRV");
    add("APCM01", 2, 501, "5000", "0", "CNCL");   // cancelled: not counted
    add("FTCR01", 1, 501, "7000", "0", "APPRV");  // not in the list
    add("APCM01", 3, 777, "9000", "0", "APPRV");  // another party
    const CodeList ldma = readCodeList(t.db(), "LDMA");
    ASSERT_EQ(ldma.codes, QStringList({"APCM01", "APCM02", "FRDM01", "FRDM02"}));

    // The blanks around 501 must not hinder the match.
    const ReadResult<Money> balance = Voucher_Balance(t.db(), ldma, " 501 ");
    ASSERT_TRUE(balance.isFound());
    EXPECT_EQ(balance->amountText(), "700.15");
    EXPECT_TRUE(Voucher_Balance(t.db(), ldma, "502").isNotFound()) << "no rows: the label keeps 0.00";
    EXPECT_TRUE(Voucher_Balance(t.db(), CodeList{}, "501").isNotFound()) << "no list: no balance";
    EXPECT_TRUE(Voucher_Balance(t.db(), ldma, "-").isNotFound());
}

// Showing a party is stricter than checking one: 502 passes Voucher_Check above, yet is not found
// here because its type has no row.
TEST_F(VoucherChecks, TheShownPartyNeedsItsType)
{
    const ReadResult<VoucherParty> shown = Voucher_ShownParty(t.db(), "501");
    ASSERT_TRUE(shown.isFound());
    EXPECT_EQ(shown->name, "RAVI TRAVELS");
    EXPECT_EQ(shown->type, "VENDOR");
    EXPECT_TRUE(Voucher_ShownParty(t.db(), "502").isNotFound()) << "a party whose type has no row";
    EXPECT_TRUE(Voucher_ShownParty(t.db(), "12a").isNotFound());
}

TEST(VoucherStatus, WhatEachStatusOpensAndLocks)
{
    struct Case {
        VoucherTwin twin;
        const char *status;
        bool applies, fieldsOpen;
        std::optional<bool> partyOpen, searchOpen;
        bool saveOn, printOn;
    };
    // An empty optional stands for a control the status leaves as it is, which differs from false,
    // a control it locks.
    const std::optional<bool> keep;
    // The twins differ in two ways: the income also sets its search control, and under NC it locks
    // the party while the expense leaves it alone. The leading blank in one APPRV is how the
    // form's status label shows it, and it must be matched all the same.
    const Case cases[] = {
        {VoucherTwin::Expense, "", true, true, true, keep, true, false},
        {VoucherTwin::Expense, " APPRV", true, false, false, keep, false, true},
        {VoucherTwin::Expense, "CNCL", true, false, false, keep, false, false},
        {VoucherTwin::Expense, "NC", true, false, keep, keep, true, false},
        {VoucherTwin::Expense, "PND", false, false, keep, keep, false, false},
        {VoucherTwin::Income, "", true, true, true, true, true, false},
        {VoucherTwin::Income, "APPRV", true, false, false, false, false, true},
        {VoucherTwin::Income, "CNCL", true, false, false, false, false, false},
        {VoucherTwin::Income, "NC", true, false, false, false, true, false},
        {VoucherTwin::Income, "XYZ", false, false, keep, keep, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.twin == VoucherTwin::Expense ? "expense " : "income ") + c.status);
        const VoucherLocks locks = Voucher_StatusLocks(voucherTwin(c.twin), c.status);
        EXPECT_EQ(locks.applies, c.applies);
        // With applies false the remaining members are not compared, so the values in those rows
        // carry no meaning.
        if (!c.applies)
            continue;
        EXPECT_EQ(locks.fieldsOpen, c.fieldsOpen);
        EXPECT_EQ(locks.partyOpen, c.partyOpen);
        EXPECT_EQ(locks.searchOpen, c.searchOpen);
        EXPECT_EQ(locks.saveOn, c.saveOn);
        EXPECT_EQ(locks.printOn, c.printOn);
    }
}
