#include "db/statement_cache.h"
#include "db/held_rows.h"
#include "db/reconnect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QObject>
#include <QSqlDriver>
#include <algorithm>
#include <map>

namespace {

// Enough for every statement of the save path; beyond it a statement is
// simply prepared afresh, as before.
constexpr std::size_t kMostStatements = 200;

struct Entry {
    std::unique_ptr<QSqlQuery> query;
    bool inUse = false;
};

// Lives as a child of the connection's driver, so it goes when the
// connection goes; the driver has closed every statement by then.
class StatementCache : public QObject {
public:
    explicit StatementCache(QObject *driver) : QObject(driver) { setObjectName(kName); }
    static constexpr const char *kName = "vanteo_statement_cache";
    std::map<QString, Entry> entries;  // a node map: an entry never moves
};

StatementCache *existingCacheOf(const QSqlDatabase &db)
{
    QSqlDriver *driver = db.driver();
    if (!driver)
        return nullptr;
    // Only the cache carries this name among the driver's children.
    return static_cast<StatementCache *>(
        driver->findChild<QObject *>(StatementCache::kName, Qt::FindDirectChildrenOnly));
}

StatementCache *cacheOf(const QSqlDatabase &db)
{
    StatementCache *found = existingCacheOf(db);
    return found || !db.driver() ? found : new StatementCache(db.driver());
}

Outcome prepare(QSqlQuery &query, const QString &statement)
{
    query.setForwardOnly(true);
    return ServerWait(query.driver()).run([&] { return query.prepare(statement); }) ? Outcome::done()
                                                                                   : sql::failure(query);
}

} // namespace

CachedStatement::CachedStatement(const QSqlDatabase &db, const QString &statement)
{
    if (m_prepared = reopenIfLost(db); !m_prepared) {
        m_own = std::make_unique<QSqlQuery>(db);
        m_query = m_own.get();
        return;
    }
    m_wait.emplace(db);
    StatementCache *cache = cacheOf(db);
    if (cache) {
        auto found = cache->entries.find(statement);
        if (found != cache->entries.end() && !found->second.inUse) {
            m_query = found->second.query.get();
            m_inUse = &found->second.inUse;
            *m_inUse = true;
            return;
        }
        if (found == cache->entries.end() && cache->entries.size() < kMostStatements) {
            auto query = std::make_unique<QSqlQuery>(db);
            m_prepared = prepare(*query, statement);
            if (!m_prepared) {
                m_own = std::move(query);
                m_query = m_own.get();
                return;
            }
            Entry &entry = cache->entries[statement];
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
    if (m_inUse)
        *m_inUse = false;
}

Outcome CachedStatement::exec(const QVariantList &values)
{
    if (!m_prepared)
        return m_prepared;
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values[i]);
    if (!ServerWait(m_query->driver()).run([this] { return m_query->exec(); }))
        return sql::failure(*m_query);
    return Outcome::done();
}

bool CachedStatement::next()
{
    if (held_rows::nextRowHeld(*m_query))
        return m_query->next();
    return ServerWait(m_query->driver()).run([this] { return m_query->next(); });
}

Outcome CachedStatement::complete()
{
    while (next()) {
    }
    return sql::fetchEnd(*m_query);
}

bool cachedStatementInUse(const QSqlDatabase &db)
{
    const StatementCache *cache = existingCacheOf(db);
    if (!cache)
        return false;
    return std::any_of(cache->entries.begin(), cache->entries.end(),
                       [](const auto &entry) { return entry.second.inUse; });
}

void dropCachedStatements(const QSqlDatabase &db)
{
    delete existingCacheOf(db);
}
