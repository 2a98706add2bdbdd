#include "db/table_model.h"
#include "db/failure.h"
#include "db/query.h"
#include "db/reconnect.h"
#include "db/server_call.h"
#include "db/server_watch.h"
#include <QSqlError>

SteppedTableModel::SteppedTableModel(QObject *parent, const QSqlDatabase &db) : QSqlTableModel(parent, db) {}

void SteppedTableModel::failedWith(const QSqlError &error)
{
    setLastError(server_watch::wasCut(database().driver()) ? sql::unanswered(database().driver()) : error);
}

bool SteppedTableModel::beginStep()
{
    const Outcome reopened = reopenIfLost(database());
    if (!reopened)
        setLastError(database().lastError());
    return reopened.ok;
}

void SteppedTableModel::setUp(const QString &table, const QString &filter, const QString &sortField)
{
    m_table = table;
    m_filter = filter;
    m_sortField = sortField;
    if (beginStep())
        readTable();
}

bool SteppedTableModel::readTable()
{
    sql::Query answered(database());
    if (!answered.run("SELECT 1")) {
        failedWith(answered.lastError());
        return false;
    }
    // The driver reads the table's columns and key from the server.
    const ServerWait wait(database());
    server_call::runInLine([this] { setTable(m_table); });
    if (!m_filter.isEmpty())
        setFilter(m_filter);
    const int sortColumn = m_sortField.isEmpty() ? -1 : record().indexOf(m_sortField);
    if (sortColumn >= 0)
        setSort(sortColumn, Qt::AscendingOrder);
    return true;
}

bool SteppedTableModel::select()
{
    if (!beginStep())
        return false;
    if (record().isEmpty() && !m_table.isEmpty() && !readTable())
        return false;
    bool selected = false;
    {
        // Qt's model tells its views as it reads: it reads on the window's thread.
        const ServerWait wait(database());
        server_call::runInLine([&] { selected = QSqlTableModel::select(); });
    }
    if (selected)
        return true;
    failedWith(lastError());
    // Qt's model runs the read itself: a loss it met is marked here.
    if (sql::failure(lastError()).serverLost())
        markConnectionLost(database().driver());
    return false;
}

void SteppedTableModel::fetchMore(const QModelIndex &parent)
{
    const ServerWait wait(database());
    server_call::runInLine([&] { QSqlTableModel::fetchMore(parent); });
}

QVariant SteppedTableModel::data(const QModelIndex &index, int role) const
{
    const ServerWait wait(database());
    QVariant value;
    server_call::runInLine([&] { value = QSqlTableModel::data(index, role); });
    return value;
}

bool SteppedTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    QSqlRecord row = values;
    emit beforeInsert(row);
    return write(QSqlDriver::InsertStatement, row, {});
}

bool SteppedTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    QSqlRecord changed = values;
    emit beforeUpdate(row, changed);
    return write(QSqlDriver::UpdateStatement, changed, primaryValues(row));
}

bool SteppedTableModel::deleteRowFromTable(int row)
{
    emit beforeDelete(row);
    return write(QSqlDriver::DeleteStatement, {}, primaryValues(row));
}

// The statement Qt's model makes, its values bound in the same order: the
// changed fields, then the key's (a NULL key field is matched by IS NULL).
bool SteppedTableModel::write(QSqlDriver::StatementType type, const QSqlRecord &values, const QSqlRecord &where)
{
    if (!beginStep())
        return false;
    const QSqlDriver *driver = database().driver();
    QString statement = driver->sqlStatement(type, tableName(), values, true);
    if (type != QSqlDriver::InsertStatement) {
        const QString condition = driver->sqlStatement(QSqlDriver::WhereStatement, tableName(), where, true);
        if (condition.isEmpty())
            statement.clear();
        else
            statement += ' ' + condition;
    }
    if (statement.isEmpty()) {
        setLastError(QSqlError(tr("No Fields to update"), {}, QSqlError::StatementError));
        return false;
    }
    QVariantList bound;
    for (int i = 0; i < values.count(); ++i)
        if (values.isGenerated(i))
            bound << values.value(i);
    for (int i = 0; i < where.count(); ++i)
        if (where.isGenerated(i) && !where.isNull(i))
            bound << where.value(i);
    sql::Query query(database());
    if (!query.run(statement, bound)) {
        failedWith(query.lastError());
        return false;
    }
    return true;
}
