#pragma once
#include <QtGlobal>

class QWidget;
struct AppContext;

// "Print Hotel Voucher" of the quotation form and "Hotel Voucher" of the sales
// booking form: reads the vouchers of the quotation afresh at every press and
// shows them, one page per hotel line, in a preview window that leaves the form
// usable. A failed read is shown, and so is a quotation without vouchers.
void printHotelVoucher(AppContext &context, qint64 quotationNo, QWidget *parent);
