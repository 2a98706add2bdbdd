#include "vanteo/registry_schema.h"
#include "db/dialect.h"
#include "db/kept_totals.h"
#include "db/schema_catalog.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "db/transaction.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

// The sums the database keeps beside the ledger must always equal the
// ledger summed by their keys, whatever is written to it, before the changes
// are folded in and after.
namespace {

// Whole paise as an amount's text: 100050 -> "1000.50".
QString paiseText(qint64 paise)
{
    const qint64 whole = paise < 0 ? -paise : paise;
    return QString("%1%2.%3").arg(paise < 0 ? "-" : "").arg(whole / 100).arg(whole % 100, 2, 10, QChar('0'));
}

// Each key's row count and sums, as text, in key order. The last three
// columns are the count and the two sums, in whole paise when `inPaise`.
QStringList sums(const TestDatabase &t, const QString &statement, const QVariantList &values, bool inPaise)
{
    QSqlQuery query(t.db());
    EXPECT_TRUE(query.prepare(statement)) << statement.toStdString();
    for (const QVariant &value : values)
        query.addBindValue(value);
    EXPECT_TRUE(query.exec()) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    QStringList rows;
    while (query.next()) {
        const int keys = query.record().count() - 3;
        QStringList row;
        for (int i = 0; i < keys; ++i)
            row << query.value(i).toString().trimmed();
        const auto amount = [&](int column) {
            return inPaise ? paiseText(query.value(column).toLongLong())
                           : QString::number(query.value(column).toDouble(), 'f', 2);
        };
        rows << row.join(' ') + QString(": %1 rows %2 / %3")
                                    .arg(query.value(keys).toLongLong())
                                    .arg(amount(keys + 1), amount(keys + 2));
    }
    return rows;
}

const QString kSums = "ROUND(SUM(COALESCE(DB_AMT, 0)), 2), ROUND(SUM(COALESCE(CR_AMT, 0)), 2)";

struct KeptCase {
    const char *what;
    const kept_totals::Kept &kept;
    QString order;   // the key columns' positions
    QString ledger;  // the same sums from the ledger's rows
};

const QList<KeptCase> &keptCases()
{
    static const QList<KeptCase> cases = {
        {"PartyYears", kept_totals::partyYears(), "1, 2, 3, 4",
         "SELECT PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4), COUNT(*), " + kSums +
             " FROM M_TBL_TRANSACTION WHERE PARTY_CODE IS NOT NULL AND DOC_STATUS IS NOT NULL AND DOC_DATE IS NOT "
             "NULL GROUP BY PARTY_CODE, DOC_STATUS, DOC_CODE, SUBSTR(DOC_DATE, 1, 4) ORDER BY 1, 2, 3, 4"},
        {"CodeBanks", kept_totals::codeBanks(), "1, 2, 3",
         "SELECT DOC_CODE, DOC_STATUS, COALESCE(TO_BANKID, -1), COUNT(*), " + kSums +
             " FROM M_TBL_TRANSACTION WHERE DOC_STATUS IS NOT NULL GROUP BY DOC_CODE, DOC_STATUS, "
             "COALESCE(TO_BANKID, -1) ORDER BY 1, 2, 3"},
    };
    return cases;
}

// The kept rows of every key as a read finds them (the changes not folded
// yet added), or the folded rows alone.
QStringList keptSums(const TestDatabase &t, const KeptCase &c, bool foldedOnly)
{
    QStringList keys;
    for (const Column &key : c.kept.keys)
        keys << key.name;
    if (foldedOnly)
        return sums(t,
                    QString("SELECT %1, DOC_ROWS, DB_PAISE, CR_PAISE FROM %2 WHERE DOC_ROWS <> 0 ORDER BY %3")
                        .arg(keys.join(", "), c.kept.table, c.order),
                    {}, true);
    const kept_totals::KeptRows read = kept_totals::keptRows(c.kept, "1 = 1", {});
    return sums(t, QString("SELECT %1, DOC_ROWS, DB_PAISE, CR_PAISE FROM %2 K ORDER BY %3")
                       .arg(keys.join(", "), read.table, c.order),
                read.values, true);
}

qint64 changesWaiting(const TestDatabase &t)
{
    qint64 rows = 0;
    for (const KeptCase &c : keptCases())
        rows += t.scalar("SELECT COUNT(*) FROM " + c.kept.changes).toLongLong();
    return rows;
}

// As a read finds them, then folded.
void expectKept(const TestDatabase &t, const std::string &after)
{
    for (const KeptCase &c : keptCases())
        EXPECT_EQ(keptSums(t, c, false), sums(t, c.ledger, {}, false)) << c.what << " after " << after;
    ASSERT_TRUE(kept_totals::fold(t.db()).ok) << after;
    EXPECT_EQ(changesWaiting(t), 0) << "folded after " << after;
    for (const KeptCase &c : keptCases())
        EXPECT_EQ(keptSums(t, c, true), sums(t, c.ledger, {}, false)) << c.what << " folded after " << after;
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
    // On the embedded database the saves add into the kept rows themselves.
    EXPECT_EQ(changesWaiting(t), t.onPostgres() ? 11 : 0) << "six rows appended to the codes' changes, five to "
                                                              "the parties'";
    expectKept(t, "the first rows");
    EXPECT_EQ(keptSums(t, keptCases()[0], true).size(), 5) << "the row without a party has no party's year";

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
    // An edit that writes back the same keys and amounts moves nothing.
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = DOC_STATUS, DB_AMT = DB_AMT, DOC_DATE = DOC_DATE");
    EXPECT_EQ(changesWaiting(t), 0);
    t.exec("DELETE FROM M_TBL_TRANSACTION");
    expectKept(t, "everything removed");
    for (const KeptCase &c : keptCases())
        EXPECT_TRUE(keptSums(t, c, false).isEmpty()) << c.what;
}

// Amounts that no binary fraction holds, added and taken away many times,
// leave exact whole paise: nothing drifts, and a key with nothing left holds
// exactly nothing.
TEST(KeptTotals, SumsStayInWholePaise)
{
    TestDatabase t;
    {
        Transaction load(t.db());
        ASSERT_TRUE(load.started()) << load.error().toStdString();
        QSqlQuery insert(t.db());
        ASSERT_TRUE(insert.prepare("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, DOC_DATE, DB_AMT, "
                                   "CR_AMT, DOC_STATUS, TO_BANKID) VALUES ('FRDB01', ?, 7, '2025-03-01 00:00:00', ?, "
                                   "0, 'APPRV', 2)"));
        for (int i = 1; i <= 600; ++i) {
            insert.addBindValue(i);
            insert.addBindValue(i % 2 ? QString("0.1") : QString("0.2"));
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        ASSERT_TRUE(load.commit().ok);
    }
    const auto debit = [&t] {
        const kept_totals::KeptRows read =
            kept_totals::keptRows(kept_totals::codeBanks(), "T.DOC_CODE = ?", {"FRDB01"});
        return t.scalar("SELECT CAST(SUM(DB_PAISE) AS BIGINT) FROM " + read.table + " K", read.values);
    };
    EXPECT_EQ(debit().toLongLong(), 9000) << "300 x 0.1 and 300 x 0.2, as a read finds them";
    ASSERT_TRUE(kept_totals::fold(t.db()).ok);
    EXPECT_EQ(debit().toLongLong(), 9000) << "folded";
    if (!t.onPostgres())
        EXPECT_EQ(t.scalar("SELECT typeof(DB_PAISE) FROM M_TBL_CODE_BANK_SUMS WHERE DOC_CODE = 'FRDB01'").toString(),
                  "integer");

    t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_NO % 2 = 0");
    EXPECT_EQ(debit().toLongLong(), 3000) << "the 0.2s taken away";
    t.exec("DELETE FROM M_TBL_TRANSACTION");
    EXPECT_TRUE(debit().isNull()) << "nothing left to list";
    ASSERT_TRUE(kept_totals::fold(t.db()).ok);
    EXPECT_EQ(t.scalar("SELECT DB_PAISE FROM M_TBL_CODE_BANK_SUMS WHERE DOC_CODE = 'FRDB01'").toLongLong(), 0);
}

namespace {

// The sums as version 16 kept them: one row per key, the triggers adding
// each ledger row's amounts into it (taking off and moving as the rows went).
void makeVersion16Keeping(const TestDatabase &t)
{
    ASSERT_TRUE(kept_totals::stopKeeping(t.db()).ok);
    for (const KeptCase &c : keptCases())
        for (const QString &table : {c.kept.table, c.kept.changes})
            t.exec("DROP TABLE " + table);
    struct Old {
        const char *table, *name, *keys, *keyOf, *kept, *moving;  // keyOf: each key from a row %1, apart by ';'
    };
    const Old olds[] = {
        {"M_TBL_PARTY_YEAR", "PARTY_YEAR", "PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_YEAR",
         "%1.PARTY_CODE; %1.DOC_STATUS; %1.DOC_CODE; SUBSTR(%1.DOC_DATE, 1, 4)",
         "%1.PARTY_CODE IS NOT NULL AND %1.DOC_STATUS IS NOT NULL AND %1.DOC_CODE IS NOT NULL AND "
         "%1.DOC_DATE IS NOT NULL",
         "PARTY_CODE, DOC_STATUS, DOC_CODE, DOC_DATE, DB_AMT, CR_AMT"},
        {"M_TBL_CODE_BANK", "CODE_BANK", "DOC_CODE, DOC_STATUS, TO_BANKID",
         "%1.DOC_CODE; %1.DOC_STATUS; COALESCE(%1.TO_BANKID, -1)",
         "%1.DOC_CODE IS NOT NULL AND %1.DOC_STATUS IS NOT NULL",
         "DOC_CODE, DOC_STATUS, TO_BANKID, DB_AMT, CR_AMT"},
    };
    for (const Old &old : olds) {
        const QString keys = old.keys;
        QStringList columns;
        for (const QString &key : keys.split(", "))
            columns << key + (key == "PARTY_CODE" || key == "TO_BANKID" ? " BIGINT" : " VARCHAR(10)");
        t.exec(QString("CREATE TABLE %1 (%2, DB_AMT NUMERIC(18,2) DEFAULT 0, CR_AMT NUMERIC(18,2) DEFAULT 0, "
                       "DOC_ROWS BIGINT DEFAULT 0, PRIMARY KEY (%3))")
                   .arg(old.table, columns.join(", "), keys));
        const auto add = [&](const QString &row) {
            return QString("INSERT INTO %1 (%2, DB_AMT, CR_AMT, DOC_ROWS) SELECT %3, COALESCE(%4.DB_AMT, 0), "
                           "COALESCE(%4.CR_AMT, 0), 1 WHERE %5 ON CONFLICT (%2) DO UPDATE SET DB_AMT = %1.DB_AMT + "
                           "EXCLUDED.DB_AMT, CR_AMT = %1.CR_AMT + EXCLUDED.CR_AMT, DOC_ROWS = %1.DOC_ROWS + 1")
                .arg(old.table, keys, QString(old.keyOf).arg(row).replace(';', ','), row, QString(old.kept).arg(row));
        };
        const auto take = [&](const QString &row) {
            QStringList match;
            const QStringList names = keys.split(", "), values = QString(old.keyOf).arg(row).split("; ");
            for (int i = 0; i < names.size(); ++i)
                match << names[i] + " = " + values[i];
            return QString("UPDATE %1 SET DB_AMT = DB_AMT - COALESCE(%2.DB_AMT, 0), CR_AMT = CR_AMT - "
                           "COALESCE(%2.CR_AMT, 0), DOC_ROWS = DOC_ROWS - 1 WHERE %3")
                .arg(old.table, row, match.join(" AND "));
        };
        if (t.onPostgres()) {
            t.exec(QString("CREATE OR REPLACE FUNCTION FN_%1() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN "
                           "IF TG_OP <> 'INSERT' THEN %2; END IF; IF TG_OP <> 'DELETE' THEN %3; END IF; "
                           "RETURN NULL; END $$")
                       .arg(old.name, take("OLD"), add("NEW")));
            t.exec(QString("CREATE TRIGGER TR_%1 AFTER INSERT OR DELETE OR UPDATE OF %2 ON M_TBL_TRANSACTION "
                           "FOR EACH ROW EXECUTE FUNCTION FN_%1()")
                       .arg(old.name, old.moving));
        } else {
            t.exec(QString("CREATE TRIGGER TR_%1_ADD AFTER INSERT ON M_TBL_TRANSACTION BEGIN %2; END")
                       .arg(old.name, add("NEW")));
            t.exec(QString("CREATE TRIGGER TR_%1_TAKE AFTER DELETE ON M_TBL_TRANSACTION BEGIN %2; END")
                       .arg(old.name, take("OLD")));
            t.exec(QString("CREATE TRIGGER TR_%1_MOVE AFTER UPDATE OF %2 ON M_TBL_TRANSACTION BEGIN %3; %4; END")
                       .arg(old.name, old.moving, take("OLD"), add("NEW")));
        }
    }
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {16});
}

bool holdsTable(const TestDatabase &t, const QString &table)
{
    SchemaCatalog catalog;
    EXPECT_TRUE(readCatalog(t.db(), catalog).ok);
    return catalog.hasTable(table);
}

} // namespace

// A database of version 16 holds its sums added into one row per key by its
// own triggers: the upgrade drops them and their tables, and sums the ledger
// afresh; run again, it neither fails nor counts twice.
TEST(KeptTotals, AnUpgradeReplacesTheSumsAddedIntoOneRowPerKey)
{
    TestDatabase t;
    makeVersion16Keeping(t);
    addHistory(t);
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'CBPT01' AND DOC_NO = 2");
    ASSERT_EQ(t.scalar("SELECT DOC_ROWS FROM M_TBL_CODE_BANK WHERE DOC_CODE = 'CBPT01' AND DOC_STATUS = 'CNCL'")
                  .toLongLong(),
              2)
        << "the version 16 triggers keep their sums";

    const SchemaCheck upgraded = upgradeSchema(t.db(), buildSchema(), kSchemaVersion, schemaSteps());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_FALSE(holdsTable(t, "M_TBL_PARTY_YEAR"));
    EXPECT_FALSE(holdsTable(t, "M_TBL_CODE_BANK"));
    EXPECT_EQ(changesWaiting(t), 0);
    expectKept(t, "the upgrade");
    // A trigger of version 16 left behind would fail this: its table is gone.
    addPosting(t, "CBPT01", 9, 7, "2026-07-07 00:00:00", "10", "0");
    expectKept(t, "a row added after the upgrade");

    ASSERT_TRUE(kept_totals::upgradeFromAddedRows(t.db()).ok) << "run again";
    addPosting(t, "CBPT01", 10, 7, "2026-07-08 00:00:00", "20", "0");
    expectKept(t, "the upgrade run again");
}

// A database older than the kept sums is summed by the same step.
TEST(KeptTotals, AnUpgradeSumsTheLedgerOfADatabaseThatKeptNoSums)
{
    TestDatabase t;
    addHistory(t);
    ASSERT_TRUE(kept_totals::stopKeeping(t.db()).ok);
    for (const KeptCase &c : keptCases())
        for (const QString &table : {c.kept.table, c.kept.changes})
            t.exec("DROP TABLE " + table);
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {15});

