/*
 * Keeps a grid's rows in one vector and answers the view about them role by role, with row 0 and
 * column 0 set apart as fixed cells. A change in the number of rows or columns is wrapped in its
 * begin and end calls, so that the view's indexes stay in step with m_rows and m_columns. A change
 * to a text or a look goes out through dataChanged instead. Alignments are kept by column number,
 * apart from the rows, and so outlast clearTo.
 */
#include "app/vb_grid_model.h"
#include <algorithm>
#include <QBrush>
#include <QFont>
#include <iterator>

namespace {
const QColor kFixedBack(224, 224, 224);

bool isFixed(const QModelIndex &index) { return index.row() == 0 || index.column() == 0; }
} // namespace

VbGridModel::VbGridModel(QObject *parent) : QAbstractTableModel(parent) {}

int VbGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int VbGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant VbGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Row &cells = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cells.text(index.column());
    case Qt::BackgroundRole:
        if (isFixed(index))
            return QBrush(kFixedBack);
        return cells.back.isValid() ? QVariant(QBrush(QColor(cells.back))) : QVariant();
    case Qt::ForegroundRole:
        return !isFixed(index) && cells.fore.isValid() ? QVariant(QBrush(QColor(cells.fore))) : QVariant();
    case Qt::FontRole:
        if (index.row() == 0 || (cells.bold && index.column() > 0)) {
            // Only the weight is set: the item delegate takes the rest of the font from the view's
            // own.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.row() > 0 && m_alignments.contains(index.column()))
            return int(m_alignments.value(index.column()));
        return {};
    default: return {};
    }
}

Qt::ItemFlags VbGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return isFixed(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void VbGridModel::clearTo(int rows, int columns)
{
    // Rows go first, so that none keeps its old texts: 50 rows set straight to 2 would leave the
    // first two filled.
    setRowCount(0);
    setColumnCount(columns);
    setRowCount(rows);
}

void VbGridModel::setRowCount(int rows)
{
    rows = qMax(0, rows);
    const int now = rowCount();
    if (rows < now) {
        // The last row is counted in: 10 rows cut to 4 announce rows 4 to 9.
        beginRemoveRows({}, rows, now - 1);
        m_rows.resize(size_t(rows));
        endRemoveRows();
    } else if (rows > now) {
        beginInsertRows({}, now, rows - 1);
        m_rows.resize(size_t(rows));
        endInsertRows();
    }
}

void VbGridModel::setColumnCount(int columns)
{
    columns = qMax(0, columns);
    if (columns < m_columns) {
        beginRemoveColumns({}, columns, m_columns - 1);
        m_columns = columns;
        for (Row &row : m_rows)
            row.truncate(columns);
        endRemoveColumns();
    } else if (columns > m_columns) {
        beginInsertColumns({}, m_columns, columns - 1);
        m_columns = columns;
        endInsertColumns();
    }
}

QString VbGridModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return {};
    return m_rows[size_t(row)].text(column);
}

void VbGridModel::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return;
    m_rows[size_t(row)].setText(column, text);
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void VbGridModel::setRowColours(int row, const QColor &back, const QColor &fore)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[size_t(row)].back = back;
    m_rows[size_t(row)].fore = fore;
    rowChanged(row);
}

void VbGridModel::setRowBold(int row, bool bold)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[size_t(row)].bold = bold;
    rowChanged(row);
}

void VbGridModel::setColumnAlignment(int column, Qt::Alignment alignment)
{
    // A missing column reads as an empty alignment from value(), so contains() is asked too and a
    // first empty alignment is still stored.
    if (m_alignments.contains(column) && m_alignments.value(column) == alignment)
        return;
    m_alignments.insert(column, alignment);
    // Captions take no alignment from here, so with row 0 alone there is no range to announce. A
    // column not there yet keeps its alignment for later.
    if (rowCount() > 1 && column < m_columns)
        emit dataChanged(index(1, column), index(rowCount() - 1, column), {Qt::TextAlignmentRole});
}

Qt::Alignment VbGridModel::columnAlignment(int column) const
{
    return m_alignments.value(column);
}

void VbGridModel::appendRows(std::vector<Row> &&rows)
{
    if (rows.empty())
        return;
    const int first = rowCount();
    for (Row &row : rows)
        row.truncate(m_columns);
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    // Room for the blank row a grid adds after its rows too, so that adding
    // it moves no row.
    const size_t needed = m_rows.size() + rows.size() + 1;
    // At least doubling keeps many small batches from moving all the rows each time: 100 rows in a
    // full 100 plus 10 more need 111, and get room for 200.
    if (m_rows.capacity() < needed)
        m_rows.reserve(std::max(needed, 2 * m_rows.capacity()));
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
    rows.clear();
}

void VbGridModel::rowChanged(int row)
{
    // Without columns there is no last cell to name. No roles are listed, so the view takes all of
    // them as changed.
    if (m_columns > 0)
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

VbGridModel::Row listRow(const QStringList &cells)
{
    return VbGridModel::Row(cells, 1); // the fixed column blank
}
