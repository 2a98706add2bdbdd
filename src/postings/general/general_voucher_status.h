#pragma once
#include "postings/general/general_voucher_twins.h"
#include <QString>
#include <optional>

// What the status of the voucher shown opens and locks (the form's Chk_DocStat).
struct VoucherLocks {
    bool applies = false;           // false: a status the rule does not know changes nothing
    bool fieldsOpen = false;        // every entry field but the party code
    std::optional<bool> partyOpen;  // nothing: the party code keeps its state
    std::optional<bool> searchOpen; // nothing: the ":::" button keeps its state
    bool saveOn = false;
    bool printOn = false;
};

// "" (a new voucher) opens everything with Save on; "APPRV" locks with Print
// on; "CNCL" locks with both off; "NC" locks with Save on. The expense
// voucher leaves its party code to itself under "NC" and its ":::" button
// usable in every status; the income voucher locks both with the fields.
VoucherLocks Voucher_StatusLocks(const VoucherTwinTraits &traits, const QString &status);
