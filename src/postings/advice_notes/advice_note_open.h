#pragma once
#include "app/app_context.h"

class BookingHost;
class QWidget;

// The booking form's buttons "&Vehicle" and "&Other Cost": the note, modal
// over the booking form; returns at once.
QWidget *openVehicleNote(AppContext &context, BookingHost &host);
QWidget *openOtherChargeNote(AppContext &context, BookingHost &host);
