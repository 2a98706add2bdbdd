#include "db/table_model.h"
#include "db/reconnect.h"
#include <QSqlError>

SteppedTableModel::SteppedTableModel(QObject *parent, const QSqlDatabase &db) : QSqlTableModel(parent, db) {}

bool SteppedTableModel::beginStep()
{
    const Outcome reopened = reopenIfLost(database());
    if (!reopened)
        setLastError(QSqlError(reopened.error, {}, QSqlError::ConnectionError));
    return reopened.ok;
}

bool SteppedTableModel::select() { return beginStep() && QSqlTableModel::select(); }

bool SteppedTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    return beginStep() && QSqlTableModel::insertRowIntoTable(values);
}

bool SteppedTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    return beginStep() && QSqlTableModel::updateRowInTable(row, values);
}

bool SteppedTableModel::deleteRowFromTable(int row) { return beginStep() && QSqlTableModel::deleteRowFromTable(row); }
