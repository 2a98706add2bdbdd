/*
 * Reads the names of tables, columns and indexes from the engine's own catalogue, with one
 * statement per list chosen by engine. readCatalog stores them in upper case and the look-ups
 * raise their argument the same way, so letter case never decides a match. The filled catalogue is
 * a snapshot that does not follow later DDL, whereas readIndexExists asks the database anew at
 * each call.
 */
#include "db/schema_catalog.h"
#include "db/dialect.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

// Every variant must select the table name first and the column name second, because readCatalog
// takes them by position.
QString columnsStatement(Engine engine)
{
    switch (engine) {
    case Engine::SQLite:
        return "SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table'";
    case Engine::PostgreSQL:
        return "SELECT table_name, column_name FROM information_schema.columns WHERE table_schema = current_schema()";
    case Engine::SqlServer:
        return "SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = SCHEMA_NAME()";
    }
    return {};
}

QString indexesStatement(Engine engine)
{
    switch (engine) {
    case Engine::SQLite: return "SELECT name FROM sqlite_master WHERE type = 'index'";
    case Engine::PostgreSQL: return "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()";
    case Engine::SqlServer:
        // SQL Server lists a table without a clustered index as a row with a null name, which is
        // left out. Index names are unique there only within a table, so the same name on another
        // table also counts as held.
        return "SELECT i.name FROM sys.indexes i JOIN sys.tables t ON t.object_id = i.object_id "
               "WHERE t.schema_id = SCHEMA_ID() AND i.name IS NOT NULL";
    }
    return {};
}

} // namespace

bool SchemaCatalog::hasColumn(const QString &table, const QString &column) const
{
    const auto found = columns.constFind(table.toUpper());
    return found != columns.constEnd() && found->contains(column.toUpper());
}

Outcome readCatalog(const QSqlDatabase &db, SchemaCatalog &catalog)
{
    const Engine engine = dialect::engineOf(db);
    // Emptied first so that nothing from an earlier read remains. After a failure it may be empty
    // or partly filled, so the outcome must be checked before it is used.
    catalog = {};
    // The rows of both lists are fetched from the server.
    const ServerWait wait(db);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (Outcome read = sql::run(query, columnsStatement(engine)); !read)
        return Outcome::failed("The list of tables could not be read: " + read.error);
    while (query.next())
        catalog.columns[query.value(0).toString().toUpper()].insert(query.value(1).toString().toUpper());
    // next() returns false both at the end of the rows and when a fetch breaks off. Without this
    // check a list cut short would pass for a database that lacks tables.
    if (Outcome ended = sql::fetchEnd(query); !ended)
        return Outcome::failed("The list of tables could not be read: " + ended.error);
    if (Outcome read = sql::run(query, indexesStatement(engine)); !read)
        return Outcome::failed("The list of indexes could not be read: " + read.error);
    while (query.next())
        catalog.indexes.insert(query.value(0).toString().toUpper());
    if (Outcome ended = sql::fetchEnd(query); !ended)
        return Outcome::failed("The list of indexes could not be read: " + ended.error);
    return Outcome::done();
}

ReadResult<bool> readIndexExists(const QSqlDatabase &db, const QString &index)
{
    const ReadResult<QStringList> names = sql::readTexts(db, indexesStatement(dialect::engineOf(db)));
    if (names.isFailed())
        return ReadResult<bool>::failed(names.error());
    return ReadResult<bool>::found(names->contains(index, Qt::CaseInsensitive));
}
