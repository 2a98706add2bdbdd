#include "db/schema_steps.h"
#include "db/dialect.h"

Outcome widenTextColumn(QSqlDatabase db, const QString &table, const Column &column)
{
    const QString type = columnType(db, column);
    switch (dialect::engineOf(db)) {
    case Engine::SQLite: return Outcome::done();
    case Engine::PostgreSQL:
        return runDdl(db, QString("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(table, column.name, type));
    case Engine::SqlServer:
        return runDdl(db, QString("ALTER TABLE %1 ALTER COLUMN %2 %3").arg(table, column.name, type));
    }
    return Outcome::done();
}

QList<UpgradeStep> schemaSteps()
{
    return {
        // A hotel line's place is its state and place names joined, longer than the 200 first declared.
        {1, "M_TBL_QUOTATION.HOTEL_PLACE takes 250 characters",
         [](QSqlDatabase db) { return widenTextColumn(db, "M_TBL_QUOTATION", col::text("HOTEL_PLACE", 250)); }},
    };
}
