#pragma once
#include "db/schema.h"

// The columns of the reference masters that their forms type into, as the
// tables declare them (masters_schema.cpp): the entry checks and the boxes take
// their lengths from here (db/field_limits.h).
namespace masters_columns {

inline Column countryName() { return col::text("COUNTRY_NAME", 100); }
inline Column stateName() { return col::text("STATE_NAME", 100); }
inline Column stateTaxCode() { return col::text("STATE_CODE2", 10, "'0'"); }
inline Column placeName() { return col::text("PLACE_NAME", 100); }
inline Column gstFor() { return col::text("GST_FOR", 30); }
inline Column sacCode() { return col::text("SAC_CODE", 20); }

} // namespace masters_columns
