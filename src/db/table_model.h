#pragma once
#include "db/outcome.h"
#include <QAbstractTableModel>
#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariantList>
#include <optional>

// The model of a grid bound straight to a table. It holds the table's rows
// itself: each row as the table holds it and what the user typed over it.
//
// A read takes the rows whole as every read of the program does
// (db/sql_reads.h): its statement runs on the database layer's thread, the
// rows are fetched to their end and the statement let go of at once, so that
// no result, cursor or transaction stays open on the server while the grid
// is shown. A repaint, a revert, a lock judged on a stored row touch no
// driver and no connection: the model answers them from its own rows.
//
// A write is a save like any other (db/transaction.h): the rows typed into
// (and a row deleted) go in one transaction, tried again while another
// workstation holds a row, and a failure comes back in the program's words
// (db/failure.h), a Cancel as a Cancel; the engine's or driver's own text
// goes to the workstation's log (db/event_log.h), never to the grid's user.
// Each row's values are judged before anything is sent, and what is written
// is what was judged. Then the table is read again, so that the grid shows
// exactly the rows the table holds, each once. Nothing is written but when
// asked for (submitAll, deleteRow): a view's submit as its cell editor closes
// writes nothing, its revert lets go of nothing but the editor's own typing,
// and a failed write keeps the typing on its row, marked unwritten, until it
// is written or let go of.
class SteppedTableModel : public QAbstractTableModel {
public:
    SteppedTableModel(QObject *parent, const QSqlDatabase &db);

    // The table, the filter of its rows (a condition the program writes,
    // never input) and the column they are sorted on, by name. The table's
    // columns are read now; a read that failed is made again by the next
    // select().
    void setUp(const QString &table, const QString &filter, const QString &sortField);

    QSqlDatabase database() const { return m_db; }
    QString tableName() const { return m_table; }
    // The table's columns, without values; empty while they are not read.
    QSqlRecord record() const { return m_columns; }
    // The row as the grid shows it: as stored, with what was typed over it.
    QSqlRecord record(int row) const;
    // The row as the table holds it (as read, or as last written); empty for
    // a row not yet written.
    QSqlRecord storedRecord(int row) const;
    // The row stored under the key of `stored` (a row as storedRecord gave
    // it, before a read again); -1 when there is none.
    int rowOfStored(const QSqlRecord &stored) const;
    // The fields that tell one row from another: the primary key's, every
    // column when there is none; empty while the columns are not read.
    QSqlRecord keyFields() const { return m_key; }
    // The statement that reads the rows; empty while the columns are not read.
    QString selectStatement() const;

    // Reads the rows anew: what was typed and not written is let go of. A
    // read that failed leaves the rows as they were.
    bool select();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Typing over a cell of an editable column. A text that shows as the cell
    // shows already changes nothing.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The columns' names; along the side the row's number, or "*" for a row
    // that holds what the table does not (one not yet written, or typed into).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Empty rows, not yet written.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Values a new row starts with (a code drawn for it): written with the
    // row, but no typing of the user's: a new row left as it was added is not
    // written.
    void prime(int row, const QSqlRecord &values);

    // Whether any row holds typing not yet written.
    bool isDirty() const;
    // Whether `row` is new and nothing was typed into it.
    bool isUntouched(int row) const;
    // Whether rows are being added or dropped: the views move their cursor
    // off a row that goes, which is no leaving of it.
    bool reshaping() const { return m_reshaping > 0; }

    // Writes every row typed into, in one transaction, then reads the table
    // again; false, with the failure kept, when the write failed.
    bool submitAll();
    // Deletes the stored row `row` from the table (its own typing goes with
    // it), and writes whatever other rows hold typed in the same
    // transaction; then reads the table again.
    bool deleteRow(int row);
    // A view's submit and revert as its cell editor closes: neither touches
    // the rows (a row is written when it is left; an Esc in a cell editor
    // lets go of that editor's typing, never of the row's other cells).
    bool submit() override { return true; }
    void revert() override {}
    // Lets go of the row's typing; a row not yet written goes.
    void revertRow(int row);
    void revertAll();

    // The last failure, in the program's words; done after a step that worked.
    const Outcome &failure() const { return m_failure; }
    // The row whose write the last failure refused or the database did not
    // take, kept as typed; -1 when there is none (the step worked, or the
    // rows were read again).
    int failedRow() const { return m_failedRow; }
    // The same as an error, for a caller that reads its text.
    QSqlError lastError() const;

protected:
    // Why the values about to be written into `row` (the fields written are
    // those marked generated; every field of a new row is given, those never
    // typed into null and unmarked) may not be; empty when they may, each
    // marked value then put in the form in which it is written.
    virtual QString judgeWrite(int row, QSqlRecord &values) const;
    // Why the stored row `row` may not be deleted; empty when it may.
    virtual QString deleteRefusal(int row) const;

private:
    struct Row {
        QSqlRecord stored;  // empty for a row not yet written
        QSqlRecord values;  // as shown; a field marked generated is written
        bool typed = false; // the user typed into it
    };
    struct Write {
        QString statement;
        QVariantList values;
        bool update = false;  // a stored row's: it must find its row
    };

    // Reads the table's columns and its key, on a connection that answered first.
    bool readColumns();
    Row rowOf(const QSqlRecord &stored) const;
    QSqlRecord keyOf(const QSqlRecord &stored) const;
    // The statement Qt's drivers make, its values bound in the same order:
    // the fields written, then the key's (a NULL key field is matched by IS NULL).
    std::optional<Write> statementOf(QSqlDriver::StatementType type, const QSqlRecord &values,
                                     const QSqlRecord &where);
    bool writeRows(std::optional<int> deleting);
    // The rows as written, when the table could not be read again after.
    void keepWritten(const QList<int> &written, const QList<QSqlRecord> &values, std::optional<int> deleted);
    // A failure of the database told in the program's words, the engine's
    // own to the log: `words` for one the program has no words of its own for.
    Outcome told(const Outcome &failure, const QString &words) const;
    void rowChanged(int row);

    QSqlDatabase m_db;
    QString m_table, m_filter, m_sortField;
    QSqlRecord m_columns;
    QSqlRecord m_key;  // the primary key's fields; every column when there is none
    QList<Row> m_rows;
    Outcome m_failure;
    int m_failedRow = -1;
    int m_reshaping = 0;
};
