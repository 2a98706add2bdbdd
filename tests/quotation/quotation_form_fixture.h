#pragma once
#include "quotation/frm_BusinessLeads_Quotation.h"
#include "support/form_fixture.h"
#include "app/vb_grid.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

// The masters a quotation points to: lead 100 of party 10 (SUNRISE TRAVELS,
// B2B) with tourist RAVI KUMAR, owned by consultant 7 (ASHA, an admin, as whom
// the user works; consultant 8 BIJU is an operator); lead 101 whose consultant
// row is missing;
// itinerary 5 "KERALA DELIGHT" with two day lines and three notes; taxes GST
// (code 1, seeded) and VAT (code 2); room type 1 DELUXE, meal plan 1 MAP,
// vehicle brand 1 INNOVA, other-charge head 1 GUIDE under QFOC01.
class QuotationFormFixture : public FormFixture {
protected:
    QuotationFormFixture()
    {
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'AGENT')");
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, BUSINESS_RELTYPE, PARTYTYPE_CODE, MOBILE_NOS, "
               "EMAIL_ADD) VALUES (10, 'SUNRISE TRAVELS', 'B2B', 1, '98470', ' sun@x.in ')");
        t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'FIT')");
        t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (1, 'PACKAGE')");
        t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, LEAD_LOCK) "
               "VALUES (1, 'OPEN', 1, 'N')");
        // The user works as ASHA, who may work on every lead; BIJU sees his own only.
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, TC_ROLE) VALUES (7, 'ASHA', 'ADMIN'), "
               "(8, 'BIJU', 'OPERATOR')");
        login.User_ConsultantCode = 7;
        addLead(100, 7, "RAVI KUMAR");
        addLead(101, 99, "LOST ONE");

        t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_DURATION) "
               "VALUES (5, ' KERALA DELIGHT ', '3 N / 4 D')");
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS (ITN_DOCNO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, "
               "ITN_HOURS, SHOW_HOURS, ITN_DESC) VALUES (5, 1, '1', 'COCHIN', '0', 'N', '0', 'N', 'ARRIVAL'), "
               "(5, 2, '2', 'MUNNAR', '130', 'Y', '4', 'Y', '')");
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES "
               "(5, 'ITN_INCL', 'BREAKFAST'), (5, 'ITN_EXCL', 'AIRFARE'), (5, 'ITN_HOTELTOUSE', 'ANY')");
        t.exec("INSERT INTO M_TBL_TAX (TAX_CODE, TAX_NAME, TAX_PER) VALUES (2, 'VAT', 5)");

        t.exec("INSERT INTO M_TBL_HOTELROOMTYPE (ROOMTYPE_CODE, ROOM_TYPE) VALUES (1, 'DELUXE')");
        t.exec("INSERT INTO M_TBL_MEALPLAN (MEALPLAN_CODE, MEAL_PLAN) VALUES (1, 'MAP')");
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (1, 'INNOVA')");
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES ('QFOC01', '1', 'GUIDE')");
    }

    void addLead(qint64 number, qint64 consultant, const QString &tourist)
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, FILENO, PARTY_CODE, CONSULTANT_CODE, "
               "LEADTYPE_CODE, LEADREQ_CODE, LEADSTATUS_CODE, DOC_DESC, NOOF_PAX, NOOF_CHILD, CHILD_AGES, START_DT, "
               "TOUR_DAYS, END_DT, TOURIST_NAME, TOURIST_MOBNO, TOURIST_EMAIL, BOOKED_BY, CREATED_BY, CREATED_ON) "
               "VALUES ('BLFC01', ?, '2024-03-01 00:00:00', 'F-9', 10, ?, 1, 1, 1, 'HONEYMOON', 2, 1, '5', "
               "'2024-03-10 00:00:00', 5, '2024-03-14 00:00:00', ?, '94470', 'ravi@x.in', 'MANOJ', 'OLD', "
               "'2024-01-05 10:30:00')",
               {number, consultant, tourist});
    }

    // A cost line as the line dialogs write it.
    void addLine(qint64 docNo, qint64 lineNo, const QString &kind, const QString &date, double amount,
                 qint64 master = 1)
    {
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, DOC_DATE, IN_DOCCODE, ACC_CODE, ACCOUNT_DESC, "
               "TOUR_DATE, CHKOT_DT, HOTEL_NAME, HOTEL_PLACE, ROOMTYPE_CODE, ROOM_TYPE, MEALPLAN_CODE, ROOM_RATE, "
               "NOOF_ROOM, DAYS_ROOM, TOTL_ROOMCOST, VEH_BRANDID, NOOF_VEH, VEH_RATE, TOTL_VEHCOST, OTHRCHRG_CODE, "
               "NOOF_OTHRCHRG, OTHRCHRG_RATE, TOTL_OTHRCHRG, TOTAL_AMOUNT, DOC_STATUS, CREATED_BY, CREATED_ON) "
               "VALUES ('QGBL02', ?, '2024-03-01 00:00:00', 'QGBL01', ?, ?, ?, ?, 'SEA VIEW', 'COCHIN', ?, "
               "'TWIN', ?, ?, 2, 1, ?, ?, 2, ?, ?, ?, 1, ?, ?, ?, 'APPRV', 'ANITA', '2024-03-01 14:05:00')",
               {docNo, lineNo, kind, date + " 00:00:00", date + " 00:00:00", master, master, amount / 2, amount,
                master, amount / 2, amount, master, amount, amount, amount});
    }

    // An approved booking made from quotation `docNo` of lead 100.
    void addBooking(qint64 number, qint64 docNo)
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, LEAD_NO, QUOTATION_NO, "
               "DOC_STATUS, GRAND_TOTAL, DB_AMT, CR_AMT, LCK_CBPT, CREATED_BY, CREATED_ON) VALUES ('CBPT01', ?, "
               "'2024-03-05 00:00:00', 10, 100, ?, 'APPRV', 100, 100, 0, 'N', 'BOOKER', '2024-03-05 10:00:00')",
               {number, docNo});
    }

    frm_BusinessLeads_Quotation *open()
    {
        form = std::make_unique<frm_BusinessLeads_Quotation>(context);
        showActive(form.get());
        return form.get();
    }

    QLineEdit *box(const char *name) { return child<QLineEdit>(form.get(), name); }
    QString label(const char *name) { return child<QLabel>(form.get(), name)->text(); }
    VbGrid *grid(const char *name) { return child<VbGrid>(form.get(), name); }
    QPushButton *button(const char *name) { return child<QPushButton>(form.get(), name); }
    QWidget *widget(const char *name) { return child<QWidget>(form.get(), name); }
    static QString shortDate(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

    // Picks lead 100 and itinerary 5 as the searches would.
    void chooseLeadAndItinerary(const QString &lead = "100")
    {
        box("txt_LeadCode")->setText(lead);
        form->Show_LeadDetails();
        box("txt_ItineraryNO")->setText("5");
        form->Show_ItineraryName();
    }
    // The user's save, answered Yes; returns the quotation number shown after it.
    qint64 saveNew()
    {
        messages.answers = {MsgAnswer::Yes};
        press(form.get(), 3);
        return label("lbl_DocNO").trimmed().toLongLong();
    }

    std::unique_ptr<frm_BusinessLeads_Quotation> form;
};
