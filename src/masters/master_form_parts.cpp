/*
 * Builds the small widgets the masters' forms have in common and writes rows into their list
 * grids. Widgets are created under the given parent, which owns them.
 */
#include "masters/master_form_parts.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

QLabel *makeValueLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    // Without this the label would not paint the background colour set in its palette below.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, vbColour(kApprovedColour));
    label->setPalette(palette);
    label->setMinimumHeight(22);
    return label;
}

void keepRoomForDigits(QLabel *label, int digits)
{
    // Measured in the label's current font, so set the font first; 4 digits reserve the width of
    // \"0000\".
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString(digits, QLatin1Char('0'))));
}

QGroupBox *makeListFrame(QWidget *parent, const QString &caption, VbGrid *grid)
{
    auto *frame = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(grid);
    return frame;
}

void fillGridRow(VbGrid *grid, int row, const QStringList &cells)
{
    // Column 1 takes the row number, so cells[0] lands in column 2 and cells[1] in column 3.
    grid->setTextMatrix(row, 1, QString::number(row));
    for (int i = 0; i < cells.size(); ++i)
        grid->setTextMatrix(row, i + 2, cells[i]);
}
