/*
 * Opens the dialogs of a quotation's cost lines, itinerary copy and notes. Each function makes its
 * dialog anew, hands it the application context and the host, and runs it through showModalDialog.
 * The host serves twice: its hostWidget() becomes the dialog's parent, and the host itself is what
 * the dialog reads the quotation from and reports changes to.
 */
#include "quotation/lines/line_dialogs.h"
#include "app/modal_dialog.h"
#include "quotation/lines/frm_BQ_AddHotel.h"
#include "quotation/lines/frm_BQ_AddOthrCharges.h"
#include "quotation/lines/frm_BQ_AddVehicle.h"
#include "quotation/lines/frm_BusinessLead_ModItinerary.h"
#include "quotation/lines/frm_BusinessLeads_ModNotes.h"

namespace quotation_lines {

bool openHotelLine(AppContext &context, QuotationHost &host)
{
    showModalDialog(new frm_BQ_AddHotel(context, host, host.hostWidget()));
    return true;
}

bool openVehicleLine(AppContext &context, QuotationHost &host)
{
    showModalDialog(new frm_BQ_AddVehicle(context, host, host.hostWidget()));
    return true;
}

bool openOtherChargeLine(AppContext &context, QuotationHost &host)
{
    showModalDialog(new frm_BQ_AddOthrCharges(context, host, host.hostWidget()));
    return true;
}

bool openItineraryDayEditor(AppContext &context, QuotationHost &host)
{
    showModalDialog(new frm_BusinessLead_ModItinerary(context, host, host.hostWidget()));
    return true;
}

bool openNotesEditor(AppContext &context, QuotationHost &host, const QString &noteCode)
{
    showModalDialog(new frm_BusinessLeads_ModNotes(context, host, noteCode, host.hostWidget()));
    return true;
}

}
