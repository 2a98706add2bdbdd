#pragma once
#include "db/outcome.h"
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Table definitions that each subsystem contributes; the runner creates what is
// missing (tables, columns, indexes, seed rows) and leaves existing data alone.
enum class ColumnKind { Serial, Integer, BigInt, Real, Amount, Text, Date, DateTime };

// Dates and date-times are stored as text in one form, 'YYYY-MM-DD HH:MM:SS'.
inline constexpr int kStoredDateLength = 19;

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    int size = 0;          // text length; 0 for unbounded text
    QString defaultValue;  // SQL literal, or empty for none
};

bool operator==(const Column &a, const Column &b);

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
// A row of set-up data that an office keeps as its own (a code list) is
// `freshOnly`: written into a database made from nothing, never added to one
// that an earlier program already set up.
struct SeedRow {
    QString table;
    QStringList keyColumns;
    FieldValues values;
    bool freshOnly = false;
};

// The declaration of every table. Each table has one owner, the area that
// calls addTable for it; another area that keeps columns of its own in that
// table adds them with addColumns. A second definition of a table, a column
// declared twice with different types, or an index name reused for another
// index is recorded as a problem: ensureSchema refuses such a declaration, so
// the tests stop on it instead of one definition silently winning.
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

    // Conflicting declarations, each naming the table; empty when sound.
    QStringList problems() const;
    // A short hash of everything declared, in declaration order.
    QString fingerprint() const;

private:
    TableDef *find(const QString &table);
    void mergeColumns(TableDef &def, const QList<Column> &columns);
    QList<TableDef> m_tables;
    QList<IndexDef> m_indexes;
    QList<SeedRow> m_seeds;
    QSet<QString> m_owned;  // upper-case names of tables that have their addTable
    QStringList m_problems;
};

// SQL type of a column on the engine of db.
QString columnType(const QSqlDatabase &db, const Column &column);

// Brings the database to the declaration in one transaction, without a
// version or a lock: for a database that only one connection uses. The
// program and the tests go through upgradeSchema (db/schema_upgrade.h).
Outcome ensureSchema(QSqlDatabase db, const Schema &schema);

// True when the table exists (a probe query succeeds). Outside a transaction
// only: on PostgreSQL a failed probe ends the transaction it runs in.
bool tableExists(const QSqlDatabase &db, const QString &table);

// Runs a statement that defines or changes tables. It is not prepared:
// PostgreSQL refuses to prepare CREATE TABLE and ALTER TABLE.
Outcome runDdl(QSqlDatabase db, const QString &statement);
