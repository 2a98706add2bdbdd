/*
 * Counts a statement's rows through SQLite's trace hook and interrupts the connection when the
 * count is reached. The constructor installs the hook, onTrace() hands events on to seen(), and
 * seen() picks the statement by its text. The destructor must unhook, since the engine holds a
 * pointer to this object.
 */
#include "support/broken_fetch.h"
#include "db/sqlite_rows.h"
#include <sqlite3.h>

BrokenFetch::BrokenFetch(const QSqlDatabase &db, const QString &marker, int rows)
    : m_handle(sqliteHandle(db)), m_marker(marker.toUtf8()), m_rows(rows)
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, onTrace, this);
}

BrokenFetch::~BrokenFetch()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

int BrokenFetch::onTrace(unsigned type, void *self, void *statement, void *)
{
    static_cast<BrokenFetch *>(self)->seen(type, statement);
    return 0;
}

void BrokenFetch::seen(unsigned type, void *statement)
{
    if (m_broke)
        return;
    if (type == SQLITE_TRACE_STMT) {
        const char *text = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (!text || !QByteArray(text).contains(m_marker))
            return;
        m_watched = statement;
        // A further start of a matching statement takes over the watch and counts from zero.
        m_seen = 0;
        return;
    }
    // The interrupt lands at the statement's next step: the row just made
    // still comes, the one after it does not.
    if (statement == m_watched && ++m_seen == m_rows) {
        sqlite3_interrupt(m_handle);
        m_broke = true;
    }
}
