/*
 * Keeps a table's rows in memory, each as the record the table holds beside the record the grid
 * shows, and moves them between the database and the views. setUp reads the columns and key,
 * select fills the rows, and setData, insertRows and prime change only the shown side. writeRows
 * turns those changes into statements, runs them in one transaction and reads the table again. Two
 * marks steer a write: a row's typed flag says whether it is written, a field's generated flag
 * whether that field goes into the statement. The last failure stays in m_failure, with the row it
 * concerns in m_failedRow.
 */
#include "db/table_model.h"
#include "db/event_log.h"
#include "db/failure.h"
#include "db/query.h"
#include "db/server_watch.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <algorithm>

namespace {

// Whether a value set over a cell is what the cell holds already: a typed
// text that reads as the cell reads (nothing typed into a blank cell, a code
// typed as it stands) changes nothing.
bool sameValue(const QVariant &shown, const QVariant &value)
{
    // Compared as text because an editor may hand back a string for a number: "5" typed over a
    // stored 5 is no change, nor is "" over a null, whose text is empty too.
    if (value.typeId() == QMetaType::QString)
        return shown.toString() == value.toString();
    // A null and a zero of one type can compare equal, so nullness is compared as well: putting 0
    // into a null cell is a change and must be written.
    return shown == value && shown.isNull() == value.isNull();
}

// Fields start out marked generated. Without clearing the marks, typing into one cell would write
// every column of the row, over what another workstation may have stored in the others.
QSqlRecord unmarked(QSqlRecord record)
{
    for (int c = 0; c < record.count(); ++c)
        record.setGenerated(c, false);
    return record;
}

// While it lives, the model adds or drops rows.
class Reshaping {
public:
    // A count and not a flag, so that a change made while another is under way does not end the
    // outer one's mark. Declared before the begin call of each change, it is let go of only after
    // the matching end call, when the views have moved their cursors.
    explicit Reshaping(int &count) : m_count(count) { ++m_count; }
    ~Reshaping() { --m_count; }
    Reshaping(const Reshaping &) = delete;
    Reshaping &operator=(const Reshaping &) = delete;

private:
    int &m_count;
};

const char *const kRowGoneText =
    "A ROW TYPED INTO WAS DELETED, OR ITS KEY CHANGED, ON ANOTHER WORKSTATION MEANWHILE: NOTHING WAS WRITTEN. "
    "THE GRID NOW SHOWS THE ROWS AS THEY ARE STORED ....";
const char *const kRowNotTakenText =
    "THE ROW MARKED * WAS NOT WRITTEN: THE DATABASE DID NOT TAKE WHAT IT HOLDS ....";
const char *const kDeleteNotTakenText = "THE ROW WAS NOT DELETED: THE DATABASE DID NOT TAKE THE DELETION ....";
const char *const kRowsNotReadText = "THE ROWS OF THIS GRID COULD NOT BE READ FROM THE DATABASE ....";

} // namespace

SteppedTableModel::SteppedTableModel(QObject *parent, const QSqlDatabase &db) : QAbstractTableModel(parent), m_db(db)
{
}

void SteppedTableModel::setUp(const QString &table, const QString &filter, const QString &sortField)
{
    m_table = table;
    m_filter = filter;
    m_sortField = sortField;
    readColumns();
}

