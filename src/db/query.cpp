#include "db/query.h"
#include "db/reconnect.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"

namespace sql {

// Every call that may go to the server waits as a ServerWait (db/server_watch.h):
// a fetch of Qt's PostgreSQL driver takes the next row from the server, and
// finishing a query reads what the server still sends of it.
Query::Query(QSqlDatabase db) : m_db(std::move(db)), m_query(std::in_place, m_db) {}

Query::~Query()
{
    ServerWait(m_db).run([this] { m_query.reset(); });
}

Outcome Query::run(const QString &statement, const QVariantList &values)
{
    ServerWait(m_db).run([this] { m_query->finish(); });
    if (const Outcome reopened = reopenIfLost(m_db); !reopened)
        return reopened;
    const ServerWait wait(m_db);
    // The statement the query held is let go of on the server.
    wait.run([this] { m_query = QSqlQuery(m_db); });
    m_query->setForwardOnly(!m_scrollable);
    return sql::run(*m_query, statement, values);
}

bool Query::next()
{
    return ServerWait(m_db).run([this] { return m_query->next(); });
}

bool Query::first()
{
    return ServerWait(m_db).run([this] { return m_query->first(); });
}

bool Query::last()
{
    return ServerWait(m_db).run([this] { return m_query->last(); });
}

int Query::at() const { return m_query->at(); }
QVariant Query::value(int column) const { return m_query->value(column); }
QVariant Query::value(const QString &column) const { return m_query->value(column); }
QSqlRecord Query::record() const { return m_query->record(); }
QSqlError Query::lastError() const { return m_query->lastError(); }
int Query::numRowsAffected() const { return m_query->numRowsAffected(); }
Outcome Query::end() const { return fetchEnd(*m_query); }
const QSqlQuery &Query::row() const { return *m_query; }

void Query::finish()
{
    ServerWait(m_db).run([this] { m_query->finish(); });
}

} // namespace sql
