#pragma once
#include "postings/posting_masters_data.h"
#include "support/test_database.h"
#include <QMap>
#include <QStringList>
#include <QVariant>

// Ledger rows of the document lists written straight into the ledger, so that
// a test gives each the party, bank, head, booking, status and amounts it
// needs, missing masters included. Columns not given stay null.
inline void addLedgerRow(const TestDatabase &t, const QMap<QString, QVariant> &columns)
{
    QStringList names, marks;
    QVariantList values;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        marks << "?";
        values << it.value();
    }
    t.exec("INSERT INTO M_TBL_TRANSACTION (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
}

// The masters of the document lists: the general vouchers' masters, suppliers
// with and without credit facility, an other-charge head, the codes of the
// paid amount and balance list.
inline void addDocumentListMasters(const TestDatabase &t)
{
    addPostingMasters(t);
    t.exec("UPDATE M_TBL_PARTY SET CFA = 'N' WHERE PARTY_CODE = 501");
    t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE, CFA) VALUES (503, 'ARUN HOTELS', 1, 'Y'), "
           "(504, 'ZEN CARS', 1, '')");
    t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
           "('ANCP03', 'O01', 'GUIDE CHARGES')");
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE = 'ANCPBAL3'");
    t.exec("INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES ('ANCPBAL3', '''ANCP03'',''FTCR01''')");
}

// An other-charge advice note of a booking on a supplier.
inline void addOtherChargeNote(const TestDatabase &t, qint64 number, const QString &date, qint64 booking, int party,
                               const QString &amount, const QString &status = "APPRV",
                               const QString &tourDate = "2024-04-01 00:00:00")
{
    addLedgerRow(t, {{"DOC_CODE", "ANCP03"}, {"DOC_NO", number}, {"DOC_SLNO", 0}, {"DOC_DATE", date},
                     {"START_DT", tourDate}, {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking},
                     {"PARTY_CODE", party}, {"BILL_NO", " B-7 "}, {"TO_ACC", "O01"}, {"OTHRCHRG_QTY", 2},
                     {"OTHRCHRG_RATE", "12.5"}, {"GRAND_TOTAL", amount}, {"CR_AMT", amount}, {"DB_AMT", 0},
                     {"DOC_STATUS", status}, {"CREATED_BY", "ANITA"}, {"CREATED_ON", "2024-03-05 10:30:00"}});
}

// A payment to a supplier on a booking (a debit of the balance code list).
inline void addSupplierPayment(const TestDatabase &t, qint64 number, const QString &date, qint64 booking, int party,
                               const QString &amount, const QString &status = "APPRV")
{
    addLedgerRow(t, {{"DOC_CODE", "FTCR01"}, {"DOC_NO", number}, {"DOC_SLNO", 0}, {"DOC_DATE", date},
                     {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking}, {"PARTY_CODE", party},
                     {"GRAND_TOTAL", amount}, {"DB_AMT", amount}, {"CR_AMT", 0}, {"DOC_STATUS", status}});
}

// The first row of a general voucher, a refund or a misc note.
struct LedgerDocument {
    QString code;
    qint64 number;
    QString date;
    int party = 501;
    QString amount = "100";
    QString status = "APPRV";
    int toBank = 2;
    int instrumentBank = 3;
    int payMode = 2;
    QString account = "E01";
    QString remarks = "OFFICE RENT FOR MARCH";
    QString description = "HOTEL REFUND";
};

inline void addDocument(const TestDatabase &t, const LedgerDocument &d)
{
    const bool cancelled = d.status == "CNCL";
    QMap<QString, QVariant> columns{{"DOC_CODE", d.code},          {"DOC_NO", d.number},
                                    {"DOC_SLNO", 0},               {"DOC_DATE", d.date},
                                    {"PARTY_CODE", d.party},       {"GRAND_TOTAL", d.amount},
                                    {"DOC_STATUS", d.status},      {"TO_BANKID", d.toBank},
                                    {"BANK_ID", d.instrumentBank}, {"PAY_MODEID", d.payMode},
                                    {"TO_ACC", d.account},         {"REMARKS", d.remarks},
                                    {"DOC_DESC", d.description},   {"INSTR_NO", "000123"},
                                    {"IN_DOCCODE", "CBPT01"},      {"IN_DOCNO", 7},
                                    {"CREATED_BY", "ANITA"},       {"CREATED_ON", "2024-03-05 10:30:00"},
                                    {"UPDATE_BY", "RAVI"},         {"UPDATE_ON", "2024-03-06 11:00:00"}};
    if (cancelled) {
        columns.insert("CNCL_BY", "MEERA");
        columns.insert("CNCL_ON", "2024-03-07 09:15:00");
    }
    addLedgerRow(t, columns);
}