bool SteppedTableModel::readColumns()
{
    // The driver reads the columns without telling why it found none: the
    // server answers first (a lost connection opened again, a failure told).
    if (const ReadResult<QVariant> answered = sql::readValue(m_db, "SELECT 1"); answered.isFailed()) {
        m_failure = told(answered.outcome(), kRowsNotReadText);
        return false;
    }
    // On copies of its own: the model is its form's.
    const QSqlDatabase db = m_db;
    const QString table = m_table;
    QSqlRecord columns;
    QSqlIndex key;
    ServerWait(db).run([&] {
        columns = db.record(table);
        key = db.primaryIndex(table);
    });
    // An empty record is the one sign that the table was not found, so the error is made here and
    // goes the same way as one from the server.
    if (columns.isEmpty()) {
        const QSqlError none(QString(), QString("Unable to find table %1").arg(m_table), QSqlError::StatementError);
        m_failure = told(sql::failure(none, m_db.driver()), kRowsNotReadText);
        return false;
    }
    const Reshaping reshaping(m_reshaping);
    beginResetModel();
    m_columns = columns;
    // With no primary key, a row is told by all its columns: an update or deletion then looks for
    // the row whose every value is still as it was read.
    m_key = key.isEmpty() ? columns : QSqlRecord(key);
    // The rows held were laid out on the former columns, so they go in the same reset that brings
    // the new ones.
    m_rows.clear();
    endResetModel();
    m_failure = Outcome::done();
    return true;
}

QString SteppedTableModel::selectStatement() const
{
    if (m_columns.isEmpty())
        return {};
    const QSqlDriver *driver = m_db.driver();
    // The columns are listed in the order of m_columns, and select relies on that when it takes
    // the values by position.
    QString statement = driver->sqlStatement(QSqlDriver::SelectStatement, m_table, m_columns, false);
    if (!m_filter.isEmpty())
        statement += " WHERE " + m_filter;
    // A sort field the table does not have leaves the rows unsorted. The name put into the
    // statement is the table's own spelling, since indexOf ignores case and a quoted name may not.
    const int sortColumn = m_sortField.isEmpty() ? -1 : m_columns.indexOf(m_sortField);
    if (sortColumn >= 0)
        statement += " ORDER BY " + driver->escapeIdentifier(m_columns.fieldName(sortColumn), QSqlDriver::FieldName);
    return statement;
}

SteppedTableModel::Row SteppedTableModel::rowOf(const QSqlRecord &stored) const
{
    return {stored, unmarked(stored), false};
}

// Takes the key from the stored values, never from the typed ones, so a row whose key was typed
// over is still found: 8 typed over key 7 sets 8 where the key is 7.
QSqlRecord SteppedTableModel::keyOf(const QSqlRecord &stored) const { return stored.keyValues(m_key); }

bool SteppedTableModel::select()
{
    if (m_columns.isEmpty() && !m_table.isEmpty() && !readColumns())
        return false;
    const QSqlRecord columns = m_columns;
    // Each row starts as a copy of the columns, so its values keep the table's field names, by
    // which the key is later picked out.
    const auto read = sql::readList(m_db, selectStatement(), {}, [&columns](const QSqlQuery &query) {
        QSqlRecord row = columns;
        for (int c = 0; c < row.count(); ++c)
            row.setValue(c, query.value(c));
        return row;
    });
    // Checked before the reset begins, so that a failed read costs neither the rows shown nor what
    // was typed into them.
    if (read.isFailed()) {
        m_failure = told(read.outcome(), kRowsNotReadText);
        return false;
    }
    const Reshaping reshaping(m_reshaping);
    beginResetModel();
    m_rows.clear();
    for (const QSqlRecord &stored : read.value())
        m_rows.append(rowOf(stored));
    endResetModel();
    m_failure = Outcome::done();
    // The row numbers may mean other rows after a read, so a number kept from before is dropped.
    m_failedRow = -1;
    return true;
}

QSqlRecord SteppedTableModel::record(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].values : QSqlRecord();
}

QSqlRecord SteppedTableModel::storedRecord(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].stored : QSqlRecord();
}

int SteppedTableModel::rowOfStored(const QSqlRecord &stored) const
{
    if (stored.isEmpty())
        return -1;
    const QSqlRecord key = keyOf(stored);
    // A row not yet written has no stored key and is passed over. Nulls must match as nulls, so a
    // null key field is not taken for a zero or an empty one; of several rows with the same key
    // the first is given.
    for (int r = 0; r < m_rows.size(); ++r) {
        const QSqlRecord other = keyOf(m_rows[r].stored);
        bool same = !m_rows[r].stored.isEmpty();
        for (int c = 0; same && c < key.count(); ++c)
            same = other.value(c) == key.value(c) && other.isNull(c) == key.isNull(c);
        if (same)
            return r;
    }
    return -1;
}

int SteppedTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int SteppedTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_columns.count(); }

QVariant SteppedTableModel::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_rows[index.row()].values.value(index.column());
}

Qt::ItemFlags SteppedTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!m_columns.field(index.column()).isReadOnly())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool SteppedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    Row &row = m_rows[index.row()];
    // A value that changes nothing is accepted without marking the row, so opening and closing an
    // editor leaves nothing to write.
    if (sameValue(row.values.value(index.column()), value))
        return true;
    row.values.setValue(index.column(), value);
    row.values.setGenerated(index.column(), true);
    // Taken before the flag is set: the row's header changes to "*" only at the first typing into
    // a stored row, as a new row shows it from the start.
    const bool marked = row.typed || row.stored.isEmpty();
    row.typed = true;
    emit dataChanged(index, index);
    if (!marked)
        emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    return true;
}

QVariant SteppedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < m_columns.count())
        return m_columns.fieldName(section);
    if (role == Qt::DisplayRole && orientation == Qt::Vertical && section >= 0 && section < m_rows.size()) {
        const Row &row = m_rows[section];
        if (row.typed || row.stored.isEmpty())
            return QStringLiteral("*");
    }
    // What is left to the base class includes the side header of an unchanged row, which is its
    // number counted from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SteppedTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_rows.size() || count < 1 || m_columns.isEmpty())
        return false;
    const Reshaping reshaping(m_reshaping);
    beginInsertRows(parent, row, row + count - 1);
    // The empty stored record is what marks a row as new throughout the model. No field is marked,
    // so the insert names only those typed or primed and the database fills in the rest.
    for (int i = 0; i < count; ++i)
        m_rows.insert(row, Row{QSqlRecord(), unmarked(m_columns), false});
    endInsertRows();
    return true;
}

void SteppedTableModel::prime(int row, const QSqlRecord &values)
{
    // Only a new row is primed; a stored one would otherwise show values that no typed flag would
    // ever send.
    if (row < 0 || row >= m_rows.size() || !m_rows[row].stored.isEmpty())
        return;
    QSqlRecord &shown = m_rows[row].values;
    for (int i = 0; i < values.count(); ++i) {
        const int c = shown.indexOf(values.fieldName(i));
        // A null or a field the table lacks is skipped, which leaves the column out of the insert
        // rather than writing a null into it.
        if (c < 0 || values.isNull(i))
            continue;
        shown.setValue(c, values.value(i));
        // The field is marked but the row's typed flag is not: a primed code 12 alone writes
        // nothing, yet once a name is typed the insert carries both.
        shown.setGenerated(c, true);
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool SteppedTableModel::isDirty() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.typed; });
}

bool SteppedTableModel::isUntouched(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].stored.isEmpty() && !m_rows[row].typed;
}

// The header is told along with the cells, because the "*" beside the row comes or goes with its
// typing.
void SteppedTableModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

void SteppedTableModel::revertRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    Row &reverted = m_rows[row];
    if (reverted.stored.isEmpty()) {
        // Untyped before it goes: nothing of it is left to write while the
        // views move their cursor off it.
        reverted.typed = false;
        const Reshaping reshaping(m_reshaping);
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        return;
    }
    if (!reverted.typed)
        return;
    // The shown record is made anew from the stored one, which drops the typed values, the field
    // marks and the typed flag together.
    reverted = rowOf(reverted.stored);
    rowChanged(row);
}

void SteppedTableModel::revertAll()
{
    // From the last row up, since a new row is removed as it is reverted: with rows 3 and 4 both
    // new, removing 3 first would make 4 the new 3 and the loop would miss it.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row)
        revertRow(row);
}

bool SteppedTableModel::submitAll() { return writeRows(std::nullopt); }

