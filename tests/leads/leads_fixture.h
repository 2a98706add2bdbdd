#pragma once
#include "support/form_fixture.h"
#include <QComboBox>
#include <QLabel>

// A fresh database with the masters a lead points to:
// parties 10 SUNRISE TRAVELS (B2B) and 11 RAHUL MENON (B2C) of type AGENT, 12 LOST
// TYPE whose type row is missing; lead types FIT (1), GROUP (2); request types
// PACKAGE (1), HOTEL ONLY (2); statuses OPEN (1), FOLLOW UP (2) and BOOKED (3,
// the locking one); consultants 7 ASHA and 8 BINU (OPERATOR), 9 CHIEF (ADMIN),
// 5 LOWER ("operator"), 6 NOROLE (no role).
class LeadsFixture : public FormFixture {
public:
    // Table-driven cases reach the fixture through a pointer.
    using FormFixture::context;
    using FormFixture::login;
    using FormFixture::messages;
    using FormFixture::t;

    LeadsFixture()
    {
        t.exec("INSERT INTO M_TBL_PARTYTYPE (PARTYTYPE_CODE, PARTY_TYPE) VALUES (1, 'AGENT')");
        t.exec("INSERT INTO M_TBL_PARTY (PARTY_CODE, PARTY_NAME, BUSINESS_RELTYPE, PARTYTYPE_CODE) VALUES "
               "(10, 'SUNRISE TRAVELS', 'B2B', 1), (11, 'RAHUL MENON', 'B2C', 1), (12, 'LOST TYPE', 'B2B', 99)");
        t.exec("INSERT INTO M_TBL_LEADTYPE (LEADTYPE_CODE, LEAD_TYPE) VALUES (1, 'FIT'), (2, 'GROUP')");
        t.exec("INSERT INTO M_TBL_LEADNATURE (LEADREQ_CODE, LEADREQ_TYPE) VALUES (1, 'PACKAGE'), (2, 'HOTEL ONLY')");
        t.exec("INSERT INTO M_TBL_LEADSTATUS (LEADSTATUS_CODE, LEAD_STATUS, LEAD_SLNO, L_RED, L_GREEN, L_BLUE, "
               "L_F_RED, L_F_GREEN, L_F_BLUE, LEAD_LOCK) VALUES (1, 'OPEN', 1, 255, 200, 200, 0, 0, 128, 'N'), "
               "(2, 'FOLLOW UP', 2, 200, 255, 200, 0, 0, 0, 'N'), (3, 'BOOKED', 3, 200, 200, 255, 128, 0, 0, 'Y')");
        t.exec("INSERT INTO M_TBL_CONSULTANT (CONSULTANT_CODE, CONSULTANT_NAME, TC_ROLE) VALUES "
               "(7, 'ASHA', 'OPERATOR'), (8, 'BINU', ' OPERATOR '), (9, 'CHIEF', 'ADMIN'), (5, 'LOWER', 'operator'), "
               "(6, 'NOROLE', NULL)");
    }

    // A stored lead as the entry form would have written it.
    void addLead(qint64 number, qint64 consultant, qint64 status, const QDate &date, const QString &desc = "TRIP",
                 qint64 party = 10, const QString &email = "a@x.in")
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, CONSULTANT_CODE, "
               "LEADTYPE_CODE, LEADREQ_CODE, LEADSTATUS_CODE, DOC_DESC, NOOF_PAX, NOOF_CHILD, START_DT, TOUR_DAYS, "
               "END_DT, TOURIST_EMAIL, CREATED_BY, CREATED_ON) VALUES ('BLFC01', ?, ?, ?, ?, 1, 1, ?, ?, 2, 0, ?, 1, "
               "?, ?, 'OLD', '2024-01-05 10:30:00')",
               {number, date.toString("yyyy-MM-dd") + " 00:00:00", party, consultant, status, desc,
                date.toString("yyyy-MM-dd") + " 00:00:00", date.toString("yyyy-MM-dd") + " 00:00:00", email});
    }
    QVariant leadValue(qint64 number, const QString &column)
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = ?",
                        {number});
    }

    static QAction *tool(QWidget *form, int number)
    {
        return form->findChild<QAction *>(QString("Toolbar1_%1").arg(number));
    }
    static QString label(QWidget *form, const char *name) { return child<QLabel>(form, name)->text(); }
};
