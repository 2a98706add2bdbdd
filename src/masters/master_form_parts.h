#pragma once
#include "app/busy_cursor.h"
#include <QApplication>
#include <QString>

class QLabel;
class QWidget;
class VbGrid;
class QGroupBox;

// Pieces the entry masters' forms share.

// A read-only value label (codes, stamps): light back colour, single border.
QLabel *makeValueLabel(QWidget *parent, const QString &objectName);
// Keeps a value label beside a stretching one wide enough for a code of
// `digits` digits, shown or not: empty, it would shrink to a sliver.
void keepRoomForDigits(QLabel *label, int digits);
// The frame around the list grid.
QGroupBox *makeListFrame(QWidget *parent, const QString &caption, VbGrid *grid);
// Fills one grid row's cells from column 1 on, after the row number.
void fillGridRow(VbGrid *grid, int row, const QStringList &cells);

