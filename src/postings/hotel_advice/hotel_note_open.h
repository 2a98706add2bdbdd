#pragma once
#include "app/app_context.h"

class BookingHost;
class QWidget;

// The booking form's button "&Hotel": a new hotel advice note, modal over the
// booking form; returns at once.
QWidget *openHotelNote(AppContext &context, BookingHost &host);
