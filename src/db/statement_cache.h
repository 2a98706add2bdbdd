#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>

// A statement prepared once per connection and kept until the connection
// closes: the save path runs the same few statements again and again, and over
// ODBC every prepare is one more round trip to the server.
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
    QSqlQuery &query() { return *m_query; }

private:
    QSqlQuery *m_query = nullptr;
    std::unique_ptr<QSqlQuery> m_own;  // when the statement could not be cached
    bool *m_inUse = nullptr;           // the cache's flag while this step holds it
    Outcome m_prepared;
};
