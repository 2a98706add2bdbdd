/*
 * Seeds the booking masters and builds the input that the booking save expects, so logic tests can
 * run without a form. shownInput repeats the form's order of work: party, lead, then the quotation
 * under that lead, each result filling the fields that depend on it. The small readers then fetch
 * single columns to check what was written.
 */
#pragma once
#include "booking/booking_save.h"
#include "booking/booking_test_data.h"
#include "support/database_fixture.h"
#include <QLocale>

// The booking masters, and a booking input made as the form makes it: the
// three look-ups run on the numbers typed, the tourist boxes as the quotation
// filled them.
class BookingLogicFixture : public DatabaseFixture {
protected:
    BookingLogicFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        booking_test::seed(t);
    }
    // The default locale is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    ~BookingLogicFixture() override { QLocale::setDefault(QLocale::c()); }

    // A look-up that finds nothing leaves its part of the input unset while the typed text is
    // kept, so a test can build input for a bad number. Passing a connection makes the look-ups
    // run there; the default one is invalid and is replaced by the fixture's own.
    BookingSaveInput shownInput(const QString &party = "10", const QString &lead = "100",
                                const QString &quotation = "40", QSqlDatabase db = {})
    {
        if (!db.isValid())
            db = t.db();
        BookingSaveInput in;
        in.docDate = QDate(2023, 12, 15);
        in.typedParty = party;
        in.typedLead = lead;
        in.typedQuotation = quotation;
        if (const auto found = readBillParty(db, party); found.isFound())
            in.party = found.value();
        if (const auto found = readBookingLead(db, lead); found.isFound()) {
            in.lead = found.value();
            in.fileNo = in.lead->fileNo;
        }
        // The quotation is looked up with the lead as well as its own number, so both typed values
        // matter to the result.
        if (const auto found = readBookingQuotation(db, lead, quotation); found.isFound()) {
            in.quotation = found.value();
            in.touristName = in.quotation->touristName;
            in.touristMobile = in.quotation->touristMobile;
            in.touristEmail = in.quotation->touristEmail;
            in.bookedBy = in.quotation->bookedBy;
        }
        return in;
    }

    // SQL cannot bind a column name, so it is put into the text and must be a literal from the
    // test; the number is bound.
    QVariant booking(qint64 number, const char *column)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?").arg(column),
                        {number});
    }
    QVariant lead(qint64 number, const char *column)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'BLFC01' AND DOC_NO = ?").arg(column),
                        {number});
    }
    QVariant quotation(qint64 number, const char *column)
    {
        return t.scalar(QString("SELECT %1 FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?").arg(column),
                        {number});
    }
    qint64 bookings() { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01'"); }
    void setGrandTotal(qint64 quotationNo, const QString &total)
    {
        t.exec("UPDATE M_TBL_QUOTATION SET GRAND_TOTAL = ? WHERE DOC_CODE = 'QGBL01' AND DOC_NO = ?",
               {total, quotationNo});
    }
};
