/*
 * Gathers what each area declares about tables, columns, indexes and seed rows into one in-memory
 * Schema, then renders it as SQL types and applies it to a database. Conflicts do not stop the
 * gathering: they pile up as problems, and ensureSchema reads them before it touches the database.
 * Table, column and index names are matched without regard to letter case throughout. Declaration
 * order is kept, since it feeds the fingerprint, so the areas must declare in the same order on
 * each run to get the same hash.
 */
#include "db/schema.h"
#include "db/dialect.h"
#include "db/schema_apply.h"
#include "db/schema_catalog.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/transaction.h"
#include <QCryptographicHash>
#include <QSqlQuery>

namespace col {
// The braces fill Column by position: name, kind, size, default. Reordering the struct's fields
// would break these helpers.
Column serial(const QString &name) { return {name, ColumnKind::Serial, 0, {}}; }
Column integer(const QString &name, const QString &d) { return {name, ColumnKind::Integer, 0, d}; }
Column bigint(const QString &name, const QString &d) { return {name, ColumnKind::BigInt, 0, d}; }
Column real(const QString &name) { return {name, ColumnKind::Real, 0, {}}; }
Column amount(const QString &name, const QString &d) { return {name, ColumnKind::Amount, 0, d}; }
Column text(const QString &name, int size, const QString &d) { return {name, ColumnKind::Text, size, d}; }
Column date(const QString &name) { return {name, ColumnKind::Date, 0, {}}; }
Column dateTime(const QString &name) { return {name, ColumnKind::DateTime, 0, {}}; }
} // namespace col

// The default is compared as written, so 0 and '0' count as different declarations.
bool operator==(const Column &a, const Column &b)
{
    return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.kind == b.kind && a.size == b.size &&
           a.defaultValue == b.defaultValue;
}

namespace {

// Serves both the conflict messages and the fingerprint: rewording it changes the hash of every
// schema that has columns. A text column note of size 40 with default 0 reads "note text(40)
// default 0".
QString describe(const Column &column)
{
    // Indexed by the enum's value, so the order must follow ColumnKind.
    static const char *kinds[] = {"serial", "integer", "bigint", "real", "amount", "text", "date", "dateTime"};
    QString text = QString("%1 %2").arg(column.name, kinds[int(column.kind)]);
    if (column.size > 0)
        text += QString("(%1)").arg(column.size);
    if (!column.defaultValue.isEmpty())
        text += " default " + column.defaultValue;
    return text;
}

// Column order counts: an index on (A, B) is not the same as one on (B, A). The names were already
// matched by addIndex.
bool sameIndex(const IndexDef &a, const IndexDef &b)
{
    return a.table.compare(b.table, Qt::CaseInsensitive) == 0 && a.unique == b.unique &&
           a.columns.join(',').compare(b.columns.join(','), Qt::CaseInsensitive) == 0;
}

} // namespace

