#include "vanteo/registry_schema.h"
#include "db/kept_totals.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

// The sums the database keeps beside the ledger must always equal the
// ledger summed by their keys, whatever is written to it.
namespace {

// Each key's row count and sums, as text, in key order; keys with nothing
// kept (after removals) are left out.
QStringList sums(const TestDatabase &t, const QString &statement)
{
    QSqlQuery query(t.db());
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
    QStringList rows;
    while (query.next()) {
        const int keys = query.record().count() - 3;
        QStringList row;
        for (int i = 0; i < keys; ++i)
            row << query.value(i).toString().trimmed();
        rows << row.join(' ') + QString(": %1 rows %2 / %3")
                                    .arg(query.value(keys).toLongLong())
                                    .arg(query.value(keys + 1).toDouble(), 0, 'f', 2)
                                    .arg(query.value(keys + 2).toDouble(), 0, 'f', 2);
    }
    return rows;
}

const QString kSums = "SUM(COALESCE(DB_AMT, 0)), SUM(COALESCE(CR_AMT, 0))";

struct KeptCase {
    const char *what;
    QString kept;    // the kept table's rows
    QString ledger;  // the same sums from the ledger's rows
};

const QList<KeptCase> &keptCases()
{
    static const QList<KeptCase> cases = {
        {"PartyYears",
         "SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_YEAR, DOC_ROWS, DB_AMT, CR_AMT FROM M_TBL_PARTY_YEAR "
         "WHERE DOC_ROWS <> 0 ORDER BY 1, 2, 3, 4",
         "SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4), COUNT(*), " + kSums +
             " FROM M_TBL_TRANSACTION WHERE PARTY_CODE IS NOT NULL AND DOC_STATUS IS NOT NULL AND DOC_DATE IS NOT "
             "NULL GROUP BY PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4) ORDER BY 1, 2, 3, 4"},
        {"CodeBanks",
         "SELECT DOC_CODE, DOC_STATUS, TO_BANKID, DOC_ROWS, DB_AMT, CR_AMT FROM M_TBL_CODE_BANK "
         "WHERE DOC_ROWS <> 0 ORDER BY 1, 2, 3",
         "SELECT DOC_CODE, DOC_STATUS, COALESCE(TO_BANKID, -1), COUNT(*), " + kSums +
             " FROM M_TBL_TRANSACTION WHERE DOC_STATUS IS NOT NULL GROUP BY DOC_CODE, DOC_STATUS, "
             "COALESCE(TO_BANKID, -1) ORDER BY 1, 2, 3"},
    };
    return cases;
}

void expectKept(const TestDatabase &t, const std::string &after)
{
    for (const KeptCase &c : keptCases())
        EXPECT_EQ(sums(t, c.kept), sums(t, c.ledger)) << c.what << " after " << after;
}

void addPosting(const TestDatabase &t, const char *code, int number, const QVariant &party, const char *date,
                const char *debit, const char *credit, const char *status = "APPRV", const QVariant &bank = 2)
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, DOC_DATE, DB_AMT, CR_AMT, DOC_STATUS, "
           "TO_BANKID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
           {QString(code), number, party, QString(date), QString(debit), QString(credit), QString(status), bank});
}

void addHistory(const TestDatabase &t)
{
    addPosting(t, "CBPT01", 1, 7, "2024-05-01 00:00:00", "1000.50", "0");
    addPosting(t, "FRCR01", 1, 7, "2024-12-31 00:00:00", "0", "400.25", "APPRV", QVariant());
    addPosting(t, "CBPT01", 2, 7, "2025-01-01 00:00:00", "300", "0");
    addPosting(t, "CBPT01", 3, 8, "2025-06-30 00:00:00", "75.10", "0", "CNCL");
    addPosting(t, "FRCR01", 2, 8, "2026-02-02 00:00:00", "0", "90", "APPRV", 3);
    addPosting(t, "FRCR01", 3, QVariant(), "2026-02-02 00:00:00", "0", "55");
}

} // namespace

TEST(KeptTotals, FollowEveryWriteToTheLedger)
{
    TestDatabase t;
    addHistory(t);
    expectKept(t, "the first rows");
    EXPECT_EQ(sums(t, keptCases()[0].kept).size(), 5) << "the row without a party has no party's year";

    const char *changes[] = {
        "UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 2",
        "UPDATE M_TBL_TRANSACTION SET DB_AMT = 1250.75 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 1",
        "UPDATE M_TBL_TRANSACTION SET DOC_DATE = '2023-11-11 00:00:00' WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 1",
        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 9 WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 2",
        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 7 WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 3",
        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = NULL WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 3",
        "UPDATE M_TBL_TRANSACTION SET TO_BANKID = 4 WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 1",
        "UPDATE M_TBL_TRANSACTION SET TO_BANKID = NULL WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 1",
        "UPDATE M_TBL_TRANSACTION SET DOC_CODE = 'FRCR02' WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 3",
        "UPDATE M_TBL_TRANSACTION SET REMARKS = 'NO AMOUNT CHANGES' WHERE DOC_CODE = 'CBPT01'",
        "DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 1",
    };
    for (const char *change : changes) {
        t.exec(change);
        expectKept(t, change);
    }
    t.exec("DELETE FROM M_TBL_TRANSACTION");
    for (const KeptCase &c : keptCases())
        EXPECT_TRUE(sums(t, c.kept).isEmpty()) << c.what;
}

// A database of an earlier version holds its ledger before it keeps any
// sums: the upgrade sums what is there, and an upgrade run again over a
// database that already keeps them neither fails nor counts twice.
TEST(KeptTotals, AnUpgradeSumsTheLedgerAlreadyHeld)
{
    TestDatabase t;
    addHistory(t);
    t.exec("DELETE FROM M_TBL_PARTY_YEAR");
    t.exec("DELETE FROM M_TBL_CODE_BANK");
    // Version 15: the last before the ledger kept its sums.
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {15});

    const SchemaCheck upgraded = upgradeSchema(t.db(), buildSchema(), kSchemaVersion, schemaSteps());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    expectKept(t, "the upgrade");
    addPosting(t, "CBPT01", 9, 7, "2026-07-07 00:00:00", "10", "0");
    expectKept(t, "a row added after the upgrade");
}

// A load of many rows runs with the triggers dropped; starting again sums
// what was loaded, and the triggers keep what follows.
TEST(KeptTotals, ALoadWithTheKeepingStoppedIsSummedWhenItStarts)
{
    TestDatabase t;
    addPosting(t, "CBPT01", 8, 7, "2024-05-01 00:00:00", "10", "0");
    ASSERT_TRUE(kept_totals::stopKeeping(t.db()).ok);
    ASSERT_TRUE(kept_totals::stopKeeping(t.db()).ok) << "stopping twice";
    addHistory(t);
    ASSERT_TRUE(kept_totals::startKeeping(t.db()).ok);
    expectKept(t, "the load");
    t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_NO = 1");
    expectKept(t, "a removal after the load");
}
