/*
 * Checks how a database is brought to the program's schema version: from empty, from the
 * unversioned form, from an older version, and when it must be refused. upgradeSchema compares the
 * stored version with the one asked for and then reports a state such as Upgraded, Current,
 * TooNew, NoRights, Unreadable or Failed. Most tests prepare a database, run the upgrade, and read
 * back its rows, its catalog and the stored version. Cases that need several processes or another
 * user start this same test program again as a child, which takes its orders from environment
 * variables.
 */
#include "vanteo/registry_schema.h"
#include "db/connection.h"
#include "db/schema_catalog.h"
#include "db/schema_steps.h"
#include "db/schema_upgrade.h"
#include "db/schema_version.h"
#include "db/sql.h"
#include "support/error_output.h"
#include "support/test_database.h"
#include "table_snapshot.h"
#include "unversioned_schema.h"
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The upgrade with the program's own declaration, version and steps. Tests of single rules call
// upgradeSchema directly with small schemas instead.
SchemaCheck upgradeProgram(QSqlDatabase db)
{
    return upgradeSchema(db, buildSchema(), kSchemaVersion, schemaSteps());
}

// Uses EXPECT because ASSERT may be used only in functions that return nothing. After a failed
// read the caller still gets a catalog, with the failure already recorded.
SchemaCatalog catalogOf(QSqlDatabase db)
{
    SchemaCatalog catalog;
    const Outcome read = readCatalog(db, catalog);
    EXPECT_TRUE(read.ok) << read.error.toStdString();
    return catalog;
}

// Reads a single value, so it does not show whether the table holds more than one row; the tests
// that care count the rows separately.
int storedVersion(const TestDatabase &t)
{
    return t.scalar("SELECT SCHEMA_VERSION FROM MST_SCHEMA_VERSION").toInt();
}

// A database as the program made it before versions were recorded, with rows.
void makeUnversionedDatabase(const TestDatabase &t)
{
    // Made with ensureSchema and not with upgradeSchema, so no version is recorded and the upgrade
    // later reports that it found version 0.
    const Outcome made = ensureSchema(t.db(), unversionedSchema());
    ASSERT_TRUE(made.ok) << made.error.toStdString();
    fillEveryTable(t.db(), unversionedSchema());
}

// Removes the seed rows that the program declares and the unversioned one did
// not (masters' rows added since), so that what remains is the older data alone.
void removeNewerSeeds(const TestDatabase &t)
{
    // Seeds of the program are compared with those of the unversioned schema, and each one without
    // an equal there is deleted by its key.
    const Schema unversioned = unversionedSchema();
    const Schema program = buildSchema();
    const QList<SeedRow> &older = unversioned.seeds();
    for (const SeedRow &seed : program.seeds()) {
        bool known = false;
        // Two seeds count as the same when table, key columns and values all agree; one that
        // shares just the key is treated as newer.
        for (const SeedRow &old : older)
            known = known || (old.table == seed.table && old.keyColumns == seed.keyColumns && old.values == seed.values);
        if (known)
            continue;
        QStringList where;
        QVariantList keys;
        // Conditions and bound values are gathered in one pass, so that their order agrees. A seed
        // keyed on A and B gives \"A = ? AND B = ?\" with the value of A first, whatever order the
        // seed lists its values in.
        for (const QString &column : seed.keyColumns) {
            where << column + " = ?";
            for (const auto &[name, value] : seed.values)
                if (name == column)
                    keys << value;
        }
        t.exec("DELETE FROM " + seed.table + " WHERE " + where.join(" AND "), keys);
    }
}

// Ten hexadecimal digits of a random UUID after the prefix. Roles and databases belong to the
// whole PostgreSQL server, so fixed names could clash between runs; with a letter in front, the
// result also needs no quoting in SQL.
QString uniqueName(const QString &prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::Id128).left(10);
}

} // namespace

// First start on an empty database, then a second start. The catalog is compared with the whole
// declaration, so a table or index added to the program is covered without a change here.
TEST(SchemaUpgrade, AnEmptyDatabaseIsMadeOnceAndThenOpensWithOneRead)
{
    TestDatabase t(false);
    const SchemaCheck made = upgradeProgram(t.db());
    ASSERT_EQ(made.state, SchemaState::Upgraded) << made.error.toStdString();
    // No version is recorded yet, and that is reported as 0.
    EXPECT_EQ(made.found, 0);
    EXPECT_EQ(storedVersion(t), kSchemaVersion);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_SCHEMA_VERSION").toInt(), 1);
    const SchemaCatalog catalog = catalogOf(t.db());
    const Schema program = buildSchema();
    for (const TableDef &table : program.tables())
        EXPECT_TRUE(catalog.hasTable(table.name)) << table.name.toStdString();
    for (const IndexDef &index : program.indexes())
        EXPECT_TRUE(catalog.hasIndex(index.name)) << index.name.toStdString();

    // At the program's version only the version is read: a table dropped
    // behind the program's back is not even looked for.
    t.exec("DROP TABLE M_TBL_EMAIL");
    const SchemaCheck opened = upgradeProgram(t.db());
    EXPECT_EQ(opened.state, SchemaState::Current);
    EXPECT_FALSE(catalogOf(t.db()).hasTable("M_TBL_EMAIL"));
}

