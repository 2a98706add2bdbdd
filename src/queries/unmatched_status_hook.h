#pragma once
#include <functional>

struct AppContext;
class QWidget;

// The booking-status form, whose menu right "&Update Status" follows.
inline constexpr const char *kBookingStatusForm = "frm_UpdCBPT_Status";

// How the unmatched-counts list opens the booking-status form: modally over
// `asker`, handing nothing over. The booking area sets it at start; until
// then "&Update Status" stays disabled.
using BookingStatusOpener = std::function<void(AppContext &context, QWidget *asker)>;
void setBookingStatusOpener(BookingStatusOpener opener);
const BookingStatusOpener &bookingStatusOpener();
