#pragma once
#include "db/outcome.h"
#include "db/read_result.h"
#include <QSqlDatabase>
#include <QStringList>

// The operations status and the action taken on a booking.

// Every name of M_TBL_CBPT_STATUS_OPS, trimmed, by CBPT_SLNO (code 0 included).
ReadResult<QStringList> readOpsStatusNames(QSqlDatabase db);
// The code of a status name, compared without regard to case or surrounding blanks.
ReadResult<qint64> readOpsStatusCode(QSqlDatabase db, const QString &name);

struct OpsStatusRecord {
    QString action;      // CONSUTLTANT_RESPONSETXT, trimmed
    QString statusName;  // of its operations status
};
// The action and status of a booking, whatever its status; not found when
// its operations status has no master row.
ReadResult<OpsStatusRecord> readOpsStatusRecord(QSqlDatabase db, qint64 booking);

inline const QString kOpsNoBookingText = "CANNOT PROCEED AS CBPT CODE IS NULL....";
inline const QString kOpsSavedText = "UPDATION OF CBPT LOG SHEET SUCCESSFULLY DONE ....";

// Writes the trimmed action and the status code onto the booking; nothing
// else, no stamp. Answers whether a booking row was there to write, or the
// database's text when the write failed.
enum class OpsSave { Saved, NoBooking, Failed };
struct OpsSaveResult {
    OpsSave state = OpsSave::Failed;
    QString error;  // Failed only
};
OpsSaveResult saveOpsStatus(QSqlDatabase db, qint64 booking, const QString &action, qint64 statusCode);
