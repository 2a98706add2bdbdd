#include "leads/lead_listing_summary.h"
#include "db/sql_reads.h"
#include "leads/lead_list.h"
#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace {

// What each summary needs of a group of leads, in this order. The leads are
// grouped by their codes in one read of the window; the masters' names,
// colours and order of names are read apart (a few rows each), so that each
// summary can leave out the leads its own inner joins would and keep the
// engine's own order of text.
enum Column {
    ConsultantCode, ConsultantFound, ConsultantName,
    LeadTypeCode, LeadTypeFound, LeadTypeName,
    RequestCode, RequestFound, RequestName,
    PartyFound, Relation,
    StatusCode, StatusName, BackRed, BackGreen, BackBlue, ForeRed, ForeGreen, ForeBlue,
    Leads,
    ConsultantNameRank, StatusNameRank, LeadTypeNameRank, RelationRank, RequestNameRank,
    ColumnCount
};

const char *kGroupedRead =
    "SELECT T.CONSULTANT_CODE, T.LEADTYPE_CODE, T.LEADREQ_CODE, T.LEADSTATUS_CODE, "
    "CASE WHEN P.PARTY_CODE IS NULL THEN 0 ELSE 1 END, P.BUSINESS_RELTYPE, COUNT(*) "
    "FROM M_TBL_TRANSACTION T "
    "INNER JOIN M_TBL_LEADSTATUS S ON S.LEADSTATUS_CODE = T.LEADSTATUS_CODE "
    "LEFT JOIN M_TBL_PARTY P ON P.PARTY_CODE = T.PARTY_CODE "
    "WHERE %1 "
    "GROUP BY T.CONSULTANT_CODE, T.LEADTYPE_CODE, T.LEADREQ_CODE, T.LEADSTATUS_CODE, "
    "CASE WHEN P.PARTY_CODE IS NULL THEN 0 ELSE 1 END, P.BUSINESS_RELTYPE";

// Values are told apart as the engine groups them: NULL from text, text exactly.
QString textKey(const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    return (value.isNull() ? QStringLiteral("N") : QStringLiteral("V")) + QString::number(text.size()) + u':' + text;
}

// A master's rows by code: the values after the code, and the place of the
// first of them (the name) among the names in the engine's order; equal names
// share a place.
struct MasterRow {
    QVariantList values;
    qint64 rank = 0;
};
using Master = QHash<qint64, MasterRow>;

// Reads `columns` (the code, the name, then any others) of a master, ordered by
// the name.
Outcome readMaster(const QSqlDatabase &db, const QString &table, const QStringList &columns, Master &master)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, "SELECT " + columns.join(", ") + " FROM " + table + " ORDER BY " + columns.at(1));
        !ran)
        return ran;
    qint64 rank = 0;
    QString previous;
    while (query.next()) {
        MasterRow row;
        for (int c = 1; c < columns.size(); ++c)
            row.values << query.value(c);
        const QString name = textKey(row.values.first());
        if (rank == 0 || name != previous)
            ++rank;
        previous = name;
        row.rank = rank;
        master.insert(query.value(0).toLongLong(), row);
    }
    return sql::fetchEnd(query);
}

// The place of each party business relation in the engine's order.
Outcome readRelations(const QSqlDatabase &db, QHash<QString, qint64> &ranks)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, "SELECT DISTINCT BUSINESS_RELTYPE FROM M_TBL_PARTY ORDER BY BUSINESS_RELTYPE");
        !ran)
        return ran;
    while (query.next())
        ranks.insert(textKey(query.value(0)), ranks.size() + 1);
    return sql::fetchEnd(query);
}

// The masters that name what the leads' codes point to.
struct Masters {
    Master consultants, leadTypes, requests, statuses;
    QHash<QString, qint64> relations;

    Outcome read(const QSqlDatabase &db)
    {
        const Outcome reads[] = {
            readMaster(db, "M_TBL_CONSULTANT", {"CONSULTANT_CODE", "CONSULTANT_NAME"}, consultants),
            readMaster(db, "M_TBL_LEADTYPE", {"LEADTYPE_CODE", "LEAD_TYPE"}, leadTypes),
            readMaster(db, "M_TBL_LEADNATURE", {"LEADREQ_CODE", "LEADREQ_TYPE"}, requests),
            readMaster(db, "M_TBL_LEADSTATUS",
                       {"LEADSTATUS_CODE", "LEAD_STATUS", "L_RED", "L_GREEN", "L_BLUE", "L_F_RED", "L_F_GREEN",
                        "L_F_BLUE"},
                       statuses),
            readRelations(db, relations)};
        for (const Outcome &read : reads)
            if (!read)
                return read;
        return Outcome::done();
    }
};

using Group = QVariantList; // one row of the grouped read

// The counts of one summary, gathered from the groups of the read.
class Tally {
public:
    // Sums the groups that agree in `keyColumns`. A group's row shows
    // `shownColumns` and, when `countColumn` is not null, counts its leads.
    Tally(QList<int> keyColumns, QList<int> shownColumns, int countColumn, QList<int> orderColumns, bool coloured)
        : m_key(std::move(keyColumns)), m_shown(std::move(shownColumns)), m_count(countColumn),
          m_order(std::move(orderColumns)), m_coloured(coloured)
    {
    }

