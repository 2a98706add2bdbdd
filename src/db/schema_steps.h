#pragma once
#include "db/schema_upgrade.h"

// The program's numbered upgrade steps, each under the version it leads to.
QList<UpgradeStep> schemaSteps();

// A step's tool: widens a text column on the engines that hold a length
// (SQLite keeps any text length). The column's declared size is the new one.
Outcome widenTextColumn(QSqlDatabase db, const QString &table, const Column &column);
