/*
 * Maps a voucher's status text to what the form should open or lock, without touching a widget. An
 * empty status opens, the three other known ones start from the same locked set, and the traits
 * decide how the search button and the party code take part.
 */
#include "postings/general/general_voucher_status.h"

namespace {

VoucherLocks locked(const VoucherTwinTraits &traits, bool saveOn, bool printOn)
{
    VoucherLocks locks;
    locks.applies = true;
    locks.fieldsOpen = false;
    locks.partyOpen = false;
    if (traits.searchFollowsStatus)
        locks.searchOpen = false;
    locks.saveOn = saveOn;
    locks.printOn = printOn;
    return locks;
}

} // namespace

VoucherLocks Voucher_StatusLocks(const VoucherTwinTraits &traits, const QString &status)
{
    const QString s = status.trimmed();
    if (s.isEmpty()) {
        VoucherLocks open;
        open.applies = true;
        open.fieldsOpen = true;
        open.partyOpen = true;
        if (traits.searchFollowsStatus)
            open.searchOpen = true;
        open.saveOn = true;
        return open;
    }
    if (s == "APPRV")
        return locked(traits, false, true);
    if (s == "CNCL")
        return locked(traits, false, false);
    if (s == "NC") {
        VoucherLocks pending = locked(traits, true, false);
        if (!traits.pendingLocksParty)
            pending.partyOpen.reset();
        return pending;
    }
    // applies stays false here; a caller must test it first, since the other defaults read as
    // locked.
    return {};
}
