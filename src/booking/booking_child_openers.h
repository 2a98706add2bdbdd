#pragma once
#include <functional>

class BookingHost;
class QWidget;
struct AppContext;

// The documents the booking form opens from its accounts tabs. The postings
// area builds them and stands above the booking area, so the start of the
// program sets these; until one is set its button opens nothing.
enum class BookingChild { HotelNote, VehicleNote, OtherChargeNote, MoneyReceipt, Payment, Refund };

// Opens the document over the booking form and returns it (modal ones return
// at once); nullptr when nothing was opened.
using BookingChildOpener = std::function<QWidget *(AppContext &context, BookingHost &host)>;
BookingChildOpener &bookingChildOpener(BookingChild document);

// Opens `document` through its opener; nullptr when none is set.
QWidget *openBookingChild(BookingChild document, AppContext &context, BookingHost &host);
