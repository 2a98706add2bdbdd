#pragma once
#include "db/outcome.h"
#include "db/reconnect.h"
#include <QSqlDatabase>
#include <optional>

// How long a start waits for another workstation's upgrade: longer than one
// busy timeout, as an upgrade of a large database may take a while.
inline constexpr int kSchemaLockWaitMs = 120000;

// The transaction of a schema upgrade, holding the lock that keeps
// workstations which start together from changing the schema at once: SQLite
// takes the write lock at BEGIN IMMEDIATE, PostgreSQL an advisory lock of the
// transaction, SQL Server an application lock of the transaction. Rolls back
// unless committed.
class SchemaLock {
public:
    explicit SchemaLock(QSqlDatabase db);
    ~SchemaLock();
    SchemaLock(const SchemaLock &) = delete;
    SchemaLock &operator=(const SchemaLock &) = delete;

    // Begins the transaction and waits for the lock.
    Outcome acquire();
    // After a failed acquire: the database refused because this login may not write.
    bool refusedForRights() const { return m_refusedForRights; }
    Outcome commit();

private:
    Outcome acquireSqlite();
    Outcome acquireWithTransaction(const QString &lockStatement);
    void rollback();

    QSqlDatabase m_db;
    bool m_open = false;
    bool m_manual = false;  // SQLite: begun and ended by statements, not by the driver
    bool m_refusedForRights = false;
    std::optional<OpenTransactionMark> m_mark;  // while open
};
