/*
 * Seeds a test database with one quotation and the master rows it refers to, fills the matching
 * DocumentInput, and offers helpers that add more rows or read values back out of a built page.
 * The constructor runs before each test body, so a test adds its lines, calls a builder with
 * t.db() and `in`, and passes the result through made() to captions(), visible() or valueAfter().
 * The rows hang together by fixed keys: quotation 40, itinerary 5, tax code 2 and consultant 7
 * recur in the inserts and in `in`, so a change to one has to be made in the others.
 */
#pragma once
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_input.h"
#include "support/test_database.h"
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

// Quotation 40 of lead 100 on itinerary 5 "KERALA DELIGHT", as the form
// would hand it over: a B2B party SUNRISE TRAVELS with tourist RAVI KUMAR,
// consultant 7 whose mobile is the emergency contact, a header priced at
// 1234.5 with tax VAT 5 % (code 2), and the company picture folder.
// Lines, day lines, notes and bookings are added per test.
class DocumentFixture : public ::testing::Test {
protected:
    TestDatabase t;
    DocumentInput in;

    DocumentFixture()
    {
        // The default locale belongs to the whole process, so it is set before anything is built,
        // and the destructor puts the C locale back for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        t.exec("INSERT INTO MST_LOCATIONDETAILS (LOC_NAME, PHOTO_PATH) VALUES ('Quorvelin Ambrix', ' /srv/pics ')");
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, MOBILE_NO) VALUES (7, 'ASHA', "
               "' 9847012345 ')");
        t.exec("INSERT INTO M_TBL_TAX (TAX_CODE, TAX_NAME, TAX_PER) VALUES (2, ' VAT ', 5)");
        t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN, PLAN_DESC) VALUES (1, 'MAP', 'BREAKFAST AND DINNER')");
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'MINI BUS'), (2, 'LUXURY COACH')");
        // Only charge codes 1 and 2 have a head here; an other charge added with another code
        // finds no description.
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES "
               "('QFOC01', '1', 'GUIDE'), ('QFOC01', '2', 'BOAT RIDE')");
        addHeader(40, "1234.5");

        in.quotationNo = 40;
        // The leading blanks in these texts must not reach the page: " RAVI KUMAR" with " 94470"
        // is expected as "RAVI KUMAR, Mobile: 94470".
        in.docCode = " QGBL01";
        in.leadNo = "100";
        in.fileNo = " F-9";
        in.docDate = QDate(2024, 3, 1);
        in.partyType = " B2B";
        in.partyName = " SUNRISE TRAVELS";
        in.partyMobile = " 98470";
        in.partyEmail = " sun@x.in";
        in.touristName = " RAVI KUMAR";
        in.touristMobile = " 94470";
        in.touristEmail = " ravi@x.in";
        in.adults = "2";
        in.children = "1";
        in.journeyStart = QDate(2024, 3, 10);
        in.journeyEnd = QDate(2024, 3, 14);
        in.duration = " 4 N / 5 D";
        in.itineraryNo = 5;
        in.itineraryName = " KERALA DELIGHT";
        in.consultantCode = " 7";
    }
    ~DocumentFixture() override { QLocale::setDefault(QLocale::c()); }

    // The amounts are stored as given and need not add up: by default 950 plus 47.5 is 997.5,
    // while the constructor stores 1234.5, so a page showing 1234.50 has taken the stored total.
    // TAX_PER stays 5 whatever taxCode is passed.
    void addHeader(qint64 docNo, const QString &grandTotal, qint64 taxCode = 2, const QString &total2 = "950",
                   const QString &taxAmount = "47.5")
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, LEAD_NO, ITINERARY_NO, TOTAL_AMOUNT2, "
               "TAX_CODE, TAX_PER, TAX_AMOUNT, GRAND_TOTAL, DOC_STATUS, LCK_QUOT) VALUES ('QGBL01', ?, "
               "'2024-03-01 00:00:00', 100, 5, ?, ?, 5, ?, ?, 'QOFE', 'N')",
               {docNo, total2, taxCode, taxAmount, grandTotal});
    }
    // A detail row shares DOC_NO with its header and names the header's code in IN_DOCCODE;
    // ACCOUNT_DESC tells hotel, vehicle and other charge lines apart in the one table. Check-in
    // and check-out get the same date. The values are bound in column order, so roomType goes
    // before mealPlan although the parameters stand the other way round.
    void addHotel(qint64 line, const QString &checkIn, const QString &name, qint64 mealPlan = 1, qint64 roomType = 1)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, IN_DOCCODE, ACC_CODE, ACCOUNT_DESC, TOUR_DATE, "
               "CHKOT_DT, DAYS_ROOM, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE, MEALPLAN_CODE, NOOF_ROOM, "
               "NOOF_ROOMSNGL, NOOF_EXTBED, NOOF_CWB, NOOF_CNB, DOC_STATUS) VALUES ('QGBL02', 40, 'QGBL01', ?, "
               "'HOTEL', ?, ?, 2, ?, 'MUNNAR', ?, ' TWIN SHARING ', ?, 2, 1, 1, 0, 1, 'APPRV')",
               {line, checkIn + " 00:00:00", checkIn + " 00:00:00", name, roomType, mealPlan});
    }
    void addVehicle(qint64 line, const QString &start, qint64 brand, const QString &rate, qint64 vehicles = 1)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, IN_DOCCODE, ACC_CODE, ACCOUNT_DESC, TOUR_DATE, "
               "CHKOT_DT, VEH_BRANDID, VEH_RATE, NOOF_VEH, DOC_STATUS) VALUES ('QGBL02', 40, 'QGBL01', ?, "
               "'VEHICLE', ?, ?, ?, ?, ?, 'APPRV')",
               {line, start + " 00:00:00", start + " 00:00:00", brand, rate, vehicles});
    }
    // The total is stored as passed, not worked out from rate and quantity, so the caller keeps
    // them in step, as in "750", 2, "1500".
    void addOtherCharge(qint64 line, const QString &code, const QString &rate, qint64 quantity, const QString &total)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, IN_DOCCODE, ACC_CODE, ACCOUNT_DESC, TOUR_DATE, "
               "OTHRCHRG_CODE, OTHRCHRG_RATE, NOOF_OTHRCHRG, TOTL_OTHRCHRG, DOC_STATUS) VALUES ('QGBL02', 40, "
               "'QGBL01', ?, 'OTHRCHRG', '2024-03-11 00:00:00', ?, ?, ?, ?, 'APPRV')",
               {line, code, rate, quantity, total});
    }
    // Distance 130 and hours 4 are stored for each day; only the two flags, "N" by default, change
    // from call to call.
    void addDay(qint64 serial, const QString &day, const QString &place, const QString &description,
                const QString &showDist = "N", const QString &showHours = "N")
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DESC, "
               "ITN_DIST, SHOW_DIST, ITN_HOURS, SHOW_HOURS) VALUES (5, 40, ?, ?, ?, ?, '130', ?, '4', ?)",
               {serial, day, place, description, showDist, showHours});
    }
    // These notes belong to itinerary 5 and quotation 40 together, while addMasterNote() keys its
    // rows by the itinerary alone.
    void addQuotationNote(const QString &code, const QVariant &text)
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES_QUOTE (ITN_DOCNO, QUOT_NO, ITN_NOTE_CODE, ITN_NOTE) VALUES (5, 40, ?, ?)",
               {code, text});
    }
    void addMasterNote(const QString &code, const QVariant &text)
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES (5, ?, ?)", {code, text});
    }
    // Every note the documents read, each holding its own code as text.
    void addEveryNote()
    {
        for (const char *code : {"ITN_INCL", "ITN_EXCL", "ITN_HOTELTOUSE"})
            addQuotationNote(code, QString(code) + " TEXT");
        for (const char *code :
             {"ITN_DOCS", "ITN_BOOKING", "ITN_CNCL", "ITN_CHILD", "ITN_HOTEL", "ITN_CAB", "ITN_GENERAL", "ITN_BANK"})
            addMasterNote(code, QString(code) + " TEXT");
    }
    // The status is a QVariant so that a test can store NULL, and the quotation can be changed to
    // add a booking that belongs elsewhere.
    void addBooking(qint64 number, const QVariant &status, qint64 quotation = 40)
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, QUOTATION_NO, DOC_STATUS) VALUES "
               "('CBPT01', ?, '2024-03-05 00:00:00', ?, ?)",
               {number, quotation, status});
    }

    // A page that must be made.
    static QString made(const BuiltDocument &built)
    {
        // EXPECT is used because ASSERT can only stand in a function returning void; after a
        // failure the page is still returned and the caller's checks run on it.
        EXPECT_TRUE(built.outcome.ok) << built.outcome.error.toStdString();
        return built.html;
    }
    // The captions of the title bars and of "Package Cost :", in page order.
    static QStringList captions(const QString &html)
    {
        // A caption is recognised by its font markup alone, so a builder that changes the size or
        // the order of the attributes makes the list come out shorter.
        static const QRegularExpression caption("size='4' color='#[0-9A-F]{6}'>(?:&nbsp;)?([^<]*)</font>");
        QStringList found;
        for (const QRegularExpressionMatch &m : caption.globalMatch(html))
            found << m.captured(1);
        return found;
    }
    // What a browser shows of the page, as plain text.
    static QString visible(const QString &html)
    {
        QTextDocument document;
        document.setHtml(html);
        // Table cells come out on lines of their own, which is why the tests look for text such as
        // "GUIDE\n750.00\n2\n1500.00".
        return document.toPlainText();
    }
    // The value cell right after the label cell `label` (its first one), tags
    // and non-breaking spaces taken out, entities left as written.
    static QString valueAfter(const QString &html, const QString &label)
    {
        // The "&nbsp;" in front and the closing tags behind make the match exact: asking for
        // "Name" does not stop at "Tourist Name", where a plain blank precedes the word.
        const qsizetype at = html.indexOf("&nbsp;" + label + "</font></b></td>");
        if (at < 0)
            return "<no label>";
        // The search starts inside the label cell, six characters before the label's end because
        // "&nbsp;" is not counted, so the next "<td" opens the value cell.
        const qsizetype open = html.indexOf("<td", at + label.size());
        const qsizetype close = html.indexOf("</td>", open);
        static const QRegularExpression tag("<[^>]*>");
        return html.mid(open, close - open).remove(tag).remove("&nbsp;").remove("\r\n");
    }
};
