#include "office_list_rows.h"
#include "booking/booking_test_data.h"
#include "booking/followup/followup_test_data.h"
#include "support/test_database.h"
#include <QString>
#include <tuple>

namespace menu_forms {

namespace {

// The leads of the office listed: their party's type, lead type and request
// type, which the lead lists join on.
void addLeadKinds(const TestDatabase &t)
{
    t.exec("UPDATE M_TBL_PARTY SET PARTYTYPE_CODE = 1 WHERE PARTY_CODE IN (10, 11, 12)");
    t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'FIT')");
    t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (1, 'PACKAGE')");
    t.exec("UPDATE M_TBL_TRANSACTION SET LEADTYPE_CODE = 1, LEADREQ_CODE = 1 WHERE DOC_CODE = 'BLFC01'");
}

// The day lines of itinerary 5.
void addItineraryDays(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS (ITN_DOCNO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, "
           "ITN_HOURS, SHOW_HOURS, ITN_DESC, CREATED_BY, CREATED_ON) VALUES (5, 1, 'DAY 1', 'MUNNAR', '130', 'Y', "
           "'4', 'Y', 'TEA GARDENS', 'OLD', '2024-01-05 10:30:00')");
}

// Itinerary 5 active, as the itinerary search lists by default; party 501
// in a place, registered on a day, as the party lists join and choose; an
// address book entry there.
void addRegistrations(const TestDatabase &t)
{
    t.exec("UPDATE M_TBL_ITINERARY_HEADER SET ACTIVE = 'Y' WHERE ITN_DOCNO = 5");
    t.exec("UPDATE M_TBL_PARTY SET COUNTRY_CODE = 1, STATE_CODE = 2, PLACE_CODE = 1, CREATED_BY = 'OLD', "
           "CREATED_ON = '2024-01-05 10:30:00' WHERE PARTY_CODE = 501");
    t.exec("INSERT INTO M_TBL_ADDRESSBOOK (BUSINESS_CODE, GROUP_CODE, BUSINESS_TYPECODE, COUNTRY_CODE, STATE_CODE, "
           "PLACE_CODE, BUSINESS_NAME, CONT_NAME, MOBILE_NOS, EMAIL_ADDRESS, ADDRESS, CREATED_BY, CREATED_ON) VALUES "
           "(90, 1, 1, 1, 2, 1, 'SEA BREEZE', 'RAVI', '98470 11111', '', 'MG ROAD', 'OLD', '2024-01-05 10:30:00')");
}

// Booking 500 in the operations' log, a hotel note, an other-charge line on
// its quotation and a payment to its supplier, which its form and the note
// lists show.
void addBookingFollowUp(const TestDatabase &t)
{
    followup_test::assignAt(t, 500, 1, "2024-03-01 10:00:00", 1);
    booking_test::addLine(t, 40, 4, "OTHRCHRG", "2024-03-02", "500");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, START_DT, END_DT, IN_DOCCODE, IN_DOCNO, "
           "PARTY_CODE, BILL_NO, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, MEALPLAN_CODE, NOOF_ROOM, ROOM_RATE, DAYS_ROOM, "
           "TOTL_ROOMCOST, GRAND_TOTAL, CR_AMT, DB_AMT, DOC_STATUS, CREATED_BY, CREATED_ON) VALUES ('ANCP01', 61, "
           "'2024-03-01 00:00:00', '2024-03-01 00:00:00', '2024-03-03 00:00:00', 'CBPT01', 500, 501, 'B-1', "
           "'SEA VIEW', 'COCHIN', 1, 1, 1, 1500, 2, 3000, 3000, 3000, 0, 'APPRV', 'ANITA', '2024-02-20 09:00:00')");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, IN_DOCNO, PARTY_CODE, GRAND_TOTAL, "
           "CR_AMT, DB_AMT, DOC_STATUS) VALUES ('FTCR01', 62, '2024-02-25 00:00:00', 'CBPT01', 500, 501, 100, 100, 0, "
           "'APPRV')");
}

