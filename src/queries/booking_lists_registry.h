#pragma once
#include "app/form_factory.h"

// The lists of bookings, receipts, payments and advice notes that menu entries open.
void addBookingListForms(FormTable &forms);
