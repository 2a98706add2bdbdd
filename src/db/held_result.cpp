/*
 * Copies the remaining rows of an executed query into memory and serves them through a QSqlResult
 * of its own, so callers go on using an ordinary QSqlQuery. takeRows drains and finishes the
 * source, then wraps the copied cells, or the fetch error, in a WholeResult. Such a result can be
 * read but cannot run a statement, so runAnew must swap in a fresh driver result before the query
 * object is used again.
 */
#include "db/held_result.h"
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <utility>
#include <vector>

namespace {

// The rows of one result, each cell as QSqlQuery::value() gave it, row after row.
class WholeResult : public QSqlResult {
public:
    WholeResult(const QSqlDriver *driver, const QSqlQuery &read, QSqlRecord columns, std::vector<QVariant> cells)
        : QSqlResult(driver), m_columns(std::move(columns)), m_cells(std::move(cells))
    {
        m_width = m_columns.count();
        // Cells lie row after row, so 12 cells under 3 columns make 4 rows; a result without
        // columns has none, which also avoids dividing by zero.
        m_rows = m_width > 0 ? int(m_cells.size() / size_t(m_width)) : 0;
        setQuery(read.lastQuery());
        setForwardOnly(read.isForwardOnly());
        setSelect(true);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }

    // A fetch that failed: no rows, the fetch's error.
    WholeResult(const QSqlDriver *driver, const QSqlQuery &read, const QSqlError &failed) : QSqlResult(driver)
    {
        // setActive is not called here, so the query stays inactive and the error is what its
        // reader finds.
        setQuery(read.lastQuery());
        setForwardOnly(read.isForwardOnly());
        setSelect(true);
        setLastError(failed);
    }

protected:
    QVariant data(int column) override
    {
        // Both positions outside the rows are negative in Qt, so this one test covers before the
        // first and after the last.
        if (at() < 0 || column < 0 || column >= m_width)
            return {};
        return m_cells[size_t(at()) * size_t(m_width) + size_t(column)];
    }
    bool isNull(int column) override { return data(column).isNull(); }
    bool reset(const QString &) override { return false; }
    bool fetch(int row) override
    {
        if (row < 0 || row >= m_rows) {
            setAt(row < 0 ? QSql::BeforeFirstRow : QSql::AfterLastRow);
            return false;
        }
        setAt(row);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    // With no rows this asks for row -1, which fetch refuses.
    bool fetchLast() override { return fetch(m_rows - 1); }
    int size() override { return m_rows; }
    // Known, as the ODBC driver knows it of a result it holds whole.
    int numRowsAffected() override { return m_rows; }
    QSqlRecord record() const override { return m_columns; }

private:
    QSqlRecord m_columns;
    std::vector<QVariant> m_cells;
    int m_width = 0;
    int m_rows = 0;
};

} // namespace

namespace held_result {

QSqlQuery takeRows(QSqlQuery &query)
{
    QSqlRecord columns = query.record();
    // Keeps the column names and types and drops the values of the current row.
    columns.clearValues();
    const int width = columns.count();
    std::vector<QVariant> cells;
    while (query.next())
        for (int c = 0; c < width; ++c)
            cells.push_back(query.value(c));
    // Read before the finish, which clears it.
    const QSqlError failed = query.lastError();
    // Closing the cursor ends the transaction the driver opened for it.
    query.finish();
    if (failed.type() != QSqlError::NoError)
        return QSqlQuery(new WholeResult(query.driver(), query, failed));
    return QSqlQuery(new WholeResult(query.driver(), query, std::move(columns), std::move(cells)));
}

void runAnew(QSqlQuery &query)
{
    if (!isHeldWhole(query) || !query.driver())
        return;
    // Read before the assignment below replaces the result that holds the setting.
    const bool forwardOnly = query.isForwardOnly();
    query = QSqlQuery(query.driver()->createResult());
    query.setForwardOnly(forwardOnly);
}

bool isHeldWhole(const QSqlQuery &query) { return dynamic_cast<const WholeResult *>(query.result()) != nullptr; }

} // namespace held_result
