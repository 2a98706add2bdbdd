#pragma once
#include "app/app_context.h"
#include "quotation/lines/quotation_host.h"
#include <QString>

// Opens the dialogs of the quotation's lines and of its itinerary copy
// modally over the quotation form. Each returns false when the dialog
// could not be shown.
namespace quotation_lines {
bool openHotelLine(AppContext &context, QuotationHost &host);
bool openVehicleLine(AppContext &context, QuotationHost &host);
bool openOtherChargeLine(AppContext &context, QuotationHost &host);
bool openItineraryDayEditor(AppContext &context, QuotationHost &host);
// noteCode: "ITN_INCL", "ITN_EXCL" or "ITN_HOTELTOUSE".
bool openNotesEditor(AppContext &context, QuotationHost &host, const QString &noteCode);
}
