/*
 * Checks how a Schema is declared, how ensureSchema applies it to a database, and how dates are
 * stored and read. A Schema collects tables, added columns, indexes and seed rows; its problems()
 * lists where the declarations disagree, and that needs no database. ensureSchema then makes what
 * is missing, may be run again on the same database, and undoes its work when a definition fails.
 * The last test follows dates through the dialect functions and through a query over a range of
 * days.
 */
#include "vanteo/registry_schema.h"
#include "db/dialect.h"
#include "db/schema.h"
#include "support/test_database.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <gtest/gtest.h>

// Applies a schema, changes the seeded row, then applies a larger schema twice. The row count and
// the changed name together show that data already there is neither doubled nor overwritten.
TEST(Schema, CreatesMissingTablesColumnsAndSeedsOnceAndKeepsData)
{
    TestDatabase t(false);
    Schema first;
    first.addTable({"M_TBL_SAMPLE", {col::bigint("CODE"), col::text("NAME", 20)}, {"CODE"}});
    // CODE is the seed's key. The row is renamed to KEPT below but keeps its CODE 0, so the later
    // runs must recognise it by the key and not by its full contents.
    first.addSeed({"M_TBL_SAMPLE", {"CODE"}, {{"CODE", 0}, {"NAME", QString(".")}}});
    ASSERT_TRUE(ensureSchema(t.db(), first).ok);
    t.exec("UPDATE M_TBL_SAMPLE SET NAME = 'KEPT' WHERE CODE = 0");

    // A later subsystem adds its own columns to the same table.
    Schema later = first;
    // Works on a copy, so the first declaration stays as it was applied; the new columns must
    // reach a table that already holds a row.
    later.addColumns("M_TBL_SAMPLE", {col::amount("RATE", "0"), col::date("FROM_DATE")});
    later.addIndex({"IX_SAMPLE_NAME", "M_TBL_SAMPLE", {"NAME"}, false});
    const Outcome again = ensureSchema(t.db(), later);
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    ASSERT_TRUE(ensureSchema(t.db(), later).ok) << "running twice changes nothing";

    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_SAMPLE").toInt(), 1) << "seed rows are inserted once";
    EXPECT_EQ(t.scalar("SELECT NAME FROM M_TBL_SAMPLE").toString(), "KEPT");
    // The condition 1 = 0 returns no row, yet the result still describes its columns, which is
    // enough to look for RATE.
    QSqlQuery probe(t.db());
    ASSERT_TRUE(probe.exec("SELECT * FROM M_TBL_SAMPLE WHERE 1 = 0"));
    EXPECT_GE(probe.record().indexOf("RATE"), 0);
}

// The sound table is declared ahead of the broken one, whose default cannot be parsed, so that
// there is something to roll back when the second table fails.
TEST(Schema, AFailingDefinitionNamesTheTableAndCreatesNothing)
{
    TestDatabase t(false);
    Schema broken;
    broken.addTable({"M_TBL_FINE", {col::text("A", 10)}, {}});
    broken.addTable({"M_TBL_BROKEN", {col::text("A", 10, "no such value (")}, {}});
    const Outcome made = ensureSchema(t.db(), broken);
    EXPECT_FALSE(made.ok);
    EXPECT_TRUE(made.error.contains("M_TBL_BROKEN")) << made.error.toStdString();
    EXPECT_FALSE(tableExists(t.db(), "M_TBL_FINE")) << "the tables made before the failure are rolled back";
}

