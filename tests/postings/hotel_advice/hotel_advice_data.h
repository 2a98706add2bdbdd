#pragma once
#include "support/test_database.h"

// The masters and documents the hotel advice note tests work with:
// parties 7 RAVI TRAVELS (CUSTOMER), 8 SEA VIEW HOTEL (VENDOR, in KOCHI, KERALA),
// 9 LOST TYPE (its type has no row) and 10 NOWHERE INN (its place has no row);
// room types DELUXE (1) and SUITE (2); meal plans CP (1) and MAP (2);
// booking CBPT01 17 approved with its hotel notes open, on quotation 5.
inline void addHotelAdviceMasters(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'VENDOR')");
    t.exec("INSERT INTO M_TBL_CSP_COUNTRY (COUNTRY_CODE, COUNTRY_NAME) VALUES (1, 'INDIA')");
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME) VALUES (1, 10, 'KERALA')");
    t.exec("INSERT INTO M_TBL_CSP_PLACE (COUNTRY_CODE, STATE_CODE, PLACE_CODE, PLACE_NAME) VALUES (1, 10, 100, 'KOCHI')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, COUNTRY_CODE, STATE_CODE, PLACE_CODE) "
           "VALUES (7, 'RAVI TRAVELS', 1, 1, 10, 100), (8, 'SEA VIEW HOTEL ', 2, 1, 10, 100), "
           "(9, 'LOST TYPE', 99, 1, 10, 100), (10, 'NOWHERE INN', 2, 1, 10, 999)");
    t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE'), (2, 'SUITE')");
    t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP'), (2, 'MAP')");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_STATUS, LCK_ANCP01, QUOTATION_NO) "
           "VALUES ('CBPT01', 17, 0, 'APPRV', 'N', 5)");
}

// A hotel line of quotation 5: `rooms` rooms at `rate` from `checkIn` for `nights` nights,
// its stored room total `total` (which need not be the product).
inline void addQuotationHotelLine(const TestDatabase &t, qint64 lineNo, qint64 hotel, const QString &checkIn,
                                  const QString &checkOut, int roomType, int rooms, const QString &rate, int nights,
                                  const QString &total)
{
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, DOC_STATUS, IN_DOCCODE, TOUR_DATE, "
           "CHKOT_DT, HOTEL_CODE, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE, MEALPLAN_CODE, NOOF_ROOM, ROOM_RATE, "
           "DAYS_ROOM, TOTL_ROOMCOST, DAYS_ROOMSNGL, TOTAL_AMOUNT, CREATED_BY) "
           "VALUES ('QGBL02', 5, ?, 'HOTEL', 'APPRV', 'QGBL01', ?, ?, ?, 'LINE HOTEL', 'LINE PLACE', ?, 'SEA FACING', 2, ?, ?, "
           "?, ?, 99, ?, 'ASHA')",
           {lineNo, checkIn, checkOut, hotel, roomType, rooms, rate, nights, total, total});
}
