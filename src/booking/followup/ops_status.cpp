/*
 * Reads the operations status names, turns a chosen name back into its code, and reads and writes
 * the status and action text of a booking. A form works with names while the booking row stores
 * the code, so readOpsStatusCode stands between a chosen name and saveOpsStatus.
 */
#include "booking/followup/ops_status.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_reads.h"
#include "db/query.h"
#include "db/sql_reads.h"

ReadResult<QStringList> readOpsStatusNames(QSqlDatabase db)
{
    // The code settles the order of names that share a CBPT_SLNO.
    return sql::readTexts(db,
                          "SELECT CBPT_STATUS FROM M_TBL_CBPT_STATUS_OPS ORDER BY CBPT_SLNO, CBPTSTATUS_CODE_O");
}

ReadResult<qint64> readOpsStatusCode(QSqlDatabase db, const QString &name)
{
    // Both sides are trimmed and put in upper case, so " pending " finds "Pending". If two rows
    // match, the lower code comes first.
    return sql::readOne(db,
                        "SELECT CBPTSTATUS_CODE_O FROM M_TBL_CBPT_STATUS_OPS WHERE UPPER(TRIM(CBPT_STATUS)) = UPPER(?) "
                        "ORDER BY CBPTSTATUS_CODE_O",
                        {name.trimmed()}, [](const QSqlQuery &q) { return q.value(0).toLongLong(); });
}

ReadResult<OpsStatusRecord> readOpsStatusRecord(QSqlDatabase db, qint64 booking)
{
    return sql::readOne(db,
                        "SELECT a.CONSUTLTANT_RESPONSETXT, b.CBPT_STATUS FROM M_TBL_TRANSACTION a "
                        "INNER JOIN M_TBL_CBPT_STATUS_OPS b ON a.CBPTSTATUS_CODE_O = b.CBPTSTATUS_CODE_O "
                        "WHERE a.DOC_CODE = ? AND a.DOC_NO = ?",
                        {QString(booking_db::kCode), booking},
                        [](const QSqlQuery &q) { return OpsStatusRecord{cell(q.value(0)), cell(q.value(1))}; });
}

OpsSaveResult saveOpsStatus(QSqlDatabase db, qint64 booking, const QString &action, qint64 statusCode)
{
    sql::Query query(db);
    const Outcome ran = query.run("UPDATE M_TBL_TRANSACTION SET CONSUTLTANT_RESPONSETXT = ?, CBPTSTATUS_CODE_O = ? "
                                 "WHERE DOC_CODE = ? AND DOC_NO = ?",
                                 {action.trimmed(), statusCode, QString(booking_db::kCode), booking});
    // Kept apart from the row count below: here the statement itself failed and there is a
    // database text to pass on.
    if (!ran)
        return {OpsSave::Failed, ran.error};
    // The statement ran, so no row touched means that no booking has this number.
    return {query.numRowsAffected() > 0 ? OpsSave::Saved : OpsSave::NoBooking, {}};
}
