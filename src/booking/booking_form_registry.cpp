/*
 * Enters the booking forms in the form table, each under its class name with a function that
 * builds it. No form is created here; that happens when the stored function is called with a
 * context and a parent.
 */
#include "booking/booking_form_registry.h"
#include "booking/frm_CBPT01.h"
#include "booking/frm_CBPT_SALES.h"
#include "booking/frm_CNCL_CBPT01.h"
#include "booking/frm_SearchCBPT01.h"

void addBookingForms(FormTable &forms)
{
    // The stated return type turns the pointer to the form into the QWidget pointer that the
    // lambdas share.
    forms.insert("frm_CBPT01", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPT01(c, p); }, false});
    forms.insert("frm_CBPT_SALES",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPT_SALES(c, p); }, false});
    // From the menu the search hands nothing back (caller 0).
    forms.insert("frm_SearchCBPT01", {[](AppContext &c, QWidget *p) -> QWidget * {
                                          return new frm_SearchCBPT01(c, frm_SearchCBPT01::kMenuCaller, {}, p);
                                      },
                                      false});
    forms.insert("frm_CNCL_CBPT01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CNCL_CBPT01(c, p); }, false});
}