// Fills the older schema with rows, takes a snapshot, upgrades and compares. Both snapshots are
// taken by the unversioned schema, so that they describe the same tables.
TEST(SchemaUpgrade, ADatabaseOfTheUnversionedProgramKeepsEveryRowWhole)
{
    TestDatabase t(false);
    makeUnversionedDatabase(t);
    const QStringList before = snapshotEveryTable(t.db(), unversionedSchema());

    const SchemaCheck upgraded = upgradeProgram(t.db());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(upgraded.found, 0);
    EXPECT_EQ(storedVersion(t), kSchemaVersion);
    // Must come before the second snapshot, where the seed rows added by the upgrade would
    // otherwise show up as differences.
    removeNewerSeeds(t);
    EXPECT_EQ(snapshotEveryTable(t.db(), unversionedSchema()), before) << "no row lost, added or altered";

    const SchemaCatalog catalog = catalogOf(t.db());
    for (const char *index : {"IX_TRAN_DOC_DATE", "IX_TRAN_PARTY"})
        EXPECT_TRUE(catalog.hasIndex(index)) << index;

    // A hotel's place is its state and place names joined: wider than the 200 once declared.
    const QString place = QString(100, 'S') + ", " + QString(100, 'P');
    // The text is 100 + 2 + 100 = 202 characters long. PostgreSQL refuses a text longer than its
    // column's declared width, so there the insert itself shows that the column was widened.
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, HOTEL_PLACE) VALUES ('QGBL02', 9, ?)", {place});
    EXPECT_EQ(t.scalar("SELECT HOTEL_PLACE FROM M_TBL_QUOTATION WHERE DOC_NO = 9").toString(), place);
}

// The lists of a party's standing on a booking came later than the other
// code lists: an upgrade adds the missing ones, leaves a list the office
// already keeps as it is, and adds none of the lists made only with a new office.
TEST(SchemaUpgrade, AnUpgradeAddsAMissingStandingListAndKeepsTheOfficesOwn)
{
    TestDatabase t(false);
    ASSERT_TRUE(upgradeProgram(t.db()).ok());
    const QString seededPtbal = t.scalar("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = 'PTBAL'").toString();
    // Compared with again after the upgrade; an empty text here would also match a list that had
    // not come back.
    ASSERT_FALSE(seededPtbal.isEmpty());
    // Three lists are missing before the upgrade: PTBAL and ANCPBAL3 must return, while LDOP must
    // stay away. ANCPBAL1, altered next, stands for a list the office keeps.
    t.exec("DELETE FROM M_TBL_CODES WHERE CODE IN ('PTBAL', 'ANCPBAL3', 'LDOP')");
    t.exec("UPDATE M_TBL_CODES SET CODE_LIST = ? WHERE CODE = 'ANCPBAL1'", {QString("'ANCP01'")});
    // Puts the stored version one behind. Otherwise the start would find the database current and
    // leave the missing lists alone.
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {kSchemaVersion - 1});

    const SchemaCheck upgraded = upgradeProgram(t.db());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(t.scalar("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = 'PTBAL'").toString(), seededPtbal);
    EXPECT_FALSE(t.scalar("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = 'ANCPBAL3'").toString().isEmpty());
    EXPECT_EQ(t.scalar("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = 'ANCPBAL1'").toString(), "'ANCP01'");
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_CODES WHERE CODE = 'LDOP'").toInt(), 0);
}

