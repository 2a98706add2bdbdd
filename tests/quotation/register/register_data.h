/*
 * Fills a test database with the rows that the register tests read, by plain inserts with mostly
 * fixed values. The constructor writes the parties, leads and lookup rows, and the add methods
 * then put quotations, tour days, bookings and combinations on top. Headers, cost lines and day
 * rows share M_TBL_QUOTATION and differ by DOC_CODE, as leads and bookings do in
 * M_TBL_TRANSACTION. The methods don't check that a lead, party or quotation they name exists,
 * which lets a test build incomplete data on purpose.
 */
#pragma once
#include "db/dialect.h"
#include "support/test_database.h"
#include <QDate>
#include <QDateTime>
#include <QString>

// The rows the quotation register reads, written as the program's forms write
// them: parties 10 SUNRISE TRAVELS and 11 MOONLIGHT TOURS; leads 200 and 201
// of party 10, 202 of party 11 and 203 whose party is missing; itinerary 5
// KERALA DELIGHT (3 N / 4 D); meal plan 1 MAP, room type 1 DELUXE, vehicle
// brand 1 INNOVA. Quotations, tour days, bookings and combinations are added
// by each test.
class RegisterData {
public:
    explicit RegisterData(TestDatabase &t) : m_t(t)
    {
        // The blanks after SUNRISE TRAVELS, like those around KERALA DELIGHT below, are
        // deliberate: the form tests expect both names without them, so they show that stored text
        // is trimmed.
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, PARTYTYPE_CODE) VALUES "
               "(10, 'SUNRISE TRAVELS  ', 1), (11, 'MOONLIGHT TOURS', 1)");
        addLead(200, 10, "F-200", "RAVI KUMAR");
        addLead(201, 10, "F-201", "MEERA");
        addLead(202, 11, "F-202", "ANAND");
        addLead(203, 99, "F-203", "LOST");
        t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) "
               "VALUES (5, ' KERALA DELIGHT ', '3 N / 4 D')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'MAP')");
        t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
    }

    void addLead(qint64 number, qint64 party, const QString &fileNo, const QString &tourist)
    {
        // The description is built from the lead number, so lead 201 gets TRIP OF 201, which the
        // search test expects in its row.
        m_t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, FILENO, TOURIST_NAME, "
                 "DOC_DESC, CREATED_BY, CREATED_ON) VALUES ('BLFC01', ?, '2024-01-05 00:00:00', ?, ?, ?, ?, 'OLD', "
                 "'2024-01-05 10:30:00')",
                 {number, party, fileNo, tourist, QString("TRIP OF %1").arg(number)});
    }

    // A quotation header as the quotation form saves it.
    void addQuotation(qint64 number, qint64 lead, const QDate &date, const QString &status = "QOFE",
                      qint64 itinerary = 5, const QString &grandTotal = "45000.5")
    {
        // The default grand total matches the fixed amounts: 40000 + 2500.5 + 2500 = 45000.5.
        // Passing another total changes only that column. The values are bound in the order of the
        // question marks, so the total comes before the status although the parameters run the
        // other way.
        m_t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, DOC_DATE, "
                 "IN_DOCCODE, LEAD_NO, ITINERARY_NO, NOOF_ADULT, NOOF_CHILDREN, CHILDREN_AGES, JOURNEY_STRTDT, "
                 "JOURNEY_ENDDT, TOTAL_AMOUNT, COMM_AMOUNT, TAX_AMOUNT, GRAND_TOTAL, DOC_STATUS, LCK_QUOT, CBPT_NO, "
                 "CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES ('QGBL01', ?, 0, '', '', ?, 'BLFC01', ?, ?, "
                 "2, 1, '7', '2024-06-01 00:00:00', '2024-06-04 00:00:00', 40000, 2500.5, 2500, ?, ?, 'N', 0, "
                 "'ANITA', '2024-03-01 09:15:00', 'BIJU', '2024-03-02 16:40:00')",
                 {number, dialect::toStored(date), lead, itinerary, grandTotal, status});
    }

    // A cost line of the quotation, which shares its number and date.
    void addLine(qint64 quotation, qint64 lead, const QDate &date)
    {
        // The account code is fixed at 1, so a second line for the same quotation would differ at
        // most in its lead and date. The status APPRV is not the header's default, which exposes a
        // query that mixes lines with headers.
        m_t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, DOC_DATE, "
                 "IN_DOCCODE, LEAD_NO, ITINERARY_NO, DOC_STATUS) VALUES ('QGBL02', ?, 1, 'HOTEL', '', ?, 'QGBL01', ?, "
                 "5, 'APPRV')",
                 {quotation, dialect::toStored(date), lead});
    }

    // The per-night rows of a hotel line from `checkIn` for `nights` nights.
    void addHotelNights(qint64 quotation, qint64 lead, qint64 line, const QDate &checkIn, int nights,
                        const QString &hotel = "SEA VIEW")
    {
        // CONS_TOURDT moves on with each night, while check-in and check-out are the same on every
        // row. Two nights from 1 June give rows for 1 and 2 June, both with check-out 3 June. With
        // zero nights nothing is written.
        for (int night = 0; night < nights; ++night)
            m_t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, DOC_DATE, "
                     "IN_DOCCODE, LEAD_NO, ITINERARY_NO, TOUR_DATE, CHKOT_DT, HOTEL_NAME, HOTEL_PLACE, "
                     "ROOMTYPE_CODE, ROOM_TYPE, MEALPLAN_CODE, NOOF_ROOM, NOOF_ROOMSNGL, NOOF_EXTBED, NOOF_CWB, "
                     "NOOF_CNB, DOC_STATUS) VALUES ('QGBL03', ?, ?, 'HOTEL', ?, '2024-03-01 00:00:00', 'QGBL01', ?, 5, "
                     "?, ?, ?, 'COCHIN', 1, 'TWIN', 1, 2, 1, 1, 0, 1, 'APPRV')",
                     {quotation, line, dialect::toStored(checkIn.addDays(night)), lead, dialect::toStored(checkIn),
                      dialect::toStored(checkIn.addDays(nights)), hotel});
    }

    // The per-day rows of a vehicle line from `start` for `days` days.
    void addVehicleDays(qint64 quotation, qint64 lead, qint64 line, const QDate &start, int days)
    {
        // Here the end date is the last day of use, not the day after as for a hotel: three days
        // from 1 June give rows for 1, 2 and 3 June, all ending on 3 June.
        for (int day = 0; day < days; ++day)
            m_t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT, DOC_DATE, "
                     "IN_DOCCODE, LEAD_NO, ITINERARY_NO, TOUR_DATE, CHKOT_DT, VEH_BRANDID, NOOF_VEH, DOC_STATUS) "
                     "VALUES ('QGBL03', ?, ?, 'VEHICLE', ?, '2024-03-01 00:00:00', 'QGBL01', ?, 5, ?, ?, 1, 2, "
                     "'APPRV')",
                     {quotation, line, dialect::toStored(start.addDays(day)), lead, dialect::toStored(start),
                      dialect::toStored(start.addDays(days - 1))});
    }

    void addBooking(qint64 number, qint64 lead, qint64 quotation, const QString &status = "APPRV")
    {
        // PARTY_CODE is 10 for every booking, even when the lead belongs to another party. Lead
        // and quotation are bound separately, so a test can book a quotation under a lead that is
        // not its own.
        m_t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, LEAD_NO, QUOTATION_NO, "
                 "DOC_STATUS, CREATED_BY, CREATED_ON) VALUES ('CBPT01', ?, '2024-03-05 00:00:00', 10, ?, ?, ?, "
                 "'BOOKER', '2024-03-05 10:00:00')",
                 {number, lead, quotation, status});
    }

    void addCombination(qint64 number, qint64 party, qint64 quotation, const QDateTime &createdOn)
    {
        m_t.exec("INSERT INTO M_TBL_QUOT_AGENT_COMB (DOC_NO, PARTY_CODE, QUOTATION_NO, CREATED_BY, CREATED_ON, "
                 "UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, 'ANITA', ?, 'ANITA', ?)",
                 {number, party, quotation, dialect::toStored(createdOn), dialect::toStored(createdOn)});
    }

private:
    // Not owned: the database must outlive this object.
    TestDatabase &m_t;
};
