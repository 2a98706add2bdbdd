/*
 * Fills the two entries of the table that steers the form, the save and the status rules shared by
 * both vouchers. Each builder sets only what departs from the struct's defaults, so a flag not
 * named in a builder is off.
 */
#include "postings/general/general_voucher_twins.h"

namespace {

VoucherTwinTraits expense()
{
    VoucherTwinTraits t;
    // twin has no default in the struct, so a builder must set it; Voucher_Description chooses its
    // wording by it.
    t.twin = VoucherTwin::Expense;
    t.formName = "frm_APCM01";
    t.caption = "AMOUNT PAYMENT CREDIT MISCELLANEOUS";
    t.code = "APCM01";
    t.partnerCode = "APCM02";
    t.bankCaption = "PAID FROM  &BANK";
    t.balanceCaption = "BALANCE AMT";
    t.partyCaller = 34;
    t.collectedBy = true;
    t.firstRowCredit = true;
    return t;
}

VoucherTwinTraits income()
{
    VoucherTwinTraits t;
    t.twin = VoucherTwin::Income;
    t.formName = "frm_FRDM01";
    t.caption = "FUND RECV DEBIT MISCELLANEOUS ( FRDM01 )";
    t.code = "FRDM01";
    t.partnerCode = "FRDM02";
    t.bankCaption = "DEPOSITED TO &BANK";
    t.balanceCaption = "BALANCE";
    t.partyCaller = 35;
    t.stampsDateOnly = true;
    t.ownBankRule = OwnBankRule::SkipIdBelowOne;
    t.pendingLocksParty = true;
    t.searchFollowsStatus = true;
    t.balanceShownEmpty = true;
    t.newKeepsParty = true;
    t.pleaseWaitNotice = true;
    t.reshowCountsBalance = true;
    t.cashOrNothing = true;
    return t;
}

} // namespace

const VoucherTwinTraits &voucherTwin(VoucherTwin twin)
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const VoucherTwinTraits expenseTraits = expense();
    static const VoucherTwinTraits incomeTraits = income();
    return twin == VoucherTwin::Expense ? expenseTraits : incomeTraits;
}
