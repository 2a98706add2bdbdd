#pragma once
#include <QString>

// The general expense voucher (APCM01, money paid to a party under an expense
// head) and the general income voucher (FRDM01, money received from a party
// under an income head) are one form and one save; this table holds every way
// in which the two differ.
enum class VoucherTwin { Expense, Income };

// Which banks the bank-paid-from / deposited-to list leaves out.
enum class OwnBankRule {
    SkipDotName,   // the bank named "." (no bank)
    SkipIdBelowOne // every bank whose BANK_ID is 0 or less
};

struct VoucherTwinTraits {
    VoucherTwin twin;
    QString formName;       // frm_APCM01
    QString caption;        // the window's caption
    QString code;           // first row, counter and account heads: APCM01
    QString partnerCode;    // second row: APCM02
    QString bankCaption;    // the caption of the bank paid from / deposited to
    QString balanceCaption;
    int partyCaller = 0;    // the party search's caller number
    bool collectedBy = false;        // the collector's box and the COLL_BY column
    bool firstRowCredit = false;     // the first row carries the amount in CR_AMT (else DB_AMT)
    bool stampsDateOnly = false;     // CREATED_ON and UPDATE_ON without a time of day
    OwnBankRule ownBankRule = OwnBankRule::SkipDotName;
    bool pendingLocksParty = false;  // status "NC" locks the party code too
    bool searchFollowsStatus = false; // the ":::" button opens and locks with the fields
    bool balanceShownEmpty = false;  // the balance shows nothing (not 0.00) until a party is shown
    bool newKeepsParty = false;      // New leaves the party shown
    bool pleaseWaitNotice = false;   // the save shows a notice while it writes
    bool reshowCountsBalance = false; // the reshow after a save counts the balance even without a party shown
    bool cashOrNothing = false;      // without a mode "CASH" no mode is chosen (else the first stays)
};

const VoucherTwinTraits &voucherTwin(VoucherTwin twin);
