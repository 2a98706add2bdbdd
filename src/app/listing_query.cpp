#include "app/listing_query.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

ListingRange listingRange(const QDate &from, const QDate &to)
{
    return {dialect::toStored(from), dialect::endOfDay(to)};
}

ReadResult<QStringList> distinctDocStatus(QSqlDatabase db, const QString &docCode)
{
    const ReadResult<QStringList> read = sql::readTexts(db,
                                                        "SELECT DISTINCT DOC_STATUS FROM M_TBL_TRANSACTION WHERE "
                                                        "DOC_CODE = ? AND DOC_STATUS IS NOT NULL ORDER BY DOC_STATUS",
                                                        {docCode.trimmed()});
    if (!read.isFound())
        return read;
    QStringList statuses;
    for (const QString &status : read.value())
        if (!status.isEmpty() && !statuses.contains(status))
            statuses.append(status);
    return ReadResult<QStringList>::found(statuses);
}