// The pointer leads into m_tables and holds only until a table is appended.
TableDef *Schema::find(const QString &table)
{
    for (TableDef &def : m_tables)
        if (def.name.compare(table, Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

// The first declaration of a column stays and keeps its place; an equal repeat is dropped, and a
// differing one only adds a problem.
void Schema::mergeColumns(TableDef &def, const QList<Column> &columns)
{
    for (const Column &column : columns) {
        const Column *have = nullptr;
        for (const Column &existing : def.columns)
            if (existing.name.compare(column.name, Qt::CaseInsensitive) == 0)
                have = &existing;
        if (!have)
            def.columns.append(column);
        else if (!(*have == column))
            m_problems << QString("%1: column declared twice differently: %2 and %3")
                              .arg(def.name, describe(*have), describe(column));
    }
}

void Schema::addTable(const TableDef &table)
{
    const QString key = table.name.toUpper();
    if (m_owned.contains(key)) {
        m_problems << table.name + ": table defined twice; the area that owns it defines it, others use addColumns";
        return;
    }
    m_owned.insert(key);
    // mergeColumns would let an equal repeat pass silently, so repeats within the owner's own list
    // are caught here.
    QSet<QString> names;
    for (const Column &column : table.columns) {
        if (names.contains(column.name.toUpper()))
            m_problems << table.name + ": column " + column.name + " listed twice in the table's definition";
        names.insert(column.name.toUpper());
    }
    // Columns that other areas declared before the owner come after the owner's own.
    TableDef owned{table.name, {}, table.primaryKey};
    mergeColumns(owned, table.columns);
    if (TableDef *early = find(table.name)) {
        // With A, B from the owner and B, X declared earlier, the result is A, B, X. The table
        // keeps its earlier place in the list.
        mergeColumns(owned, early->columns);
        *early = owned;
        return;
    }
    m_tables.append(owned);
}

void Schema::addColumns(const QString &table, const QList<Column> &columns)
{
    TableDef *def = find(table);
    if (!def) {
        // Stands in without a primary key until addTable replaces it; problems() reports it if
        // that never happens.
        m_tables.append(TableDef{table, {}, {}});
        def = &m_tables.last();
    }
    mergeColumns(*def, columns);
}

void Schema::addIndex(const IndexDef &index)
{
    for (const IndexDef &have : m_indexes) {
        if (have.name.compare(index.name, Qt::CaseInsensitive) != 0)
            continue;
        if (!sameIndex(have, index))
            m_problems << index.table + ": index " + index.name + " declared twice differently";
        // Equal or not, the first declaration stays and nothing is appended.
        return;
    }
    m_indexes.append(index);
}

void Schema::addSeed(const SeedRow &row) { m_seeds.append(row); }

// Tables without an owner are worked out at each call, not recorded, because addColumns may
// rightly run before the owner's addTable.
QStringList Schema::problems() const
{
    QStringList found = m_problems;
    for (const TableDef &table : m_tables)
        if (!m_owned.contains(table.name.toUpper()))
            found << table.name + ": columns added, but no area defines the table";
    return found;
}

QString Schema::fingerprint() const
{
    QStringList lines;
    for (const TableDef &table : m_tables) {
        lines << "T " + table.name.toUpper() + " (" + table.primaryKey.join(',').toUpper() + ")";
        for (const Column &column : table.columns)
            lines << "  " + describe(column).toUpper();
    }
    for (const IndexDef &index : m_indexes)
        lines << QString("I %1 %2 %3 (%4)")
                     .arg(index.name.toUpper(), index.table.toUpper(), index.unique ? "UNIQUE" : "",
                          index.columns.join(',').toUpper());
    for (const SeedRow &row : m_seeds) {
        QStringList values;
        for (const auto &value : row.values)
            values << value.first.toUpper() + "=" + value.second.toString();
        lines << "S " + row.table.toUpper() + " [" + row.keyColumns.join(',').toUpper() + "] " + values.join(';') +
                     (row.freshOnly ? " FRESH" : "");
    }
    // Sixteen hex digits are the first 8 of the hash's 32 bytes.
    const QByteArray hash = QCryptographicHash::hash(lines.join('\n').toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(16));
}

// A serial column's type already carries PRIMARY KEY.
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
    // Gives VARCHAR(19) on the server engines and TEXT on SQLite.
    case ColumnKind::DateTime: return textType(kStoredDateLength);
    }
    return "TEXT";
}

// The condition matches no row, so only the statement's success counts. The table name goes into
// the SQL unquoted, and any failure reads as false.
bool tableExists(const QSqlDatabase &db, const QString &table)
{
    const ServerWait wait(db);
    QSqlQuery probe(db);
    return probe.exec("SELECT * FROM " + table + " WHERE 1 = 0");
}

Outcome runDdl(QSqlDatabase db, const QString &statement)
{
    // Declared before the query, so it is destroyed after it.
    const ServerWait wait(db);
    QSqlQuery query(db);
    if (!query.exec(statement))
        return Outcome::failed(sql::errorText(query));
    return Outcome::done();
}

Outcome ensureSchema(QSqlDatabase db, const Schema &schema)
{
    if (const QStringList problems = schema.problems(); !problems.isEmpty())
        return Outcome::failed(problems.join('\n'));
    Transaction transaction(db);
    SchemaCatalog catalog;
    if (Outcome read = readCatalog(db, catalog); !read)
        return read;
    // Must be asked before the tables are created: afterwards a new database could no longer be
    // told from an old one, and insertSeeds needs the answer for freshOnly rows.
    const bool fresh = holdsNoTableOf(catalog, schema);
    if (Outcome made = createTablesAndColumns(db, schema, catalog); !made)
        return made;
    // Indexes follow the columns they name; each failure returns before the commit.
    if (Outcome indexed = createIndexes(db, schema, catalog); !indexed)
        return indexed;
    if (Outcome seeded = insertSeeds(db, schema, fresh); !seeded)
        return seeded;
    return transaction.commit();
}
