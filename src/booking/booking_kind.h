#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The customer booking for a packaged tour (CBPT01): one row of the document
// ledger, numbered by its own counter, cancelled under its own code. The
// booking's own code and number stand in IN_DOCCODE and IN_DOCNO as well, so
// that the booking's documents and the booking itself are found alike.
namespace booking_db {
inline constexpr const char *kCode = "CBPT01";
inline constexpr const char *kLeadCode = "BLFC01";
inline constexpr const char *kQuotationCode = "QGBL01";
} // namespace booking_db

// Every column of the booking row besides the ledger's common ones: what the
// booking save writes, and what the status, feedback and operations forms
// keep on the same row. The child-document locks carry no default: a booking
// offers its advice notes, receipts and payments only once the booking-status
// form has set them.
const ledger::DocumentKind &bookingKind();

void addBookingKinds(ledger::KindRegistry &registry);
void addBookingSchema(Schema &schema);
