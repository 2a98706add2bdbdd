/*
 * Declares a table and an index for each status configuration and, where seedRow is set, a row
 * with code 0. The column names come from the same StatusMasterConfig that status_record.cpp reads
 * and writes by, so a column added on one side is needed on the other.
 */
#include "masters/status_schema.h"
#include "masters/status_config.h"

// checkStatus tests names against this same column, so the limit of 50 is changed here alone.
Column statusNameColumn(const StatusMasterConfig &config) { return col::text(config.nameColumn, 50); }

namespace {

TableDef statusTable(const StatusMasterConfig &config)
{
    QList<Column> columns = {col::bigint(config.codeColumn), statusNameColumn(config),
                             col::integer(config.orderColumn)};
    for (const QString &name : config.backColumns)
        columns << col::integer(name);
    for (const QString &name : config.foreColumns)
        columns << col::integer(name);
    // Eleven characters hold the longest triple of components up to 255, "255,255,255".
    columns << col::text("RGB_COLOR", 11) << col::text("RGB_COLOR_F", 11);
    for (const StatusLockFlag &lock : config.locks)
        columns << col::text(lock.column, 1);
    columns << col::text("CREATED_BY", 50) << col::dateTime("CREATED_ON") << col::text("UPDATE_BY", 50)
            << col::dateTime("UPDATE_ON");
    return {config.table, columns, {config.codeColumn}};
}

// Code 0: white with black text, every flag off, first in every list.
SeedRow noStatusRow(const StatusMasterConfig &config)
{
    FieldValues values = {{config.codeColumn, 0}, {config.nameColumn, QString("NO STATUS")}, {config.orderColumn, 0}};
    for (const QString &name : config.backColumns)
        values.append({name, 255});
    for (const QString &name : config.foreColumns)
        values.append({name, 0});
    // Same form as rgbText writes, and it must agree with the component values set above.
    values.append({"RGB_COLOR", QString("255,255,255")});
    values.append({"RGB_COLOR_F", QString("0,0,0")});
    for (const StatusLockFlag &lock : config.locks)
        values.append({lock.column, QString("N")});
    return {config.table, {config.codeColumn}, values};
}

} // namespace

void addStatusTables(Schema &schema)
{
    for (const StatusMasterConfig *config : allStatusConfigs()) {
        schema.addTable(statusTable(*config));
        // The index name drops the first six characters of the table name, so table names have to
        // differ after them.
        schema.addIndex({"IX_" + config->table.mid(6) + "_SLNO", config->table, {config->orderColumn}, false});
        if (config->seedRow)
            schema.addSeed(noStatusRow(*config));
    }
}
