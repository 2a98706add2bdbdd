#pragma once
#include "db/schema.h"

// The columns of the booking's documents that its accounts view reads: the
// hotel advice note's stay (ANCP01), the vehicle (ANCP02) and other-charge
// (ANCP03) advice notes' counts and rates, and the fund adjustment's type
// (FAAN01). Declared here, with the types their documents write, so that the
// accounts view can read them before those documents are built; the documents
// declare the same columns with the same types.
void addBookingAccountsColumns(Schema &schema);