// Two registrations of one table must agree: one area owns the table, the
// others add their own columns; anything else is reported, naming the table.
struct DeclarationCase {
    const char *what;
    std::function<void(Schema &)> declare;
    const char *problem;  // a text the problems must hold; empty when sound
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it the struct would
// be shown as raw bytes.
void PrintTo(const DeclarationCase &c, std::ostream *os) { *os << c.what; }

class SchemaDeclaration : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(SchemaDeclaration, ReportsWhatDisagrees)
{
    Schema schema;
    // The owner's declaration that the cases add to or contradict; the widths and key here are
    // what their expected texts refer to.
    schema.addTable({"M_TBL_OWNED", {col::bigint("CODE"), col::text("NAME", 100)}, {"CODE"}});
    GetParam().declare(schema);
    const QString problems = schema.problems().join('\n');
    // An empty text is contained in any string, so a sound case needs its own branch; otherwise it
    // would pass whatever problems were reported.
    if (QString(GetParam().problem).isEmpty())
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    else
        EXPECT_TRUE(problems.contains(GetParam().problem, Qt::CaseInsensitive)) << problems.toStdString();
}

// The function at the end turns each case's text into part of its test name, so the texts must be
// unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemaDeclaration,
    ::testing::Values(
        DeclarationCase{"TableDefinedTwice",
                        [](Schema &s) { s.addTable({"m_tbl_owned", {col::bigint("CODE"), col::text("NAME", 100)}, {"CODE"}}); },
                        "M_TBL_OWNED"},
        DeclarationCase{"ColumnWidthDisagrees", [](Schema &s) { s.addColumns("M_TBL_OWNED", {col::text("NAME", 20)}); },
                        "NAME text(100) and NAME text(20)"},
        DeclarationCase{"ColumnDefaultDisagrees",
                        [](Schema &s) {
                            // Name, type and width agree here; the default 'N' is the sole
                            // difference.
                            s.addColumns("M_TBL_OWNED", {col::text("FLAG", 1, "'N'")});
                            s.addColumns("M_TBL_OWNED", {col::text("FLAG", 1)});
                        },
                        "M_TBL_OWNED: column declared twice differently"},
        DeclarationCase{"ColumnListedTwiceInOneTable",
                        [](Schema &s) { s.addTable({"M_TBL_TWICE", {col::text("A"), col::text("A")}, {}}); },
                        "M_TBL_TWICE: column A"},
        DeclarationCase{"SameColumnFromTwoAreas",
                        [](Schema &s) {
                            // NAME repeats the owner's width of 100, and START_DT is declared
                            // alike both times, so repetition alone is no problem.
                            s.addColumns("M_TBL_OWNED", {col::date("START_DT"), col::text("NAME", 100)});
                            s.addColumns("M_TBL_OWNED", {col::date("START_DT")});
                        },
                        ""},
        DeclarationCase{"ColumnsBeforeTheOwner",
                        [](Schema &s) {
                            s.addColumns("M_TBL_LATER", {col::text("EXTRA", 5)});
                            s.addTable({"M_TBL_LATER", {col::bigint("CODE")}, {"CODE"}});
                        },
                        ""},
        DeclarationCase{"ColumnsWithoutAnOwner", [](Schema &s) { s.addColumns("M_TBL_NOBODY", {col::text("X", 5)}); },
                        "M_TBL_NOBODY: columns added, but no area defines the table"},
        DeclarationCase{"IndexNameReused",
                        [](Schema &s) {
                            // Both indexes are on the same table and differ just in their columns,
                            // so the name alone does not make them equal.
                            s.addIndex({"IX_OWNED", "M_TBL_OWNED", {"NAME"}, false});
                            s.addIndex({"IX_OWNED", "M_TBL_OWNED", {"CODE", "NAME"}, false});
                        },
                        "index IX_OWNED declared twice differently"},
        DeclarationCase{"SameIndexTwice",
                        [](Schema &s) {
                            s.addIndex({"IX_OWNED", "M_TBL_OWNED", {"NAME"}, false});
                            s.addIndex({"IX_OWNED", "M_TBL_OWNED", {"NAME"}, false});
                        },
                        ""}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(Schema, ColumnsDeclaredBeforeTheOwnerFollowTheOwnersColumns)
{
    Schema schema;
    schema.addColumns("M_TBL_LATER", {col::text("EXTRA", 5)});
    schema.addTable({"M_TBL_LATER", {col::bigint("CODE"), col::text("NAME", 10)}, {"CODE"}});
    // The columns added early and the owner's definition must end up in a single entry, not in two
    // tables of one name.
    ASSERT_EQ(schema.tables().size(), 1);
    QStringList names;
    for (const Column &column : schema.tables().first().columns)
        names << column.name;
    // EXTRA was declared first but comes last: the owner's columns keep the lead, and the primary
    // key is the owner's.
    EXPECT_EQ(names, QStringList({"CODE", "NAME", "EXTRA"}));
    EXPECT_EQ(schema.tables().first().primaryKey, QStringList{"CODE"});
}

// Runs the same check on the program's full declaration, so an area that contradicts another shows
// up here without a database.
TEST(Schema, TheProgramDeclaresEveryTableOnceAndEveryColumnAlike)
{
    const QStringList problems = buildSchema().problems();
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

TEST(Dialect, DatesHaveOneStoredFormThatSortsAndReadsBack)
{
    EXPECT_EQ(dialect::toStored(QDate(2026, 3, 9)), "2026-03-09 00:00:00");
    EXPECT_EQ(dialect::toStored(QDateTime(QDate(2026, 3, 9), QTime(7, 5, 1))), "2026-03-09 07:05:01");
    EXPECT_EQ(dialect::endOfDay(QDate(2026, 3, 9)), "2026-03-09 23:59:59");
    EXPECT_EQ(dialect::dateFrom(QVariant("2026-03-09 00:00:00")), QDate(2026, 3, 9));
    // A variant may hold a QDateTime instead of text, and its time of day must survive too.
    EXPECT_EQ(dialect::dateTimeFrom(QVariant(QDateTime(QDate(2026, 3, 9), QTime(1, 2, 3)))).time(), QTime(1, 2, 3));
    EXPECT_FALSE(dialect::dateTimeFrom(QVariant()).isValid());

    TestDatabase t;
    // Document 1 is at 18:00 on the 9th and document 2 at midnight starting the 10th. The range
    // asked for below runs from 2026-03-09 00:00:00 to 23:59:59, so it takes the first and misses
    // the second by one second.
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE) VALUES ('X', 1, ?)", {dialect::toStored(QDateTime(QDate(2026, 3, 9), QTime(18, 0)))});
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, DOC_DATE) VALUES ('X', 2, ?)", {dialect::toStored(QDate(2026, 3, 10))});
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_DATE BETWEEN ? AND ?",
                       {dialect::toStored(QDate(2026, 3, 9)), dialect::endOfDay(QDate(2026, 3, 9))}).toInt(), 1)
        << "a 'to' date covers its whole day";
    const QString now = t.scalar("SELECT " + dialect::serverNow(t.db())).toString();
    // The stored form has 10 characters of date, a blank and 8 of time, 19 in total; the server's
    // own clock must give text of the same length.
    EXPECT_EQ(now.size(), 19);
}
