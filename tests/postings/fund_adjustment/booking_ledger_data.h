#pragma once
#include "db/dialect.h"
#include "support/test_database.h"
#include <QDate>

// Parties 7 RAVI TRAVELS and 8 SEA VIEW HOTEL (type CUSTOMER) and 9 LOST TYPE
// (whose type has no row); the document codes the "LDOP" balance list names
// (the booking, the adjustment, the credit half of a payment, a receipt), the
// payment's debit half, and the list.
inline void addBookingLedgerMasters(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (7, 'RAVI TRAVELS ', 1), "
           "(8, 'SEA VIEW HOTEL', 1), (9, 'LOST TYPE', 99)");
    t.exec("DELETE FROM MST_DOCUMENTCODES WHERE DOC_CODE IN ('CBPT01', 'FAAN01', 'FTCR01', 'FTDB01', 'FRCR01')");
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
    t.exec("INSERT INTO MST_DOCUMENTCODES (SLNO, DOC_CODE, DOC_HEADER) VALUES (80, 'CBPT01', 'BOOKING'), "
           "(81, 'FAAN01', 'FUND ADJUSTMENT'), (82, 'FTCR01', 'PAYMENT'), (83, 'FTDB01', 'PAYMENT'), "
           "(84, 'FRCR01', 'RECEIPT')");
    t.exec("INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('LDOP', ?)",
           {QString("'CBPT01','FAAN01','FTCR01','FRCR01'")});
}

// The booking's own row, billed to `party` for `amount`, pointing at itself.
inline void addBooking(const TestDatabase &t, qint64 number, qint64 party, const QString &amount,
                       const QString &status = "APPRV", const QString &guest = "MR GUEST")
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "DB_AMT, CR_AMT, GRAND_TOTAL, DOC_STATUS, TOURIST_NAME, START_DT, END_DT) "
           "VALUES ('CBPT01', ?, 0, ?, ?, 'CBPT01', ?, ?, 0, ?, ?, ?, ?, ?)",
           {number, dialect::toStored(QDate(2026, 3, 1)), party, number, amount, amount, status, guest,
            dialect::toStored(QDate(2026, 4, 10)), dialect::toStored(QDate(2026, 4, 15))});
}

// A further row of a booking: a receipt, a payment or an adjustment.
inline void addBookingRow(const TestDatabase &t, const QString &code, qint64 number, qint64 party, qint64 booking,
                          const QString &debit, const QString &credit, const QString &status = "APPRV")
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "DB_AMT, CR_AMT, DOC_STATUS) VALUES (?, ?, 0, ?, ?, 'CBPT01', ?, ?, ?, ?)",
           {code, number, dialect::toStored(QDate(2026, 3, 2)), party, booking, debit, credit, status});
}
