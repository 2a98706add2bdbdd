#pragma once
#include "db/schema.h"

// The foundation's columns that forms type into or import, as the tables
// declare them (foundation_schema.cpp); checks and boxes take their lengths
// from here (db/field_limits.h).
namespace foundation_columns {

// MST_COUNTER and MST_COUNTER2
inline Column counterCode() { return col::text("CODE", 50); }
inline Column counterValue() { return col::bigint("COUNTER", "0"); }

// MST_LOGINDETAILS
inline Column userName() { return col::text("USER_NAME", 10); }
inline Column userPassword() { return col::text("USER_PASSWORD", 100); }
inline Column fullName() { return col::text("FULL_NAME", 50); }
inline Column department() { return col::text("Module_For", 50); }
inline Column designation() { return col::text("USER_DESIGNATION", 20); }

// MST_LOCATIONDETAILS
inline Column companyName() { return col::text("LOC_NAME", 100); }
inline Column companyCity() { return col::text("Add1", 100); }
inline Column companyState() { return col::text("State", 100); }
inline Column photoPath() { return col::text("PHOTO_PATH", 500); }

// M_TBL_MENUDETAILS
inline Column menuGroupName() { return col::text("GROUP_NAME", 100); }
inline Column menuName() { return col::text("Menu_Name", 100); }
inline Column menuCaption() { return col::text("MENU_CAPTION", 200); }

} // namespace foundation_columns
