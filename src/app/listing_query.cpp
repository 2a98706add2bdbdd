#include "app/listing_query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include <QSqlQuery>

ListingRange listingRange(const QDate &from, const QDate &to)
{
    return {dialect::toStored(from), dialect::endOfDay(to)};
}

QStringList distinctDocStatus(QSqlDatabase db, const QString &docCode)
{
    QStringList statuses;
    QSqlQuery query(db);
    if (!sql::run(query,
                  "SELECT DISTINCT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_STATUS IS NOT NULL "
                  "ORDER BY DOC_STATUS",
                  {docCode.trimmed()}))
        return statuses;
    while (query.next()) {
        const QString status = query.value(0).toString().trimmed();
        if (!status.isEmpty() && !statuses.contains(status))
            statuses.append(status);
    }
    return statuses;
}
