#pragma once
#include "booking/followup/followup_reads.h"
#include <QList>
#include <QStringList>

class QGridLayout;
class QLabel;
class QWidget;
class VbGrid;

// The shapes the follow-up forms share.

// A list laid out empty (captions, then `emptyRow` as row 1) when `rows` is
// empty; else the rows from row 1, each in its colours, and one blank row
// after them. Data columns are aligned as `alignment` says.
void showColouredRows(VbGrid *grid, const QStringList &captions, const QList<int> &widthsTwips,
                      const QList<ColouredRow> &rows, const QStringList &emptyRow, Qt::Alignment alignment);

// A value label: one blank before the trimmed value.
void setValue(QLabel *label, const QString &value);
// What a value label shows, trimmed.
QString valueOf(const QLabel *label);

// Adds a caption and a new value label named `name` at (row, column) of a
// grid layout, the caption taking the label as its buddy.
QLabel *addValue(QGridLayout *grid, QWidget *parent, const QString &caption, const QString &name, int row,
                 int column, int span = 1);
// Adds a caption before `field` at (row, column).
void addField(QGridLayout *grid, QWidget *parent, const QString &caption, QWidget *field, int row, int column,
              int span = 1);
