#include "db/query.h"
#include "db/reconnect.h"
#include "db/sql.h"
#include "db/sql_reads.h"

namespace sql {

Query::Query(QSqlDatabase db) : m_db(std::move(db)), m_query(m_db) {}

Outcome Query::run(const QString &statement, const QVariantList &values)
{
    m_query.finish();
    if (const Outcome reopened = reopenIfLost(m_db); !reopened)
        return reopened;
    m_query = QSqlQuery(m_db);
    m_query.setForwardOnly(!m_scrollable);
    return sql::run(m_query, statement, values);
}

bool Query::next() { return m_query.next(); }
bool Query::first() { return m_query.first(); }
bool Query::last() { return m_query.last(); }
int Query::at() const { return m_query.at(); }
QVariant Query::value(int column) const { return m_query.value(column); }
QVariant Query::value(const QString &column) const { return m_query.value(column); }
QSqlRecord Query::record() const { return m_query.record(); }
QSqlError Query::lastError() const { return m_query.lastError(); }
int Query::numRowsAffected() const { return m_query.numRowsAffected(); }
Outcome Query::end() const { return fetchEnd(m_query); }
const QSqlQuery &Query::row() const { return m_query; }
void Query::finish() { m_query.finish(); }

} // namespace sql
