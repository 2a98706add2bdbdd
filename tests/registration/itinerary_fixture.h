/*
 * Gives itinerary tests direct SQL access to headers, day lines and notes, so that they can set up
 * and inspect data without going through a form. It can also install a trigger that makes chosen
 * inserts fail, with separate SQL for PostgreSQL and the other database. Each refuseInserts is
 * meant to be paired with allowInserts before the next, as the trigger name and the remembered
 * table are shared.
 */
#pragma once
#include "registration_fixture.h"
#include <QSqlQuery>

// Itineraries written as the itinerary forms would have written them, and a
// way to make the database refuse some inserts (a failing save or import).
class ItineraryFixture : public RegistrationFixture {
protected:
    // Days are derived as nights + 1, so the default of 2 nights stores 3 days and the duration "2
    // N / 3 D".
    void addItinerary(qint64 docNo, const QString &name, const QString &active = "Y", const QString &places = "KOCHI",
                      int nights = 2)
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_HEADER (ITN_DOCNO, ITN_NAME, ITN_STATE, ITN_PLACES, ITN_DESC, ITN_NIGHT, "
               "ITN_DAYS, ITN_DURATION, ACTIVE, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, 'KERALA', "
               "?, 'BACKWATERS', ?, ?, ?, ?, 'OLD', '2024-01-05 10:30:00', 'OLD', '2024-01-05 10:30:00')",
               {docNo, name, places, nights, nights + 1,
                QString("%1 N / %2 D").arg(nights).arg(nights + 1), active});
    }
    // The docNo should match a header from addItinerary. Distance and hours are fixed, and only
    // the distance's show flag can be varied.
    void addLine(qint64 docNo, qint64 slno, const QString &day, const QString &place, const QString &desc = "A DAY",
                 const QString &showDist = "Y")
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS (ITN_DOCNO, ITN_SLNO, ITN_DAY, ITN_PLACE, ITN_DIST, SHOW_DIST, "
               "ITN_HOURS, SHOW_HOURS, ITN_DESC, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) VALUES (?, ?, ?, ?, "
               "'12.5', ?, '3', 'Y', ?, 'OLD', '2024-01-05 10:30:00', 'OLD', '2024-01-05 10:30:00')",
               {docNo, slno, day, place, showDist, desc});
    }
    void addNote(qint64 docNo, const QString &code, const QString &text)
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_NOTES (ITN_DOCNO, ITN_NOTE_CODE, ITN_NOTE) VALUES (?, ?, ?)",
               {docNo, code, text});
    }
    QStringList lineSerials(qint64 docNo)
    {
        QStringList serials;
        QSqlQuery query(t.db());
        query.prepare("SELECT ITN_SLNO FROM M_TBL_ITINERARY_DETAILS WHERE ITN_DOCNO = ? ORDER BY ITN_SLNO");
        query.addBindValue(docNo);
        query.exec();
        while (query.next())
            serials << query.value(0).toString();
        return serials;
    }
    // Each note comes back as "code=text", ordered by code, so one list comparison covers both
    // columns.
    QStringList noteTexts(qint64 docNo)
    {
        QStringList notes;
        QSqlQuery query(t.db());
        query.prepare("SELECT ITN_NOTE_CODE, ITN_NOTE FROM M_TBL_ITINERARY_NOTES WHERE ITN_DOCNO = ? "
                      "ORDER BY ITN_NOTE_CODE");
        query.addBindValue(docNo);
        query.exec();
        while (query.next())
            notes << query.value(0).toString() + "=" + query.value(1).toString();
        return notes;
    }

    // Inserts into `table` matching `condition` (on NEW.column) are refused.
    void refuseInserts(const QString &table, const QString &condition)
    {
        if (t.onPostgres()) {
            // PostgreSQL triggers need a separate function. It outlives the trigger, so OR REPLACE
            // allows a later call to define it again. The body is a quoted string, hence the
            // doubled quotes.
            t.exec("CREATE OR REPLACE FUNCTION refuse_insert() RETURNS trigger AS "
                   "'BEGIN RAISE EXCEPTION ''insert refused''; END' LANGUAGE plpgsql");
            t.exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON " + table + " FOR EACH ROW WHEN (" + condition +
                   ") EXECUTE FUNCTION refuse_insert()");
        } else {
            t.exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON " + table + " WHEN " + condition +
                   " BEGIN SELECT RAISE(ABORT, 'insert refused'); END");
        }
        m_refusing = table;
    }
    void allowInserts()
    {
        // PostgreSQL needs the table name to drop a trigger, which is why refuseInserts remembers
        // it.
        t.exec(t.onPostgres() ? "DROP TRIGGER refuse_insert ON " + m_refusing : QString("DROP TRIGGER refuse_insert"));
    }

private:
    QString m_refusing;
};