    const SchemaCheck upgraded = upgradeSchema(t.db(), buildSchema(), kSchemaVersion, schemaSteps());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    expectKept(t, "the upgrade");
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
    EXPECT_EQ(changesWaiting(t), 0) << "the change of the row before the load is in the sums made afresh";
    expectKept(t, "the load");
    t.exec("DELETE FROM M_TBL_TRANSACTION WHERE DOC_NO = 1");
    expectKept(t, "a removal after the load");
}

namespace {

// An approved receipt row of the party into the bank.
void post(QSqlDatabase db, int number, int party, int bank)
{
    const Outcome added = sql::run(db,
                                   "INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, DOC_DATE, DB_AMT, "
                                   "CR_AMT, DOC_STATUS, TO_BANKID) VALUES ('FRDB01', ?, ?, '2026-03-01 00:00:00', "
                                   "100, 0, 'APPRV', ?)",
                                   {number, party, bank});
    ASSERT_TRUE(added.ok) << number << ": " << added.error.toStdString();
}

void cancel(QSqlDatabase db, int number)
{
    const Outcome marked =
        sql::run(db, "UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL' WHERE DOC_CODE = 'FRDB01' AND DOC_NO = ?",
                 {number});
    ASSERT_TRUE(marked.ok) << number << ": " << marked.error.toStdString();
}

// A statement that waited for another connection's lock fails at once
// instead of hanging the test.
void waitForNoLock(QSqlDatabase db) { ASSERT_TRUE(QSqlQuery(db).exec("SET lock_timeout = '2s'")); }

} // namespace

