/*
 * Keeps one opener per booking document in a table; bookingChildOpener returns the entry by
 * reference so that it can be set, and openBookingChild calls it.
 */
#include "booking/booking_child_openers.h"
#include <array>

namespace {

// Refund must stay the last enumerator, since it sizes the table.
constexpr std::size_t kDocuments = std::size_t(BookingChild::Refund) + 1;

} // namespace

BookingChildOpener &bookingChildOpener(BookingChild document)
{
    static std::array<BookingChildOpener, kDocuments> openers;
    return openers[std::size_t(document)];
}

QWidget *openBookingChild(BookingChild document, AppContext &context, BookingHost &host)
{
    const BookingChildOpener &open = bookingChildOpener(document);
    return open ? open(context, host) : nullptr;
}
