#pragma once
#include "app/app_context.h"
#include <QtGlobal>

class QWidget;

// Opens the booking accounts status form modally over `parent` and returns at
// once; with a booking number it starts on that booking, with 0 it starts empty.
void openBookingStatusForm(AppContext &context, QWidget *parent, qint64 bookingNo = 0);
