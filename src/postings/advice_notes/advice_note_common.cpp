/*
 * Vets the text fields of an advice note and reads a document's present status from the ledger,
 * answering a refusal text when something is wrong and writing nothing itself.
 */
#include "postings/advice_notes/advice_note_common.h"
#include "db/query.h"
#include "db/ledger.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/advice_notes/advice_note_kinds.h"
#include "postings/booking_documents/doc_text.h"
#include <QSqlQuery>

NoteTextCheck Note_CheckTexts(const QString &billNo, const QString &remarks)
{
    // The bill number is tested first, so when both texts are bad only its refusal is answered.
    if (const QString refusal = BookingDoc_TextRefusal(billNo, "BILL NO", kBillNoLength); !refusal.isEmpty())
        return {refusal, "txt_BillNo"};
    if (const QString refusal = BookingDoc_TextRefusal(remarks, "REMARKS", kNoteRemarksLength); !refusal.isEmpty())
        return {refusal, "txt_Remarks"};
    return {};
}

Outcome Note_StillApproved(QSqlDatabase db, const QString &docCode, qint64 number)
{
    sql::Query query(db);
    const Outcome ran = query.run("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_NO = ?",
                                 {docCode, number});
    if (!ran)
        return ran;
    if (!query.next()) {
        // No row can also mean that the read broke off; end() tells the two apart.
        if (const Outcome ended = query.end(); !ended)
            return ended;
        return Outcome::failed(QString("DOCUMENT %1 NO %2 WAS NOT FOUND ....").arg(docCode).arg(number));
    }
    const QString status = query.value(0).toString().trimmed();
    // A status neither approved nor cancelled, an empty one included, is told as NOT APPROVED.
    if (status != ledger::kApproved)
        return Outcome::failed(QString("DOCUMENT %1 NO %2 IS %3 AND CANNOT BE MODIFIED ....")
                                   .arg(docCode)
                                   .arg(number)
                                   .arg(status == ledger::kCancelled ? "CANCELLED" : "NOT APPROVED"));
    return Outcome::done();
}
