/*
 * Opens an advice note over the booking form; both entry points go through one routine and differ
 * only in the note kind.
 */
#include "postings/advice_notes/advice_note_open.h"
#include "app/key_filters.h"
#include "app/modal_dialog.h"
#include "booking/booking_host.h"
#include "postings/advice_notes/advice_note_form.h"

namespace {

QWidget *openNote(AppContext &context, BookingHost &host, NoteKind kind)
{
    auto *form = new frm_AdviceNote(context, kind, host, host.hostWidget());
    // Set before the form is shown, because Qt hides a visible widget when its window flags
    // change.
    form->setWindowFlag(Qt::Dialog, true);
    Centre_Form(form, host.hostWidget()->window());
    showModalDialog(form);
    return form;
}

} // namespace

QWidget *openVehicleNote(AppContext &context, BookingHost &host) { return openNote(context, host, NoteKind::Vehicle); }

QWidget *openOtherChargeNote(AppContext &context, BookingHost &host)
{
    return openNote(context, host, NoteKind::OtherCharge);
}
