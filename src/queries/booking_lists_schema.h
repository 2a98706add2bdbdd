#pragma once
#include "db/schema.h"

// What the booking, receipt and advice-note lists add to the tables: the
// indexes their look-ups of a party's standing and of the quotation behind a
// booking run on.
void addBookingListsSchema(Schema &schema);