    void add(const Group &group)
    {
        const QString key = keyOf(group);
        auto found = m_index.constFind(key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key, int(m_entries.size()));
            m_entries.append(entryOf(group));
        }
        if (!group.at(m_count).isNull())
            m_entries[*found].leads += group.at(Leads).toLongLong();
    }

    // The summary's rows in the order of its names; within equal names by code
    // (and colours).
    QList<LeadSummaryRow> rows() const
    {
        QList<Entry> sorted = m_entries;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Entry &a, const Entry &b) { return a.order < b.order; });
        QList<LeadSummaryRow> rows;
        for (const Entry &entry : sorted) {
            LeadSummaryRow row = entry.row;
            row.cells << QString::number(entry.leads);
            rows << row;
        }
        return rows;
    }

private:
    struct Entry {
        LeadSummaryRow row;
        QList<qint64> order;
        qint64 leads = 0;
    };

    QString keyOf(const Group &group) const
    {
        QString key;
        for (int column : m_key)
            key += textKey(group.at(column));
        return key;
    }

    Entry entryOf(const Group &group) const
    {
        Entry entry;
        for (int column : m_shown)
            entry.row.cells << group.at(column).toString().trimmed();
        if (m_coloured) {
            entry.row.back = leadColour(group.at(BackRed), group.at(BackGreen), group.at(BackBlue));
            entry.row.fore = leadColour(group.at(ForeRed), group.at(ForeGreen), group.at(ForeBlue));
        }
        for (int column : m_order)
            entry.order << group.at(column).toLongLong();
        return entry;
    }

    QList<int> m_key, m_shown;
    int m_count;
    QList<int> m_order;
    bool m_coloured;
    QHash<QString, int> m_index;
    QList<Entry> m_entries;
};

// One group of the grouped read, with what the masters say of its codes; a
// code without its master row leaves that master's columns NULL.
Group groupOf(const QSqlQuery &query, const Masters &masters)
{
    Group group(ColumnCount);
    // A code's row: whether it was found (when `foundColumn` is given), its
    // values from `firstValueColumn` on, and the place of its name.
    auto look = [&group](const QVariant &code, const Master &master, int codeColumn, int foundColumn,
                         int firstValueColumn, int rankColumn) {
        group[codeColumn] = code;
        const auto row = code.isNull() ? master.constEnd() : master.constFind(code.toLongLong());
        if (row == master.constEnd())
            return;
        if (foundColumn >= 0)
            group[foundColumn] = 1;
        for (int i = 0; i < row->values.size(); ++i)
            group[firstValueColumn + i] = row->values.at(i);
        group[rankColumn] = row->rank;
    };
    look(query.value(0), masters.consultants, ConsultantCode, ConsultantFound, ConsultantName, ConsultantNameRank);
    look(query.value(1), masters.leadTypes, LeadTypeCode, LeadTypeFound, LeadTypeName, LeadTypeNameRank);
    look(query.value(2), masters.requests, RequestCode, RequestFound, RequestName, RequestNameRank);
    // The status is joined inner: every group has its row.
    look(query.value(3), masters.statuses, StatusCode, -1, StatusName, StatusNameRank);
    group[PartyFound] = query.value(4);
    group[Relation] = query.value(5);
    group[RelationRank] = masters.relations.value(textKey(query.value(5)));
    group[Leads] = query.value(6);
    return group;
}

} // namespace

ReadResult<LeadSummaries> Lead_Summaries(QSqlDatabase db, const LeadListingFilter &filter)
{
    QVariantList values;
    const auto where = leadListingWhere(db, filter, values);
    if (!where)
        return ReadResult<LeadSummaries>::found({});
    Masters masters;
    if (const Outcome read = masters.read(db); !read)
        return ReadResult<LeadSummaries>::failed(read);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (const Outcome ran = sql::run(query, QString(kGroupedRead).arg(*where), values); !ran)
        return ReadResult<LeadSummaries>::failed(ran);

    Tally consultantStatus({ConsultantCode, ConsultantName, StatusName, BackRed, BackGreen, BackBlue, ForeRed,
                            ForeGreen, ForeBlue},
                           {ConsultantName, StatusName}, StatusName,
                           {ConsultantNameRank, StatusNameRank, ConsultantCode, BackRed, BackGreen, BackBlue,
                            ForeRed, ForeGreen, ForeBlue},
                           true);
    Tally leadType({LeadTypeCode, LeadTypeName}, {LeadTypeName}, LeadTypeName, {LeadTypeNameRank, LeadTypeCode},
                   false);
    Tally relationRequest({RequestCode, Relation, RequestName}, {Relation, RequestName}, RequestName,
                          {RelationRank, RequestNameRank, RequestCode}, false);
    Tally status({StatusCode, StatusName, BackRed, BackGreen, BackBlue, ForeRed, ForeGreen, ForeBlue}, {StatusName},
                 StatusName, {StatusNameRank, StatusCode}, true);

    while (query.next()) {
        const Group group = groupOf(query, masters);
        // Each summary joins its masters inner: a lead without the row is not counted there.
        if (!group.at(ConsultantFound).isNull())
            consultantStatus.add(group);
        if (!group.at(LeadTypeFound).isNull())
            leadType.add(group);
        if (group.at(PartyFound).toInt() == 1 && !group.at(RequestFound).isNull())
            relationRequest.add(group);
        status.add(group);
    }
    if (const Outcome ended = sql::fetchEnd(query); !ended)
        return ReadResult<LeadSummaries>::failed(ended);
    return ReadResult<LeadSummaries>::found(
        {consultantStatus.rows(), leadType.rows(), relationRequest.rows(), status.rows()});
}
