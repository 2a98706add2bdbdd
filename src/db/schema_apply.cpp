/*
 * Brings a database to its declared schema by comparing the declaration with a catalogue and
 * running the DDL and inserts for what is absent. Tables and columns come first, since indexes and
 * seed rows need them. The catalogue is only read here, so it goes on describing the database as
 * it was before the first change. Work stops at the first failure, with the table named in the
 * error, and no transaction is opened or ended, so undoing earlier statements is left to the
 * caller.
 */
#include "db/schema_apply.h"
#include "db/sql.h"

namespace {

QString columnSql(const QSqlDatabase &db, const Column &column)
{
    QString text = column.name + " " + columnType(db, column);
    // The default goes into the statement as it stands, so it must already be SQL text, with its
    // own quotes if it is a string.
    if (!column.defaultValue.isEmpty())
        text += " DEFAULT " + column.defaultValue;
    return text;
}

Outcome createTable(QSqlDatabase db, const TableDef &table)
{
    QStringList parts;
    for (const Column &column : table.columns)
        parts << columnSql(db, column);
    if (!table.primaryKey.isEmpty())
        parts << "PRIMARY KEY (" + table.primaryKey.join(", ") + ")";
    Outcome result = runDdl(db, "CREATE TABLE " + table.name + " (" + parts.join(", ") + ")");
    if (!result)
        result.error = table.name + ": " + result.error;
    return result;
}

Outcome addMissingColumns(QSqlDatabase db, const TableDef &table, const SchemaCatalog &catalog)
{
    for (const Column &column : table.columns) {
        // A serial column that is absent is passed over without an error, so success does not
        // prove that the table has every declared column.
        if (catalog.hasColumn(table.name, column.name) || column.kind == ColumnKind::Serial)
            continue;
        Outcome result = runDdl(db, "ALTER TABLE " + table.name + " ADD " + columnSql(db, column));
        if (!result)
            return Outcome::failed(table.name + "." + column.name + ": " + result.error);
    }
    return Outcome::done();
}

Outcome insertSeed(QSqlDatabase db, const SeedRow &row)
{
    // Conditions and bound values grow in the same key order, as the marks are matched by
    // position: keys A and B give "A = ? AND B = ?" with A's value first.
    QStringList where;
    QVariantList keys;
    for (const QString &key : row.keyColumns) {
        for (const auto &value : row.values)
            if (value.first.compare(key, Qt::CaseInsensitive) == 0)
                keys << value.second;
        where << key + " = ?";
    }
    Outcome probe;
    const QVariant found = sql::scalar(db, "SELECT 1 FROM " + row.table + " WHERE " + where.join(" AND "), keys, &probe);
    if (!probe)
        return Outcome::failed(row.table + ": " + probe.error);
    // The probe selects the constant 1, so a valid value means that a row matched, whatever its
    // other columns hold; that row is left as it is.
    if (found.isValid())
        return Outcome::done();
    QStringList names, marks;
    QVariantList values;
    for (const auto &value : row.values) {
        names << value.first;
        marks << "?";
        values << value.second;
    }
    Outcome added = sql::run(db, "INSERT INTO " + row.table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                             values);
    if (!added)
        added.error = row.table + ": " + added.error;
    return added;
}

} // namespace

Outcome createTablesAndColumns(QSqlDatabase db, const Schema &schema, const SchemaCatalog &catalog)
{
    for (const TableDef &table : schema.tables()) {
        Outcome result = catalog.hasTable(table.name) ? addMissingColumns(db, table, catalog) : createTable(db, table);
        if (!result)
            return result;
    }
    return Outcome::done();
}

Outcome createIndexes(QSqlDatabase db, const Schema &schema, const SchemaCatalog &catalog)
{
    for (const IndexDef &index : schema.indexes()) {
        if (catalog.hasIndex(index.name))
            continue;
        // The first argument brings its own trailing space, giving "CREATE UNIQUE INDEX X ON T (A,
        // B)" or, when empty, "CREATE INDEX X ON T (A, B)".
        const QString statement = QString("CREATE %1INDEX %2 ON %3 (%4)")
                                      .arg(index.unique ? "UNIQUE " : "", index.name, index.table,
                                           index.columns.join(", "));
        if (Outcome made = runDdl(db, statement); !made)
            return Outcome::failed(index.table + ": " + index.name + ": " + made.error);
    }
    return Outcome::done();
}

bool holdsNoTableOf(const SchemaCatalog &catalog, const Schema &schema)
{
    // Tables outside the schema do not count, so a database holding only those is still fresh,
    // while a single declared table is enough to make it not so.
    for (const TableDef &table : schema.tables())
        if (catalog.hasTable(table.name))
            return false;
    return true;
}

Outcome insertSeeds(QSqlDatabase db, const Schema &schema, bool fresh)
{
    // Rows go in one by one in declared order, and each probe sees the rows before it: of two
    // seeds with equal keys the first is inserted and the second skipped.
    for (const SeedRow &row : schema.seeds())
        if (row.freshOnly && !fresh)
            continue;
        else if (Outcome result = insertSeed(db, row); !result)
            return result;
    return Outcome::done();
}
