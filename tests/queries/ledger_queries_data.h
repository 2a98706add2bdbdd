#pragma once
#include "support/test_database.h"
#include <QString>
#include <QVariant>

// One office's books for the ledgers and balance queries, on the code lists
// a fresh database holds ("LDOP", "LDMA", "CRDB"):
// - customer 7 RAVI TRAVELS books 57 (lead 100 of ASHA, quotation 40, tour
//   10/04/2026), 58 and 60 (lead 101 of BINU, quotation 41, tour 12/04) and
//   59 (lead 102 of ASHA, quotation 42, tour 20/04), which is cancelled;
// - receipts from 7 on 57 (400, and 75 cancelled), 58 (500), 59 (100), 60 (250);
// - hotel SEA VIEW (8): two approved hotel notes on 57 (600, 100) and one
//   cancelled (50), a vehicle note on 57 (200), a bulk payment 900 covering
//   57 (300) and 58 (150), and a payment 901 on 60 (250);
// - LAKE HOTEL (10): an other-charge note of 10, on no booking;
// - the miscellaneous account 9 OFFICE RENT A/C: an expense of 250;
// - a bank debit posting of 40 whose head is unknown and a bank credit
//   posting of 30 on a bank not in the master.
namespace ledger_data {

inline void addBooking(const TestDatabase &t, qint64 no, qint64 lead, qint64 quotation, const QString &amount,
                       const QString &date, const QString &start, const QString &status = "APPRV", int cbptStatus = 0)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "DB_AMT, CR_AMT, DOC_STATUS, LEAD_NO, QUOTATION_NO, START_DT, END_DT, TOUR_DAYS, TOURIST_NAME, "
           "CBPTSTATUS_CODE, CREATED_BY, CREATED_ON) VALUES ('CBPT01', ?, 0, ?, 7, 'CBPT01', ?, ?, 0, ?, ?, ?, ?, ?, "
           "'5', ' MR GUEST ', ?, 'BOOKER', ?)",
           {no, date + " 00:00:00", no, amount, status, lead, quotation, start + " 00:00:00",
            start.left(8) + "15 00:00:00", cbptStatus, date + " 09:30:00"});
}

// One row of a document: `debit` and `credit` as written.
struct Row {
    QString code;
    qint64 no;
    qint64 party;
    QVariant booking; // null: on no booking
    QString debit = "0", credit = "0";
    QString date = "2026-03-05";
    QString status = "APPRV";
    qint64 bank = 1;
    QString head;
    int slno = 0; // the rows of one bulk posting are told apart by it
};

inline void addRow(const TestDatabase &t, const Row &r)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, PARTY_CODE, IN_DOCCODE, IN_DOCNO, "
           "DB_AMT, CR_AMT, DOC_STATUS, TO_BANKID, TO_ACC, DOC_DESC, CREATED_BY, CREATED_ON) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLERK', ?)",
           {r.code, r.no, r.slno, r.date + " 00:00:00", r.party, r.booking.isNull() ? QVariant() : QVariant("CBPT01"),
            r.booking, r.debit, r.credit, r.status, r.bank, r.head.isEmpty() ? r.code : r.head,
            r.code + " " + QString::number(r.no), r.date + " 10:15:00"});
}

// A receipt (FRDB01 debit, FRCR01 credit) or a payment (FTCR01 credit, FTDB01 debit).
inline void addReceipt(const TestDatabase &t, qint64 no, qint64 booking, const QString &amount, const QString &date,
                       qint64 bank = 1, const QString &status = "APPRV")
{
    addRow(t, {"FRDB01", no, 7, booking, amount, "0", date, status, bank});
    addRow(t, {"FRCR01", no, 7, booking, "0", amount, date, status, bank});
}

inline void addPayment(const TestDatabase &t, qint64 no, qint64 booking, const QString &amount, const QString &date,
                       qint64 bank = 1, int slno = 0)
{
    addRow(t, {"FTCR01", no, 8, booking, "0", amount, date, "APPRV", bank, {}, slno});
    addRow(t, {"FTDB01", no, 8, booking, amount, "0", date, "APPRV", bank, {}, slno});
}