// Two workstations whose saves touch the same keys in opposite orders (a new
// receipt on one bank against a cancellation on another, each party's year on
// both) hold their transactions open together: neither waits for the other,
// nor does a fold between them, nor a fold while another folds.
TEST(KeptTotals, SavesTakingKeysInOppositeOrdersNeverWaitOnEachOther)
{
    TestDatabase t;
    if (!t.onPostgres())
        GTEST_SKIP() << "the embedded database lets one workstation write at a time";
    post(t.db(), 1, 7, 2);
    post(t.db(), 2, 8, 3);
    QSqlDatabase first = t.openPeer("kept_first"), second = t.openPeer("kept_second"),
                 folder = t.openPeer("kept_folder");
    for (QSqlDatabase db : {first, second, folder, t.db()})
        waitForNoLock(db);
    {
        Transaction one(first), other(second);
        ASSERT_TRUE(one.started() && other.started());
        post(first, 3, 7, 2);
        post(second, 4, 8, 3);
        cancel(first, 2);
        post(second, 5, 7, 2);
        cancel(second, 1);
        // Moves what was committed, leaves what is not.
        ASSERT_TRUE(kept_totals::fold(folder).ok);
        ASSERT_TRUE(one.commit().ok);
        ASSERT_TRUE(other.commit().ok);
    }
    EXPECT_GT(changesWaiting(t), 0) << "the saves' changes stayed for the next fold";
    {
        // Another connection in the middle of its fold: this one goes on
        // without waiting, and leaves the changes to it.
        Transaction folding(folder);
        ASSERT_TRUE(folding.started());
        ASSERT_TRUE(kept_totals::fold(folder).ok);
        ASSERT_TRUE(kept_totals::fold(t.db()).ok);
        EXPECT_GT(changesWaiting(t), 0) << "left to the other folder";
    }
    expectKept(t, "saves in opposite orders");
}

