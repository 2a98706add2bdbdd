#include "app/menu_rights.h"
#include "db/sql.h"
#include <QSqlQuery>

QSet<QString> hiddenMenuItems(QSqlDatabase db, double loginId)
{
    QSet<QString> hidden;
    QSet<QString> decided;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!sql::run(query,
                  "SELECT D.Menu_Name, S.SHOW_MENU FROM M_TBL_MENUSHOW S INNER JOIN M_TBL_MENUDETAILS D "
                  "ON S.MENU_ID = D.MENU_ID WHERE S.LOGIN_ID = ? ORDER BY S.ROW_ID",
                  {loginId}))
        return hidden;
    while (query.next()) {
        const QString name = query.value(0).toString().trimmed();
        if (decided.contains(name))
            continue;  // only the first row of an item (the oldest) counts
        decided.insert(name);
        if (query.value(1).toString() == "N")
            hidden.insert(name);
    }
    return hidden;
}
