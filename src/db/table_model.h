#pragma once
#include <QSqlDriver>
#include <QSqlTableModel>

// The model of a grid bound straight to a table. Every statement it runs
// begins a step as a sql::Query does (db/query.h): a lost server connection
// is opened again first, so that a grid left open over an outage reads and
// writes again once the server is back. Its writes run as sql::Query: the
// statement Qt's model keeps prepared would belong to the connection that was
// lost.
class SteppedTableModel : public QSqlTableModel {
public:
    SteppedTableModel(QObject *parent, const QSqlDatabase &db);

    // The table, the filter of its rows and the column they are sorted on,
    // by name. Kept, so that the table's columns are read again when a lost
    // connection left the model without them: Qt's model reads them again
    // after a read that failed, on the connection that was lost.
    void setUp(const QString &table, const QString &filter, const QString &sortField);

    bool select() override;
    // Rows beyond the first screen, and a cell of a driver that reads its
    // rows only when asked, may be read from the server.
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    // False, with the driver's error as the model's last error, when the lost
    // connection could not be opened again.
    bool beginStep();
    // Reads the table's columns on a connection that answered first: the
    // driver reads them without telling why it found none.
    bool readTable();
    // Keeps `error` as the model's last error; a wait that the connection's
    // watch cut as the server's not answering, whatever the driver made of it.
    void failedWith(const QSqlError &error);
    bool write(QSqlDriver::StatementType type, const QSqlRecord &values, const QSqlRecord &where);

    QString m_table, m_filter, m_sortField;
};
