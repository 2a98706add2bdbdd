#include "queries/booking_lists_registry.h"
#include "queries/frm_LstANCP.h"
#include "queries/frm_LstCBPT01.h"
#include "queries/frm_LstFRDB01.h"
#include "queries/frm_LstFTCR01.h"
#include "queries/frm_LstHotelBookedBetwenDates.h"

void addBookingListForms(FormTable &forms)
{
    forms.insert("frm_LstCBPT01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstCBPT01(c, p); }, false});
    forms.insert("frm_LstANCP01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstANCP01(c, p); }, false});
    forms.insert("frm_LstANCP02",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstANCP02(c, p); }, false});
    forms.insert("frm_LstFTCR01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstFTCR01(c, p); }, false});
    forms.insert("frm_LstHotelBookedBetwenDates", {[](AppContext &c, QWidget *p) -> QWidget * {
                                                       return new frm_LstHotelBookedBetwenDates(c, p);
                                                   },
                                                   false});
    forms.insert("frm_LstFRDB01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstFRDB01(c, p); }, false});
}
