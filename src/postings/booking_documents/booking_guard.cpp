#include "postings/booking_documents/booking_guard.h"
#include "app/listing_query.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include <QSqlQuery>

namespace {

struct LockOf {
    const char *column;
    const char *name;  // as the messages name the document
};

LockOf lockOf(BookingDocument document)
{
    switch (document) {
    case BookingDocument::MoneyReceipt: return {"LCK_MONEYRCPT", "MONEY RECEIPT"};
    case BookingDocument::VehicleNote: return {"LCK_ANCP02", "ANCP02 - VEHICLE"};
    case BookingDocument::OtherChargeNote: return {"LCK_ANCP03", "ANCP03 - OTHRCHRG"};
    case BookingDocument::Payment: return {"LCK_PAYMENT", "PAYMENT TO PARTY"};
    }
    return {"LCK_CBPT", ""};
}

// The refusal for a booking that is not "APPRV", by what was found: another
// workstation may have cancelled it while the form stayed open.
Outcome notApproved(qint64 bookingNo, const QString &status)
{
    if (status == ledger::kCancelled)
        return Outcome::failed(QString("CANNOT PROCEED AS CBPT NO %1 IS CANCELLED ....").arg(bookingNo));
    return Outcome::failed(QString("CANNOT PROCEED AS CBPT NO %1 IS NOT APPROVED ....").arg(bookingNo));
}

// Reads the approved booking's `columns` after its status: `query` stands on
// its row when the answer is done.
Outcome readApproved(sql::Query &query, const QSqlDatabase &db, qint64 bookingNo, const QString &columns,
                     BookingRow row)
{
    const bool shared = row == BookingRow::Shared;
    const QString statement = QString("SELECT DOC_STATUS%1 FROM M_TBL_TRANSACTION%2 WHERE DOC_CODE = 'CBPT01' "
                                      "AND DOC_NO = ?%3")
                                  .arg(columns, shared ? dialect::shareRowsHint(db) : QString(),
                                       shared ? dialect::shareRowsSuffix(db) : QString());
    const Outcome ran = query.run(statement, {bookingNo});
    if (!ran)
        return ran;
    if (!query.next()) {
        if (const Outcome ended = query.end(); !ended)
            return ended;
        return Outcome::failed(QString("CANNOT PROCEED AS CBPT NO %1 WAS NOT FOUND ....").arg(bookingNo));
    }
    if (const QString status = query.value(0).toString().trimmed(); status != ledger::kApproved)
        return notApproved(bookingNo, status);
    return Outcome::done();
}

// The booking's lock flag for the document, read with its status.
Outcome readOpen(sql::Query &query, const QSqlDatabase &db, qint64 bookingNo, const LockOf &lock,
                 const QString &moreColumns, BookingRow row)
{
    // The column name comes from the fixed table above, never from input.
    if (const Outcome approved = readApproved(query, db, bookingNo, QString(", ") + lock.column + moreColumns, row);
        !approved)
        return approved;
    if (query.value(1).toString().trimmed() != "N")
        return Outcome::failed(QString("CANNOT PROCEED AS %1 IS LOCKED FOR CBPT NO %2 ....").arg(lock.name).arg(bookingNo));
    return Outcome::done();
}

} // namespace

Outcome Booking_OpenFor(QSqlDatabase db, qint64 bookingNo, BookingDocument document, BookingRow row)
{
    sql::Query query(db);
    return readOpen(query, db, bookingNo, lockOf(document), {}, row);
}

Outcome Booking_HoldPartyFor(QSqlDatabase db, qint64 bookingNo, BookingDocument document, BookingParty &party)
{
    sql::Query query(db);
    if (const Outcome open = readOpen(query, db, bookingNo, lockOf(document), ", PARTY_CODE", BookingRow::Shared);
        !open)
        return open;
    party.code = query.value(2).toLongLong();
    const ReadResult<QString> name = readPartyName(db, party.code);
    if (name.isFailed())
        return name.outcome();
    party.name = name.isFound() ? name.value() : QString();
    return Outcome::done();
}

Outcome Booking_Approved(QSqlDatabase db, qint64 bookingNo, BookingRow row)
{
    sql::Query query(db);
    return readApproved(query, db, bookingNo, {}, row);
}
