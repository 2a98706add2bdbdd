/*
 * Inserts bookings, ledger postings and the party-ledger code list straight into the tables,
 * without going through the program. A posting is tied to its booking by the pair IN_DOCCODE
 * 'CBPT01' and IN_DOCNO, so both helpers must be given the same booking number. The defaults of
 * Booking rely on party 10 and quotation 40 of booking_test::seed.
 */
#pragma once
#include "booking/booking_test_data.h"

// Bookings and the documents posted against them, written as their own forms
// write them (until those forms exist).
namespace accounts_test {

struct Booking {
    qint64 number;
    QString docDate;   // stored form
    QString startDate;
    QVariant fileNo;
    qint64 party = 10;
    qint64 quotation = 40;
    QString status = "APPRV";
};

inline void addBooking(const TestDatabase &t, const Booking &b)
{
    // The number is bound to both DOC_NO and IN_DOCNO, so the booking refers to itself. LEAD_NO is
    // fixed at 100, the lead of the default quotation 40, whatever party or quotation is passed.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, START_DT, FILENO, PARTY_CODE, LEAD_NO, "
           "QUOTATION_NO, IN_DOCCODE, IN_DOCNO, DOC_STATUS, GRAND_TOTAL, DB_AMT, CR_AMT, TOURIST_NAME, NOOF_PAX, "
           "CREATED_BY, CREATED_ON) VALUES ('CBPT01', ?, ?, ?, ?, ?, 100, ?, 'CBPT01', ?, ?, 100, 100, 0, ' RAVI ', 2, "
           "'BOOKER', ?)",
           {b.number, b.docDate, b.startDate, b.fileNo, b.party, b.quotation, b.number, b.status, b.docDate});
}

// One ledger row posted against booking `booking`.
struct Posting {
    QString code;
    qint64 number;
    qint64 booking;
    qint64 party;
    QString db = "0", cr = "0";
    QString total = "0";
    QString status = "APPRV";
    QString docDate = "2023-12-10 00:00:00";
};

inline void addPosting(const TestDatabase &t, const Posting &p)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_SLNO, DOC_DATE, IN_DOCCODE, IN_DOCNO, PARTY_CODE, "
           "DB_AMT, CR_AMT, GRAND_TOTAL, DOC_STATUS, CREATED_BY, CREATED_ON) VALUES (?, ?, 0, ?, 'CBPT01', ?, ?, ?, ?, "
           "?, ?, 'CLERK', '2023-12-10 09:15:00')",
           {p.code, p.number, p.docDate, p.booking, p.party, p.db, p.cr, p.total, p.status});
}

// The party-ledger code list "LDOP" naming `codes`, each a known document code.
inline void setLedgerCodes(const TestDatabase &t, const QStringList &codes)
{
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'LDOP'");
    // A code given twice is inserted once, as the count is taken again for each entry.
    for (const QString &code : codes)
        if (t.scalar("SELECT COUNT(*) FROM MST_DOCUMENTCODES WHERE DOC_CODE = ?", {code}).toLongLong() == 0)
            t.exec("INSERT INTO MST_DOCUMENTCODES (DOC_CODE, DOC_DESCRIPTION) VALUES (?, ?)", {code, code});
    // The whole list is stored as one text with the quotes inside it: codes A and B become
    // 'A','B'.
    QStringList quoted;
    for (const QString &code : codes)
        quoted << "'" + code + "'";
    t.exec("INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('LDOP', ?)", {quoted.join(",")});
}

} // namespace accounts_test
