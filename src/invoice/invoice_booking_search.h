#pragma once
#include <QString>
#include <functional>

class QWidget;
struct AppContext;

// The booking search as the invoice forms open it: caller 4 for the tax
// invoice, 5 for the proforma; a pick hands the booking number back. The
// booking search lives in the booking area, which sets this at start; until
// it is set the forms' ":::" buttons stay off.
using BookingPick = std::function<void(const QString &bookingNo)>;
using BookingSearchOpener = std::function<void(AppContext &context, QWidget *asker, int caller, BookingPick onPick)>;
BookingSearchOpener &invoiceBookingSearch();

inline constexpr int kTaxInvoiceBookingCaller = 4;
inline constexpr int kProformaBookingCaller = 5;
