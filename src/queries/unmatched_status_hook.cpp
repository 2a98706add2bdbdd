/*
 * Keeps one opener for the whole program in a function-local static, empty until one is set.
 */
#include "queries/unmatched_status_hook.h"

namespace {
BookingStatusOpener &stored()
{
    static BookingStatusOpener opener;
    return opener;
}
} // namespace

void setBookingStatusOpener(BookingStatusOpener opener) { stored() = std::move(opener); }

const BookingStatusOpener &bookingStatusOpener() { return stored(); }
