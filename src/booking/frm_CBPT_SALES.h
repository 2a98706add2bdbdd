#pragma once
#include "booking/frm_CBPT01.h"

// CUSTOMER BOOKED FOR PACKAGE ( CBPT01 ) - SALES: the sales desk's form of the
// same booking, on the same look-ups, save and accounts loaders as the
// operations desk's. It shows the booking's money receipts (a double click or
// Enter reprints one), its balance and its advice notes, opens the money
// receipt and prints the hotel voucher of the booking's quotation; its
// refresh writes the booking as the form shows it. Its date is never typed:
// a new booking is dated the day it is made.
class frm_CBPT_SALES : public frm_CBPT01 {
public:
    explicit frm_CBPT_SALES(AppContext &context, QWidget *parent = nullptr);
};
