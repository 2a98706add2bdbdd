/*
 * Finds the paired postings of the single window service and returns one display row for each
 * pair. A search becomes a WHERE text and a list of bound values that grow side by side, so the
 * values must keep the order of the question marks. The query joins both halves and the service
 * head through swsJoin, and rowOf turns each result line into a SwsSearchRow. A database error
 * comes back as a failed result, distinct from an empty list.
 */
#include "postings/misc_advice/sws_search.h"
#include "app/listing_query.h"
#include "app/number_text.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "postings/misc_advice/misc_advice_kinds.h"
#include "postings/misc_advice/sws_join.h"
#include "registration/registration_common.h"
#include <QSqlQuery>

namespace {

// Columns are read by position, 0 to 14, so the SELECT list in Sws_Search and these numbers must
// change together. An amount that Money cannot read becomes Money() and does not fail the search.
SwsSearchRow rowOf(const QSqlQuery &query)
{
    auto text = [&query](int column) { return query.value(column).toString().trimmed(); };
    SwsSearchRow row;
    row.docDate = dialect::dateFrom(query.value(0));
    row.customerNo = query.value(1).toLongLong();
    row.vendorNo = query.value(2).toLongLong();
    row.tourDate = dialect::dateFrom(query.value(3));
    row.customerCode = text(4);
    row.customerName = text(5);
    row.serviceType = text(6);
    row.details = text(7);
    row.customerAmount = Money::fromValue(query.value(8)).value_or(Money());
    row.vendorCode = text(9);
    row.vendorName = text(10);
    row.vendorAmount = Money::fromValue(query.value(11)).value_or(Money());
    row.status = text(12);
    row.createdByOn = text(13) + " - " + dateTimeText(query.value(14));
    return row;
}

} // namespace

ReadResult<QList<SwsSearchRow>> Sws_Search(QSqlDatabase db, const SwsSearch &search)
{
    const ListingRange range = listingRange(search.from, search.to);
    // The column is chosen here, never from typed text.
    const QString dateColumn = search.dateBy == SwsDateBy::TourDate ? "A.START_DT" : "A.DOC_DATE";
    // arg() fills both %1 places, so the two bounds test the same date column.
    QString where = QString("A.DOC_CODE = ? AND %1 >= ? AND %1 <= ? AND UPPER(RTRIM(H.ACCOUNT_DESC)) = UPPER(?) "
                            "AND RTRIM(A.DOC_STATUS) = ?")
                        .arg(dateColumn);
    QVariantList values{QString(kDebitNoteCode), range.from, range.to, search.serviceType.trimmed(),
                        search.status.trimmed()};
    if (search.party != SwsPartyFilter::All) {
        const bool customer = search.party == SwsPartyFilter::Customer;
        const std::optional<qint64> code = wholeNumber((customer ? search.customerCode : search.vendorCode).trimmed());
        if (!code)
            return ReadResult<QList<SwsSearchRow>>::found({});
        where += customer ? " AND A.PARTY_CODE = ?" : " AND B.PARTY_CODE = ?";
        // Bound last, to match the condition just added at the end of the WHERE text.
        values << *code;
    }
    sql::Query query(db);
    const Outcome ran = query.run("SELECT A.DOC_DATE, A.DOC_NO, A.IN_DOCNO, A.START_DT, A.PARTY_CODE, C.PARTY_NAME, "
                                 "H.ACCOUNT_DESC, A.REMARKS, A.GRAND_TOTAL, B.PARTY_CODE, V.PARTY_NAME, B.CR_AMT, "
                                 "A.DOC_STATUS, A.CREATED_BY, A.CREATED_ON " +
                                     swsJoin() + " WHERE " + where + " ORDER BY A.DOC_DATE DESC, A.DOC_NO DESC",
                                 values);
    if (!ran)
        return ReadResult<QList<SwsSearchRow>>::failed(ran);
    QList<SwsSearchRow> rows;
    while (query.next())
        rows << rowOf(query);
    // The loop also stops when a fetch fails; the rows gathered so far are then dropped, not
    // returned as if they were the whole list.
    if (const Outcome ended = query.end(); !ended)
        return ReadResult<QList<SwsSearchRow>>::failed(ended);
    return ReadResult<QList<SwsSearchRow>>::found(rows);
}

ReadResult<QStringList> Sws_Statuses(QSqlDatabase db) { return distinctDocStatus(db, kDebitNoteCode); }
