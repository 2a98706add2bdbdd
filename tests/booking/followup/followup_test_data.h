#pragma once
#include "booking/booking_test_data.h"
#include "support/test_database.h"

// The booking masters (booking_test_data.h) and, over them: bookings 500
// (approved) and 501 (cancelled) of lead 100 and quotation 40, booking 502 of
// quotation 41; accounts statuses LOCKED (1, every flag "Y") and OPEN (2,
// every flag "N"); operations consultants RAJ (1) and MEERA (2); operations
// statuses PENDING (1, red on white) and DONE (2, green on black); hotel
// status CONFIRMED (1, blue); quotation 40 booked as 500 with hotel line 1
// checking in 01/03/2024 (two nights) and line 2 on 05/03/2024, each with its
// per-night rows, and a vehicle line; quotation 41 booked as 502 with hotel
// line 1 on 01/03/2024.
namespace followup_test {

inline void addHotelLine(const TestDatabase &t, qint64 quotation, qint64 line, const QString &checkIn,
                         const QStringList &nights, qint64 mealPlan = 1)
{
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, "
           "TOUR_DATE, CHKOT_DT, DAYS_ROOM, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE, MEALPLAN_CODE, NOOF_ROOM, "
           "NOOF_ROOMSNGL, NOOF_EXTBED, NOOF_CWB, NOOF_CNB) VALUES ('QGBL02', ?, '2023-12-01 00:00:00', 100, ?, "
           "'HOTEL', '', ?, ?, ?, 'SEA VIEW', 'COCHIN', 1, 'TWIN', ?, 2, 1, 0, 1, 0)",
           {quotation, line, checkIn + " 00:00:00", QDate::fromString(checkIn, "yyyy-MM-dd").addDays(nights.size()).toString("yyyy-MM-dd") + " 00:00:00",
            int(nights.size()), mealPlan});
    for (const QString &night : nights)
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, "
               "TOUR_DATE, HOTEL_NAME) VALUES ('QGBL03', ?, '2023-12-01 00:00:00', 100, ?, 'HOTEL', ?, ?, 'SEA VIEW')",
               {quotation, line, night, night + " 00:00:00"});
}

inline void addBooking(const TestDatabase &t, qint64 number, qint64 quotation, const QString &status)
{
    booking_test::addBooking(t, number, quotation, status);
    t.exec("UPDATE M_TBL_TRANSACTION SET TOURIST_NAME = 'RAVI KUMAR', START_DT = '2024-03-01 00:00:00', "
           "END_DT = '2024-03-05 00:00:00', TOUR_DAYS = '4 N / 5 D' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?",
           {number});
}

// A money receipt pair against a booking on `party`.
inline void addReceipt(const TestDatabase &t, qint64 number, qint64 booking, qint64 party, const QString &status,
                       const QString &date = "2023-12-10")
{
    for (const char *code : {"FRDB01", "FRCR01"})
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, DOC_STATUS, "
               "GRAND_TOTAL, TO_BANKID, BANK_ID, PAY_MODEID, INSTR_NO, REMARKS, CREATED_BY, CREATED_ON, UPDATE_BY) "
               "VALUES (?, ?, ?, ?, 'CBPT01', ?, ?, 1500, 1, 0, 1, 'CHQ-1', 'ADVANCE', 'CASHIER', "
               "'2023-12-10 09:00:00', 'CASHIER')",
               {QString(code), number, date + " 00:00:00", party, booking, status});
}

inline void seed(const TestDatabase &t)
{
    booking_test::seed(t);
    addBooking(t, 500, 40, "APPRV");
    addBooking(t, 501, 40, "CNCL");
    addBooking(t, 502, 41, "APPRV");
    t.exec("UPDATE M_TBL_TRANSACTION SET LEAD_NO = 102 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 502");
    t.exec("UPDATE M_TBL_QUOTATION SET CBPT_NO = 500 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 40");
    t.exec("UPDATE M_TBL_QUOTATION SET CBPT_NO = 502 WHERE DOC_CODE = 'QGBL01' AND DOC_NO = 41");
    t.exec("INSERT INTO M_TBL_CBPT_STATUS (CBPTSTATUS_CODE, CBPT_STATUS, CBPT_SLNO, LCK_LEAD, LCK_QUOT, LCK_MONEYRCPT, "
           "LCK_ANCP01, LCK_ANCP02, LCK_ANCP03, LCK_PAYMENT, LCK_CBPT) VALUES "
           "(1, 'LOCKED', 1, 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y'), (2, ' OPEN ', 2, 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N')");
    t.exec("INSERT INTO M_TBL_CONSULTANT_OP (CONSULTANT_CODE, CONSULTANT_NAME) VALUES (1, 'RAJ'), (2, 'MEERA')");
    t.exec("INSERT INTO M_TBL_CBPT_STATUS_OPS (CBPTSTATUS_CODE_O, CBPT_STATUS, CBPT_SLNO, H_RED, H_GREEN, H_BLUE, "
           "H_F_RED, H_F_GREEN, H_F_BLUE) VALUES (1, 'PENDING', 1, 255, 255, 255, 255, 0, 0), "
           "(2, 'DONE', 2, 0, 0, 0, 0, 128, 0)");
    t.exec("INSERT INTO M_TBL_HOTELSTATUS (HOTELSTATUS_CODE, HOTEL_STATUS, HOTEL_SLNO, H_RED, H_GREEN, H_BLUE, H_F_RED, "
           "H_F_GREEN, H_F_BLUE) VALUES (1, 'CONFIRMED', 1, 200, 220, 255, 0, 0, 255)");
    addHotelLine(t, 40, 1, "2024-03-01", {"2024-03-01", "2024-03-02"});
    addHotelLine(t, 40, 2, "2024-03-05", {"2024-03-05"});
    addHotelLine(t, 41, 1, "2024-03-01", {"2024-03-01"});
    booking_test::addLine(t, 40, 3, "VEHICLE", "2024-03-01", "3000");
    addReceipt(t, 70, 500, 10, "APPRV", "2023-12-10");
    addReceipt(t, 71, 500, 10, "CNCL", "2023-12-11");
    addReceipt(t, 72, 500, 12, "APPRV", "2023-12-12");
}

// Assigns a booking as the assignment does, at a given time.
inline void assignAt(const TestDatabase &t, qint64 booking, qint64 consultant, const QString &at, qint64 status = 0)
{
    t.exec("UPDATE M_TBL_TRANSACTION SET CONSLT_OPS = ?, CBPT_STATUS_O_UPDON = ?, CBPT_STATUS_O_UPDBY = 'ANITA', "
           "CBPTSTATUS_CODE_O = ? WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?",
           {consultant, at, status, booking});
}

} // namespace followup_test