// The customer list as first set up counted payments, which go to any party:
// an upgrade puts the list now set up in its place, and keeps one the office changed.
TEST(SchemaUpgrade, TheCustomerListAsFirstSetUpIsSetUpAgainAndAnOfficesOwnIsKept)
{
    // The two lists differ in their last code alone. The step must therefore recognise the old
    // list by its whole text; looking for one code such as FTDB01 would replace the office's own
    // list as well.
    const QString firstSetUp = "'CBPT01','FRCR01','FTDB01','FTREF02','FAAN01'";
    const QString officesOwn = "'CBPT01','FRCR01','FTDB01','FTREF02'";
    // Each round gets its own database, so the second starts from a fresh set-up and not from the
    // first one's upgraded list.
    for (const QString &stored : {firstSetUp, officesOwn}) {
        TestDatabase t(false);
        ASSERT_TRUE(upgradeProgram(t.db()).ok());
        const QString setUp = t.scalar("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = 'PTBAL'").toString();
        // Shows that the list now set up differs from both stored ones, which contain FTDB01. The
        // comparison at the end could not tell a replaced list from a kept one otherwise.
        EXPECT_FALSE(setUp.contains("FTDB01")) << setUp.toStdString();
        t.exec("UPDATE M_TBL_CODES SET CODE_LIST = ? WHERE CODE = 'PTBAL'", {stored});
        // The version before the step that sets the list up again.
        t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {17});

        const SchemaCheck upgraded = upgradeProgram(t.db());
        ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
        EXPECT_EQ(t.scalar("SELECT CODE_LIST FROM M_TBL_CODES WHERE CODE = 'PTBAL'").toString(),
                  stored == firstSetUp ? setUp : officesOwn);
    }
}

// Before numbers were unique, one number could hold several ledger rows (bulk
// pairs, invoice lines) and a per-day quotation row could be written twice.
TEST(SchemaUpgrade, RowsSharingANumberAreKeptApartBeforeTheUniqueIndexes)
{
    // Builds both kinds of clash in the older schema: ledger rows that share a number but differ,
    // which must all stay, and a quotation row written twice, of which one must go.
    TestDatabase t(false);
    ASSERT_TRUE(ensureSchema(t.db(), unversionedSchema()).ok);
    // Three rows under FTCR01 number 5, one for each party; number 6 below has a single row and
    // serves as the plain case.
    for (const char *party : {"11", "12", "13"})
        t.exec(QString("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE) VALUES ('FTCR01', 5, %1)").arg(party));
    t.exec("INSERT INTO M_TBL_TRANSACTION (DOC_CODE, DOC_NO, PARTY_CODE) VALUES ('FTCR01', 6, 14)");
    // The two rows are alike in each value given, so dropping one loses nothing.
    for (int copy = 0; copy < 2; ++copy)
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, ACC_CODE, ACCOUNT_DESC, CONS_TOURDT) "
               "VALUES ('QGBL03', 4, 1, 'HOTEL', '2024-03-10 00:00:00')");
    t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO) VALUES ('QGBL01', 4)");

    const SchemaCheck upgraded = upgradeProgram(t.db());
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_TRANSACTION WHERE DOC_CODE = 'FTCR01' AND DOC_NO = 5").toInt(), 3);
    // Three rows with three different DOC_SLNO: the serial number is what now tells apart the rows
    // that share number 5.
    EXPECT_EQ(t.scalar("SELECT COUNT(DISTINCT DOC_SLNO) FROM M_TBL_TRANSACTION WHERE DOC_NO = 5").toInt(), 3);
    EXPECT_EQ(t.scalar("SELECT DOC_SLNO FROM M_TBL_TRANSACTION WHERE DOC_NO = 6").toInt(), 0);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL03'").toInt(), 1);
    EXPECT_EQ(t.scalar("SELECT ACC_CODE FROM M_TBL_QUOTATION WHERE DOC_CODE = 'QGBL01'").toInt(), 0);
    const SchemaCatalog catalog = catalogOf(t.db());
    // The unique indexes take the place of the plain ones, so the older names must be gone from
    // the catalog.
    EXPECT_TRUE(catalog.hasIndex("UX_TRAN_DOC"));
    EXPECT_TRUE(catalog.hasIndex("UX_QUOT_ROW"));
    EXPECT_FALSE(catalog.hasIndex("IX_TRAN_DOC"));
    EXPECT_FALSE(catalog.hasIndex("IX_QUOT_DOC"));
}

// A quotation header held twice is not thrown away on a guess: the upgrade
// names it and changes nothing.
TEST(SchemaUpgrade, AQuotationHeldTwiceStopsTheUpgradeWithItsNumber)
{
    // Unlike the per-day row of the test above, a doubled QGBL01 row ends the upgrade, and both
    // copies must still be there afterwards.
    TestDatabase t(false);
    ASSERT_TRUE(ensureSchema(t.db(), unversionedSchema()).ok);
    for (int copy = 0; copy < 2; ++copy)
        t.exec("INSERT INTO M_TBL_QUOTATION (DOC_CODE, DOC_NO, TOURIST_NAME) VALUES ('QGBL01', 8, 'MEERA')");

    const SchemaCheck refused = upgradeProgram(t.db());
    EXPECT_EQ(refused.state, SchemaState::Failed);
    // The message must carry both the document code and the number, so that the office can find
    // the quotation concerned.
    EXPECT_TRUE(refused.error.contains("QGBL01 NO 8")) << refused.error.toStdString();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_QUOTATION WHERE DOC_NO = 8").toInt(), 2);
}

