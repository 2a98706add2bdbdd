#include "quotation/lines/line_dialogs.h"

namespace quotation_lines {

bool openHotelLine(AppContext &, QuotationHost &)
{
    return false;
}

bool openVehicleLine(AppContext &, QuotationHost &)
{
    return false;
}

bool openOtherChargeLine(AppContext &, QuotationHost &)
{
    return false;
}

bool openItineraryDayEditor(AppContext &, QuotationHost &)
{
    return false;
}

bool openNotesEditor(AppContext &, QuotationHost &, const QString &)
{
    return false;
}

}
