#pragma once
#include "db/read_result.h"
#include <QSet>
#include <QSqlDatabase>
#include <QString>

// The menu items a login may not see: items whose first rights row for the
// login says SHOW_MENU "N". Items without a row stay visible. Failed when the
// rights cannot be read: the caller then shows no entry at all.
ReadResult<QSet<QString>> hiddenMenuItems(QSqlDatabase db, double loginId);
