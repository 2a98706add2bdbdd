#pragma once
#include "quotation/quotation_grids.h"

// The empty layouts of the booking's accounts view: the grids of its money
// receipts, fund adjustments, advice notes, payments, refunds and party
// outstanding. Column 0 is the narrow fixed column; row 1 holds "0.00" under
// amounts, "0" under counts and nothing elsewhere.
namespace booking_accounts {

GridLayout moneyReceiptLayout();      // FRGrid, 12 columns
GridLayout fundAdjustmentLayout();    // GridFAAN, 7 columns
GridLayout hotelNoteLayout();         // GridANCPHotel, 37 columns
GridLayout vehicleNoteLayout();       // GridANCPVeh, 12 columns
GridLayout otherChargeNoteLayout();   // GridANCPOthrchrg, 12 columns
GridLayout outstandingLayout();       // GridOutstanding, 7 columns
GridLayout outstandingSummaryLayout();// GridOutstanding_Summ, 4 columns
GridLayout paymentLayout();           // FTGrid and RFGrid, 13 columns each

} // namespace booking_accounts