// Upgrades a small table from version 1 to 3 with steps that succeed in one order only, so the
// final rows show the order in which they ran.
TEST(SchemaUpgrade, StepsRunOnceInOrderAfterTheColumnsAndBeforeTheIndexes)
{
    TestDatabase t(false);
    Schema first;
    first.addTable({"M_TBL_ITEM", {col::bigint("CODE"), col::text("NAME", 20)}, {"CODE"}});
    ASSERT_EQ(upgradeSchema(t.db(), first, 1, {}).state, SchemaState::Upgraded);
    // Rows 1 and 2 differ in case alone, so both get the key TEA and would break the unique index
    // if it were made before the steps.
    t.exec("INSERT INTO M_TBL_ITEM (CODE, NAME) VALUES (1, 'tea'), (2, 'TEA'), (3, 'rice')");

    // Version 3 keys the items by their name in capitals, unique: step 2 fills
    // the new column, step 3 removes the rows that would break the index.
    Schema third = first;
    third.addColumns("M_TBL_ITEM", {col::text("KEY_NAME", 20)});
    third.addIndex({"UX_ITEM_KEY_NAME", "M_TBL_ITEM", {"KEY_NAME"}, true});
    // Listed as 3, 1, 2 on purpose: the upgrade must go by the version numbers. Were step 3 to run
    // before step 2, KEY_NAME would still be NULL, no two rows would compare equal, nothing would
    // be deleted, and the index would then fail on TEA twice. Step 1 returns a failure, so running
    // it for a database already at version 1 would stop the upgrade.
    const QList<UpgradeStep> steps = {
        {3, "one item per name",
         [](QSqlDatabase db) {
             // Deletes a row when another with the same key has a lower CODE. Row 2 goes because
             // row 1 also has TEA; row 1 has no lower twin and row 3 no twin, so two rows remain.
             return sql::run(db, "DELETE FROM M_TBL_ITEM WHERE EXISTS (SELECT 1 FROM M_TBL_ITEM O "
                                 "WHERE O.KEY_NAME = M_TBL_ITEM.KEY_NAME AND O.CODE < M_TBL_ITEM.CODE)");
         }},
        {1, "already done", [](QSqlDatabase) { return Outcome::failed("version 1 ran again"); }},
        {2, "key names", [](QSqlDatabase db) { return sql::run(db, "UPDATE M_TBL_ITEM SET KEY_NAME = UPPER(NAME)"); }},
    };
    const SchemaCheck upgraded = upgradeSchema(t.db(), third, 3, steps);
    ASSERT_EQ(upgraded.state, SchemaState::Upgraded) << upgraded.error.toStdString();
    EXPECT_EQ(upgraded.found, 1);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_ITEM").toInt(), 2);
    EXPECT_EQ(t.scalar("SELECT KEY_NAME FROM M_TBL_ITEM WHERE CODE = 3").toString(), "RICE");
    EXPECT_TRUE(catalogOf(t.db()).hasIndex("UX_ITEM_KEY_NAME"));
    // With the version now stored as 3, the same call finds the database current, and the steps
    // are not run again.
    EXPECT_EQ(upgradeSchema(t.db(), third, 3, steps).state, SchemaState::Current);
}

