#pragma once
#include <QHash>
#include <QSqlDriver>
#include <QSqlTableModel>

// The model of a grid bound straight to a table. Every statement it runs
// begins a step as a sql::Query does (db/query.h): a lost server connection
// is opened again first, so that a grid left open over an outage reads and
// writes again once the server is back. Its writes run as sql::Query: the
// statement Qt's model keeps prepared would belong to the connection that was
// lost.
//
// Its reads wait on the server as every other call does (db/server_call.h):
// the rows are read on the database layer's thread and handed to Qt's model
// whole. A repaint while a call of another step is under way on the same
// connection (a save of the grid's form waiting for another workstation's
// lock) touches no driver: the grid shows the cells as it showed them last.
class SteppedTableModel : public QSqlTableModel {
public:
    SteppedTableModel(QObject *parent, const QSqlDatabase &db);

    // The table, the filter of its rows and the column they are sorted on,
    // by name. Kept, so that the table's columns are read again when a lost
    // connection left the model without them: Qt's model reads them again
    // after a read that failed, on the connection that was lost.
    void setUp(const QString &table, const QString &filter, const QString &sortField);

    // A read that failed leaves the rows shown as they were.
    bool select() override;
    // After a row was written: the table is read again, unless other rows
    // still wait to be written.
    bool selectRow(int row) override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;
    // The cell as stored, before any edit held in the cache (Qt's query
    // model's value), kept as data() keeps what it showed.
    QVariant storedData(const QModelIndex &index) const;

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
    // Whether the driver may be asked for the model's rows now.
    bool driverFree() const;

    QString m_table, m_filter, m_sortField;
    // What each cell showed last (its display and edit values), and each
    // cell's stored value, for a repaint while the connection is busy.
    mutable QHash<quint64, QVariant> m_shown;
    mutable QHash<quint64, QVariant> m_stored;
};
