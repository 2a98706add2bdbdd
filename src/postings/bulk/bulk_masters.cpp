/*
 * Reads the bank and payment mode names that a bulk posting offers, each by one fixed query.
 */
#include "postings/bulk/bulk_masters.h"
#include "db/sql_reads.h"

ReadResult<QStringList> Bulk_BankNames(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT BANK_NAME FROM MST_BANK WHERE BANK_ID <> 0 ORDER BY BANK_NAME");
}

ReadResult<QStringList> Bulk_PayModes(QSqlDatabase db)
{
    return sql::readTexts(db, "SELECT PAY_MODE FROM MST_PAYMODE ORDER BY MODE_ID");
}
