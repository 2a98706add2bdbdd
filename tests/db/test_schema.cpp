#include "db/dialect.h"
#include "db/schema.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

TEST(Schema, CreatesMissingTablesColumnsAndSeedsOnceAndKeepsData)
{
    TestDatabase t(false);
    Schema first;
    first.addTable({"M_TBL_SAMPLE", {col::bigint("CODE"), col::text("NAME", 20)}, {"CODE"}});
    first.addSeed({"M_TBL_SAMPLE", {"CODE"}, {{"CODE", 0}, {"NAME", QString(".")}}});
    ASSERT_TRUE(ensureSchema(t.db(), first).ok);
    t.exec("UPDATE M_TBL_SAMPLE SET NAME = 'KEPT' WHERE CODE = 0");

    // A later subsystem adds its own columns to the same table.
    Schema later = first;
    later.addColumns("M_TBL_SAMPLE", {col::amount("RATE", "0"), col::date("FROM_DATE")});
    later.addIndex({"IX_SAMPLE_NAME", "M_TBL_SAMPLE", {"NAME"}, false});
    const Outcome again = ensureSchema(t.db(), later);
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    ASSERT_TRUE(ensureSchema(t.db(), later).ok) << "running twice changes nothing";

    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_SAMPLE").toInt(), 1) << "seed rows are inserted once";
    EXPECT_EQ(t.scalar("SELECT NAME FROM M_TBL_SAMPLE").toString(), "KEPT");
    QSqlQuery probe(t.db());
    ASSERT_TRUE(probe.exec("SELECT * FROM M_TBL_SAMPLE WHERE 1 = 0"));
    EXPECT_GE(probe.record().indexOf("RATE"), 0);
}

TEST(Schema, AFailingDefinitionNamesTheTable)
{
    TestDatabase t(false);
    Schema broken;
    broken.addTable({"M_TBL_BROKEN", {col::text("A"), col::text("A")}, {}});
    const Outcome made = ensureSchema(t.db(), broken);
    EXPECT_FALSE(made.ok);
    EXPECT_TRUE(made.error.contains("M_TBL_BROKEN"));
}

TEST(Dialect, DatesHaveOneStoredFormThatSortsAndReadsBack)
{
    EXPECT_EQ(dialect::toStored(QDate(2026, 3, 9)), "2026-03-09 00:00:00");
    EXPECT_EQ(dialect::toStored(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 1))), "2026-03-09 07:05:01");
    EXPECT_EQ(dialect::endOfDay(QDate(2026, 3, 9)), "2026-03-09 23:59:59");
    EXPECT_EQ(dialect::dateFrom(QVariant("2026-03-09 00:00:00")), QDate(2026, 3, 9));
    EXPECT_EQ(dialect::dateTimeFrom(QVariant(QDateTime(QDate(2026, 3, 9), QTime(1, 2, 3)))).time(), QTime(1, 2, 3));
    EXPECT_FALSE(dialect::dateTimeFrom(QVariant()).isValid());

    TestDatabase t;
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE) VALUES ('X', 1, ?)", {dialect::toStored(QDateTime(QDate(2026, 3, 9), QTime(18, 0)))});
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE) VALUES ('X', 2, ?)", {dialect::toStored(QDate(2026, 3, 10))});
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_DATE BETWEEN ? AND ?",
                       {dialect::toStored(QDate(2026, 3, 9)), dialect::endOfDay(QDate(2026, 3, 9))}).toInt(), 1)
        << "a 'to' date covers its whole day";
    const QString now = t.scalar("SELECT " + dialect::serverNow(t.db())).toString();
    EXPECT_EQ(now.size(), 19);
}
