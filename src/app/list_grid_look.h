#pragma once
#include <QFont>

class VbGrid;

// The look the list grids share: Arial 8.25 and the approved colour behind
// every cell that is not coloured itself.
QFont listGridFont();
void applyListGridLook(VbGrid *grid);
