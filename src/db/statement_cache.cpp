/*
 * Keeps prepared queries by driver and statement text, and lends each to one step at a time. A
 * step reopens a lost connection, then takes a free entry, prepares a new one or falls back on a
 * query of its own; it runs and reads that query, and its end finishes the query before freeing
 * the entry. The mutex guards the table of caches but not the entries inside a cache, so the
 * statements of one connection must not be used on two threads at once.
 */
#include "db/statement_cache.h"
#include "db/held_result.h"
#include "db/held_rows.h"
#include "db/reconnect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QObject>
#include <QSqlDriver>
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace {

// Enough for every statement of the save path; beyond it a statement is
// simply prepared afresh, as before.
constexpr std::size_t kMostStatements = 200;

struct Entry {
    std::unique_ptr<QSqlQuery> query;
    bool inUse = false;
};
using StatementCache = std::map<QString, Entry>;  // a node map: an entry never moves

// The caches of the open connections, by driver. A save may run on the
// database layer's thread (db/transaction.h), so the caches are no children
// of the driver, which lives on the window's: each goes when its driver goes,
// which has closed every statement by then.
class Caches {
public:
    StatementCache *existing(const QSqlDriver *driver)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_caches.find(driver);
        return found == m_caches.end() ? nullptr : found->second.get();
    }

    StatementCache *made(const QSqlDriver *driver)
    {
        const std::lock_guard lock(m_mutex);
        std::unique_ptr<StatementCache> &cache = m_caches[driver];
        if (!cache)
            cache = std::make_unique<StatementCache>();
        // True only for a driver not yet in m_told: one whose cache was dropped and made again is
        // not connected a second time.
        if (m_told.insert(driver).second)
            QObject::connect(driver, &QObject::destroyed, [this, driver] { forget(driver, true); });
        return cache.get();
    }

    void forget(const QSqlDriver *driver, bool gone = false)
    {
        // Declared outside the lock's scope, so that the queries are destroyed after the mutex is
        // released and hold up no other connection's lookup.
        std::unique_ptr<StatementCache> dropped;
        {
            const std::lock_guard lock(m_mutex);
            const auto found = m_caches.find(driver);
            if (found != m_caches.end()) {
                dropped = std::move(found->second);
                m_caches.erase(found);
            }
            // A later driver may get the same address and must then be connected anew.
            if (gone)
                m_told.erase(driver);
        }
    }

private:
    std::mutex m_mutex;
    std::map<const QSqlDriver *, std::unique_ptr<StatementCache>> m_caches;
    std::set<const QSqlDriver *> m_told;  // whose going forgets their cache
};

// Lives until the process ends: drivers go in the destructors of Qt's own statics.
Caches &caches()
{
    static Caches *const all = new Caches;
    return *all;
}

StatementCache *existingCacheOf(const QSqlDatabase &db) { return db.driver() ? caches().existing(db.driver()) : nullptr; }

StatementCache *cacheOf(const QSqlDatabase &db) { return db.driver() ? caches().made(db.driver()) : nullptr; }

Outcome prepare(QSqlQuery &query, const QString &statement)
{
    // Has to be set before the prepare; rows can then only be stepped through ahead.
    query.setForwardOnly(true);
    return ServerWait(query.driver()).run([&] { return query.prepare(statement); }) ? Outcome::done()
                                                                                   : sql::failure(query);
}

} // namespace

CachedStatement::CachedStatement(const QSqlDatabase &db, const QString &statement)
{
    // Comes before the cache is looked up, since opening the connection anew forgets its
    // statements. On failure a query is still made: the destructor and query() use m_query
    // unchecked.
    if (m_prepared = reopenIfLost(db); !m_prepared) {
        m_own = std::make_unique<QSqlQuery>(db);
        m_query = m_own.get();
        return;
    }
    m_wait.emplace(db);
    StatementCache *cache = cacheOf(db);
    if (cache) {
        auto found = cache->find(statement);
        if (found != cache->end() && !found->second.inUse) {
            m_query = found->second.query.get();
            m_inUse = &found->second.inUse;
            *m_inUse = true;
            return;
        }
        // A text found but in use must not come in here: storing a new query under it would
        // destroy the one the outer step still holds.
        if (found == cache->end() && cache->size() < kMostStatements) {
            auto query = std::make_unique<QSqlQuery>(db);
            m_prepared = prepare(*query, statement);
            // A failed prepare is not cached, so the next step with this text tries again.
            if (!m_prepared) {
                m_own = std::move(query);
                m_query = m_own.get();
                return;
            }
            Entry &entry = (*cache)[statement];
            entry.query = std::move(query);
            entry.inUse = true;
            m_query = entry.query.get();
            m_inUse = &entry.inUse;
            return;
        }
    }
    m_own = std::make_unique<QSqlQuery>(db);
    m_query = m_own.get();
    m_prepared = prepare(*m_query, statement);
}

CachedStatement::~CachedStatement()
{
    if (m_query->isActive()) {
        if (held_rows::finishHeld(*m_query))
            m_query->finish();
        else
            ServerWait(m_query->driver()).run([this] { m_query->finish(); });
    }
    // Freed last, so that the next step to take the entry finds its query finished.
    if (m_inUse)
        *m_inUse = false;
}

Outcome CachedStatement::exec(const QVariantList &values)
{
    if (!m_prepared)
        return m_prepared;
    // Rows left from an earlier exec would otherwise hide this run's from next() and query().
    m_taken.reset();
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values[i]);
    const bool ran = ServerWait(m_query->driver()).run([this] {
        if (!m_query->exec())
            return false;
        if (held_rows::fetchedByCursor(*m_query))
            m_taken.emplace(held_result::takeRows(*m_query));
        // Without taken rows the exec's own success stands; taken rows that are not active fail
        // the run.
        return !m_taken || m_taken->isActive();
    });
    if (!ran)
        return sql::failure(query());
    return Outcome::done();
}

bool CachedStatement::next()
{
    if (m_taken)
        return m_taken->next();
    if (held_rows::nextRowHeld(*m_query))
        return m_query->next();
    return ServerWait(m_query->driver()).run([this] { return m_query->next(); });
}

Outcome CachedStatement::complete()
{
    // next() answers false on an error as well as at the end; fetchEnd() tells them apart.
    while (next()) {
    }
    return sql::fetchEnd(query());
}

bool cachedStatementInUse(const QSqlDatabase &db)
{
    const StatementCache *cache = existingCacheOf(db);
    if (!cache)
        return false;
    return std::any_of(cache->begin(), cache->end(), [](const auto &entry) { return entry.second.inUse; });
}

// Destroys the queries and their flags, so no step may be holding an entry of this connection: its
// pointers would dangle.
void dropCachedStatements(const QSqlDatabase &db)
{
    if (db.driver())
        caches().forget(db.driver());
}
