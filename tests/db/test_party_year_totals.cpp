/*
 * Checks that the per-party, per-year totals in M_TBL_PARTY_YEAR stay equal to M_TBL_TRANSACTION
 * summed by the same keys. ledgerSums() computes the sums afresh and keptSums() reads the stored
 * ones; both go through sums(), which gives sorted text lines that compare directly and print
 * readably on a mismatch. One test writes postings and compares after each change; the other
 * empties the stored totals, lowers the recorded version and lets upgradeSchema() fill them again.
 */
#include "app/registry_schema.h"
#include "db/party_year_totals.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <gtest/gtest.h>

// The yearly totals the database keeps beside the ledger must always equal
// the ledger summed by party, status, code and year, whatever is written.
namespace {

// The non-zero sums of each key, as text, in key order.
QStringList sums(const TestDatabase &t, const QString &statement)
{
    // Both statements must select party, status, code, year, debit and credit in this order, since
    // the columns are read by position. The first posting of addHistory() reads "7 APPRV CBPT01
    // 2024: 1000.50 / 0.00".
    QSqlQuery query(t.db());
    EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
    QStringList rows;
    while (query.next())
        rows << QString("%1 %2 %3 %4: %5 / %6")
                    .arg(query.value(0).toString(), query.value(1).toString().trimmed(),
                         query.value(2).toString().trimmed(), query.value(3).toString())
                    .arg(query.value(4).toDouble(), 0, 'f', 2)
                    .arg(query.value(5).toDouble(), 0, 'f', 2);
    return rows;
}

QStringList ledgerSums(const TestDatabase &t)
{
    // Keys whose debit and credit both round to zero are dropped here and in keptSums(), so a key
    // whose postings have all moved away compares equal whether its stored row is gone or stands
    // at zero. COALESCE keeps a sum of nulls from becoming null, and the year is the first four
    // characters of the date text.
    return sums(t, "SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4), ROUND(SUM(COALESCE(DB_AMT, 0)), 2), "
                   "ROUND(SUM(COALESCE(CR_AMT, 0)), 2) FROM M_TBL_TRANSACTION WHERE PARTY_CODE IS NOT NULL AND "
                   "DOC_STATUS IS NOT NULL AND DOC_DATE IS NOT NULL GROUP BY PARTY_CODE, DOC_STATUS, DOC_CODE, "
                   "SUBSTR(DOC_DATE, 1, 4) HAVING ROUND(SUM(COALESCE(DB_AMT, 0)), 2) <> 0 OR "
                   "ROUND(SUM(COALESCE(CR_AMT, 0)), 2) <> 0 ORDER BY 1, 2, 3, 4");
}

QStringList keptSums(const TestDatabase &t)
{
    return sums(t, "SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_YEAR, ROUND(DB_AMT, 2), ROUND(CR_AMT, 2) FROM "
                   "M_TBL_PARTY_YEAR WHERE ROUND(DB_AMT, 2) <> 0 OR ROUND(CR_AMT, 2) <> 0 ORDER BY 1, 2, 3, 4");
}

void addPosting(const TestDatabase &t, const char *code, int number, const QVariant &party, const char *date,
                const char *debit, const char *credit, const char *status = "APPRV")
{
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, DOC_DATE, DB_AMT, CR_AMT, DOC_STATUS) "
           "VALUES (?, ?, ?, ?, ?, ?, ?)",
           {QString(code), number, party, QString(date), QString(debit), QString(credit), QString(status)});
}

void addHistory(const TestDatabase &t)
{
    // The second and third postings lie on either side of a new year, so a wrong year boundary
    // shows.
    addPosting(t, "CBPT01", 1, 7, "2024-05-01 00:00:00", "1000.50", "0");
    addPosting(t, "FRCR01", 1, 7, "2024-12-31 00:00:00", "0", "400.25");
    addPosting(t, "CBPT01", 2, 7, "2025-01-01 00:00:00", "300", "0");
    addPosting(t, "CBPT01", 3, 8, "2025-06-30 00:00:00", "75.10", "0", "CNCL");
    addPosting(t, "FRCR01", 2, 8, "2026-02-02 00:00:00", "0", "90");
    addPosting(t, "FRCR01", 3, QVariant(), "2026-02-02 00:00:00", "0", "55");
}

} // namespace

TEST(PartyYearTotals, FollowEveryWriteToTheLedger)
{
    TestDatabase t;
    addHistory(t);
    ASSERT_EQ(keptSums(t), ledgerSums(t));
    // Equality alone would also hold for two empty lists, so the count is checked too: six
    // postings, less the one without a party, make five separate keys.
    ASSERT_EQ(keptSums(t).size(), 5) << "the row without a party is left out";

    // The changes build on one another, so their order matters: the posting of 55 gains party 7
    // before its code changes, and the last deletion takes away the 1250.75 set by the second
    // change, not the original 1000.50.
    const char *changes[] = {
        "UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 2",
        "UPDATE M_TBL_TRANSACTION SET DB_AMT = 1250.75 WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 1",
        "UPDATE M_TBL_TRANSACTION SET DOC_DATE = '2023-11-11 00:00:00' WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 1",
        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 9 WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 2",
        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = 7 WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 3",
        "UPDATE M_TBL_TRANSACTION SET PARTY_CODE = NULL WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 3",
        "UPDATE M_TBL_TRANSACTION SET DOC_CODE = 'FRCR02' WHERE DOC_CODE = 'FRCR01' AND DOC_NO = 3",
        "UPDATE M_TBL_TRANSACTION SET REMARKS = 'NO AMOUNT CHANGES' WHERE DOC_CODE = 'CBPT01'",
        "DELETE FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 1",
    };
    for (const char *change : changes) {
        t.exec(change);
        EXPECT_EQ(keptSums(t), ledgerSums(t)) << change;
    }
    t.exec("DELETE FROM M_TBL_TRANSACTION");
    EXPECT_TRUE(keptSums(t).isEmpty());
}

// A database of an earlier version holds its ledger before it keeps any
// yearly totals: the upgrade sums what is there, and an upgrade run again
// over a database that already keeps them neither fails nor counts twice.
TEST(PartyYearTotals, AnUpgradeSumsTheLedgerAlreadyHeld)
{
    TestDatabase t;
    addHistory(t);
    // Only the rows go; the table and its triggers stay, so the upgrade meets objects that already
    // exist.
    t.exec("DELETE FROM M_TBL_PARTY_YEAR");
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {kSchemaVersion - 1});

    const SchemaCheck upgraded = upgradeSchema(t.db(), buildSchema(), kSchemaVersion, schemaSteps());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(keptSums(t), ledgerSums(t));
    // This opens a new key for 2026, which must hold 10.00; a second set of triggers would make it
    // 20.00.
    addPosting(t, "CBPT01", 9, 7, "2026-07-07 00:00:00", "10", "0");
    EXPECT_EQ(keptSums(t), ledgerSums(t)) << "the triggers are there once";
}
