/*
 * Prepares a database with the posting masters and gives tests short ways to read back what a
 * posting wrote. Rows come back as whole records, and amounts and time stamps are turned into one
 * text form for comparison.
 */
#pragma once
#include "app/money.h"
#include "db/dialect.h"
#include "postings/posting_masters_data.h"
#include "support/database_fixture.h"
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

// The masters of the postings and the reads of the ledger rows a posting
// writes, shared by the voucher and bank fixtures.
class PostingFixture : public DatabaseFixture {
protected:
    // The default locale is process-wide, so the destructor sets it back to C for the tests that
    // follow.
    PostingFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~PostingFixture() override { QLocale::setDefault(QLocale::c()); }

    // Expectations do not stop the test: when no row matches, the failure is recorded and a record
    // without values is returned.
    QSqlRecord row(const QString &code, qint64 number)
    {
        QSqlQuery query(t.db());
        EXPECT_TRUE(query.exec(QString("SELECT * FROM M_TBL_TRANSACTION WHERE DOC_CODE = '%1' AND DOC_NO = %2")
                                   .arg(code)
                                   .arg(number)));
        EXPECT_TRUE(query.next()) << code.toStdString() << " " << number;
        return query.record();
    }
    qint64 rowsOf(const QString &code) { return count("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = ?", {code}); }

    // A value that is not money gives "?", which no amount text equals.
    static QString amountOf(const QVariant &value)
    {
        const std::optional<Money> money = Money::fromValue(value);
        return money ? money->amountText() : QString("?");
    }
    static QString stampOf(const QVariant &value) { return dialect::toStored(dialect::dateTimeFrom(value)); }
};