// A sheet of the vehicles booked for lead 100 with supplier 501.
void addVehicleSheet(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, PARTY_CODE, VBS_SERVICE, VEH_BRANDID, "
           "VEH_NOS, VBS_VOCODE, REMARKS, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES ('VBS001', 1, "
           "'2024-03-01 00:00:00', 100, 10, 'AIRPORT PICK UP', 1, 1, 501, 'ON TIME', 'ANITA', '2024-02-20 09:00:00', "
           "'ANITA', '2024-02-20 09:00:00')");
}

// A service sold to party 501 with its supplier's note (a debit note to the
// customer made against a credit note of supplier 10), under a service head
// of its own.
void addServiceSale(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
           "('ANDP08', 'S01', 'SIGHTSEEING')");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, START_DT, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "TO_ACC, REMARKS, GRAND_TOTAL, CR_AMT, DB_AMT, DOC_STATUS, CREATED_BY, CREATED_ON) VALUES "
           "('ANCP08', 60, '2024-03-02 00:00:00', '2024-03-02 00:00:00', 10, 'CBPT01', 500, 'S01', 'BOAT RIDE', 200, "
           "200, 0, 'APPRV', 'ANITA', '2024-03-02 09:00:00'), "
           "('ANDP08', 60, '2024-03-02 00:00:00', '2024-03-02 00:00:00', 501, 'ANCP08', 60, 'S01', 'BOAT RIDE', 250, 0, "
           "250, 'APPRV', 'ANITA', '2024-03-02 09:00:00')");
}

// A tax and a proforma invoice of booking 500.
void addInvoices(const TestDatabase &t)
{
    for (const char *code : {"INV001", "INV006"})
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, GST_INVNO, IN_DOCCODE, IN_DOCNO, "
               "PARTY_CODE, PARTY_ALIASNAME, LEAD_NO, QUOTATION_NO, TOTAL_AMOUNT, DISC_AMT, TAXIBLE_AMT, CGST_AMT, "
               "SGST_AMT, IGST_AMT, TAX_AMT, GRAND_TOTAL, ADV_AMOUNT, BALANCE_AMT, DOC_STATUS, CREATED_BY, CREATED_ON) "
               "VALUES (?, 65, '2024-03-15 00:00:00', 'G-65', 'CBPT01', 500, 10, 'SUNRISE', 100, 40, 1000, 0, 1000, "
               "25, 25, 0, 50, 1050, 0, 1050, 'APPRV', 'ANITA', '2024-03-15 10:00:00')",
               {QString(code)});
}

// An expense of party 501 on the miscellaneous accounts, and a transfer
// from one bank to the other.
void addAccountsRows(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, TO_BANKID, BANK_ID, "
           "PAY_MODEID, TO_ACC, GRAND_TOTAL, DB_AMT, CR_AMT, DOC_DESC, DOC_STATUS, CREATED_BY, CREATED_ON) VALUES "
           "('APCM01', 63, 0, '2024-03-12 00:00:00', 501, 2, 0, 1, 'E01', 120, 120, 0, 'OFFICE RENT', 'APPRV', 'ANITA', "
           "'2024-03-12 10:00:00')");
    for (const auto &[code, bank, account, partner] :
         {std::tuple{"BTCR01", 2, "T01", "BTDB01"}, std::tuple{"BTDB01", 3, "T02", "BTCR01"}})
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, TO_BANKID, TO_ACC, GRAND_TOTAL, "
               "TOTAL_AMOUNT, REMARKS, DOC_DESC, DOC_STATUS, IN_DOCCODE, IN_DOCNO, UPDATE_BY, UPDATE_ON) VALUES (?, 64, "
               "0, '2024-03-13 00:00:00', ?, ?, 500, 500, 'FLOAT', 'TRANSFER', 'APPRV', ?, 64, 'ANITA', "
               "'2024-03-13 11:20:05')",
               {QString(code), bank, QString(account), QString(partner)});
}

} // namespace

void addListedRows(const TestDatabase &t)
{
    addLeadKinds(t);
    addItineraryDays(t);
    addRegistrations(t);
    addBookingFollowUp(t);
    addVehicleSheet(t);
    addServiceSale(t);
    addInvoices(t);
    addAccountsRows(t);
}

} // namespace menu_forms
