#pragma once
#include "db/read_result.h"
#include <QSet>
#include <QSqlDatabase>
#include <QString>

// What the logged-in login's rights show, as the main window read them when
// it opened. Never read (a form opened on its own, as in a test) it hides
// nothing; rights that could not be read show nothing.
struct MenuShown {
    bool unreadable = false;
    QSet<QString> hidden;
    bool shows(const QString &item) const { return !unreadable && !hidden.contains(item); }
};

// A button that opens another menu's form opens it only for a login whose
// rights show that form's menu entry (menuEntryOfForm): empty when they do
// (or no entry governs the form), else why the button is off.
QString whyFormOff(const MenuShown &shown, const QString &formName);

// The menu items a login may not see: items whose first rights row for the
// login says SHOW_MENU "N". Items without a row stay visible. Failed when the
// rights cannot be read: the caller then shows no entry at all.
ReadResult<QSet<QString>> hiddenMenuItems(QSqlDatabase db, double loginId);

// Whether rights that hide `hidden` show at least one entry that opens a
// form: the entry shown, and its menu and submenu with it.
bool showsAnyEntry(const QSet<QString> &hidden);

// What the main window of a login whose rights show no entry says in its
// empty area: its rights are not granted yet, who grants them and where, for
// which login's code (the login cannot open the logins form that shows it),
// and when they take effect.
QString noRightsYetText(qint64 loginCode);