// The start hands over a maker of the declaration: a database at the version
// builds none; one behind builds it once; a faulty declaration is still refused.
TEST(SchemaUpgrade, TheDeclarationIsBuiltOnlyForADatabaseBehind)
{
    // Passes upgradeSchema a callable in place of a Schema and counts how often it is called.
    TestDatabase t(false);
    int built = 0;
    Schema items;
    items.addTable({"M_TBL_ITEM", {col::bigint("CODE"), col::text("NAME", 20)}, {"CODE"}});
    // Both captures are by reference: the count has to reach the variable outside even if the
    // callable is copied on the way.
    const auto declaration = [&built, &items] {
        ++built;
        return items;
    };
    ASSERT_EQ(upgradeSchema(t.db(), declaration, 1, {}).state, SchemaState::Upgraded);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(upgradeSchema(t.db(), declaration, 1, {}).state, SchemaState::Current);
    // The database is at version 1 and 0 is asked for, so it is too new. The stored version alone
    // decides that, and the count below stays at 1.
    EXPECT_EQ(upgradeSchema(t.db(), declaration, 0, {}).state, SchemaState::TooNew);
    EXPECT_EQ(built, 1);

    Schema faulty = items;
    faulty.addColumns("M_TBL_NOBODY_DEFINES", {col::text("NAME", 20)});
    // Asks for version 2, so that the database is behind and the declaration is built and
    // examined. Its added columns belong to a table that nothing defines, which ends the upgrade
    // with the version still at 1.
    const SchemaCheck refused = upgradeSchema(t.db(), [&faulty] { return faulty; }, 2, {});
    EXPECT_EQ(refused.state, SchemaState::Failed);
    EXPECT_TRUE(refused.error.contains("M_TBL_NOBODY_DEFINES")) << refused.error.toStdString();
    EXPECT_EQ(storedVersion(t), 1);
}

// The new column and the new table are made ahead of the steps, so a failing step leaves work
// behind that has to be undone, along with the version.
TEST(SchemaUpgrade, AFailingStepChangesNothingAndSaysWhichStep)
{
    TestDatabase t(false);
    Schema first;
    first.addTable({"M_TBL_ITEM", {col::bigint("CODE")}, {"CODE"}});
    ASSERT_EQ(upgradeSchema(t.db(), first, 1, {}).state, SchemaState::Upgraded);

    Schema second = first;
    second.addColumns("M_TBL_ITEM", {col::text("NAME", 20)});
    second.addTable({"M_TBL_OTHER", {col::bigint("CODE")}, {}});
    // The step updates a table that does not exist. Its number and its text must both appear in
    // the error, in the form \"Step 2 (fill the names)\".
    const SchemaCheck failed = upgradeSchema(
        t.db(), second, 2, {{2, "fill the names", [](QSqlDatabase db) { return sql::run(db, "UPDATE NO_SUCH_TABLE SET X = 1"); }}});
    EXPECT_EQ(failed.state, SchemaState::Failed);
    EXPECT_TRUE(failed.error.contains("Step 2 (fill the names)")) << failed.error.toStdString();
    EXPECT_TRUE(schemaCheckMessage(failed).contains(failed.error));

    const SchemaCatalog catalog = catalogOf(t.db());
    EXPECT_FALSE(catalog.hasColumn("M_TBL_ITEM", "NAME")) << "the new column is rolled back";
    EXPECT_FALSE(catalog.hasTable("M_TBL_OTHER")) << "the new table is rolled back";
    EXPECT_EQ(storedVersion(t), 1);
}

// Raises the stored version by one and drops a table. The table must still be missing and the
// version unchanged after the refusal, which shows that nothing was repaired or lowered.
TEST(SchemaUpgrade, ADatabaseOfANewerProgramIsRefusedUntouched)
{
    TestDatabase t;
    t.exec("UPDATE MST_SCHEMA_VERSION SET SCHEMA_VERSION = ?", {kSchemaVersion + 1});
    t.exec("DROP TABLE M_TBL_EMAIL");
    const SchemaCheck refused = upgradeProgram(t.db());
    EXPECT_EQ(refused.state, SchemaState::TooNew);
    EXPECT_FALSE(refused.ok());
    const QString message = schemaCheckMessage(refused);
    EXPECT_TRUE(message.contains(QString("database version %1").arg(kSchemaVersion + 1))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString("up to %1").arg(kSchemaVersion))) << message.toStdString();
    EXPECT_TRUE(message.contains("newer version of the program")) << message.toStdString();
    EXPECT_FALSE(catalogOf(t.db()).hasTable("M_TBL_EMAIL"));
    EXPECT_EQ(storedVersion(t), kSchemaVersion + 1);
}

