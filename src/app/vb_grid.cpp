#include "app/vb_grid.h"
#include <QHeaderView>
#include <QKeyEvent>

namespace {
const QColor kFixedBack(224, 224, 224);
}

VbGrid::VbGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(20);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row > 0)
            emit rowPicked(row);
    });
}

void VbGrid::setLayout(const QStringList &captions, const QList<int> &widthsTwips, int dataRows)
{
    clear();
    setColumnCount(captions.size());
    setRowCount(1 + dataRows);
    for (int c = 0; c < captions.size(); ++c) {
        setTextMatrix(0, c, captions[c]);
        if (c < widthsTwips.size())
            setColWidthTwips(c, widthsTwips[c]);
    }
    styleFixedCells();
}

void VbGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row >= rowCount())
        setRowCount(row + 1);
    if (col >= columnCount())
        setColumnCount(col + 1);
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setText(text);
    if (row == 0 || col == 0) {
        cell->setBackground(kFixedBack);
        cell->setFlags(Qt::ItemIsEnabled);
    }
    if (row == 0) {
        QFont bold = cell->font();
        bold.setBold(true);
        cell->setFont(bold);
    }
}

QString VbGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem *cell = item(row, col);
    return cell ? cell->text() : QString();
}

void VbGrid::setRowColour(int row, const QColor &back)
{
    for (int c = 1; c < columnCount(); ++c) {
        if (!item(row, c))
            setTextMatrix(row, c, QString());
        item(row, c)->setBackground(back);
    }
}

void VbGrid::setColWidthTwips(int col, int twips)
{
    setColumnWidth(col, qMax(0, twips / 15));
}

int VbGrid::addRow()
{
    const int row = rowCount();
    setRowCount(row + 1);
    setTextMatrix(row, 0, QString());
    return row;
}

void VbGrid::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() > 0) {
        emit rowPicked(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void VbGrid::styleFixedCells()
{
    for (int r = 0; r < rowCount(); ++r)
        setTextMatrix(r, 0, textMatrix(r, 0));
    for (int c = 0; c < columnCount(); ++c)
        setTextMatrix(0, c, textMatrix(0, c));
}
