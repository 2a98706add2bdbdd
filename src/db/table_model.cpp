#include "db/table_model.h"
#include "db/failure.h"
#include "db/query.h"
#include "db/reconnect.h"
#include "db/server_call.h"
#include "db/server_watch.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

quint64 cellKey(const QModelIndex &index, int role)
{
    return (quint64(quint32(index.row())) << 32) | (quint64(quint16(index.column())) << 1) |
           (role == Qt::EditRole ? 1u : 0u);
}

} // namespace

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

bool SteppedTableModel::driverFree() const { return server_call::connectionFree(database().driver()); }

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
    // The columns are read first where the window keeps painting: Qt's model
    // reads them again itself, in line (it tells its views as it does), from
    // a server that answered a moment before.
    const bool found = ServerWait(database()).run([this] { return !database().record(m_table).isEmpty(); });
    if (!found) {
        failedWith(QSqlError(tr("Unable to find table %1").arg(m_table), {}, QSqlError::StatementError));
        return false;
    }
    {
        const ServerWait wait(database());
        setTable(m_table);
    }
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
    const QString statement = selectStatement();
    if (statement.isEmpty())
        return false;
    // The rows come whole (a scrollable result): Qt's model then reads them
    // from the driver without the server. The driver names the tables of the
    // columns once, here.
    QSqlQuery rows(database());
    const bool ran = ServerWait(database()).run([&] {
        if (!rows.exec(statement))
            return false;
        rows.record();
        return true;
    });
    if (!ran) {
        failedWith(rows.lastError());
        // The read runs outside the program's statement type: a loss it met is marked here.
        if (sql::failure(rows.lastError()).serverLost())
            markConnectionLost(database().driver());
        return false;
    }
    // As Qt's own select: what was typed and not written is let go of.
    revertAll();
    m_shown.clear();
    m_stored.clear();
    setQuery(rows);
    return true;
}

bool SteppedTableModel::selectRow(int row)
{
    // The row just written counts as written: no other row waits.
    if (!isDirty())
        return select();
    const ServerWait wait(database());
    return QSqlTableModel::selectRow(row);
}

void SteppedTableModel::fetchMore(const QModelIndex &parent)
{
    // A view asks again when it next needs the rows.
    if (driverFree())
        QSqlTableModel::fetchMore(parent);
}

QVariant SteppedTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QSqlTableModel::data(index, role);
    // A cell typed into is answered from Qt's own cache, without the driver.
    if (!driverFree() && !isDirty(index))
        return m_shown.value(cellKey(index, role));
    const QVariant value = QSqlTableModel::data(index, role);
    m_shown.insert(cellKey(index, role), value);
    return value;
}

QVariant SteppedTableModel::storedData(const QModelIndex &index) const
{
    if (!driverFree())
        return m_stored.value(cellKey(index, Qt::EditRole));
    const QVariant value = QSqlQueryModel::data(index, Qt::EditRole);
    m_stored.insert(cellKey(index, Qt::EditRole), value);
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
