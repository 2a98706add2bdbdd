#pragma once
#include "db/outcome.h"
#include <QSqlDatabase>

// Fills an empty menu catalogue (M_TBL_MENUDETAILS) with every item of the
// main window's menus, top menus and submenus included, in one transaction:
// MENU_ID is the item's place in the design order, GROUP_ID the place of its
// top menu. A catalogue that holds any row is left as it is.
Outcome fillEmptyMenuCatalogue(QSqlDatabase db);
