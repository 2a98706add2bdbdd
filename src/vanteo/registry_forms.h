#pragma once
#include "app/form_factory.h"

// The forms that menu entries open; an entry whose form is not listed here is
// shown disabled.
const FormTable &formTable();

// Hands the booking form the documents it opens (hotel, vehicle and
// other-charge notes, money receipt, payment, refund), which the postings area
// builds above it. formTable() calls it; so does the form tests' main, which
// opens the booking form without the menu's table.
void joinBookingDocuments();
