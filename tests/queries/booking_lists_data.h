/*
 * Writes the rows of a small travel office straight into the tables, without going through the
 * posting code. Nothing is inserted on construction: a test calls masters(), bookings() and the
 * document helpers it needs. Each document helper fills a map of columns and hands it to ledger(),
 * which builds the insert, and postings are tied to their booking by IN_DOCCODE and IN_DOCNO. The
 * base class is a template parameter, so the same office can sit on another fixture that offers t.
 */
#pragma once
#include "support/database_fixture.h"
#include <QDate>
#include <QStringList>
#include <QVariantMap>

// One small office: parties, banks, consultants, a lead with its quotation
// and itinerary, two bookings, receipts (one bulk over both bookings),
// payments and hotel and vehicle advice notes, as their forms write them.
template <typename Base>
class OfficeFixture : public Base {
protected:
    using Base::t;

    // A ledger row from named columns (the names are the test's own).
    void ledger(const QVariantMap &fields)
    {
        // Names, marks and values grow in the same loop, so they stay aligned; the map iterates in
        // key order, whatever order the caller wrote. DOC_NO and DOC_CODE become "DOC_CODE,
        // DOC_NO" with "?, ?". Column names go into the SQL as they are, only values are bound.
        QStringList names, marks;
        QVariantList values;
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
            names << it.key();
            marks << "?";
            values << it.value();
        }
        t.exec("INSERT INTO M_TBL_TRANSACTION (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
    }

    void codeList(const QString &key, const QStringList &codes)
    {
        // Adds only the codes that are not there yet, so codes already present keep their own
        // description.
        for (const QString &code : codes)
            if (t.scalar("SELECT COUNT(*) FROM MST_DOCUMENTCODES WHERE DOC_CODE = ?", {code}).toLongLong() == 0)
                t.exec("INSERT INTO MST_DOCUMENTCODES (DOC_CODE, DOC_DESCRIPTION) VALUES (?, ?)", {code, code});
        // The list is stored as quoted SQL text: FRDB01 and FTCR01 become 'FRDB01','FTCR01'.
        // Quotes inside a code are not escaped.
        QStringList quoted;
        for (const QString &code : codes)
            quoted << "'" + code + "'";
        // Removing the key first leaves one list per key, so a second call replaces the list
        // instead of adding to it.
        t.exec("DELETE FROM M_TBL_CODES WHERE CODE = ?", {key});
        t.exec("INSERT INTO M_TBL_CODES (CODE, CODE_LIST) VALUES (?, ?)", {key, quoted.join(",")});
    }

    // A posting against a booking: code, number, party, debit, credit, status.
    void posting(const QString &code, qint64 number, qint64 booking, qint64 party, const QString &db,
                 const QString &cr, const QString &status = "APPRV", const QString &date = "2024-03-05 00:00:00")
    {
        // The total is the credit when the debit is exactly the text "0", otherwise the debit: "0"
        // and "750" give 750, but "0.00" and "750" would give 0.00. DOC_SLNO takes the booking
        // number, which keeps apart the rows of one document spread over several bookings.
        ledger({{"DOC_CODE", code}, {"DOC_NO", number}, {"DOC_SLNO", booking}, {"DOC_DATE", date},
                {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking}, {"PARTY_CODE", party}, {"DB_AMT", db},
                {"CR_AMT", cr}, {"GRAND_TOTAL", db == "0" ? cr : db}, {"DOC_STATUS", status}});
    }

