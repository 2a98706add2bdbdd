#pragma once
#include <QList>
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// One cell of an entry form laid out as caption and boxes: the caption in
// `column` (the first box its buddy), the boxes side by side in the next
// column, the first one taking the spare width.
QLabel *addCaptionedCell(QGridLayout *grid, int row, int column, const QString &caption,
                         const QList<QWidget *> &widgets);
