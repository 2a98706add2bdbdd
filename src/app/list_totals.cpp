#include "app/list_totals.h"
#include "db/row_cursor.h"

Outcome NameOrder::read(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
{
    m_places.clear();
    RowCursor rows(db);
    if (const Outcome ran =
            rows.run("SELECT DISTINCT " + nameColumn + " FROM " + table + " ORDER BY " + nameColumn);
        !ran)
        return ran;
    while (rows.next())
        m_places.insert(groupKeyOf(rows.value(0)), m_places.size() + 1);
    return rows.end();
}

qint64 NameOrder::placeOf(const QVariant &name) const { return m_places.value(groupKeyOf(name), 0); }
