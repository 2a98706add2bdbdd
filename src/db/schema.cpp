#include "db/schema.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/transaction.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace col {
Column serial(const QString &name) { return {name, ColumnKind::Serial, 0, {}}; }
Column integer(const QString &name, const QString &d) { return {name, ColumnKind::Integer, 0, d}; }
Column bigint(const QString &name, const QString &d) { return {name, ColumnKind::BigInt, 0, d}; }
Column real(const QString &name) { return {name, ColumnKind::Real, 0, {}}; }
Column amount(const QString &name, const QString &d) { return {name, ColumnKind::Amount, 0, d}; }
Column text(const QString &name, int size, const QString &d) { return {name, ColumnKind::Text, size, d}; }
Column date(const QString &name) { return {name, ColumnKind::Date, 0, {}}; }
Column dateTime(const QString &name) { return {name, ColumnKind::DateTime, 0, {}}; }
} // namespace col

TableDef *Schema::find(const QString &table)
{
    for (TableDef &def : m_tables)
        if (def.name.compare(table, Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

void Schema::addTable(const TableDef &table)
{
    if (TableDef *existing = find(table.name)) {
        addColumns(table.name, table.columns);
        if (existing->primaryKey.isEmpty())
            existing->primaryKey = table.primaryKey;
        return;
    }
    m_tables.append(table);
}

void Schema::addColumns(const QString &table, const QList<Column> &columns)
{
    TableDef *def = find(table);
    if (!def) {
        m_tables.append(TableDef{table, {}, {}});
        def = &m_tables.last();
    }
    for (const Column &column : columns) {
        bool known = false;
        for (const Column &have : def->columns)
            known = known || have.name.compare(column.name, Qt::CaseInsensitive) == 0;
        if (!known)
            def->columns.append(column);
    }
}

void Schema::addIndex(const IndexDef &index) { m_indexes.append(index); }
void Schema::addSeed(const SeedRow &row) { m_seeds.append(row); }

QString columnType(const QSqlDatabase &db, const Column &column)
{
    const Engine engine = dialect::engineOf(db);
    const auto textType = [&](int size) {
        if (engine == Engine::SQLite)
            return QString("TEXT");
        if (size <= 0)
            return engine == Engine::SqlServer ? QString("VARCHAR(MAX)") : QString("TEXT");
        return QString("VARCHAR(%1)").arg(size);
    };
    switch (column.kind) {
    case ColumnKind::Serial:
        if (engine == Engine::SQLite)
            return "INTEGER PRIMARY KEY AUTOINCREMENT";
        return engine == Engine::PostgreSQL ? "BIGSERIAL PRIMARY KEY" : "BIGINT IDENTITY(1,1) PRIMARY KEY";
    case ColumnKind::Integer: return "INTEGER";
    case ColumnKind::BigInt: return engine == Engine::SQLite ? "INTEGER" : "BIGINT";
    case ColumnKind::Real: return engine == Engine::PostgreSQL ? "DOUBLE PRECISION" : (engine == Engine::SQLite ? "REAL" : "FLOAT");
    case ColumnKind::Amount: return engine == Engine::SQLite ? "NUMERIC" : "NUMERIC(18,2)";
    case ColumnKind::Text: return textType(column.size);
    // Dates live as text in one stored form on every engine.
    case ColumnKind::Date:
    case ColumnKind::DateTime: return textType(19);
    }
    return "TEXT";
}

static QString columnSql(const QSqlDatabase &db, const Column &column)
{
    QString text = column.name + " " + columnType(db, column);
    if (!column.defaultValue.isEmpty())
        text += " DEFAULT " + column.defaultValue;
    return text;
}

bool tableExists(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery probe(db);
    return probe.exec("SELECT * FROM " + table + " WHERE 1 = 0");
}

static QStringList existingColumns(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery probe(db);
    QStringList names;
    if (!probe.exec("SELECT * FROM " + table + " WHERE 1 = 0"))
        return names;
    const QSqlRecord record = probe.record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i).toUpper();
    return names;
}

static Outcome createTable(QSqlDatabase db, const TableDef &table)
{
    QStringList parts;
    for (const Column &column : table.columns)
        parts << columnSql(db, column);
    if (!table.primaryKey.isEmpty())
        parts << "PRIMARY KEY (" + table.primaryKey.join(", ") + ")";
    Outcome result = sql::run(db, "CREATE TABLE " + table.name + " (" + parts.join(", ") + ")");
    if (!result)
        result.error = table.name + ": " + result.error;
    return result;
}

static Outcome addMissingColumns(QSqlDatabase db, const TableDef &table)
{
    const QStringList have = existingColumns(db, table.name);
    for (const Column &column : table.columns) {
        if (have.contains(column.name.toUpper()) || column.kind == ColumnKind::Serial)
            continue;
        Outcome result = sql::run(db, "ALTER TABLE " + table.name + " ADD " + columnSql(db, column));
        if (!result)
            return Outcome::failed(table.name + "." + column.name + ": " + result.error);
    }
    return Outcome::done();
}

static bool indexExists(const QSqlDatabase &db, const IndexDef &index)
{
    QString statement;
    switch (dialect::engineOf(db)) {
    case Engine::SQLite: statement = "SELECT 1 FROM sqlite_master WHERE type = 'index' AND lower(name) = lower(?)"; break;
    case Engine::PostgreSQL: statement = "SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND lower(indexname) = lower(?)"; break;
    case Engine::SqlServer: statement = "SELECT 1 FROM sys.indexes WHERE name = ?"; break;
    }
    return sql::scalar(db, statement, {index.name}).isValid();
}

static Outcome createIndex(QSqlDatabase db, const IndexDef &index)
{
    if (indexExists(db, index))
        return Outcome::done();
    const QString statement = QString("CREATE %1INDEX %2 ON %3 (%4)")
                                  .arg(index.unique ? "UNIQUE " : "", index.name, index.table,
                                       index.columns.join(", "));
    return sql::run(db, statement);
}

static Outcome insertSeed(QSqlDatabase db, const SeedRow &row)
{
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
        return probe;
    if (found.isValid())
        return Outcome::done();
    QStringList names, marks;
    QVariantList values;
    for (const auto &value : row.values) {
        names << value.first;
        marks << "?";
        values << value.second;
    }
    return sql::run(db, "INSERT INTO " + row.table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
}

Outcome ensureSchema(QSqlDatabase db, const Schema &schema)
{
    for (const TableDef &table : schema.tables()) {
        Outcome result = tableExists(db, table.name) ? addMissingColumns(db, table) : createTable(db, table);
        if (!result)
            return result;
    }
    for (const IndexDef &index : schema.indexes())
        if (Outcome result = createIndex(db, index); !result)
            return result;
    // Seed rows go in together: one commit instead of one per row.
    Transaction transaction(db);
    for (const SeedRow &row : schema.seeds())
        if (Outcome result = insertSeed(db, row); !result)
            return result;
    return transaction.commit();
}
