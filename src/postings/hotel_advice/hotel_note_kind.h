#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The hotel advice note (ANCP01): one row of the document ledger that credits
// a hotel supplier with a stay of a booking's customer, numbered by its own
// counter and cancelled under its own code.
namespace hotel_note {
inline constexpr const char *kCode = "ANCP01";
inline constexpr const char *kBookingCode = "CBPT01";
} // namespace hotel_note

const ledger::DocumentKind &hotelNoteKind();

void addHotelAdviceKinds(ledger::KindRegistry &registry);
// The note's own columns on the ledger.
void addHotelAdviceSchema(Schema &schema);
