#pragma once
#include <QSet>
#include <QSqlDatabase>
#include <QString>

// The menu items a login may not see: items whose first rights row for the
// login says SHOW_MENU "N". Items without a row stay visible, and so does
// everything when the rights cannot be read.
QSet<QString> hiddenMenuItems(QSqlDatabase db, double loginId);
