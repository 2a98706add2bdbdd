/*
 * Searches stored bulk postings: one read gives the statuses to choose from, the other the rows
 * that match period, status and, if asked, party. Both look at the setup's first document code
 * alone, so partner rows do not double the results. Each booking of a batch gives a line of its
 * own.
 */
#include "postings/bulk/bulk_search.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/voucher_parts/posting_text.h"
#include <QSqlQuery>

ReadResult<QStringList> BulkSearch_Statuses(QSqlDatabase db, const BulkSetup &setup)
{
    sql::Query query(db);
    // GROUP BY returns a stored status once however many rows carry it; rows without a status are
    // left out.
    const Outcome ran = query.run("SELECT DOC_STATUS FROM M_TBL_TRANSACTION WHERE DOC_CODE = ? AND DOC_STATUS IS NOT NULL "
                                 "GROUP BY DOC_STATUS ORDER BY DOC_STATUS",
                                 {setup.docCode});
    if (!ran)
        return ReadResult<QStringList>::failed(ran);
    QStringList statuses;
    while (query.next())
        statuses << query.value(0).toString().trimmed();
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QStringList>::failed(ended);
    return ReadResult<QStringList>::found(statuses);
}

ReadResult<QList<BulkSearchLine>> BulkSearch_Find(QSqlDatabase db, const BulkSetup &setup,
                                                  const BulkSearchCriteria &criteria)
{
    // Placeholders and values must keep the same order, since they are matched by position; the
    // party condition below is therefore appended to both together.
    QString where = "T.DOC_DATE >= ? AND T.DOC_DATE <= ? AND T.DOC_CODE = ? AND T.DOC_STATUS = ?";
    // The upper bound is the end of the day, so a posting stored with a time on the last day still
    // falls in the period.
    QVariantList values{dialect::toStored(criteria.from), dialect::endOfDay(criteria.to), setup.docCode,
                        criteria.status.trimmed()};
    if (criteria.byParty) {
        const std::optional<qint64> party = wholeNumber(criteria.partyText.trimmed());
        // Text that is no whole number can name no party, so the answer is an empty list without a
        // query, not a failure.
        if (!party)
            return ReadResult<QList<BulkSearchLine>>::found({});
        where += " AND T.PARTY_CODE = ?";
        values << *party;
    }
    sql::Query query(db);
    // The inner joins leave out rows whose party, bank or payment mode has no master row, as
    // Bulk_Read does. Newest dates come first, and a batch's own rows follow DOC_SLNO.
    const Outcome ran = query.run("SELECT T.DOC_DATE, T.DOC_NO, T.IN_DOCNO, T.PARTY_CODE, P.PARTY_NAME, T.GRAND_TOTAL, "
                                 "B.BANK_NAME, M.PAY_MODE, T.INSTR_NO, T.INSTR_DATE, T.REMARKS, T.DOC_STATUS, "
                                 "T.CREATED_BY, T.CREATED_ON, T.CNCL_BY, T.CNCL_ON FROM M_TBL_TRANSACTION T "
                                 "INNER JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
                                 "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
                                 "INNER JOIN MST_PAYMODE M ON M.MODE_ID = T.PAY_MODEID WHERE " +
                                     where + " ORDER BY T.DOC_DATE DESC, T.DOC_NO DESC, T.DOC_SLNO",
                                 values);
    if (!ran)
        return ReadResult<QList<BulkSearchLine>>::failed(ran);
    QList<BulkSearchLine> lines;
    while (query.next()) {
        BulkSearchLine line;
        line.docDate = dialect::dateFrom(query.value(0));
        line.docNo = query.value(1).toLongLong();
        line.bookingNo = query.value(2).toString().trimmed();
        line.partyCode = query.value(3).toString().trimmed();
        line.partyName = query.value(4).toString().trimmed();
        line.amount = Money::fromValue(query.value(5)).value_or(Money());
        line.bankName = query.value(6).toString().trimmed();
        line.payMode = query.value(7).toString().trimmed();
        line.instrNo = query.value(8).toString().trimmed();
        line.instrDate = dialect::dateFrom(query.value(9));
        line.remarks = query.value(10).toString().trimmed();
        line.status = query.value(11).toString().trimmed();
        line.createdByOn = Posting_ByOn(query.value(12), query.value(13));
        line.cancelledByOn = Posting_ByOn(query.value(14), query.value(15));
        lines << line;
    }
    // Lines gathered before a read error are dropped, so a partial list is not taken for a
    // complete one.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<BulkSearchLine>>::failed(ended);
    return ReadResult<QList<BulkSearchLine>>::found(lines);
}
