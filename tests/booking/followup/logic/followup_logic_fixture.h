/*
 * Seeds the follow-up data for tests that call the logic without a form, reads booking columns
 * back, and can make updates of the ledger table fail. The fixture sets a British default locale
 * and restores C when it ends.
 */
#pragma once
#include "booking/followup/followup_test_data.h"
#include "db/date_text.h"
#include "support/database_fixture.h"
#include <QLocale>

class FollowupLogicFixture : public DatabaseFixture {
protected:
    FollowupLogicFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        followup_test::seed(t);
    }
    ~FollowupLogicFixture() override { QLocale::setDefault(QLocale::c()); }

    QVariant booking(qint64 number, const QString &column)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?").arg(column),
                        {number});
    }
    QString text(const QVariant &value) { return value.toString().trimmed(); }
    // A stored date or date-time as the workstation shows it.
    static QString shownDate(const QString &stored) { return DateText::workstation().date(stored); }
    static QString shownStamp(const QString &stored) { return DateText::workstation().dateTime(stored); }

    // Refuses updates of ledger rows of `docCode`, as a failing disk would.
    void refuseUpdates(const QString &docCode)
    {
        if (t.onPostgres()) {
            // The function body is itself a quoted string, so the quotes around its message are
            // doubled.
            t.exec("CREATE OR REPLACE FUNCTION refuse_update() RETURNS trigger AS "
                   "'BEGIN RAISE EXCEPTION ''update refused''; END' LANGUAGE plpgsql");
            // A trigger definition takes no bound values, so docCode is joined into the text and
            // must hold no quote.
            t.exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON M_TBL_TRANSACTION FOR EACH ROW WHEN (OLD.DOC_CODE = '" +
                   docCode + "') EXECUTE FUNCTION refuse_update()");
        } else {
            // ABORT undoes the refused statement but leaves an open transaction open, so the
            // caller still has to roll back.
            t.exec("CREATE TRIGGER refuse_update BEFORE UPDATE ON M_TBL_TRANSACTION WHEN OLD.DOC_CODE = '" + docCode +
                   "' BEGIN SELECT RAISE(ABORT, 'update refused'); END");
        }
    }
};