// A workstation whose database login may read and write rows but not change
// tables: on SQLite a read-only file, on PostgreSQL a login without CREATE.
class RestrictedLogin {
public:
    // Opens a second connection to the database of t under a name of its own. The object holds a
    // reference to t and uses it again when it is destroyed, so t must outlive it.
    explicit RestrictedLogin(const TestDatabase &t) : m_t(t), m_name(uniqueName("restricted_"))
    {
        if (t.onPostgres()) {
            m_role = uniqueName("r_");
            t.exec("CREATE ROLE " + m_role + " LOGIN");
            // In PostgreSQL a role needs USAGE on the schema to reach what is in it; the rights on
            // the tables granted next would be of no use alone.
            t.exec("GRANT USAGE ON SCHEMA " + t.location() + " TO " + m_role);
            // Covers the tables that exist at this moment. A table made later needs another grant,
            // which grantNewTables gives.
            t.exec("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + t.location() + " TO " + m_role);
            openTestConnection(m_name, t.location(), true, m_role);
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
            db.setDatabaseName(t.location());
            // Connect options take effect when the connection opens, so they must be set before
            // open().
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            db.open();
        }
    }
    // The connection is closed and removed first, so that the role no longer has a session. DROP
    // OWNED then takes back the rights granted to the role; PostgreSQL refuses to drop a role that
    // still holds some.
    ~RestrictedLogin()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
        if (!m_role.isEmpty()) {
            m_t.exec("DROP OWNED BY " + m_role);
            m_t.exec("DROP ROLE " + m_role);
        }
    }
    // The argument false returns the connection without opening it, so a caller sees a failed open
    // through isOpen().
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Tables made after the grants above.
    void grantNewTables() const
    {
        // The role's name stays empty on SQLite, where there is nothing to grant.
        if (!m_role.isEmpty())
            m_t.exec("GRANT SELECT ON ALL TABLES IN SCHEMA " + m_t.location() + " TO " + m_role);
    }

private:
    const TestDatabase &m_t;
    QString m_name;
    QString m_role;
};

// The restricted start is refused first, an administrator's connection then upgrades, and the same
// restricted connection starts. The inner block ends the login before the database it refers to.
TEST(SchemaUpgrade, AWorkstationThatMayNotChangeTablesSaysWhatAnAdministratorMustDo)
{
    TestDatabase t(false);
    makeUnversionedDatabase(t);
    {
        RestrictedLogin restricted(t);
        ASSERT_TRUE(restricted.db().isOpen()) << restricted.db().lastError().text().toStdString();
        const SchemaCheck refused = upgradeProgram(restricted.db());
        EXPECT_EQ(refused.state, SchemaState::NoRights) << refused.error.toStdString();
        const QString message = schemaCheckMessage(refused);
        EXPECT_TRUE(message.contains(QString("upgraded to version %1").arg(kSchemaVersion))) << message.toStdString();
        EXPECT_TRUE(message.contains("An administrator must start this version of the program once"))
            << message.toStdString();
        // The refusal must not leave a version table behind, or the next start could take the
        // database for one already versioned.
        EXPECT_FALSE(catalogOf(t.db()).hasTable(kSchemaVersionTable));

        // Once an administrator has upgraded, the workstation starts.
        ASSERT_EQ(upgradeProgram(t.db()).state, SchemaState::Upgraded);
        // The version table was made by the upgrade, after the login got its rights, so on
        // PostgreSQL the login cannot read it without this grant.
        restricted.grantNewTables();
        // Reading the version is enough at this point, so the login needs no right to change
        // tables.
        EXPECT_EQ(upgradeProgram(restricted.db()).state, SchemaState::Current);
    }
}

