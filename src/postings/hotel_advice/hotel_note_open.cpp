/*
 * Builds the note form over the booking form's host widget, shows it modally and answers it.
 */
#include "postings/hotel_advice/hotel_note_open.h"
#include "app/modal_dialog.h"
#include "postings/hotel_advice/frm_CBPT01_ANCP01.h"

QWidget *openHotelNote(AppContext &context, BookingHost &host)
{
    auto *form = new frm_CBPT01_ANCP01(context, host, host.hostWidget());
    showModalDialog(form);
    return form;
}
