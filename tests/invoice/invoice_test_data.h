#pragma once
#include "support/test_database.h"

// What invoices are made from. The company's state is 1 DELHI (GST code
// "07"). Parties: 10 SUNRISE TRAVELS (alias SUNRISE TOURS) in state 2, whose
// code "7" is the company's; 11 COAST AGENCY in 3 KERALA ("32"); 12 in state
// 4 without a GST code; 13 whose state row is missing. GST kinds: AIR
// TICKET (9/9/18) and TOUR PACKAGE (2.5/2.5/5). Lead 100 with file number
// F-9. Quotation 40 is worth `worth` (taxable plus tax). Bookings are added
// by the tests.
namespace invoice_test {

inline void addQuotation(const TestDatabase &t, qint64 number, const QString &taxable, const QString &tax)
{
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, LEAD_NO, TAXIBLE_AMT, TAX_AMOUNT, DOC_STATUS) VALUES "
           "('QGBL01', ?, 100, ?, ?, 'QOFE')",
           {number, taxable, tax});
}

inline void addBooking(const TestDatabase &t, qint64 number, qint64 party, qint64 quotation,
                       const QString &status = "APPRV")
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, LEAD_NO, QUOTATION_NO, IN_DOCCODE, "
           "IN_DOCNO, DOC_STATUS, BOOKED_BY, TOURIST_NAME, CREATED_BY, CREATED_ON) VALUES ('CBPT01', ?, "
           "'2024-01-05 00:00:00', ?, 100, ?, 'CBPT01', ?, ?, 'MANOJ', 'RAVI KUMAR', 'BOOKER', '2024-01-05 10:00:00')",
           {number, party, quotation, number, status});
}

// Money received against a booking.
inline void addReceipt(const TestDatabase &t, qint64 number, qint64 booking, const QString &amount,
                       const QString &status = "APPRV")
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, IN_DOCNO, GRAND_TOTAL, DOC_STATUS) "
           "VALUES ('FRDB01', ?, '2024-01-06 00:00:00', 'CBPT01', ?, ?, ?)",
           {number, booking, amount, status});
}

// A stored tax invoice header (no lines) as the save writes it.
inline void addInvoice(const TestDatabase &t, qint64 number, qint64 booking, qint64 party, const QString &date,
                       const QString &grand, const QString &status = "APPRV")
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, GST_INVNO, IN_DOCCODE, IN_DOCNO, PARTY_CODE, "
           "PARTY_ALIASNAME, LEAD_NO, QUOTATION_NO, TOTAL_AMOUNT, DISC_AMT, TAXIBLE_AMT, CGST_AMT, SGST_AMT, IGST_AMT, "
           "TAX_AMT, GRAND_TOTAL, ADV_AMOUNT, BALANCE_AMT, DOC_STATUS, CREATED_BY, CREATED_ON) VALUES ('INV001', ?, ?, "
           "?, 'CBPT01', ?, ?, 'ALIAS', 100, 40, ?, 0, ?, 0, 0, 0, 0, ?, 0, ?, ?, 'ANITA', '2024-02-01 10:00:00')",
           {number, date + " 00:00:00", QString("G-%1").arg(number), booking, party, grand, grand, grand, grand,
            status});
}

inline void seed(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_CSP_STATE (COUNTRY_CODE, STATE_CODE, STATE_NAME, STATE_CODE2, STATE_DEF) VALUES "
           "(1, 1, 'DELHI', '07', 'Y'), (1, 2, 'DELHI NCR', '7', 'N'), (1, 3, 'KERALA', '32', 'N'), "
           "(1, 4, 'NEW STATE', '', 'N')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTY_ALIASNAME, PARTY_ADDRESS, GSTIN_NO, STATE_CODE) "
           "VALUES (10, ' SUNRISE TRAVELS ', 'SUNRISE TOURS', 'MG ROAD, DELHI', '07ABCDE', 2), "
           "(11, 'COAST AGENCY', 'COAST', 'BEACH ROAD', '32XYZ', 3), (12, 'NEW AGENT', '', '', '', 4), "
           "(13, 'LOST AGENT', '', '', '', 99)");
    t.exec("INSERT INTO M_TBL_GSTMAINTENANCE (GST_FOR, SAC_CODE, CGST_PER, SGST_PER, IGST_PER) VALUES "
           "('TOUR PACKAGE', '998555', 2.5, 2.5, 5), ('AIR TICKET', '998551', 9, 9, 18)");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, FILENO, PARTY_CODE) VALUES "
           "('BLFC01', 100, '2023-12-20 00:00:00', 'F-9', 10)");
}

} // namespace invoice_test
