#include "db/row_cursor.h"
#include "db/date_text.h"
#include "db/held_result.h"
#include "db/held_rows.h"
#include "db/odbc_rows.h"
#include "db/pg_rows.h"
#include "db/reconnect.h"
#include "db/server_call.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/sqlite_rows.h"
#include "db/text_row.h"
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Any driver, through Qt's own reading.
class QueryRows : public RowSource {
public:
    explicit QueryRows(const QSqlDatabase &db) : m_query(db) { m_query.setForwardOnly(true); }
    Reader reader() const override { return Reader::Query; }
    // Rows the ODBC driver would fetch by cursor were read whole by the run.
    bool letGoHeld() const override { return held_result::isHeldWhole(m_query); }

    Outcome run(const QString &statement, const QVariantList &values) { return sql::run(m_query, statement, values); }

    // Qt's PostgreSQL driver takes each row from the server as it is asked for.
    bool next(Outcome &end) override
    {
        const bool row = held_rows::nextRowHeld(m_query) ? m_query.next()
                                                          : ServerWait(m_query.driver()).run([this] { return m_query.next(); });
        if (row) {
            server_call::countRows(1);
            return true;
        }
        end = sql::fetchEnd(m_query);
        return false;
    }
    // Qt's PostgreSQL driver makes a whole record for this, so it is asked once a read.
    QStringList columnNames() const override
    {
        const QSqlRecord record = m_query.record();
        QStringList names;
        for (int c = 0; c < record.count(); ++c)
            names << record.fieldName(c);
        return names;
    }
    bool isNull(int column) const override { return m_query.isNull(column); }
    QString text(int column) const override { return m_query.value(column).toString(); }
    QVariant value(int column) const override { return m_query.value(column); }
    QString date(int column, const DateText &dates) const override { return dates.date(m_query.value(column)); }
    QString dateTime(int column, const DateText &dates) const override
    {
        return dates.dateTime(m_query.value(column));
    }

private:
    QSqlQuery m_query;
};

} // namespace

void RowSource::appendBlanksTrimmed(int column, QString &into) const
{
    const qsizetype start = into.size();
    appendText(column, into);
    trimBlanksFrom(into, start);
}

RowCursor::RowCursor(const QSqlDatabase &db) : m_db(db) {}

// The rows of a read not read to its end are let go of on the server too.
RowCursor::~RowCursor() { letGo(); }

void RowCursor::letGo()
{
    server_call::stopCountingRows(m_counting);
    m_counting = 0;
    if (!m_rows)
        return;
    // A read of rows the reader holds hands over its statement alone: the
    // rows are let go of in line, as they were read.
    if (m_rows->letGoHeld() && server_call::connectionFree(m_db.driver()))
        return m_rows.reset();
    ServerWait(m_db).run([this] { m_rows.reset(); });
}

Outcome RowCursor::run(const QString &text, const QVariantList &bound)
{
    // The readers hand over copies of their own of the caller's statement and values.
    const QString statement = text;
    const QVariantList values = bound;
    m_end = Outcome::done();
    letGo();
    m_counting = server_call::startCountingRows();
    m_columnNames.reset();
    Outcome ran = reopenIfLost(m_db);
    if (!ran)
        return ran;
    if ((m_rows = sqliteRows(m_db, statement, values, ran)) || !ran)
        return ran;
    if ((m_rows = odbcRows(m_db, statement, values, ran)) || !ran)
        return ran;
    if ((m_rows = pgRows(m_db, statement, values, ran)) || !ran)
        return ran;
    auto query = std::make_unique<QueryRows>(m_db);
    ran = query->run(statement, values);
    if (ran)
        m_rows = std::move(query);
    return ran;
}

bool RowCursor::next()
{
    // A Cancel that reached the server between two blocks stopped nothing
    // there: the read stops here, nothing more read.
    if (m_rows && m_end.ok && server_call::actionCancelled())
        m_end = sql::cancelled();
    if (m_rows && m_end.ok && m_rows->next(m_end))
        return true;
    server_call::stopCountingRows(m_counting);
    m_counting = 0;
    return false;
}

Outcome RowCursor::end() const { return m_end; }

std::optional<RowSource::Reader> RowCursor::reader() const
{
    return m_rows ? std::optional(m_rows->reader()) : std::nullopt;
}

int RowCursor::columnOf(const QString &name) const
{
    if (!m_rows)
        return -1;
    if (!m_columnNames)
        m_columnNames = m_rows->columnNames();
    // Names of another length are passed over before letters are compared:
    // a list finds a few dozen names among as many columns each read.
    for (int c = 0; c < m_columnNames->size(); ++c) {
        const QString &known = m_columnNames->at(c);
        if (known.size() == name.size() && known.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString RowCursor::text(int column) const { return m_rows ? m_rows->text(column) : QString(); }

QString RowCursor::trimmed(int column) const { return m_rows ? m_rows->trimmed(column) : QString(); }

QString RowCursor::date(int column, const DateText &dates) const
{
    return m_rows ? m_rows->date(column, dates) : QString();
}

QString RowCursor::dateTime(int column, const DateText &dates) const
{
    return m_rows ? m_rows->dateTime(column, dates) : QString();
}

void RowCursor::appendTrimmed(int column, QString &into) const
{
    if (m_rows)
        m_rows->appendTrimmed(column, into);
}
