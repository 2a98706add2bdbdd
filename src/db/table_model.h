#pragma once
#include <QSqlTableModel>

// The model of a grid bound straight to a table. Every statement it runs
// begins a step as a sql::Query does (db/query.h): a lost server connection
// is opened again first, so that a grid left open over an outage reads and
// writes again once the server is back.
class SteppedTableModel : public QSqlTableModel {
public:
    SteppedTableModel(QObject *parent, const QSqlDatabase &db);

    bool select() override;

protected:
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // False, with the failure as the model's last error, when the lost
    // connection could not be opened again.
    bool beginStep();
};
