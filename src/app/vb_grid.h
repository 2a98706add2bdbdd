#pragma once
#include <QTableWidget>

// The grid every form uses: row 0 holds the column captions and column 0 is the
// narrow fixed column, so rows and columns are numbered as the forms describe
// them. Widths are given in twips (15 to a pixel).
class VbGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit VbGrid(QWidget *parent = nullptr);

    // Lays out an empty grid: the caption row plus `dataRows` blank rows.
    void setLayout(const QStringList &captions, const QList<int> &widthsTwips, int dataRows = 1);

    void setTextMatrix(int row, int col, const QString &text);
    QString textMatrix(int row, int col) const;
    void setRowColour(int row, const QColor &back);
    void setColWidthTwips(int col, int twips);
    // Adds a blank data row at the end and returns its number.
    int addRow();
    // Number of data rows below the caption row.
    int dataRowCount() const { return qMax(0, rowCount() - 1); }

signals:
    // Double click or Enter on a data row.
    void rowPicked(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void styleFixedCells();
};
