#include "db/query.h"
#include "db/held_result.h"
#include "db/held_rows.h"
#include "db/reconnect.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"

namespace sql {

// Every call that may go to the server waits as a ServerWait
// (db/server_watch.h); what the driver holds already is read in line
// (db/held_rows.h): a fetch of Qt's PostgreSQL driver may take the next row
// from the server, and letting go of a statement the server prepared asks it.
// Rows the ODBC driver would fetch by cursor are read whole by the run's own
// call (db/held_result.h), its statement let go of there.
Query::Query(QSqlDatabase db) : m_db(std::move(db)), m_query(std::in_place, m_db) {}

Query::~Query()
{
    if (!m_ran)
        return;
    ServerWait(m_db).run([this] { m_query.reset(); });
}

Outcome Query::run(const QString &text, const QVariantList &bound)
{
    finish();
    if (const Outcome reopened = reopenIfLost(m_db); !reopened)
        return reopened;
    // One hand-over for the statement: the one the query held is let go of
    // on the server, the new one prepared, bound and run. It reads copies of
    // its own of the caller's statement and values (db/transaction.h).
    const QString statement = text;
    const QVariantList values = bound;
    const bool ran = ServerWait(m_db).run([&] {
        m_query = QSqlQuery(m_db);
        m_query->setForwardOnly(!m_scrollable);
        return sql::prepareAndExec(*m_query, statement, values);
    });
    m_held = held_result::isHeldWhole(*m_query);
    m_ran = !m_held;
    return ran ? Outcome::done() : sql::failure(*m_query);
}

bool Query::next()
{
    if (m_held || held_rows::nextRowHeld(*m_query))
        return m_query->next();
    return ServerWait(m_db).run([this] { return m_query->next(); });
}

bool Query::first()
{
    if ((m_held || held_rows::nextRowHeld(*m_query)) &&
        (!m_query->isForwardOnly() || m_query->at() == QSql::BeforeFirstRow))
        return m_query->first();
    return ServerWait(m_db).run([this] { return m_query->first(); });
}

bool Query::last()
{
    // A forward-only query reads every row to its last.
    if (m_held || (held_rows::nextRowHeld(*m_query) && !m_query->isForwardOnly()))
        return m_query->last();
    return ServerWait(m_db).run([this] { return m_query->last(); });
}

int Query::at() const { return m_query->at(); }
QVariant Query::value(int column) const { return m_query->value(column); }
QVariant Query::value(const QString &column) const { return m_query->value(column); }
QSqlRecord Query::record() const
{
    // Qt's PostgreSQL driver asks the server the tables of a scrollable result's columns.
    if (m_scrollable && !m_held)
        return ServerWait(m_db).run([this] { return m_query->record(); });
    return m_query->record();
}
QSqlError Query::lastError() const { return m_query->lastError(); }
int Query::numRowsAffected() const { return m_query->numRowsAffected(); }
Outcome Query::end() const { return fetchEnd(*m_query); }
const QSqlQuery &Query::row() const { return *m_query; }

void Query::finish()
{
    if (!m_query->isActive())
        return;
    if (m_held || held_rows::finishHeld(*m_query))
        return m_query->finish();
    ServerWait(m_db).run([this] { m_query->finish(); });
}

} // namespace sql