inline void addMasters(const TestDatabase &t)
{
    t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'CUSTOMER'), (2, 'HOTEL')");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES (7, 'RAVI TRAVELS ', 1), "
           "(8, 'SEA VIEW', 2), (9, 'OFFICE RENT A/C', 1), (10, 'LAKE HOTEL', 2)");
    t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME) VALUES (3, 'ASHA'), (4, 'BINU')");
    t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME) VALUES (5, 'KERALA BACKWATERS')");
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, CONSULTANT_CODE, TOURIST_NAME) VALUES "
           "('BLFC01', 100, 3, 'MR A'), ('BLFC01', 101, 4, 'MR B'), ('BLFC01', 102, 3, NULL)");
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, LEAD_NO, ITINERARY_NO, JOURNEY_STRTDT) VALUES "
           "('QGBL01', 40, 100, 5, '2026-04-10 00:00:00'), ('QGBL01', 41, 101, 5, '2026-04-12 00:00:00'), "
           "('QGBL01', 42, 102, 5, '2026-04-20 00:00:00')");
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACCOUNT_DESC) VALUES ('QGBL02', 40, 'HOTEL'), "
           "('QGBL02', 40, 'HOTEL'), ('QGBL02', 40, 'HOTEL'), ('QGBL02', 40, 'VEHICLE'), ('QGBL02', 41, 'HOTEL'), "
           "('QGBL02', 40, 'OTHRCHRG')");
    t.exec("INSERT INTO M_TBL_CBPT_STATUS (CBPTSTATUS_CODE, CBPT_STATUS, CBPT_SLNO, H_RED, H_GREEN, H_BLUE, H_F_RED, "
           "H_F_GREEN, H_F_BLUE) VALUES (1, 'CONFIRMED', 1, 200, 255, 200, 0, 0, 128)");
    t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK')");
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
           "('FRDB01', 'FRDB01', 'MONEY RECEIVED'), ('FTCR01', 'FTCR01', 'PAYMENT TO PARTY'), "
           "('APCM01', 'E01', 'OFFICE RENT'), ('BCAP01', 'B02', 'INTEREST')");
}

inline void addBooks(const TestDatabase &t)
{
    addMasters(t);
    addBooking(t, 57, 100, 40, "1000", "2026-03-01", "2026-04-10");
    addBooking(t, 58, 101, 41, "500", "2026-03-01", "2026-04-12");
    addBooking(t, 59, 102, 42, "800", "2026-03-02", "2026-04-20", "CNCL");
    addBooking(t, 60, 101, 41, "200", "2026-03-03", "2026-04-12", "APPRV", 1);
    addReceipt(t, 1, 57, "400", "2026-03-05");
    addReceipt(t, 2, 58, "500", "2026-03-06");
    addReceipt(t, 3, 59, "100", "2026-03-06", 2);
    addReceipt(t, 4, 60, "250", "2026-03-07");
    addReceipt(t, 5, 57, "75", "2026-03-07", 1, "CNCL");
    addRow(t, {"ANCP01", 1, 8, 57, "0", "600", "2026-03-04"});
    addRow(t, {"ANCP01", 2, 8, 57, "0", "50", "2026-03-04", "CNCL"});
    addRow(t, {"ANCP01", 3, 8, 57, "0", "100", "2026-03-04"});
    addRow(t, {"ANCP02", 1, 8, 57, "0", "200", "2026-03-04"});
    addRow(t, {"ANCP03", 1, 10, QVariant(), "0", "10", "2026-03-04"});
    addPayment(t, 900, 57, "300", "2026-03-09");
    addPayment(t, 900, 58, "150", "2026-03-09", 1, 1);
    addPayment(t, 901, 60, "250", "2026-03-10", 2);
    addRow(t, {"APCM01", 1, 9, QVariant(), "0", "250", "2026-03-08", "APPRV", 1, "E01"});
    addRow(t, {"APCM02", 1, 9, QVariant(), "250", "0", "2026-03-08", "APPRV", 1, "E01"});
    addRow(t, {"BDAP01", 1, 9, QVariant(), "0", "40", "2026-03-08", "APPRV", 1, "ZZZ"});
    addRow(t, {"BCAP01", 1, 9, QVariant(), "30", "0", "2026-03-08", "APPRV", 77, "B02"});
}

} // namespace ledger_data
