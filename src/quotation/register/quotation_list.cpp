#include "quotation/register/quotation_list.h"
#include "db/date_text.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "quotation/quotation_schema.h"
#include <optional>

using namespace register_reads;

namespace {

const char *const kJoins = " FROM M_TBL_QUOTATION Q "
                           "JOIN M_TBL_TRANSACTION L ON L.DOC_CODE = ? AND L.DOC_NO = Q.LEAD_NO "
                           "JOIN M_TBL_ITINERARY_HEADER I ON I.ITN_DOCNO = Q.ITINERARY_NO "
                           "JOIN M_TBL_PARTY P ON P.PARTY_CODE = L.PARTY_CODE ";

// The joins and conditions the three reads share, with their values; nothing
// when the chosen box holds no whole number.
std::optional<QString> sharedFilter(const QuotationListFilter &filter, QVariantList &values)
{
    QString where = QString(kJoins) + "WHERE Q.DOC_CODE = ? AND Q.DOC_DATE >= ? AND Q.DOC_DATE <= ?";
    values = {QString(quotation_db::kLeadCode), QString(quotation_db::kHeaderCode), dialect::toStored(filter.from),
              dialect::endOfDay(filter.to)};
    switch (filter.option) {
    case QuotationListOption::All: return where;
    case QuotationListOption::LeadNo:
        if (!addNumberFilter(where, values, "Q.LEAD_NO", filter.leadNo))
            return std::nullopt;
        return where;
    case QuotationListOption::PartyCode:
        if (!addNumberFilter(where, values, "L.PARTY_CODE", filter.partyCode))
            return std::nullopt;
        return where;
    }
    return std::nullopt;
}

// Runs `select`, the shared filter and `tail` forward only; nothing when a
// typed number matches nothing, so no query runs.
std::optional<Outcome> runShared(QSqlQuery &query, const QString &select, const QuotationListFilter &filter,
                                 const QString &tail = {})
{
    QVariantList values;
    const std::optional<QString> shared = sharedFilter(filter, values);
    if (!shared)
        return std::nullopt;
    query.setForwardOnly(true);
    return sql::run(query, select + *shared + tail, values);
}

} // namespace

Outcome QuotationList_Rows(QSqlDatabase db, const QuotationListFilter &filter, const RowSink &sink)
{
    QSqlQuery query(db);
    const std::optional<Outcome> read =
        runShared(query,
                  "SELECT Q.DOC_NO, Q.DOC_DATE, Q.LEAD_NO, L.PARTY_CODE, P.PARTY_NAME, Q.NOOF_ADULT, "
                  "Q.NOOF_CHILDREN, Q.CHILDREN_AGES, Q.TOTAL_AMOUNT, Q.COMM_AMOUNT, Q.TAX_AMOUNT, "
                  "Q.GRAND_TOTAL, Q.CREATED_BY, Q.CREATED_ON, Q.UPDATE_BY, Q.UPDATE_ON",
                  filter, " ORDER BY Q.DOC_DATE DESC, Q.DOC_NO DESC");
    if (!read)
        return Outcome::done();
    if (!*read)
        return *read;
    const DateText dates;
    while (query.next()) {
        QStringList cells = {text(query.value(0)), dates.date(query.value(1)), text(query.value(2)),
                             text(query.value(3)), text(query.value(4)), figure(query.value(5)),
                             figure(query.value(6)), text(query.value(7))};
        for (int amountColumn = 8; amountColumn <= 11; ++amountColumn)
            cells << figure(query.value(amountColumn));
        cells << byOn(dates, query.value(12), query.value(13)) << byOn(dates, query.value(14), query.value(15));
        sink(cells);
    }
    return sql::fetchEnd(query);
}

Outcome QuotationList_PartyCounts(QSqlDatabase db, const QuotationListFilter &filter, const RowSink &sink)
{
    QSqlQuery query(db);
    const std::optional<Outcome> read =
        runShared(query, "SELECT L.PARTY_CODE, P.PARTY_NAME, COUNT(Q.DOC_NO)", filter,
                  " GROUP BY L.PARTY_CODE, P.PARTY_NAME ORDER BY P.PARTY_NAME, L.PARTY_CODE");
    if (!read)
        return Outcome::done();
    if (!*read)
        return *read;
    while (query.next())
        sink({text(query.value(0)), text(query.value(1)), text(query.value(2))});
    return sql::fetchEnd(query);
}

QuotationCount QuotationList_Total(QSqlDatabase db, const QuotationListFilter &filter)
{
    QuotationCount total;
    QVariantList values;
    const std::optional<QString> shared = sharedFilter(filter, values);
    if (!shared)
        return total;
    const QVariant count = sql::scalar(db, "SELECT COUNT(Q.DOC_NO)" + *shared, values, &total.outcome);
    total.count = count.toLongLong();
    return total;
}
