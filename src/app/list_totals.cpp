#include "app/list_totals.h"
#include "db/row_cursor.h"

namespace {

// Values told apart as the engine groups them: a null apart from any text.
QString nameKey(const QVariant &name)
{
    return name.isNull() ? QStringLiteral("N") : QStringLiteral("V") + name.toString();
}

} // namespace

Outcome NameOrder::read(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
{
    m_places.clear();
    RowCursor rows(db);
    if (const Outcome ran =
            rows.run("SELECT DISTINCT " + nameColumn + " FROM " + table + " ORDER BY " + nameColumn);
        !ran)
        return ran;
    while (rows.next())
        m_places.insert(nameKey(rows.value(0)), m_places.size() + 1);
    return rows.end();
}

qint64 NameOrder::placeOf(const QVariant &name) const { return m_places.value(nameKey(name), 0); }
