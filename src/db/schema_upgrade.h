#pragma once
#include "db/outcome.h"
#include "db/schema.h"
#include <QList>
#include <QSqlDatabase>
#include <functional>

// The database records the version of the schema it was brought to, in the
// one row of MST_SCHEMA_VERSION. A database at the program's version opens
// with one read of that row; one behind is upgraded under a lock in one
// transaction; one ahead is refused.
inline constexpr const char *kSchemaVersionTable = "MST_SCHEMA_VERSION";

// A numbered change of data (or of a column's type) that bringing the tables
// to the declaration cannot do. It runs when a database below `version` is
// upgraded to `version` or later, after missing tables and columns were added
// and before indexes and seed rows; it must also run on an empty database.
struct UpgradeStep {
    int version = 0;
    QString description;
    std::function<Outcome(QSqlDatabase)> run;
};

enum class SchemaState {
    Current,   // already at the program's version
    Upgraded,  // this call brought it there
    TooNew,    // made by a newer program
    NoRights,  // behind, and this login may not change the tables
    Unreadable,  // the version could not be read (never taken for version 0)
    Failed,    // a statement failed; nothing was changed
    Cancelled, // the user cancelled a wait of the check; nothing was changed
};

struct SchemaCheck {
    SchemaState state = SchemaState::Failed;
    int found = 0;      // the database's version before the call (0: never versioned)
    int expected = 0;   // the program's version
    QString error;      // for Unreadable and Failed: what failed, with the database's text

    bool ok() const { return state == SchemaState::Current || state == SchemaState::Upgraded; }
};

SchemaCheck upgradeSchema(QSqlDatabase db, const Schema &schema, int version, const QList<UpgradeStep> &steps);

// The same, with the declaration built only when the database is not at
// `version`: the program's start on a current database reads one row and
// builds no table definition.
SchemaCheck upgradeSchema(QSqlDatabase db, const std::function<Schema()> &declaration, int version,
                          const QList<UpgradeStep> &steps);

// What the user is told when the check did not succeed.
QString schemaCheckMessage(const SchemaCheck &check);
