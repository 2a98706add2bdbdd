#pragma once
#include "app/packed_cells.h"
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The cells of the shared grid. Each row keeps its texts packed in one block
// with the ends of its cells (PackedCells), and its look once for all its data
// cells, so that a listing of 100,000 rows takes some twenty megabytes
// instead of an object per cell.
// Row 0 holds the captions and column 0 is the narrow fixed column: both show
// on the fixed colour and cannot be selected.
class VbGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A row's colour as its RGBA value and a mark, in a quarter of a QColor's
    // room; an invalid colour is the grid's own.
    class RowColour {
    public:
        RowColour() = default;
        RowColour(const QColor &colour) : m_rgba(colour.rgba()), m_valid(colour.isValid()) {}
        operator QColor() const { return m_valid ? QColor::fromRgba(m_rgba) : QColor(); }
        bool isValid() const { return m_valid; }

    private:
        QRgb m_rgba = 0;
        bool m_valid = false;
    };

    // One row: its cells' texts from column 0 on, and the look of its data cells.
    class Row : public PackedCells {
    public:
        Row() = default;
        using PackedCells::PackedCells;

        RowColour back, fore; // invalid: the grid's own colours
        bool bold = false;
        // Its height is still an estimate, measured once the row is shown.
        bool heightPending = false;
    };

    explicit VbGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Drops every row, then gives the grid `columns` columns and `rows` blank rows.
    void clearTo(int rows, int columns);
    void setRowCount(int rows);
    void setColumnCount(int columns);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    const Row &row(int row) const { return m_rows[size_t(row)]; }
    // The data cells' (column 1 on) colours; an invalid colour keeps the grid's own.
    void setRowColours(int row, const QColor &back, const QColor &fore);
    void setRowBold(int row, bool bold);
    void setHeightPending(int row, bool pending) { m_rows[size_t(row)].heightPending = pending; }
    // The alignment of the data cells of a column; the caption row keeps its own.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // Adds many rows at the end at once: the view hears of them one time.
    void appendRows(std::vector<Row> &&rows);

private:
    void rowChanged(int row);

    std::vector<Row> m_rows;
    int m_columns = 0;
    QHash<int, Qt::Alignment> m_alignments;
};

// A list's row: the fixed column blank, then `cells`.
VbGridModel::Row listRow(const QStringList &cells);