// Run as a child process by the test below: one workstation starting.
TEST(SchemaChild, StartOneWorkstation)
{
    // The variable is set by the parent test alone. In an ordinary run of the whole program it is
    // empty and the test skips itself.
    const QString location = qEnvironmentVariable("VANTEO_SCHEMA_CHILD");
    if (location.isEmpty())
        GTEST_SKIP() << "only run as a child of EightWorkstationsStartingTogether";
    QSqlDatabase db = openTestConnection("child", location, qEnvironmentVariable("VANTEO_SCHEMA_CHILD_PG") == "1");
    ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
    const SchemaCheck check = upgradeProgram(db);
    // The result goes to a file of the child's own: the state as a number on the first line, the
    // error text after it. It is written ahead of the final check, so the parent can read the
    // state even when that check fails.
    QFile out(qEnvironmentVariable("VANTEO_SCHEMA_CHILD_OUT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::number(int(check.state)) + "\n" + check.error.toUtf8());
    EXPECT_TRUE(check.ok()) << check.error.toStdString();
}

// Run as a child process by the test below, as a user who may not write the
// database's folder.
TEST(SchemaChild, StartWhereTheFolderMayNotBeWritten)
{
    const QString file = qEnvironmentVariable("VANTEO_SCHEMA_READ_ONLY_CHILD");
    if (file.isEmpty())
        GTEST_SKIP() << "only run as a child of ACurrentDatabaseInAFolderThatMayNotBeWrittenSaysWhy";
    QSqlDatabase db = openTestConnection("child", file, false);
    // Opening is expected to succeed; the trouble shows up later, when the upgrade reads the
    // version.
    ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
    const SchemaCheck check = upgradeProgram(db);
    // The state must be Unreadable. A failed read taken as \"no version recorded\" would start an
    // upgrade of a database that is already current.
    EXPECT_EQ(check.state, SchemaState::Unreadable);
    const QString message = schemaCheckMessage(check);
    EXPECT_TRUE(message.contains(sql::kReadOnlyText)) << message.toStdString();
    EXPECT_TRUE(message.contains("readonly database")) << message.toStdString();
    // The message must not name a version that was never read.
    EXPECT_FALSE(message.contains("version 0")) << message.toStdString();
}

// The embedded engine reads a database kept with a write-ahead log only where
// it may write beside the file; a start there must not take the failed read
// for a database that was never versioned.
TEST(SchemaUpgrade, ACurrentDatabaseInAFolderThatMayNotBeWrittenSaysWhy)
{
    // Prepares a current database in a folder without write permission, then lets a child process
    // try to start on it.
    TestDatabase t;
    if (t.onPostgres())
        GTEST_SKIP() << "a folder of the embedded database";
    QTemporaryDir dir;
    const QString file = dir.filePath("vanteo.db");
    // VACUUM INTO writes a complete copy to a new file, so the changes of journal mode and
    // permissions below leave the database of t alone.
    ASSERT_TRUE(sql::run(t.db(), "VACUUM INTO ?", {file}));
    {
        QSqlDatabase copy = openTestConnection("copy", file, false);
        // Write-ahead logging is recorded in the file itself and so also holds for the child's
        // connection. Closing the last connection normally removes the log and its index file,
        // which a later reader then has to create beside the database.
        ASSERT_TRUE(sql::run(copy, "PRAGMA journal_mode=WAL"));
        copy.close();
    }
    // Stands outside the block because the QSqlDatabase handle must be gone before its connection
    // is removed.
    QSqlDatabase::removeDatabase("copy");
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // A folder needs the execute right to be entered; without it the child could not even reach
    // the file, and the test would meet a different error.
    const auto enterable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(file, readable));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | enterable));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTEO_SCHEMA_READ_ONLY_CHILD", file);
    child.setProcessEnvironment(env);
    // Joins the error output to the standard output, so that readAll below returns both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The administrator may write anywhere: the child starts as nobody.
    child.setChildProcessModifier([] {
        // The superuser is not held back by permission bits. The group is changed before the user,
        // because a process that has given up its user may no longer change its group. This runs
        // in the forked child before the program starts, hence _exit; code 3 then fails the check
        // of the exit code.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
    });
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SchemaChild.StartWhereTheFolderMayNotBeWritten"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 alone proves little, since a run whose test was skipped or not found by the
    // filter also ends with 0. The line with one passed test shows that the checks took place.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << "the child ran its checks: " << output.toStdString();
    // Gives the owner the write right back, which QTemporaryDir needs to remove the folder's
    // contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The parameter chooses the starting point: true for a filled database of the unversioned schema,
// false for an empty one.
class EightWorkstationsStartingTogether : public ::testing::TestWithParam<bool> {};

// Starts eight processes on one database and counts the states they report. Exactly one may do the
// upgrade, and the seed rows, the version row and the older data must look as if a single
// workstation had started.
TEST_P(EightWorkstationsStartingTogether, AllStartAndNothingIsMadeTwice)
{
    const bool unversioned = GetParam();
    TestDatabase t(false);
    QStringList before;
    if (unversioned) {
        makeUnversionedDatabase(t);
        before = snapshotEveryTable(t.db(), unversionedSchema());
    }
    QTemporaryDir dir;
    QList<QProcess *> children;
    // The children are all started before the first is waited for, so that their starts can
    // overlap; waiting in this loop would run them one after another.
    for (int c = 0; c < 8; ++c) {
        auto *child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VANTEO_SCHEMA_CHILD", t.location());
        env.insert("VANTEO_SCHEMA_CHILD_PG", t.onPostgres() ? "1" : "0");
        env.insert("VANTEO_SCHEMA_CHILD_OUT", dir.filePath(QString("child%1.txt").arg(c)));
        child->setProcessEnvironment(env);
        // Runs this same program again, with a filter that picks the one test written for the
        // child.
        child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SchemaChild.StartOneWorkstation"});
        children << child;
    }
    int upgraded = 0, current = 0;
    for (int c = 0; c < 8; ++c) {
        // Allows up to three minutes for each child, since those that do not upgrade may have to
        // wait for the one that does.
        ASSERT_TRUE(children[c]->waitForFinished(180000));
        EXPECT_EQ(children[c]->exitCode(), 0) << children[c]->readAllStandardOutput().toStdString();
        QFile in(dir.filePath(QString("child%1.txt").arg(c)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // The first line is the state's number, which the cast turns back into a SchemaState; an
        // error text may take up further lines.
        const QList<QByteArray> lines = in.readAll().split('\n');
        const auto state = SchemaState(lines.first().toInt());
        // A comparison adds 1 when it holds and 0 when not, so a child with another state is in
        // neither count and the totals 1 and 7 fail.
        upgraded += state == SchemaState::Upgraded;
        current += state == SchemaState::Current;
        delete children[c];
    }
    EXPECT_EQ(upgraded, 1) << "one workstation upgrades";
    EXPECT_EQ(current, 7) << "the others find it done";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_SCHEMA_VERSION").toInt(), 1);
    EXPECT_EQ(storedVersion(t), kSchemaVersion);
    // A seed inserted by two workstations would push one of these counts above the number
    // expected.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM MST_BANK WHERE BANK_ID IN (0, 1)").toInt(), 2) << "seed rows made once";
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM Mst_Tbl_Department WHERE Dept_Name = 'SALES'").toInt(), 1);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM M_TBL_CONSULTANT_OP WHERE CONSULTANT_CODE = 0").toInt(), 1);
    if (unversioned) {
        // The same order as in the test with one workstation: newer seeds are removed first, then
        // the older data is compared.
        removeNewerSeeds(t);
        EXPECT_EQ(snapshotEveryTable(t.db(), unversionedSchema()), before);
    }
}

