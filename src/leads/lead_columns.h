#pragma once
#include "db/schema.h"

// The lead's columns that its forms type into, as the lead's document kind
// declares them (lead_kind.cpp): the checks and the boxes take their lengths
// and ranges from here (db/field_limits.h).
namespace lead_columns {

inline Column pax() { return col::integer("NOOF_PAX"); }
inline Column children() { return col::integer("NOOF_CHILD"); }
inline Column childAges() { return col::text("CHILD_AGES", 50); }
inline Column tourDays() { return col::text("TOUR_DAYS", 50); }
inline Column touristName() { return col::text("TOURIST_NAME", 50); }
inline Column touristMobile() { return col::text("TOURIST_MOBNO", 50); }
inline Column touristEmail() { return col::text("TOURIST_EMAIL", 50); }
inline Column bookedBy() { return col::text("BOOKED_BY", 50); }
inline Column fileNo() { return col::text("FILENO", 50); }
inline Column response() { return col::text("CONSUTLTANT_RESPONSETXT", 100); }
// DOC_DESC, a common column of the ledger: kept whole for a lead.
Column description();

} // namespace lead_columns
