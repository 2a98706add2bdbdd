#pragma once
#include "app/option_focus.h"
#include <QString>
#include <QStringList>

class VbGrid;

// Pieces the address book search and list share (with tickOptionOnFocus, of
// app/option_focus.h).

// Writes one result row: its running number in column 1, then `cells` from
// column 2 on, and adds the blank row that always stays last.
void addResultRow(VbGrid *grid, int row, const QStringList &cells);
