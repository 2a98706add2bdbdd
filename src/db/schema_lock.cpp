/*
 * Opens the schema transaction, takes the engine's lock in it and ends both together. acquire
 * picks the way by engine; after it succeeds the caller does its work on the same connection and
 * calls commit, or lets the destructor roll back. m_open tells whether a transaction is still to
 * be ended, and m_manual whether that is done by statement or through the driver.
 */
#include "db/schema_lock.h"
#include "db/dialect.h"
#include "db/schema_rights.h"
#include "db/sql.h"
#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>

SchemaLock::SchemaLock(QSqlDatabase db) : m_db(db) {}

SchemaLock::~SchemaLock()
{
    if (m_open)
        rollback();
}

Outcome SchemaLock::acquire()
{
    switch (dialect::engineOf(m_db)) {
    case Engine::SQLite: return acquireSqlite();
    case Engine::PostgreSQL:
        // The key includes the schema name, so upgrades of different schemas in one database do
        // not normally wait for each other. The lock goes with the transaction and needs no
        // release.
        return acquireWithTransaction("SELECT pg_advisory_xact_lock(hashtext('vanteo schema ' || current_schema()))");
    case Engine::SqlServer:
        // sp_getapplock reports a refusal by a negative return value, not by an error, so the
        // batch raises one itself. The timeout repeats the value of kSchemaLockWaitMs and must be
        // changed with it.
        return acquireWithTransaction("DECLARE @granted INT; EXEC @granted = sp_getapplock @Resource = 'vanteo schema', "
                                      "@LockMode = 'Exclusive', @LockOwner = 'Transaction', @LockTimeout = 120000; "
                                      "IF @granted < 0 RAISERROR('The schema lock was not granted.', 16, 1)");
    }
    return Outcome::failed("Unknown database engine.");
}

Outcome SchemaLock::acquireSqlite()
{
    QSqlQuery query(m_db);
    const QDeadlineTimer deadline(kSchemaLockWaitMs);
    // Each attempt waits for the connection's busy timeout before it gives up.
    while (!query.exec("BEGIN IMMEDIATE")) {
        const int code = sqliteResultCode(query.lastError());
        // Only a busy or locked database is worth another try; any other code ends the loop at
        // once. The deadline is looked at after a failed attempt, so the last one may run past it.
        if ((code != kSqliteBusy && code != kSqliteLocked) || deadline.hasExpired()) {
            m_refusedForRights = code == kSqliteReadOnly;
            return Outcome::failed(sql::errorText(query));
        }
    }
    m_open = true;
    m_manual = true;
    m_mark.emplace(m_db);
    return Outcome::done();
}

Outcome SchemaLock::acquireWithTransaction(const QString &lockStatement)
{
    if (!m_db.transaction())
        return Outcome::failed(sql::failure(m_db).error);
    m_open = true;
    m_mark.emplace(m_db);
    QSqlQuery query(m_db);
    if (!query.exec(lockStatement)) {
        // The text is taken before the rollback, which runs on the same connection.
        const QString error = sql::errorText(query);
        rollback();
        return Outcome::failed(error);
    }
    return Outcome::done();
}

Outcome SchemaLock::commit()
{
    if (!m_open)
        return Outcome::failed("The schema transaction is not open.");
    // Cleared before the attempt, since both outcomes are dealt with here: a failed commit is
    // rolled back below, and the destructor must not do so again.
    m_open = false;
    m_mark.reset();
    if (m_manual) {
        QSqlQuery query(m_db);
        if (query.exec("COMMIT"))
            return Outcome::done();
        const QString error = sql::errorText(query);
        query.exec("ROLLBACK");
        return Outcome::failed(error);
    }
    if (m_db.commit())
        return Outcome::done();
    const QString error = sql::failure(m_db).error;
    m_db.rollback();
    return Outcome::failed(error);
}

void SchemaLock::rollback()
{
    m_open = false;
    m_mark.reset();
    if (m_manual)
        QSqlQuery(m_db).exec("ROLLBACK");
    else
        m_db.rollback();
}
