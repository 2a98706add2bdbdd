/*
 * Stores pairs of a party and a quotation, each under its own number, and refuses a pair that is
 * already stored. AgentComb_Quotation and AgentComb_Read fetch the quotation's details through one
 * shared column list, so both give the same fields. A save runs as one hand-over to the database
 * layer: the number is obtained first, then the checks and the write share a transaction. The
 * caller's MasterKey carries the number and tells a new record from a stored one.
 * AgentComb_Question only builds the confirmation text, so asking it before a save or delete is
 * left to the caller.
 */
#include "quotation/register/agent_combination.h"
#include "db/query.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/transaction.h"
#include "app/number_text.h"
#include "quotation/quotation_schema.h"
#include "quotation/register/register_reads.h"
#include "quotation/register/register_schema.h"

using namespace register_reads;

namespace {

// Held as a QString so that the SQL literals below can be joined to it with +.
const QString kTable = register_db::kAgentCombTable;

// The quotation columns both reads show, from a header Q joined to its itinerary I.
const char *const kQuotationColumns =
    "Q.DOC_NO, Q.LEAD_NO, I.ITN_NAME, Q.JOURNEY_STRTDT, Q.JOURNEY_ENDDT, I.ITN_DURATION, Q.NOOF_ADULT, "
    "Q.NOOF_CHILDREN";

// Reads the quotation columns starting at `first`.
CombinationQuotation quotationFrom(const QSqlQuery &query, int first)
{
    const DateText &dates = DateText::workstation();
    CombinationQuotation q;
    // The offsets follow the order of kQuotationColumns, so a column added or moved there must be
    // matched here. AgentComb_Quotation passes 0; AgentComb_Read passes 7, which puts
    // JOURNEY_STRTDT at 7 + 3 = 10.
    q.number = query.value(first).toLongLong();
    q.leadNo = text(query.value(first + 1));
    q.itineraryName = text(query.value(first + 2));
    q.startDate = dates.date(query.value(first + 3));
    q.endDate = dates.date(query.value(first + 4));
    q.duration = text(query.value(first + 5));
    q.adults = text(query.value(first + 6));
    q.children = text(query.value(first + 7));
    return q;
}

// Turns the pair lookup into a go or no-go for writePair. A failed read is passed on as a failure,
// so nothing is written while it is unknown whether the pair exists.
Outcome refuseStoredPair(QSqlDatabase db, qint64 partyCode, qint64 quotationNo)
{
    const ReadResult<bool> stored = AgentComb_PairStored(db, partyCode, quotationNo);
    if (stored.isFailed())
        return stored.outcome();
    if (stored.isFound() && stored.value())
        return Outcome::failed(agent_comb::kAlreadyExists, Outcome::Fault::DuplicateKey);
    return Outcome::done();
}

// Runs inside the transaction of saveAgentCombWhole, with key.code already set. Both new and
// existing records pass the pair check before anything is written.
Outcome writePair(QSqlDatabase db, MasterKey &key, qint64 partyCode, qint64 quotationNo, const QString &user,
                  const QString &now)
{
    if (key.isNew) {
        // A counter set back below the numbers in use never overwrites a stored pair.
        if (Outcome free = refuseCodeInUse(db, kTable, "DOC_NO", register_db::kAgentCombCounter, key); !free)
            return free;
    }
    if (Outcome unique = refuseStoredPair(db, partyCode, quotationNo); !unique)
        return unique;
    if (!key.isNew) {
        sql::Query update(db);
        const Outcome updated = update.run("UPDATE " + kTable +
                                             " SET PARTY_CODE = ?, QUOTATION_NO = ?, UPDATE_BY = ?, UPDATE_ON = ? "
                                             "WHERE DOC_NO = ?",
                                         {partyCode, quotationNo, user, now, key.code});
        // A failed update and one that hit a row both end here. Only a successful update that
        // matched no row goes on to the insert: if record 7 is gone, it is added again as 7, with
        // this user and time as its creation stamp too.
        if (!updated || update.numRowsAffected() > 0)
            return updated;
        // Deleted elsewhere since it was shown: stored again under its number.
    }
    return sql::run(db,
                    "INSERT INTO " + kTable +
                        " (DOC_NO, PARTY_CODE, QUOTATION_NO, CREATED_BY, CREATED_ON, UPDATE_BY, UPDATE_ON) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    {key.code, partyCode, quotationNo, user, now, user, now});
}

} // namespace

ReadResult<CombinationQuotation> AgentComb_Quotation(QSqlDatabase db, const QString &numberText)
{
    const std::optional<qint64> number = wholeNumber(numberText);
    // Text that is not a whole number is answered as not found, without a query.
    if (!number)
        return ReadResult<CombinationQuotation>::notFound();
    sql::Query query(db);
    // The inner join means that a quotation whose itinerary header is missing is reported as not
    // found.
    const Outcome read = query.run(QString("SELECT ") + kQuotationColumns +
                                      " FROM M_TBL_QUOTATION Q JOIN M_TBL_ITINERARY_HEADER I "
                                      "ON I.ITN_DOCNO = Q.ITINERARY_NO WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ?",
                                  {QString(quotation_db::kHeaderCode), *number});
    if (!read)
        return ReadResult<CombinationQuotation>::failed(read);
    if (!query.next())
        return sql::missingRow<CombinationQuotation>(query.row());
    return ReadResult<CombinationQuotation>::found(quotationFrom(query, 0));
}

ReadResult<AgentCombinationRecord> AgentComb_Read(QSqlDatabase db, qint64 docNo)
{
    sql::Query query(db);
    // The placeholders bind in the order they appear in the text: the header code in the join
    // comes before docNo in the WHERE. Restricting DOC_CODE matters because cost lines and per-day
    // rows share the quotation table. All joins are inner, so a combination is found only while
    // its party, quotation and itinerary exist.
    const Outcome read =
        query.run(QString("SELECT C.DOC_NO, C.PARTY_CODE, P.PARTY_NAME, C.CREATED_BY, C.CREATED_ON, C.UPDATE_BY, "
                         "C.UPDATE_ON, ") +
                     kQuotationColumns + " FROM " + kTable +
                     " C JOIN M_TBL_PARTY P ON P.PARTY_CODE = C.PARTY_CODE "
                     "JOIN M_TBL_QUOTATION Q ON Q.DOC_CODE = ? AND Q.DOC_NO = C.QUOTATION_NO "
                     "JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO WHERE C.DOC_NO = ?",
                 {QString(quotation_db::kHeaderCode), docNo});
    if (!read)
        return ReadResult<AgentCombinationRecord>::failed(read);
    if (!query.next())
        return sql::missingRow<AgentCombinationRecord>(query.row());
    const DateText &dates = DateText::workstation();
    AgentCombinationRecord record;
    record.docNo = query.value(0).toLongLong();
    record.partyCode = query.value(1).toLongLong();
    record.partyName = text(query.value(2));
    record.createdByOn = byOn(dates, query.value(3), query.value(4));
    record.updateByOn = byOn(dates, query.value(5), query.value(6));
    // Seven columns of the combination and its party, 0 to 6, come before the quotation's.
    record.quotation = quotationFrom(query, 7);
    return ReadResult<AgentCombinationRecord>::found(record);
}

ReadResult<bool> AgentComb_PairStored(QSqlDatabase db, qint64 partyCode, qint64 quotationNo)
{
    Outcome read;
    const QVariant count = sql::scalar(db, "SELECT COUNT(*) FROM " + kTable + " WHERE PARTY_CODE = ? AND QUOTATION_NO = ?",
                                       {partyCode, quotationNo}, &read);
    if (!read)
        return ReadResult<bool>::failed(read);
    // COUNT gives a row even when nothing matches, so a successful read is always found, holding
    // true or false; an absent pair is never reported as not found.
    return ReadResult<bool>::found(count.toLongLong() > 0);
}

namespace {

Outcome saveAgentCombWhole(QSqlDatabase db, MasterKey &key, qint64 partyCode, qint64 quotationNo, const QString &user,
                           const QDateTime &now)
{
    // The number is drawn and committed on its own, before the row's transaction.
    if (Outcome drawn = drawCodeIfNeeded(db, register_db::kAgentCombCounter, key); !drawn)
        return drawn;
    const QString stamp = dialect::toStored(now);
    Outcome saved = inWriteTransaction(db, [&] { return writePair(db, key, partyCode, quotationNo, user, stamp); });
    if (!saved) {
        // Another workstation stored the same pair between the check and the write.
        if (saved.duplicateKey())
            saved.error = agent_comb::kAlreadyExists;
        return saved;
    }
    // Cleared only after the transaction succeeded, so a failed first save leaves this key marked
    // as new.
    key.isNew = false;
    return saved;
}

} // namespace

Outcome AgentComb_Save(QSqlDatabase db, MasterKey &key, qint64 partyCode, qint64 quotationNo, const QString &user,
                       const QDateTime &now)
{
    // The code drawn for a new record and the record written: one hand-over
    // to the database layer's thread, on copies of its own.
    return inOneHandOverOn(
        db, key, [=](MasterKey &own) { return saveAgentCombWhole(db, own, partyCode, quotationNo, user, now); });
}

Outcome AgentComb_Delete(QSqlDatabase db, qint64 docNo)
{
    // Removes only the combination's row; the quotation, the party and the number counter are left
    // as they are.
    return sql::run(db, "DELETE FROM " + kTable + " WHERE DOC_NO = ?", {docNo});
}

// The flag changes only the heading; the detail lines are the same for saving and deleting. Values
// are trimmed, so " 12 " shows as "QUOTATION NO : 12", and an empty value still keeps its labelled
// line.
QString AgentComb_Question(const CombinationSummary &s, bool deleting)
{
    const QString lineBreak = "\r\n";
    QString question = deleting ? " YOU ARE ABOUT DELETE AGENT - QUOTATION COMBINATION"
                                : " YOU ARE ABOUT COMBINE AGENT - QUOTATION ";
    question += lineBreak + " PARTY NAME : " + s.partyName.trimmed();
    question += lineBreak + " QUOTATION NO : " + s.quotationNo.trimmed();
    question += lineBreak + " LEAD NO : " + s.leadNo.trimmed();
    question += lineBreak + " ITINERARY : " + s.itineraryName.trimmed();
    question += lineBreak + " START DT : " + s.startDate.trimmed();
    question += lineBreak + " END DT : " + s.endDate.trimmed();
    return question + lineBreak + " ARE YOU SURE WANT TO PROCEED (Y/N) ? ";
}
