#pragma once
#include "support/test_database.h"

// What a booking is made from: bill-to party 10 SUNRISE TRAVELS in state 1
// KERALA (GST code 32), party 11 whose state row is missing, party 12 RAVI
// KUMAR; consultant 7 ASHA; lead statuses OPEN (1) and BOOKED (5, the lead
// lock); lead 100 of party 10 with file number F-9, lead 101 whose consultant
// row is missing, lead 102 of party 12 without a file number; itinerary 5
// "KERALA DELIGHT" of "3 N / 4 D"; quotation 40 of lead 100 with a grand
// total of 45000, quotation 41 of lead 102; masters for the lines: room type
// 1 DELUXE, meal plan 1 MAP, vehicle brand 1 INNOVA, other-charge head 1 GUIDE.
// The counter CBPT01 stands at 16.
namespace booking_test {

inline void addLead(const TestDatabase &t, qint64 number, qint64 party, qint64 consultant, const QVariant &fileNo)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, FILENO, PARTY_CODE, CONSULTANT_CODE, "
           "LEADSTATUS_CODE, TOURIST_NAME, CREATED_BY, CREATED_ON) VALUES ('BLFC01', ?, '2023-11-20 00:00:00', ?, ?, "
           "?, 1, 'LEAD TOURIST', 'OLD', '2023-11-20 10:30:00')",
           {number, fileNo, party, consultant});
}

inline void addQuotation(const TestDatabase &t, qint64 number, qint64 lead, const QString &grandTotal,
                         qint64 itinerary = 5)
{
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, LEAD_NO, ITINERARY_NO, ACC_CODE, "
           "ACCOUNT_DESC, CONS_TOURDT, NOOF_ADULT, NOOF_CHILDREN, JOURNEY_STRTDT, JOURNEY_ENDDT, TOTAL_AMOUNT, "
           "MARKUP_ON, COMM_PER, COMM_AMOUNT, TOTAL_AMOUNT2, TAX_CODE, TAX_PER, TAX_AMOUNT, GRAND_TOTAL, "
           "TOURIST_NAME, TOURIST_MOBNO, TOURIST_EMAIL, BOOKED_BY, CBPT_NO, LCK_QUOT, DOC_STATUS) VALUES "
           "('QGBL01', ?, '2023-12-01 00:00:00', 'BLFC01', ?, ?, 0, '', '', 2, 1, '2023-12-20 00:00:00', "
           "'2023-12-24 00:00:00', 1250, '%', 12.5, 156.25, 1406.25, 1, 18, 253.13, ?, 'RAVI KUMAR', '94470', "
           "'ravi@x.in', 'MANOJ', 0, 'N', 'QOFE')",
           {number, lead, itinerary, grandTotal});
}

// A cost line of quotation `number` as the line dialogs write it.
inline void addLine(const TestDatabase &t, qint64 number, qint64 line, const QString &kind, const QString &date,
                    const QString &total, const QString &remarks = {}, qint64 master = 1)
{
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, LEAD_NO, ACC_CODE, ACCOUNT_DESC, "
           "CONS_TOURDT, TOUR_DATE, CHKOT_DT, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE, MEALPLAN_CODE, "
           "ROOM_RATE, NOOF_ROOM, TOTL_ROOMCOST, VEH_BRANDID, VEH_RATE, NOOF_VEH, TOTL_VEHCOST, OTHRCHRG_CODE, "
           "OTHRCHRG_RATE, NOOF_OTHRCHRG, TOTL_OTHRCHRG, REMARKS, TOTAL_AMOUNT, DOC_STATUS, CREATED_BY, CREATED_ON) "
           "VALUES ('QGBL02', ?, '2023-12-01 00:00:00', 'QGBL01', 100, ?, ?, '', ?, ?, 'SEA VIEW', 'COCHIN', ?, "
           "'TWIN', ?, 500, 2, 1000, ?, 1500, 2, 3000, ?, 250, 2, 500, ?, ?, 'APPRV', 'ANITA', '2023-12-01 14:05:00')",
           {number, line, kind, date + " 00:00:00", date + " 00:00:00", master, master, master, QString::number(master),
            remarks, total});
}

inline void addBooking(const TestDatabase &t, qint64 number, qint64 quotation, const QString &status)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, LEAD_NO, QUOTATION_NO, "
           "IN_DOCCODE, IN_DOCNO, DOC_STATUS, GRAND_TOTAL, DB_AMT, CR_AMT, CREATED_BY, CREATED_ON) VALUES ('CBPT01', "
           "?, '2023-12-05 00:00:00', 10, 100, ?, 'CBPT01', ?, ?, 100, 100, 0, 'BOOKER', '2023-12-05 10:00:00')",
           {number, quotation, number, status});
}

inline void seed(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2) VALUES (1, 1, ' KERALA ', '32')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTY_ADDRESS, EMAIL_ADD, MOBILE_NOS, GSTIN_NO, STATE_CODE, "
           "BUSINESS_RELTYPE) VALUES (10, ' SUNRISE TRAVELS ', 'MG ROAD, COCHIN', 'sun@x.in', '98470', '32ABCDE', 1, "
           "'B2B'), (11, 'NO STATE AGENT', '', '', '', '', 99, 'B2B'), (12, 'RAVI KUMAR', '', '', '', '', 1, 'B2C')");
    t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, TC_ROLE) VALUES (7, 'ASHA', 'ADMIN')");
    t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, LEAD_LOCK) VALUES "
           "(1, 'OPEN', 1, 'N'), (5, 'BOOKED', 2, 'Y')");
    addLead(t, 100, 10, 7, "F-9");
    addLead(t, 101, 10, 99, "F-10");
    addLead(t, 102, 12, 7, QVariant());
    t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) VALUES (5, ' KERALA DELIGHT ', "
           "'3 N / 4 D')");
    addQuotation(t, 40, 100, "45000");
    addQuotation(t, 41, 102, "30000");
    t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
    t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'MAP')");
    t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('QFOC01', '1', 'GUIDE')");
    t.exec("INSERT INTO MST_COUNTER (CODE, COUNTER) VALUES ('CBPT01', 16)");
}

} // namespace booking_test
