/*
 * Works out which controls of the booking form open, close or stay as they are, as a chain of
 * early returns. The booking lock is tested first and outranks the status, so the status is read
 * only when the lock is blank or "N". After that a blank, approved or cancelled status each sets
 * its own switches and reasons. Whatever a branch does not set keeps the default Switch::Keep, so
 * any other status opens only the tabs and Save.
 */
#include "booking/booking_access.h"
#include "app/menu_catalogue.h"
#include "app/why_off.h"
#include "db/ledger.h"

namespace {

const QString kBookingLocked = QStringLiteral("This booking is locked");
const QString kHeaderKept = QStringLiteral("A saved booking keeps its party, lead and quotation");
const QString kClosedByStatus = QStringLiteral("Closed by the booking's accounts status");

// Keep covers both a blank flag and an unexpected value; the caller tells the two apart by testing
// for blank itself.
Switch childSwitch(const QString &flag)
{
    const QString f = flag.trimmed();
    if (f == "N")
        return Switch::On;
    if (f == "Y")
        return Switch::Off;
    return Switch::Keep;
}

} // namespace

BookingAccess Booking_Access(const BookingFlags &flags)
{
    BookingAccess access;
    const QString lock = flags.lockBooking.trimmed();
    if (lock == "Y") {
        access.tabs = Switch::Off;
        access.save = Switch::Off;
        access.saveWhyOff = kBookingLocked;
        access.childWhyOff.fill(kBookingLocked);
        return access;
    }
    // A value such as "X" returns with every switch still at Keep and no reasons given.
    if (!lock.isEmpty() && lock != "N")
        return access;
    access.tabs = Switch::On;
    access.save = Switch::On;

    const QString status = flags.status.trimmed();
    if (status.isEmpty()) {
        access.header = Switch::On;
        access.tourist = Switch::On;
        access.childDocuments.fill(Switch::Off);
        access.childWhyOff.fill(why_off::kSaveFirst);
        return access;
    }
    if (status == ledger::kApproved) {
        access.header = Switch::Off;
        access.headerWhyOff = kHeaderKept;
        access.tourist = Switch::On;
        // With the flags "N", "Y" and blank, the first button goes on, the second goes off with
        // the closed-by-status reason, and the third keeps its state with statusMissing set and
        // the text that says where to set the status.
        for (int i = 0; i < kChildDocuments; ++i) {
            access.childDocuments[i] = childSwitch(flags.lockChild[i]);
            access.statusMissing[i] = flags.lockChild[i].trimmed().isEmpty();
            if (access.statusMissing[i])
                access.childWhyOff[i] = Booking_StatusMissingText();
            else if (access.childDocuments[i] == Switch::Off)
                access.childWhyOff[i] = kClosedByStatus;
        }
        return access;
    }
    if (status == ledger::kCancelled) {
        // Nothing takes a cancellation back: the booking is only looked at.
        access.save = Switch::Off;
        // The tabs stay on from above, so the booking can still be looked through, while the Save
        // switched on there is taken back.
        access.header = Switch::Off;
        access.tourist = Switch::Off;
        access.otherBoxes = Switch::Off;
        access.childDocuments.fill(Switch::Off);
        access.saveWhyOff = why_off::kCancelled;
        access.headerWhyOff = why_off::kCancelled;
        access.childWhyOff.fill(why_off::kCancelled);
    }
    return access;
}

// Only the booking-status form sets the flags; it opens from the unmatched
// list, and the statuses it offers are kept in the masters.
QString Booking_StatusMissingText()
{
    return QString("BOOKING ACCOUNTS STATUS NOT SET .... SET IT WITH \"Update Status\" IN %1 "
                   "(THE STATUSES ARE KEPT IN %2)")
        .arg(menuPath("mnu_UnmatchCBPTQuotANCP"), menuPath("mnu_CBPTStatus"));
}