bool SteppedTableModel::deleteRow(int row)
{
    // A row not yet written has nothing in the table to delete; revertRow is what drops it.
    if (row < 0 || row >= m_rows.size() || m_rows[row].stored.isEmpty())
        return false;
    return writeRows(row);
}

// Unless a subclass says otherwise, any values may be written as typed and any stored row deleted.
QString SteppedTableModel::judgeWrite(int, QSqlRecord &) const { return {}; }

QString SteppedTableModel::deleteRefusal(int) const { return {}; }

std::optional<SteppedTableModel::Write> SteppedTableModel::statementOf(QSqlDriver::StatementType type,
                                                                        const QSqlRecord &values,
                                                                        const QSqlRecord &where)
{
    const QSqlDriver *driver = m_db.driver();
    QString statement = driver->sqlStatement(type, m_table, values, true);
    // An update or deletion without a condition would reach every row of the table, so an empty
    // condition empties the whole statement and the write is refused.
    if (type != QSqlDriver::InsertStatement) {
        const QString condition = driver->sqlStatement(QSqlDriver::WhereStatement, m_table, where, true);
        if (condition.isEmpty())
            statement.clear();
        else
            statement += ' ' + condition;
    }
    if (statement.isEmpty()) {
        m_failure = Outcome::failed("THERE IS NOTHING IN THE ROW TO WRITE ....");
        return std::nullopt;
    }
    // The values must follow the placeholders one for one. An update of NAME for a key ID = 7 with
    // a null BRANCH reads SET NAME = ?, WHERE ID = ? AND BRANCH IS NULL, and binds the name and 7;
    // binding the null too would give one value too many. A null among the written fields does
    // have its placeholder and is bound.
    Write write{statement, {}};
    for (int i = 0; i < values.count(); ++i)
        if (values.isGenerated(i))
            write.values << values.value(i);
    for (int i = 0; i < where.count(); ++i)
        if (where.isGenerated(i) && !where.isNull(i))
            write.values << where.value(i);
    return write;
}

// Builds every statement before the first is sent, so a refusal of any row leaves the database
// untouched. `deleting` is the row to delete, if any; the other typed rows are written with it.
bool SteppedTableModel::writeRows(std::optional<int> deleting)
{
    QList<Write> writes;
    QList<int> written;
    QList<QSqlRecord> writtenValues;
    m_failedRow = -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row &row = m_rows[r];
        // The row to delete is not written first, so its typing is neither judged nor sent. With
        // no such row the comparison with the empty optional is false for each r.
        if (!row.typed || r == deleting)
            continue;
        // What is judged is what is written.
        QSqlRecord values = row.values;
        // judgeWrite may rewrite the values, and it does so on a copy: a refused row keeps showing
        // what the user typed.
        if (const QString refused = judgeWrite(r, values); !refused.isEmpty()) {
            m_failure = Outcome::failed(refused);
            m_failedRow = r;
            return false;
        }
        const std::optional<Write> write =
            row.stored.isEmpty() ? statementOf(QSqlDriver::InsertStatement, values, {})
                                 : statementOf(QSqlDriver::UpdateStatement, values, keyOf(row.stored));
        if (!write) {
            m_failedRow = r;
            return false;
        }
        writes << *write;
        // Only updates are marked. A deletion that finds no row counts as done, since the row is
        // gone from the table either way.
        writes.last().update = !row.stored.isEmpty();
        written << r;
        writtenValues << values;
    }
    if (deleting) {
        if (const QString refused = deleteRefusal(*deleting); !refused.isEmpty()) {
            m_failure = Outcome::failed(refused);
            m_failedRow = *deleting;
            return false;
        }
        const std::optional<Write> write = statementOf(QSqlDriver::DeleteStatement, {}, keyOf(m_rows[*deleting].stored));
        if (!write)
            return false;
        writes << *write;
    }
    // With nothing typed and nothing to delete, no transaction is opened and the rows are not read
    // again.
    if (writes.isEmpty())
        return true;
    const QSqlDatabase db = m_db;
    bool rowGone = false;
    const Outcome outcome = inWriteTransaction(db, [&writes, &db, &rowGone] {
        // Cleared at the start of each run, because the transaction may be tried again and an
        // earlier try must not decide how the last one is told.
        rowGone = false;
        for (const Write &write : writes) {
            sql::Query query(db);
            if (const Outcome ran = query.run(write.statement, write.values); !ran)
                return ran;
            // An update that found no row would drop the typing without a word.
            if (write.update && query.numRowsAffected() == 0) {
                rowGone = true;
                return Outcome::failed(kRowGoneText);
            }
        }
        return Outcome::done();
    });
    if (!outcome) {
        // The typing has no row left to go into: the grid shows the table.
        if (rowGone) {
            select();
            // Set after select, which puts its own outcome into m_failure and would otherwise hide
            // why the write was turned down.
            m_failure = outcome;
            return false;
        }
        // The words and the row are those of the deletion only when it was the sole statement;
        // with typed rows in the transaction, the first of them is named.
        m_failure = told(outcome, written.isEmpty() ? kDeleteNotTakenText : kRowNotTakenText);
        m_failedRow = written.isEmpty() ? deleting.value_or(-1) : written.first();
        return false;
    }
    // Shown as the table now holds them. A read that fails here leaves the
    // rows as written: the write itself is done, and the next step meets
    // what the read met.
    if (!select())
        keepWritten(written, writtenValues, deleting);
    // A failed select has left its failure here. The rows are written, so the caller must not be
    // told of one and write them a second time.
    m_failure = Outcome::done();
    m_failedRow = -1;
    return true;
}

