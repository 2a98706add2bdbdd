#pragma once
#include "quotation/quotation_grids.h"

// The layouts of the booking's accounts view: the grids of its money
// receipts, fund adjustments, advice notes, payments, refunds and party
// outstanding, in the frame of grid_frame.h. The operations and the sales
// booking forms share them; `salesForm` gives the sales form's differences.
namespace booking_accounts {

GridLayout moneyReceiptLayout();                    // FRGrid, 12 columns
GridLayout fundAdjustmentLayout();                  // GridFAAN, 7 columns
GridLayout hotelNoteLayout(bool salesForm = false); // GridANCPHotel, 37 columns
GridLayout vehicleNoteLayout(bool salesForm = false); // GridANCPVeh, 12 columns
GridLayout otherChargeNoteLayout();                 // GridANCPOthrchrg, 12 columns
GridLayout outstandingLayout();                     // GridOutstanding, 7 columns
GridLayout outstandingSummaryLayout();              // GridOutstanding_Summ, 4 columns
GridLayout paymentLayout();                         // FTGrid and RFGrid, 13 columns each

} // namespace booking_accounts
