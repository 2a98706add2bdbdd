#pragma once
#include "app/row_heights.h"
#include "app/vb_grid_model.h"
#include "app/wrapped_text.h"
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QTableView>
#include <optional>
#include <vector>

// What one cell of a VbGrid holds, as item() reads it.
class VbGridCell {
public:
    VbGridCell(const QString &text, const QBrush &background, const QBrush &foreground, const QFont &font,
               Qt::Alignment alignment)
        : m_text(text), m_background(background), m_foreground(foreground), m_font(font), m_alignment(alignment)
    {
    }
    QString text() const { return m_text; }
    // An empty brush where the cell keeps the grid's own colour.
    QBrush background() const { return m_background; }
    QBrush foreground() const { return m_foreground; }
    QFont font() const { return m_font; }
    Qt::Alignment textAlignment() const { return m_alignment; }

private:
    QString m_text;
    QBrush m_background, m_foreground;
    QFont m_font;
    Qt::Alignment m_alignment;
};


// The grid every form uses: row 0 holds the column captions and column 0 is the
// narrow fixed column, so rows and columns are numbered as the forms describe
// them. Widths are given in twips (15 to a pixel). The cells live in a
// VbGridModel; a listing adds its rows with appendRows in one pass.
class VbGrid : public QTableView {
    Q_OBJECT
public:
    explicit VbGrid(QWidget *parent = nullptr);

    // Lays out an empty grid: the caption row plus `dataRows` blank rows. A
    // shown column is at least as wide as its caption, so that no caption is
    // cut short where this screen's font is wider than the widths allow.
    void setLayout(const QStringList &captions, const QList<int> &widthsTwips, int dataRows = 1);
    // Widens a shown column to hold each of `texts` whole in the cells' font;
    // never narrows it.
    void widenToHold(int col, const QStringList &texts);

    void setTextMatrix(int row, int col, const QString &text);
    QString textMatrix(int row, int col) const;
    // The back colour of a row's data cells (column 1 on).
    void setRowColour(int row, const QColor &back);
    // Back and text colours of a row's data cells; an invalid colour keeps the grid's own.
    void setRowColours(int row, const QColor &back, const QColor &fore);
    void setRowBold(int row, bool bold);
    // The alignment of a column's data cells.
    void setColumnAlignment(int col, Qt::Alignment alignment);
    void setColWidthTwips(int col, int twips);
    // Adds a blank data row at the end and returns its number.
    int addRow();
    // Number of data rows below the caption row.
    int dataRowCount() const { return qMax(0, rowCount() - 1); }

    int rowCount() const { return m_model->rowCount(); }
    int columnCount() const { return m_model->columnCount(); }
    void setRowCount(int rows) { m_model->setRowCount(rows); }
    void setColumnCount(int columns) { m_model->setColumnCount(columns); }
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentCell(int row, int col);
    // What a cell holds; nothing outside the grid.
    std::optional<VbGridCell> item(int row, int col) const;

    // The rule for the heights of the rows that appendRows adds; rows may then
    // be lower than the style's own minimum.
    void setRowHeights(const VbRowHeights &rule);
    // Adds many rows at the end in one pass. A row whose wrapped text surely
    // fits on one line gets its height at once; a taller one gets an estimate,
    // measured exactly when it is in view (at once for the rows in view now).
    void appendRows(std::vector<VbGridModel::Row> &&rows);
    // A list's rows in place of its layout's one blank row, with the blank row
    // after them that the layout keeps. Returns how many rows came; with none
    // the layout stays as it is.
    int replaceBlankRow(std::vector<VbGridModel::Row> &&rows);

    const VbGridModel *gridModel() const { return m_model; }

signals:
    // Double click or Enter on a data row.
    void rowPicked(int row);
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col, int previousRow, int previousCol);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void measureRowsInView();
    // The pixels a caption needs in the caption row's bold font.
    int captionWidth(const QString &caption) const;
    // The room a cell's text margins and grid line take beside its text.
    int cellMargins() const;
    // The one-line test of the rows' wrapped column, made again only when its
    // font or width changed: a fill of a few rows would spend more on making
    // it than on its rows.
    const OneLineTest &oneLineTest();
    // The height of a row whose wrapped column holds `text`, measured once
    // for each text while the column's font, width and the default height
    // stay: a list's rows mostly repeat a few remarks.
    int measuredRowHeight(const QString &text);
    // The font the rule's texts are measured in.
    QFont measureFont() const { return m_heights.font.value_or(font()); }
    // Sets many row heights at once, telling the view only at the end: one by
    // one, each would make the view place every row again.
    void resizeRows(const QList<std::pair<int, int>> &heights);

    VbGridModel *m_model = nullptr;
    VbRowHeights m_heights;
    // The captions measured in the font they were measured in, so that a
    // form laying its grids out again for every show measures each once.
    mutable QFont m_captionFont;
    mutable QHash<QString, int> m_captionWidths;
    std::optional<OneLineTest> m_oneLine;
    QFont m_oneLineFont;
    int m_oneLineWidth = -1;
    QHash<QString, int> m_measuredHeights;
    QFont m_measuredFont;
    int m_measuredWidth = -1, m_measuredStandard = -1;
};