// Chooses what the user reads for a failure: words that are already the program's pass through,
// others are logged and replaced. The fault is kept in either case, so a caller can still tell the
// kinds apart.
Outcome SteppedTableModel::told(const Outcome &failure, const QString &words) const
{
    using Fault = Outcome::Fault;
    switch (failure.fault) {
    case Fault::Other:
        // The server's own cancel is told in the program's words already.
        if (failure.error.startsWith(QLatin1String(sql::kServerCancelledText)))
            return failure;
        break;
    case Fault::DiskFull:
    case Fault::ReadOnly:
        break;
    default:
        // A lock, a lost server and a Cancel are told in the program's words;
        // a key in use the grid tells by its column's caption.
        return failure;
    }
    event_log::write(QStringLiteral("A grid of the table %1 told \"%2\" for the database's words: %3")
                         .arg(m_table, words, failure.error.simplified()));
    if (failure.fault == Fault::DiskFull)
        return Outcome::failed(sql::kDiskFullText, failure.fault);
    if (failure.fault == Fault::ReadOnly)
        return Outcome::failed(sql::kReadOnlyText, failure.fault);
    return Outcome::failed(words, failure.fault);
}

void SteppedTableModel::keepWritten(const QList<int> &written, const QList<QSqlRecord> &values,
                                    std::optional<int> deleted)
{
    for (qsizetype i = 0; i < written.size(); ++i) {
        const int r = written[i];
        Row &row = m_rows[r];
        // The written values become the stored ones, so the "*" goes, a new row counts as stored,
        // and the next update looks for the key just written.
        row = rowOf(values[i]);
        rowChanged(r);
    }
    // Removed after the loop, since the numbers in `written` still count this row: with rows 1 and
    // 4 written and 2 deleted, removing 2 first would move row 4 to 3.
    if (deleted) {
        const Reshaping reshaping(m_reshaping);
        beginRemoveRows(QModelIndex(), *deleted, *deleted);
        m_rows.removeAt(*deleted);
        endRemoveRows();
    }
}

QSqlError SteppedTableModel::lastError() const
{
    // The words go in as the database's text with no driver text beside them, so the error's
    // text() is exactly the failure's words.
    return m_failure ? QSqlError() : QSqlError(QString(), m_failure.error, QSqlError::UnknownError);
}