// On the embedded database the triggers count an amount in whole paise and a
// date's year without calling a function. They must count exactly as the
// reads do: the paise as ROUND gives them, halves away from zero, whatever the
// amount (a binary fraction just below a half, the sign, beyond where a
// double holds halves, a whole number stored as one, text), and the year so
// that a read of the years before one finds every row before it.
TEST(KeptTotals, TheEmbeddedTriggersCountAsTheReadsDo)
{
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "the server's triggers count through the reads' own SQL";
    const QVariant amounts[] = {QString("0.005"), QString("-0.005"), QString("2.675"), QString("-2.675"),
                                QString("1.005"), QString("1000.50"), QString("0.1"), 0.125, -0.125, 100, -7,
                                QString("99999999999.995"), QString("45035996273704.96"),
                                QString("45035996273704.97"), QString("900000000000000.25"), 4503599627370497LL,
                                QString("12abc"), QVariant()};
    int number = 0;
    for (const QVariant &amount : amounts) {
        t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, DOC_DATE, DB_AMT, CR_AMT, DOC_STATUS, "
               "TO_BANKID) VALUES ('FRDB01', ?, 7, '2026-03-01 00:00:00', ?, 0, 'APPRV', ?)",
               {++number, amount, number});
        const qint64 read =
            t.scalar("SELECT " + kept_totals::paiseOf("DB_AMT") + " FROM M_TBL_TRANSACTION WHERE DOC_NO = ?", {number})
                .toLongLong();
        EXPECT_EQ(t.scalar("SELECT DB_PAISE FROM M_TBL_CODE_BANK_SUMS WHERE DOC_CODE = 'FRDB01' AND TO_BANKID = ?",
                           {number})
                      .toLongLong(),
                  read)
            << amount.toString().toStdString();
    }

    const QString dates[] = {"2026-12-01 00:00:00", "1000-01-01 00:00:00", "9998-12-31 23:59:59",
                             "0999-06-30 00:00:00", "9999-01-01 00:00:00", "2026-03-01", "20261231",
                             " 2026-01-01", "01/12/2026", "2026", "202", ""};
    const QString years[] = {"0000", "0999", "1000", "1001", "2025", "2026", "2027", "9998", "9999"};
    const QString year = kept_totals::partyYears().plainKeyOf.last().arg("T");
    for (const QString &date : dates) {
        for (const QString &before : years)
            EXPECT_EQ(t.scalar(QString("SELECT %1 < ? FROM (SELECT ? AS DOC_DATE) T").arg(year), {before, date}).toInt(),
                      date < before ? 1 : 0)
                << date.toStdString() << " against the years before " << before.toStdString();
        if (date.size() >= 10 && date[4] == '-' && date.left(4) >= "1000" && date.left(4) <= "9998")
            EXPECT_EQ(t.scalar(QString("SELECT %1 FROM (SELECT ? AS DOC_DATE) T").arg(year), {date}).toString(),
                      date.left(4));
    }
}

