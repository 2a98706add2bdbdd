#pragma once
#include <QString>
#include <QStringList>

class QRadioButton;
class QWidget;
class VbGrid;

// Pieces the address book search and list share.

// Entering `field` turns `option` on, so that the next search goes by it.
void tickOptionOnFocus(QWidget *field, QRadioButton *option);

// Writes one result row: its running number in column 1, then `cells` from
// column 2 on, and adds the blank row that always stays last.
void addResultRow(VbGrid *grid, int row, const QStringList &cells);
