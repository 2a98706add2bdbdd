#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The supplier advice notes posted against a booking: the vehicle note
// (ANCP02) and the other-charge note (ANCP03). Each is one ledger row,
// numbered by its own counter and cancelled under its own code.
inline constexpr const char *kVehicleNoteCode = "ANCP02";
inline constexpr const char *kOtherChargeNoteCode = "ANCP03";

inline constexpr int kBillNoLength = 50;
inline constexpr int kNoteRemarksLength = 200;

const ledger::DocumentKind &vehicleNoteKind();
const ledger::DocumentKind &otherChargeNoteKind();

void addAdviceNoteKinds(ledger::KindRegistry &registry);
void addAdviceNoteSchema(Schema &schema);