// The ledger's inserts, its updates of what the sums are kept by and its
// deletions, with the triggers they carry, may not stop halfway: SQLite then
// keeps no journal of the pages they change (a fifth of a receipt's save).
// A database whose triggers still call functions gets the new ones from the
// upgrade, its sums left as they were.
TEST(KeptTotals, TheEmbeddedLedgerWritesNeedNoJournalOfTheirOwn)
{
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "SQLite's statement journal";
    addHistory(t);
    // The triggers as version 18 made them: ROUND and SUBSTR.
    for (const QString &name : {QString("TR_CODE_BANK_ADD"), QString("TR_PARTY_YEAR_ADD")}) {
        const QString made = t.scalar("SELECT sql FROM sqlite_master WHERE name = ?", {name}).toString();
        t.exec("DROP TRIGGER " + name);
        t.exec(QString(made).replace("COALESCE(NEW.DB_AMT, 0)", "ROUND(COALESCE(NEW.DB_AMT, 0) * 100) / 100"));
    }
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {18});
    const auto functionCalls = [&t](const QString &statement) {
        QSqlQuery plan(t.db());
        EXPECT_TRUE(plan.exec("EXPLAIN " + statement)) << statement.toStdString();
        int calls = 0;
        while (plan.next())
            if (plan.value(1).toString().endsWith("Func") || plan.value(1).toString() == "Function")
                ++calls;
        return calls;
    };
    const QString insert = "INSERT OR ROLLBACK INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE, DOC_DATE, DB_AMT, "
                           "DOC_STATUS) VALUES ('FRDB01', 9, 7, '2026-03-01 00:00:00', 10, 'APPRV')";
    ASSERT_GT(functionCalls(insert), 0) << "version 18's triggers call functions";

    const SchemaCheck upgraded = upgradeSchema(t.db(), buildSchema(), kSchemaVersion, schemaSteps());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(dialect::insertEndingTransaction(t.db()) + " INTO", insert.left(insert.indexOf(" M_TBL")));
    for (const QString &statement :
         {insert, QString("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL', DB_AMT = 5, DOC_DATE = '2027-01-01', "
                          "PARTY_CODE = 8, TO_BANKID = 4, DOC_CODE = 'FRCR02' WHERE DOC_NO = 1"),
          QString("DELETE FROM M_TBL_TRANSACTION WHERE DOC_NO = 2")})
        EXPECT_EQ(functionCalls(statement), 0) << statement.toStdString();
    expectKept(t, "the upgrade");
    t.exec(insert);
    t.exec("UPDATE M_TBL_TRANSACTION SET DOC_STATUS = 'CNCL', DB_AMT = 5 WHERE DOC_NO = 1");
    expectKept(t, "writes after the upgrade");
}
