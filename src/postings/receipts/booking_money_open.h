#pragma once
#include "app/app_context.h"

class BookingHost;
class QWidget;

// The booking form's buttons "Money Receipt" and "Payments to Party".
//
// There is one receipt window, alongside the booking form (a sub-window of
// the main window's area when the booking form stands in one). Opened again,
// from this or another booking form, it only comes to the front: what it
// shows stays until New Record, which then reads the booking form that
// opened it last.
QWidget *openMoneyReceipt(AppContext &context, BookingHost &host);

// The payment, modal over the booking form; returns at once.
QWidget *openPaymentToParty(AppContext &context, BookingHost &host);

// The refund from a party (the operations form's "Refund from Party"), modal
// over the booking form like the payment; returns at once.
QWidget *openRefundFromParty(AppContext &context, BookingHost &host);
