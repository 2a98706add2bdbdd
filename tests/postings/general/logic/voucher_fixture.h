#pragma once
#include "app/money.h"
#include "db/dialect.h"
#include "postings/general/general_voucher_save.h"
#include "postings/posting_masters_data.h"
#include "support/database_fixture.h"
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

// The masters of the postings, a cheque voucher for party 501 and the reads
// of the rows it writes.
class VoucherFixture : public DatabaseFixture {
protected:
    VoucherFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        addPostingMasters(t);
    }
    ~VoucherFixture() override { QLocale::setDefault(QLocale::c()); }

    static VoucherEntry chequeEntry(VoucherTwin twin)
    {
        VoucherEntry e;
        e.docDate = QDate(2024, 3, 5);
        e.partyCode = "501";
        e.accountCode = twin == VoucherTwin::Expense ? "E01" : "I01";
        e.accountDesc = twin == VoucherTwin::Expense ? "OFFICE RENT" : "COMMISSION";
        e.bankName = "STATE BANK";
        e.bankId = 2;
        e.modeName = "CHEQUE";
        e.modeId = 2;
        e.instrumentNo = "CHQ 991";
        e.instrumentDate = "04/03/2024";
        e.instrumentBankName = "CANARA BANK";
        e.instrumentBankId = 3;
        e.amountText = "1500";
        e.remarks = " MARCH RENT ";
        if (twin == VoucherTwin::Expense)
            e.collectedBy = "MOHAN";
        return e;
    }

    // Checks and saves; the test fails on a refusal.
    Outcome save(VoucherTwin twin, VoucherEntry &entry,
                 const QDateTime &now = QDateTime(QDate(2024, 3, 6), QTime(10, 15, 30)))
    {
        const VoucherTwinTraits &traits = voucherTwin(twin);
        const CheckedVoucher checked = Voucher_Check(t.db(), traits, entry);
        EXPECT_TRUE(checked.check.ok()) << checked.check.message.toStdString();
        return Voucher_Save(t.db(), traits, entry, checked, login.User_FullName, now);
    }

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