    void masters()
    {
        // The padded name and the lower-case 'n' are deliberate variations in the data; tidying
        // them changes what the queries have to cope with.
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, CFA) VALUES (10, ' ASHA TRAVELS ', 'N'), "
               "(20, 'BLUE HOTEL', 'N'), (21, 'GREEN RESORT', 'Y'), (22, 'LAKE INN', 'n'), (30, 'ROYAL CABS', 'Y')");
        // Banks 2 and 4 share a name, so a name alone does not identify a bank. Used as a LIKE
        // pattern, '100% BANK' also matches '100X BANK', so this pair tells a literal match from a
        // wildcard one.
        t.exec("INSERT INTO MST_BANK (BANK_ID, BANK_NAME) VALUES (2, 'STATE BANK'), (3, 'CANARA BANK'), "
               "(4, 'STATE BANK'), (5, '100% BANK'), (6, '100X BANK')");
        t.exec("INSERT INTO MST_PAYMODE (MODE_ID, PAY_MODE) VALUES (2, 'CHEQUE')");
        t.exec("INSERT INTO M_TBL_CONSULTANT_OP (CONSULTANT_CODE, CONSULTANT_NAME) VALUES (5, 'MEERA')");
        t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'CP')");
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
    }

    // Booking 501 (registered 2024-03-01, touring 2024-04-10, consultant 5,
    // made from quotation 40 of lead 100 with itinerary 7) and booking 502
    // (registered 2024-03-04, touring 2024-03-20, no consultant yet).
    void bookings()
    {
        ledger({{"DOC_CODE", "BLFC01"}, {"DOC_NO", 100}, {"FILENO", " F-77 "}, {"DOC_STATUS", "APPRV"}});
        t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) VALUES (7, 'KERALA', "
               "'4 NIGHTS / 5 DAYS')");
        // The journey from 10 to 14 April is 4 nights and 5 days, in step with the itinerary.
        // CBPT_NO links the quotation to booking 501 only, while booking() writes lead 100 and
        // quotation 40 on every booking, 502 included.
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, CBPT_NO, LEAD_NO, ITINERARY_NO, JOURNEY_STRTDT, "
               "JOURNEY_ENDDT, NOOF_ADULT, NOOF_CHILDREN) VALUES ('QGBL01', 40, 501, 100, 7, '2024-04-10 00:00:00', "
               "'2024-04-14 00:00:00', 2, 1)");
        booking(501, "2024-03-01 00:00:00", "2024-04-10 00:00:00", 5, "12000");
        booking(502, "2024-03-04 00:00:00", "2024-03-20 00:00:00", 0, "8000");
    }

    void booking(qint64 number, const QString &date, const QString &start, qint64 consultant, const QString &amount,
                 const QString &status = "APPRV", qint64 party = 10)
    {
        // A booking refers to itself through IN_DOCCODE and IN_DOCNO, so a query by booking number
        // finds it together with the postings made against it.
        ledger({{"DOC_CODE", "CBPT01"}, {"DOC_NO", number}, {"DOC_DATE", date}, {"START_DT", start},
                {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", number}, {"PARTY_CODE", party}, {"DB_AMT", amount},
                {"CR_AMT", "0"}, {"GRAND_TOTAL", amount}, {"LEAD_NO", 100}, {"QUOTATION_NO", 40},
                {"TOURIST_NAME", " RAVI "}, {"CONSLT_OPS", consultant}, {"DOC_STATUS", status},
                {"CREATED_BY", "ANITA"}, {"CREATED_ON", "2024-03-01 10:30:00"}});
    }

    // A receipt row as the money receipt writes it.
    void receipt(qint64 number, qint64 booking, const QString &amount, qint64 toBank, qint64 instrumentBank = 0,
                 const QString &status = "APPRV", const QString &date = "2024-03-05 00:00:00", qint64 mode = 2)
    {
        // Calling this twice with one number and two bookings makes a bulk receipt, its rows told
        // apart by DOC_SLNO. The party is fixed at 10, and mode 2 is the CHEQUE that masters()
        // adds.
        ledger({{"DOC_CODE", "FRDB01"}, {"DOC_NO", number}, {"DOC_SLNO", booking}, {"DOC_DATE", date},
                {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking}, {"PARTY_CODE", 10}, {"GRAND_TOTAL", amount},
                {"DB_AMT", amount}, {"CR_AMT", "0"}, {"TO_BANKID", toBank}, {"BANK_ID", instrumentBank},
                {"PAY_MODEID", mode}, {"INSTR_NO", " CHQ 9 "}, {"DOC_STATUS", status}, {"CREATED_BY", "ANITA"},
                {"CREATED_ON", "2024-03-05 11:20:05"}});
    }

    // A hotel advice note on booking `booking` for supplier `party`.
    void hotelNote(qint64 number, qint64 booking, qint64 party, const QString &total, const QString &status = "APPRV",
                   const QString &checkIn = "2024-04-10 00:00:00")
    {
        // The room figures are fixed: 2 rooms at 1500 for 2 days make 6000, and 1 single at 1000
        // for 2 days makes 2000. The total comes from the caller and is not derived from them, so
        // only "8000" agrees. The end date stays 12 April, so a later checkIn would start after
        // it. The hotel name is BLUE HOTEL whichever party is passed.
        ledger({{"DOC_CODE", "ANCP01"}, {"DOC_NO", number}, {"DOC_DATE", checkIn}, {"START_DT", checkIn},
                {"END_DT", "2024-04-12 00:00:00"}, {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking},
                {"PARTY_CODE", party}, {"BILL_NO", "B-1"}, {"HOTEL_NAME", "BLUE HOTEL"}, {"HOTEL_PLACE", "MUNNAR"},
                {"ROOMTYPE_CODE", 1}, {"ROOM_TYPE2", "SEA VIEW"}, {"MEALPLAN_CODE", 1}, {"NOOF_ROOM", 2},
                {"ROOM_RATE", "1500"}, {"DAYS_ROOM", 2}, {"TOTL_ROOMCOST", "6000"}, {"NOOF_ROOMSNGL", 1},
                {"SNGLROOM_RATE", "1000"}, {"DAYS_ROOMSNGL", 2}, {"TOTL_SNGLROOMCOST", "2000"}, {"NOOF_EXTBED", 0},
                {"NOOF_CWB", 0}, {"NOOF_CNB", 0}, {"GRAND_TOTAL", total}, {"CR_AMT", total}, {"DB_AMT", "0"},
                {"DOC_STATUS", status}, {"CREATED_BY", "ANITA"}, {"CREATED_ON", "2024-03-02 09:00:00"}});
    }

    void vehicleNote(qint64 number, qint64 booking, qint64 party, const QString &total, const QString &status = "APPRV")
    {
        // As with the hotel note, the total is posted as a credit and is independent of the 2
        // vehicles at 2500. Both dates are fixed, and END_DT is left unset.
        ledger({{"DOC_CODE", "ANCP02"}, {"DOC_NO", number}, {"DOC_DATE", "2024-04-10 00:00:00"},
                {"START_DT", "2024-04-10 00:00:00"}, {"IN_DOCCODE", "CBPT01"}, {"IN_DOCNO", booking},
                {"PARTY_CODE", party}, {"BILL_NO", "V-1"}, {"VEH_BRANDID", 1}, {"VEH_NOS", 2}, {"VEH_RATE", "2500"},
                {"GRAND_TOTAL", total}, {"CR_AMT", total}, {"DB_AMT", "0"}, {"DOC_STATUS", status},
                {"CREATED_BY", "ANITA"}, {"CREATED_ON", "2024-03-02 09:00:00"}});
    }
};

using BookingListsFixture = OfficeFixture<DatabaseFixture>;
