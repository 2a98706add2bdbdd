#pragma once
#include "app/money.h"
#include "db/dialect.h"
#include "postings/bank/bank_posting_save.h"
#include "postings/bank/bank_transfer_save.h"
#include "postings/posting_masters_data.h"
#include "support/database_fixture.h"
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

// The masters of the postings and the reads of the rows the bank documents write.
class BankFixture : public DatabaseFixture {
protected:
    BankFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~BankFixture() override { QLocale::setDefault(QLocale::c()); }

    static BankPostingEntry postingEntry(BankTwin twin)
    {
        BankPostingEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.accountCode = twin == BankTwin::Debit ? "B01" : "B02";
        e.accountDesc = twin == BankTwin::Debit ? "BANK CHARGES" : "INTEREST";
        e.bankName = "STATE BANK";
        e.bankId = 2;
        e.remarks = "QUARTERLY";
        e.amountText = "150";
        return e;
    }
    static TransferEntry transferEntry()
    {
        TransferEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.fromAccount = "T01";
        e.fromAccountDesc = "TRANSFER OUT";
        e.toAccount = "T02";
        e.fromBankName = "STATE BANK";
        e.fromBankId = 2;
        e.toBankName = "CANARA BANK";
        e.toBankId = 3;
        e.modeId = 2;
        e.instrumentNo = "NEFT 77";
        e.amountText = "150";
        e.remarks = "FLOAT";
        return e;
    }

    static QDateTime now() { return QDateTime(QDate(2024, 3, 6), QTime(11, 20, 5)); }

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
    static QString amountOf(const QVariant &value)
    {
        const std::optional<Money> money = Money::fromValue(value);
        return money ? money->amountText() : QString("?");
    }
    static QString stampOf(const QVariant &value) { return dialect::toStored(dialect::dateTimeFrom(value)); }
};
