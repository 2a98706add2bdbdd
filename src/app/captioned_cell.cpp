/*
 * Lays a caption and its boxes into two neighbouring grid columns, so a cell at column 2 also
 * fills column 3.
 */
#include "app/captioned_cell.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

QLabel *addCaptionedCell(QGridLayout *grid, int row, int column, const QString &caption,
                         const QList<QWidget *> &widgets)
{
    auto *label = new QLabel(caption, grid->parentWidget());
    // `widgets` must hold at least one box: first() has no answer for an empty list.
    label->setBuddy(widgets.first());
    grid->addWidget(label, row, column);
    auto *holder = new QHBoxLayout;
    for (QWidget *w : widgets)
        holder->addWidget(w, w == widgets.first() ? 1 : 0);
    grid->addLayout(holder, row, column + 1);
    return label;
}
