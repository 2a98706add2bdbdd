#pragma once
#include "postings/posting_masters_data.h"
#include "support/database_fixture.h"
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

// Booking 120 (approved, every lock open) of bill-to party 501 RAVI TRAVELS;
// the banks "." (0), CASH COUNTER (1), STATE BANK (2), CANARA BANK (3); the
// payment modes CASH (1) and CHEQUE (2); party 502 whose type row is gone.
class BookingDocumentsFixture : public DatabaseFixture {
protected:
    BookingDocumentsFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
        addBooking(120, "APPRV");
    }
    ~BookingDocumentsFixture() override { QLocale::setDefault(QLocale::c()); }

    void addBooking(qint64 number, const QString &status)
    {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE, PARTY_CODE, QUOTATION_NO, IN_DOCCODE, "
               "IN_DOCNO, DOC_STATUS, LCK_MONEYRCPT, LCK_ANCP01, LCK_ANCP02, LCK_ANCP03, LCK_PAYMENT) VALUES "
               "('CBPT01', ?, '2024-03-01 00:00:00', 501, 40, 'CBPT01', ?, ?, 'N', 'N', 'N', 'N', 'N')",
               {number, number, status});
    }
    void lock(qint64 booking, const QString &column)
    {
        t.exec("UPDATE M_TBL_TRANSACTION SET " + column + " = 'Y' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = ?", {booking});
    }

    // The rows of one code and number, in the order they were added.
    QList<QSqlRecord> rows(const QString &code, qint64 number)
    {
        QSqlQuery query(t.db());
        query.prepare("SELECT * FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ? ORDER BY ROW_ID");
        query.addBindValue(code);
        query.addBindValue(number);
        EXPECT_TRUE(query.exec());
        QList<QSqlRecord> found;
        while (query.next())
            found << query.record();
        return found;
    }
    qint64 rowsOf(const QString &code) { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?", {code}); }

    static QDateTime now() { return QDateTime(QDate(2024, 3, 6), QTime(11, 20, 5)); }
};
