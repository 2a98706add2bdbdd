/*
 * Turns a login's stored menu rights into a set of hidden item names and answers from it whether
 * anything is left to open. Hiding is the exception: an item without a row is absent from the set
 * and counts as shown. The other functions explain in words why a form is off or why a login sees
 * nothing, taking menu paths from the catalogue.
 */
#include "app/menu_rights.h"
#include "app/menu_catalogue.h"
#include "app/why_off.h"
#include "db/sql_reads.h"
#include <QHash>

namespace {

struct RightRow {
    QString name;
    bool shown = true;
};

} // namespace

ReadResult<QSet<QString>> hiddenMenuItems(QSqlDatabase db, double loginId)
{
    const auto rows = sql::readList(db,
                                    "SELECT D.Menu_Name, S.SHOW_MENU FROM M_TBL_MENUSHOW S INNER JOIN M_TBL_MENUDETAILS D "
                                    "ON S.MENU_ID = D.MENU_ID WHERE S.LOGIN_ID = ? ORDER BY S.ROW_ID",
                                    {loginId}, [](const QSqlQuery &query) {
                                        // Only an exact "N" hides the item; a NULL reads as empty
                                        // text and so leaves it shown.
                                        return RightRow{query.value(0).toString().trimmed(),
                                                        query.value(1).toString() != "N"};
                                    });
    // Passed on as a failure, since an empty set would read as nothing hidden.
    if (rows.isFailed())
        return ReadResult<QSet<QString>>::failed(rows.error());
    QSet<QString> hidden;
    QSet<QString> decided;
    for (const RightRow &row : rows.value()) {
        if (decided.contains(row.name))
            continue;  // only the first row of an item (the oldest) counts
        decided.insert(row.name);
        if (!row.shown)
            hidden.insert(row.name);
    }
    return ReadResult<QSet<QString>>::found(hidden);
}

QString whyFormOff(const MenuShown &shown, const QString &formName)
{
    const QString entry = menuEntryOfForm(formName);
    if (entry.isEmpty() || shown.shows(entry))
        return {};
    return why_off::menuHidden(menuPath(entry));
}

bool showsAnyEntry(const QSet<QString> &hidden)
{
    QHash<QString, QString> parentOf;
    for (const MenuItemDef &item : menuCatalogue())
        parentOf.insert(item.name, item.parent);
    for (const MenuItemDef &item : menuCatalogue()) {
        if (item.isMenu)
            continue;
        bool shown = true;
        // Climbs from the entry to its top menu: one hidden level hides everything below it, so
        // "mnu_Country" counts only if "mnu_CSP" and "mnu_Master" are shown too.
        for (QString name = item.name; shown && !name.isEmpty(); name = parentOf.value(name))
            shown = !hidden.contains(name);
        if (shown)
            return true;
    }
    return false;
}

QString noRightsYetText(qint64 loginCode)
{
    return "No menu entry is granted to this login yet.\n\nAn administrator grants its rights in " +
           menuPath("mnu_GMR") + " (LOGIN CODE " + QString::number(loginCode) +
           ", \"Y\" in the permission of each entry, its menu and submenu included, then "
           "Save). They take effect when this login next starts the program.";
}
