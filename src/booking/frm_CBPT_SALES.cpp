/*
 * Opens the shared booking form set to the sales desk.
 */
#include "booking/frm_CBPT_SALES.h"

frm_CBPT_SALES::frm_CBPT_SALES(AppContext &context, QWidget *parent) : frm_CBPT01(context, BookingDesk::Sales, parent) {}
