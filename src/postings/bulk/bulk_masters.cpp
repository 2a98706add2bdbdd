#include "postings/bulk/bulk_masters.h"
#include "db/sql.h"
#include <QSqlQuery>

namespace {

ReadResult<QStringList> names(QSqlDatabase db, const QString &statement)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, statement); !ran)
        return ReadResult<QStringList>::failed(ran);
    QStringList list;
    while (query.next())
        list << query.value(0).toString().trimmed();
    return ReadResult<QStringList>::found(list);
}

} // namespace

ReadResult<QStringList> Bulk_BankNames(QSqlDatabase db)
{
    return names(db, "SELECT BANK_NAME FROM MST_BANK WHERE BANK_ID <> 0 ORDER BY BANK_NAME");
}

ReadResult<QStringList> Bulk_PayModes(QSqlDatabase db)
{
    return names(db, "SELECT PAY_MODE FROM MST_PAYMODE ORDER BY MODE_ID");
}
