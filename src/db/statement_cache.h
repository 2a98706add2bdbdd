#pragma once
#include "db/outcome.h"
#include "db/server_watch.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>
#include <optional>

// A statement prepared once per connection and kept until the connection
// closes: the save path runs the same few statements again and again, and over
// ODBC every prepare is one more round trip to the server. A lost server
// connection is opened again before a step's first statement (db/reconnect.h).
//
// Used for the length of one step: the destructor finishes the query, so no
// cursor, read snapshot or SQLite lock outlives the step. A statement already in
// use further up the call stack gets a fresh query of its own.
class CachedStatement {
public:
    CachedStatement(const QSqlDatabase &db, const QString &statement);
    ~CachedStatement();
    CachedStatement(const CachedStatement &) = delete;
    CachedStatement &operator=(const CachedStatement &) = delete;

    // Binds the values by position and executes.
    Outcome exec(const QVariantList &values = {});
    // Steps past the rows not read yet, to the statement's end: on the
    // embedded engine a statement that returns rows commits its change only
    // there, and a commit that fails (a full disk) is seen only there.
    Outcome complete();
    // Moves to the statement's next row.
    bool next();
    // The statement's rows and counts.
    QSqlQuery &query() { return m_taken ? *m_taken : *m_query; }

private:
    // For the statement's whole step once its connection is open, the rows
    // its caller fetches included; the first member, so that it outlives the
    // query's finish.
    std::optional<ServerWait> m_wait;
    QSqlQuery *m_query = nullptr;
    // The rows of the last exec where the ODBC driver would fetch them by
    // cursor, read whole by the exec (db/held_result.h).
    std::optional<QSqlQuery> m_taken;
    std::unique_ptr<QSqlQuery> m_own;  // when the statement could not be cached
    bool *m_inUse = nullptr;           // the cache's flag while this step holds it
    Outcome m_prepared;
};

// Whether a cached statement of `db` is held by a step under way.
bool cachedStatementInUse(const QSqlDatabase &db);
// Forgets the cached statements of `db`, when its connection is opened anew.
void dropCachedStatements(const QSqlDatabase &db);
