#include "booking/booking_form_registry.h"
#include "booking/frm_CBPT01.h"

void addBookingForms(FormTable &forms)
{
    forms.insert("frm_CBPT01", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPT01(c, p); }, false});
}
