/*
 * Registers the modify and cancel dialogs under their class names, each with a function that
 * builds one from the context and parent it is given.
 */
#include "postings/hotel_advice/hotel_advice_form_registry.h"
#include "postings/hotel_advice/frm_CBPT01_ANCP01_Mod.h"
#include "postings/hotel_advice/frm_CNCL_ANCP01.h"

void addHotelAdviceForms(FormTable &forms)
{
    forms.insert("frm_CBPT01_ANCP01_Mod",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPT01_ANCP01_Mod(c, p); }, false});
    forms.insert("frm_CNCL_ANCP01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CNCL_ANCP01(c, p); }, false});
}
