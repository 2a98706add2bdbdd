#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

// What the database holds: its tables with their columns, and its indexes,
// read from the engine's catalogue in a few statements (no probe that fails,
// so it can run inside a transaction on PostgreSQL). Names are upper-case.
struct SchemaCatalog {
    QHash<QString, QSet<QString>> columns;  // table -> its columns
    QSet<QString> indexes;

    bool isEmpty() const { return columns.isEmpty(); }
    bool hasTable(const QString &table) const { return columns.contains(table.toUpper()); }
    bool hasColumn(const QString &table, const QString &column) const;
    bool hasIndex(const QString &index) const { return indexes.contains(index.toUpper()); }
    void addTable(const QString &table) { columns[table.toUpper()]; }
};

Outcome readCatalog(const QSqlDatabase &db, SchemaCatalog &catalog);

// Whether the database holds the index `index` (any letter case).
ReadResult<bool> readIndexExists(const QSqlDatabase &db, const QString &index);
