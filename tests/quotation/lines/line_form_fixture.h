/*
 * Gives dialog tests short helpers over the form fixture: some seed master rows by SQL, some press
 * the save and delete buttons, and the rest read back what was stored. The readers look for
 * quotation 7 only, so they depend on the number the recording host hands out. Line rows are
 * stored under 'QGBL02' and per-day rows under 'QGBL03'.
 */
#pragma once
#include "db/dialect.h"
#include "recording_host.h"
#include "support/form_fixture.h"
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

// What the vehicle and other-charge dialog tests share: the recording host
// (quotation 7, lead 15, itinerary 3, journey start 10 Jan 2027) and small
// steps that seed masters and read stored lines.
class LineFormFixture : public FormFixture {
protected:
    QString label(QObject *form, const char *name) { return child<QLabel>(form, name)->text(); }
    QLineEdit *box(QObject *form, const char *name) { return child<QLineEdit>(form, name); }

    void addBrand(qint64 id, const QString &name)
    {
        t.exec("INSERT INTO MST_VEHICLEBRANDTYPE (VEH_BRANDID, VEH_BRAND) VALUES (?, ?)", {id, name});
    }
    // Heads belong to a document code, so a head added under another code than the default can be
    // used to show that it is not offered.
    void addHead(const QString &code, const QString &name, const QString &docCode = "QFOC01")
    {
        t.exec("INSERT INTO M_TBL_DOCUMENTACCOUNT_COMB (DOC_CODE, ACC_CODE, ACCOUNT_DESC) VALUES (?, ?, ?)",
               {docCode, code, name});
    }
    void addItineraryDay(qint64 itinerary, qint64 quotation, qint64 serial, const QVariant &place)
    {
        t.exec("INSERT INTO M_TBL_ITINERARY_DETAILS_QUOTE (ITN_DOCNO, QUOT_NO, ITN_SLNO, ITN_PLACE) VALUES (?, ?, ?, ?)",
               {itinerary, quotation, serial, place});
    }
    // ACCOUNT_DESC holds the line's kind and ACC_CODE its number. A negative lineNo counts the
    // lines of that kind together.
    qint64 rows(const QString &docCode, const QString &kind, qint64 lineNo = -1)
    {
        if (lineNo < 0)
            return count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = ? AND DOC_NO = 7 AND ACCOUNT_DESC = ?",
                         {docCode, kind});
        return count("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = ? AND DOC_NO = 7 AND ACCOUNT_DESC = ?"
                     " AND ACC_CODE = ?",
                     {docCode, kind, lineNo});
    }
    // The column name is joined into the SQL text, so pass a literal; kind and number are bound.
    QVariant lineValue(const QString &kind, qint64 lineNo, const QString &column)
    {
        return t.scalar("SELECT " + column + " FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL02' AND DOC_NO = 7"
                        " AND ACCOUNT_DESC = ? AND ACC_CODE = ?",
                        {kind, lineNo});
    }
    // Dates come in ascending order with duplicates kept, so a day written twice shows up.
    QList<QDate> perDayDates(const QString &kind, qint64 lineNo)
    {
        QList<QDate> dates;
        QSqlQuery query(t.db());
        query.prepare("SELECT CONS_TOURDT FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03' AND DOC_NO = 7"
                      " AND ACCOUNT_DESC = ? AND ACC_CODE = ? ORDER BY CONS_TOURDT");
        query.addBindValue(kind);
        query.addBindValue(lineNo);
        query.exec();
        while (query.next())
            dates << dialect::dateFrom(query.value(0));
        return dates;
    }
    // Saves with Yes to the question.
    void save(QObject *form)
    {
        messages.answers = {MsgAnswer::Yes};
        press(form, 3);
    }
    void remove(QObject *form, bool yes = true)
    {
        // The answer must be queued before the press, because the question is asked during it.
        messages.answers = {yes ? MsgAnswer::Yes : MsgAnswer::No};
        press(form, 4);
    }

    RecordingHost host;
};
