#pragma once
#include "db/schema.h"
#include <QStringList>

// The quotation's columns that its forms and line dialogs type into, as the
// quotation table declares them (quotation_schema.cpp): the checks and the
// boxes take their lengths and ranges from here (db/field_limits.h).
namespace quotation_columns {

// The header (QGBL01).
inline Column bookedBy() { return col::text("BOOKED_BY", 50); }
inline Column touristName() { return col::text("TOURIST_NAME", 50); }
inline Column touristMobNo() { return col::text("TOURIST_MOBNO", 50); }
inline Column touristEmail() { return col::text("TOURIST_EMAIL", 50); }
inline Column adults() { return col::integer("NOOF_ADULT"); }
inline Column children() { return col::integer("NOOF_CHILDREN"); }
inline Column childrenAges() { return col::text("CHILDREN_AGES", 50); }

// The cost lines (QGBL02) and their per-day rows (QGBL03).
inline Column hotelName() { return col::text("HOTEL_NAME", 200); }
inline Column hotelPlace() { return col::text("HOTEL_PLACE", 250); }
inline Column roomType() { return col::text("ROOM_TYPE", 100); }
// The five priced groups of a hotel line, in the order of QuotationLine's
// groups: rooms, single rooms, extra beds, CWB, CNB.
inline QStringList hotelCharges() { return {"ROOM", "ROOMSNGL", "EXTBED", "CWB", "CNB"}; }
inline Column hotelCount(const QString &charge) { return col::integer("NOOF_" + charge, "0"); }
inline Column hotelNights(const QString &charge) { return col::integer("DAYS_" + charge, "0"); }
inline Column vehicleCount() { return col::integer("NOOF_VEH", "0"); }
inline Column otherChargeCode() { return col::text("OTHRCHRG_CODE", 50); }
inline Column otherChargeCount() { return col::integer("NOOF_OTHRCHRG", "0"); }
inline Column remarks() { return col::text("REMARKS", 1000); }

} // namespace quotation_columns