// Names the two runs Empty and Unversioned in place of the numbers GoogleTest would give them.
INSTANTIATE_TEST_SUITE_P(Database, EightWorkstationsStartingTogether, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Unversioned" : "Empty"; });

// The program's own connection through Qt's PostgreSQL driver, on a new
// database: every table is made (PostgreSQL refuses to prepare CREATE TABLE).
TEST(SchemaUpgrade, AFirstStartThroughQpsqlMakesTheTables)
{
    if (qEnvironmentVariableIsEmpty("VANTEO_TEST_PG_HOST"))
        GTEST_SKIP() << "needs the PostgreSQL server of scripts/with-postgres";
    // PostgreSQL folds unquoted names to lower case in CREATE DATABASE, while the name given in a
    // connection is taken as it stands. Lower case from the outset makes the two agree.
    const QString database = uniqueName("vt_").toLower();
    TestDatabase t(false);
    // The connection of t creates the new database and drops it at the end; the upgrade itself
    // runs through connections opened by openConnection.
    t.exec("CREATE DATABASE " + database);

    ConnectionSettings settings;
    settings.driver = "QPSQL";
    settings.host = qEnvironmentVariable("VANTEO_TEST_PG_HOST");
    settings.port = qEnvironmentVariable("VANTEO_TEST_PG_PORT").toInt();
    settings.user = qEnvironmentVariable("VANTEO_TEST_PG_USER");
    settings.dataSource = database;
    // Both rounds use the same new database: the first makes the tables, the second must find them
    // current. Both connections stay open until the block after the loop.
    for (const QString &name : {QString("first_start"), QString("second_start")}) {
        const ConnectResult connected = openConnection(settings, name);
        ASSERT_TRUE(connected.ok) << connected.error.toStdString();
        // Catches the error output of the upgrade alone; it is released before the checks, so that
        // their own messages are not caught.
        ErrorOutputCatcher errorOutput;
        const SchemaCheck check = upgradeProgram(QSqlDatabase::database(name));
        const QByteArray printed = errorOutput.release();
        EXPECT_EQ(check.state, name == "first_start" ? SchemaState::Upgraded : SchemaState::Current)
            << check.error.toStdString();
        // The server's notices reach the error output through its client library.
        EXPECT_FALSE(printed.contains("NOTICE")) << printed.toStdString();
    }
    {
        QSqlDatabase db = QSqlDatabase::database("second_start");
        EXPECT_TRUE(catalogOf(db).hasTable("M_TBL_TRANSACTION"));
        EXPECT_EQ(sql::scalar(db, "SELECT COUNT(*) FROM MST_PAYMODE WHERE PAY_MODE = 'CASH'").toInt(), 1);
        db.close();
        // Both sessions must end before the drop, because PostgreSQL refuses to drop a database
        // that others are connected to. The block also lets go of the handle before the
        // connections are removed by name.
        QSqlDatabase::database("first_start").close();
    }
    QSqlDatabase::removeDatabase("first_start");
    QSqlDatabase::removeDatabase("second_start");
    t.exec("DROP DATABASE " + database);
}
