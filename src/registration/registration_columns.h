#pragma once
#include "db/schema.h"

// The registration's columns that its forms type into, as its tables declare
// them (registration_registry.cpp and the files it calls): the entry checks
// and the boxes take their lengths from here (db/field_limits.h).

// M_TBL_PARTY
namespace party_columns {
inline Column name() { return col::text("PARTY_NAME", 100); }
inline Column aliasName() { return col::text("PARTY_ALIASNAME", 100); }
inline Column contactPerson() { return col::text("PERSON_NAME", 100); }
inline Column mobileNos() { return col::text("MOBILE_NOS", 100); }
inline Column email() { return col::text("EMAIL_ADD", 100); }
inline Column gstin() { return col::text("GSTIN_NO", 50); }
inline Column pan() { return col::text("PAN_NO", 15); }
inline Column aadhaar() { return col::text("AADHAAR_NO", 20); }
inline Column passport() { return col::text("PASSPORT_NO", 30); }
inline Column address() { return col::text("PARTY_ADDRESS", 500); }
} // namespace party_columns

// M_TBL_CONSULTANT and M_TBL_CONSULTANT_OP
namespace consultant_columns {
inline Column name() { return col::text("CONSULTANT_NAME", 100); }
inline Column mobile() { return col::text("MOBILE_NO", 50); }
} // namespace consultant_columns

// M_TBL_ITINERARY_HEADER, M_TBL_ITINERARY_NOTES and M_TBL_ITINERARY_DETAILS
// (the quotation's copies of the notes and days take the same columns)
namespace itinerary_columns {
inline Column name() { return col::text("ITN_NAME", 500); }
inline Column states() { return col::text("ITN_STATE", 500); }
inline Column places() { return col::text("ITN_PLACES", 1000); }
inline Column description() { return col::text("ITN_DESC", 1000); }
inline Column nights() { return col::integer("ITN_NIGHT"); }
inline Column days() { return col::integer("ITN_DAYS"); }
inline Column note() { return col::text("ITN_NOTE", 5000); }
inline Column lineDay() { return col::text("ITN_DAY", 10); }
inline Column linePlace() { return col::text("ITN_PLACE", 1000); }
inline Column lineDistance() { return col::text("ITN_DIST", 50); }
inline Column lineHours() { return col::text("ITN_HOURS", 50); }
inline Column lineDescription() { return col::text("ITN_DESC", 5000); }
} // namespace itinerary_columns

// M_TBL_ADDRESSBOOK
namespace addressbook_columns {
inline Column businessName() { return col::text("BUSINESS_NAME", 200); }
inline Column address() { return col::text("ADDRESS", 500); }
inline Column personName() { return col::text("CONT_NAME", 200); }
inline Column contactNos() { return col::text("MOBILE_NOS", 200); }
inline Column email() { return col::text("EMAIL_ADDRESS", 500); }
inline Column website() { return col::text("WEBSITE_ADD", 500); }
inline Column facebook() { return col::text("FB_URL", 200); }
inline Column remarks() { return col::text("REMARKS", 800); }
} // namespace addressbook_columns
