#pragma once
#include "db/outcome.h"
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Table definitions that each subsystem contributes; the runner creates what is
// missing (tables, columns, indexes, seed rows) and leaves existing data alone.
enum class ColumnKind { Serial, Integer, BigInt, Real, Amount, Text, Date, DateTime };

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    int size = 0;          // text length; 0 for unbounded text
    QString defaultValue;  // SQL literal, or empty for none
};

namespace col {
Column serial(const QString &name);
Column integer(const QString &name, const QString &defaultValue = {});
Column bigint(const QString &name, const QString &defaultValue = {});
Column real(const QString &name);
Column amount(const QString &name, const QString &defaultValue = {});
Column text(const QString &name, int size = 0, const QString &defaultValue = {});
Column date(const QString &name);
Column dateTime(const QString &name);
} // namespace col

struct TableDef {
    QString name;
    QList<Column> columns;
    QStringList primaryKey;
};

struct IndexDef {
    QString name;
    QString table;
    QStringList columns;
    bool unique = false;
};

using FieldValues = QList<QPair<QString, QVariant>>;

// A row that other forms rely on; inserted when no row matches its key columns.
struct SeedRow {
    QString table;
    QStringList keyColumns;
    FieldValues values;
};

class Schema {
public:
    void addTable(const TableDef &table);
    // Adds columns to a table defined elsewhere (a document's own columns).
    void addColumns(const QString &table, const QList<Column> &columns);
    void addIndex(const IndexDef &index);
    void addSeed(const SeedRow &row);

    const QList<TableDef> &tables() const { return m_tables; }
    const QList<IndexDef> &indexes() const { return m_indexes; }
    const QList<SeedRow> &seeds() const { return m_seeds; }

private:
    TableDef *find(const QString &table);
    QList<TableDef> m_tables;
    QList<IndexDef> m_indexes;
    QList<SeedRow> m_seeds;
};

// SQL type of a column on the engine of db.
QString columnType(const QSqlDatabase &db, const Column &column);

// Creates what is missing. Stops at the first failure and returns its message.
Outcome ensureSchema(QSqlDatabase db, const Schema &schema);

// True when the table exists (a probe query succeeds).
bool tableExists(const QSqlDatabase &db, const QString &table);
