/*
 * Writes the program's built-in menu list into the catalogue table when that table is empty. A
 * first pass over the list numbers the top menus and indexes the items by name; a second climbs
 * from each item to its top menu and inserts one row.
 */
#include "admin/menu_catalogue_rows.h"
#include "app/menu_catalogue.h"
#include "db/query.h"
#include "db/sql.h"
#include "db/transaction.h"
#include <QHash>
#include <QSqlQuery>

namespace {

// Drops the shortcut marks, so "&File" is stored as "File".
QString plainCaption(const QString &caption)
{
    QString text = caption;
    text.remove('&');
    return text.trimmed();
}

} // namespace

Outcome fillEmptyMenuCatalogue(QSqlDatabase db)
{
    Outcome read;
    // One return serves two cases: a row was found, and read is a success, or the query failed,
    // and read carries the failure.
    if (sql::scalar(db, "SELECT 1 FROM M_TBL_MENUDETAILS", {}, &read).isValid() || !read)
        return read;

    const QList<MenuItemDef> &items = menuCatalogue();
    QHash<QString, const MenuItemDef *> byName;
    QHash<QString, int> groupOf;
    for (const MenuItemDef &item : items) {
        byName.insert(item.name, &item);
        // The size is taken before the insert, so the first top menu gets 1 and the next 2.
        if (item.parent.isEmpty())
            groupOf.insert(item.name, int(groupOf.size()) + 1);
    }
    return inTransaction(db, [&]() -> Outcome {
        sql::Query insert(db);
        for (int i = 0; i < items.size(); ++i) {
            const MenuItemDef *top = &items[i];
            // Climbs to the item without a parent. A parent name that is not in the list ends the
            // climb early, and GROUP_ID is then 0. The parent links must not form a ring, or the
            // loop would not end.
            while (!top->parent.isEmpty() && byName.contains(top->parent))
                top = byName.value(top->parent);
            if (Outcome added = insert.run("INSERT INTO M_TBL_MENUDETAILS (MENU_ID, GROUP_ID, GROUP_NAME, Menu_Name, "
                                           "MENU_CAPTION) VALUES (?, ?, ?, ?, ?)",
                                           {i + 1, groupOf.value(top->name), plainCaption(top->caption),
                                            items[i].name, plainCaption(items[i].caption)});
                !added)
                return added;
        }
        return Outcome::done();
    });
}
