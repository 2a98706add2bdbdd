#include "db/schema_upgrade.h"
#include "db/schema_apply.h"
#include "db/schema_catalog.h"
#include "db/schema_lock.h"
#include "db/schema_rights.h"
#include "db/server_call.h"
#include "db/server_limits.h"
#include "db/sql.h"
#include <algorithm>
#include <optional>

namespace {

const QString kReadVersion = QString("SELECT SCHEMA_VERSION FROM %1 WHERE VERSION_KEY = 1").arg(kSchemaVersionTable);

SchemaCheck result(SchemaState state, int found, int expected, const QString &error = {})
{
    return {state, found, expected, error};
}

// The version row, or 0 when the table has no row yet.
std::optional<int> readVersion(const QSqlDatabase &db, Outcome *outcome = nullptr)
{
    Outcome read;
    const QVariant value = sql::scalar(db, kReadVersion, {}, &read);
    if (outcome)
        *outcome = read;
    if (!read)
        return std::nullopt;
    return value.isValid() ? value.toInt() : 0;
}

Outcome writeVersion(QSqlDatabase db, const SchemaCatalog &catalog, int version)
{
    if (!catalog.hasTable(kSchemaVersionTable)) {
        Outcome made = runDdl(db, QString("CREATE TABLE %1 (VERSION_KEY INTEGER NOT NULL PRIMARY KEY, "
                                          "SCHEMA_VERSION INTEGER NOT NULL)")
                                      .arg(kSchemaVersionTable));
        if (!made)
            return made;
    }
    Outcome changed = sql::run(db, QString("DELETE FROM %1").arg(kSchemaVersionTable));
    if (!changed)
        return changed;
    return sql::run(db, QString("INSERT INTO %1 (VERSION_KEY, SCHEMA_VERSION) VALUES (1, ?)").arg(kSchemaVersionTable),
                    {version});
}

Outcome runSteps(QSqlDatabase db, const QList<UpgradeStep> &steps, int from, int to)
{
    QList<UpgradeStep> due;
    for (const UpgradeStep &step : steps)
        if (step.version > from && step.version <= to)
            due << step;
    std::stable_sort(due.begin(), due.end(), [](const UpgradeStep &a, const UpgradeStep &b) { return a.version < b.version; });
    for (const UpgradeStep &step : due)
        if (Outcome done = step.run(db); !done)
            return Outcome::failed(QString("Step %1 (%2): %3").arg(step.version).arg(step.description, done.error));
    return Outcome::done();
}

// The lock was refused after the version read had failed. Only a database
// without the version table is at version 0; any other failed read is told
// with its cause (a folder the user may not write fails the read too).
SchemaCheck refusedUnread(const QSqlDatabase &db, int version, const Outcome &read, const SchemaLock &lock,
                          const Outcome &locked)
{
    SchemaCatalog catalog;
    if (readCatalog(db, catalog) && !catalog.hasTable(kSchemaVersionTable))
        return result(lock.refusedForRights() ? SchemaState::NoRights : SchemaState::Failed, 0, version,
                      locked.error);
    return result(SchemaState::Unreadable, 0, version, read.error);
}

// Under the lock: the version is read again, since another workstation may
// have upgraded the database while this one waited. `readBefore` is the
// version read without the lock, none when that read failed (`read` says why).
SchemaCheck upgradeLocked(QSqlDatabase db, const Schema &schema, int version, const QList<UpgradeStep> &steps,
                          std::optional<int> readBefore, const Outcome &read)
{
    // The session's limits would cut a long step, or the wait for another
    // workstation's upgrade; given back once the lock's transaction ended.
    const LiftedLimits lifted(db, kSchemaLockWaitMs);
    SchemaLock lock(db);
    if (Outcome locked = lock.acquire(); !locked) {
        if (!readBefore)
            return refusedUnread(db, version, read, lock, locked);
        return result(lock.refusedForRights() ? SchemaState::NoRights : SchemaState::Failed, *readBefore, version,
                      locked.error);
    }

    SchemaCatalog catalog;
    if (Outcome read = readCatalog(db, catalog); !read)
        return result(SchemaState::Failed, 0, version, read.error);
    int found = 0;
    if (catalog.hasTable(kSchemaVersionTable)) {
        Outcome read;
        const auto stored = readVersion(db, &read);
        if (!stored)
            return result(SchemaState::Failed, 0, version, read.error);
        found = *stored;
    }
    if (found == version)
        return result(SchemaState::Current, found, version);
    if (found > version)
        return result(SchemaState::TooNew, found, version);
    if (!mayChangeSchema(db))
        return result(SchemaState::NoRights, found, version);

    // Steps come after the columns they may need and before indexes that may
    // need their data put right (a unique index over cleaned rows).
    const bool fresh = holdsNoTableOf(catalog, schema);
    Outcome done = createTablesAndColumns(db, schema, catalog);
    if (done)
        done = runSteps(db, steps, found, version);
    if (done)
        done = createIndexes(db, schema, catalog);
    if (done)
        done = insertSeeds(db, schema, fresh);
    if (done)
        done = writeVersion(db, catalog, version);
    if (done)
        done = lock.commit();
    if (!done)
        return result(SchemaState::Failed, found, version, done.error);
    return result(SchemaState::Upgraded, found, version);
}

} // namespace

