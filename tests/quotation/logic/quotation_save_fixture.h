/*
 * Seeds and reads back the database that the quotation tests work on. The constructor stores one
 * lead and one itinerary master, input() builds a complete save request for them, and the small
 * readers fetch single columns once a save has run. googletest builds a new fixture object for
 * each test, so the seeding runs anew every time and a test adds just the bookings or counters it
 * needs.
 */
#pragma once
#include "quotation/quotation_save.h"
#include "support/test_database.h"
#include <QLocale>
#include <gtest/gtest.h>

// A database holding lead 501 (with its own stamps) and itinerary 31 with two
// day lines and four notes; quotations are saved against them as the form would.
class QuotationSaveFixture : public ::testing::Test {
public:
    TestDatabase t;
    const QString user = "ANITA";
    const QDateTime now{QDate(2024, 3, 1), QTime(9, 15)};

    QuotationSaveFixture()
    {
        // The booking description writes the booking's date as the workstation does.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // One traveller and one tour day differ from what input() carries (2 adults, 10 to 14
        // March), and LEADMAKER differs from user, so a test can tell which of these columns a
        // save rewrote.
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, NOOF_PAX, TOUR_DAYS, "
               "UPDATE_BY, UPDATE_ON) VALUES ('BLFC01', 501, '2024-01-02 00:00:00', 10, 1, 1, 'LEADMAKER', "
               "'2024-01-02 11:00:00')");
        // Day 2 goes in before day 1 and with padded texts, so sorting and trimming in the copy
        // show up in the results.
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS (ITN_DOCNO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, "
               "ITN_HOURS, SHOW_HOURS, ITN_DESC) VALUES (31, 2, ' 2 ', ' MUNNAR ', '120', 'Y', '4', 'N', ' TEA HILLS '), "
               "(31, 1, '1', 'COCHIN', '0', 'N', '0', 'N', 'ARRIVAL')");
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES "
               "(31, 'ITN_EXCL', ' AIR FARE '), (31, 'ITN_INCL', ''), (31, 'ITN_HOTELTOUSE', ?), "
               "(31, 'ITN_DOCS', 'PASSPORT')",
               {QString("\tTEA COUNTY\n ")});
    }
    // The default locale belongs to the whole process, so it is set to C for whatever test runs
    // next.
    ~QuotationSaveFixture() override { QLocale::setDefault(QLocale::c()); }

    // What the form hands over for a priced quotation of lead 501 on itinerary 31.
    QuotationSaveInput input() const
    {
        QuotationSaveInput in;
        QuotationHeader &h = in.header;
        h.docCode = " QGBL01";
        h.docDate = QDate(2024, 3, 1);
        h.leadNo = "501";
        h.itineraryNo = "31";
        h.bookedBy = " RAVI ";
        h.touristName = "MEERA";
        h.touristMobNo = "9876543210";
        h.touristEmail = "meera@mail.in";
        h.adults = "2";
        h.children = "1";
        h.childrenAges = "7";
        h.journeyStart = QDate(2024, 3, 10);
        h.journeyEnd = QDate(2024, 3, 14);
        h.totalAmount = " 40000.00";
        h.markupOn = "%";
        h.commPer = "12.5";
        // Three decimals make the rounding of stored amounts visible: 150.456 is to come back as
        // 150.46.
        h.commAmount = "150.456";
        h.totalAmount2 = " 40150.456";
        h.taxableAmount = "40150.454";
        h.taxCode = " 1";
        h.taxPer = "5";
        h.taxAmount = " 2007.52";
        // Not the sum of the figures above (40150.454 + 2007.52 is about 42157.97), so a stored
        // 45000 proves that the save takes the total it is given.
        h.grandTotal = " 45000";
        in.partyCode = " 10";
        in.itineraryName = " KERALA";
        in.itineraryDuration = " 4 N / 5 D";
        in.typedLeadNo = "501";
        in.typedItineraryNo = "31";
        in.access.role = ConsultantRole::Admin;
        return in;
    }

    QVariant header(qint64 docNo, const QString &column) const
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?",
                        {docNo});
    }
    QVariant lead(const QString &column) const
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = 501");
    }
    QVariant booking(qint64 bookingNo, const QString &column) const
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?",
                        {bookingNo});
    }
    qint64 count(const QString &statement, const QVariantList &values = {}) const
    {
        return t.scalar(statement, values).toLongLong();
    }
    // The amounts of 100 mark a booking that no save has repriced, and DOC_DESC is left out so
    // that it stays NULL until one does. The values are bound in column order, which puts
    // quotationNo before status, unlike the parameter list.
    void addBooking(qint64 number, const QString &status, qint64 quotationNo, const QString &lockCbpt = "N")
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, FILENO, LEAD_NO, "
               "QUOTATION_NO, DOC_STATUS, GRAND_TOTAL, DB_AMT, CR_AMT, LCK_CBPT, CREATED_BY, CREATED_ON) VALUES "
               "('CBPT01', ?, '2024-01-05 00:00:00', 10, 'F-9', 501, ?, ?, 100, 100, 0, ?, 'BOOKER', "
               "'2024-01-05 10:00:00')",
               {number, quotationNo, status, lockCbpt});
    }
};