namespace {

// What the first read of the version found: the version, or the failure that
// the upgrade, under its lock, tells apart from a database without versions.
struct FirstRead {
    std::optional<int> stored;
    Outcome read;
};

// The cheap check of every start: one read. A read that fails (no version
// table yet) is answered under the lock, where the catalogue is read.
std::optional<SchemaCheck> versionAnswers(const QSqlDatabase &db, int version, FirstRead &first)
{
    first.stored = readVersion(db, &first.read);
    const auto &stored = first.stored;
    if (stored && *stored == version)
        return result(SchemaState::Current, *stored, version);
    if (stored && *stored > version)
        return result(SchemaState::TooNew, *stored, version);
    return std::nullopt;
}

std::optional<SchemaCheck> declarationProblems(const Schema &schema, int version)
{
    if (const QStringList problems = schema.problems(); !problems.isEmpty())
        return result(SchemaState::Failed, 0, version, problems.join('\n'));
    return std::nullopt;
}

} // namespace

namespace {

// A check whose wait the user cancelled failed for that alone.
SchemaCheck toldCancelled(SchemaCheck check)
{
    if (!check.ok() && server_call::actionCancelled())
        check.state = SchemaState::Cancelled;
    return check;
}

SchemaCheck checkOrUpgrade(QSqlDatabase db, const std::function<Schema()> &declaration, int version,
                           const QList<UpgradeStep> &steps)
{
    FirstRead first;
    if (const auto answered = versionAnswers(db, version, first))
        return *answered;
    const Schema schema = declaration();
    if (const auto refused = declarationProblems(schema, version))
        return *refused;
    return upgradeLocked(db, schema, version, steps, first.stored, first.read);
}

} // namespace

SchemaCheck upgradeSchema(QSqlDatabase db, const Schema &schema, int version, const QList<UpgradeStep> &steps)
{
    if (const auto refused = declarationProblems(schema, version))
        return *refused;
    return toldCancelled(checkOrUpgrade(db, [&schema] { return schema; }, version, steps));
}

SchemaCheck upgradeSchema(QSqlDatabase db, const std::function<Schema()> &declaration, int version,
                          const QList<UpgradeStep> &steps)
{
    return toldCancelled(checkOrUpgrade(db, declaration, version, steps));
}

QString schemaCheckMessage(const SchemaCheck &check)
{
    switch (check.state) {
    case SchemaState::Current:
    case SchemaState::Upgraded: return {};
    case SchemaState::TooNew:
        return QString("This database has been upgraded by a newer version of the program (database version %1, "
                       "this program knows versions up to %2).\r\nPlease install the newer version of the program "
                       "on this workstation.")
            .arg(check.found)
            .arg(check.expected);
    case SchemaState::NoRights:
        return QString("The database must be upgraded to version %2 (it is at version %1), but the database login of "
                       "this workstation may not change its tables.\r\nAn administrator must start this version of the "
                       "program once with a database login that owns the tables (for the embedded database: as a "
                       "user who may write its file); that upgrades the database, and this workstation can then "
                       "start as usual.")
            .arg(check.found)
            .arg(check.expected);
    case SchemaState::Unreadable: return "The version of the database tables could not be read:\r\n" + check.error;
    case SchemaState::Cancelled:
        return "The start was cancelled while the program checked the database tables; nothing was changed.\r\n"
               "Start the program again to go on.";
    case SchemaState::Failed: break;
    }
    return "The database tables could not be created or upgraded:\r\n" + check.error;
}
