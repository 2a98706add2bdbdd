#include "leads/lead_listing_summary.h"
#include "db/query.h"
#include "db/sql_reads.h"
#include "leads/lead_list.h"
#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace {

// What each summary needs of a group of leads, in this order. The leads are
// grouped by their codes as the listing reads them; the masters' names,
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
    sql::Query query(db);
    if (const Outcome ran = query.run("SELECT " + columns.join(", ") + " FROM " + table + " ORDER BY " + columns.at(1));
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
    return query.end();
}

// The place of each party business relation in the engine's order.
Outcome readRelations(const QSqlDatabase &db, QHash<QString, qint64> &ranks)
{
    sql::Query query(db);
    if (const Outcome ran = query.run("SELECT DISTINCT BUSINESS_RELTYPE FROM M_TBL_PARTY ORDER BY BUSINESS_RELTYPE");
        !ran)
        return ran;
    while (query.next())
        ranks.insert(textKey(query.value(0)), ranks.size() + 1);
    return query.end();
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

// A code as the engine groups it: NULL apart from any value.
struct Code {
    bool isNull = true;
    qint64 value = 0;
    bool operator==(const Code &other) const { return isNull == other.isNull && value == other.value; }
};
size_t qHash(const Code &code, size_t seed = 0) { return qHashMulti(seed, code.isNull, code.value); }

Code codeAt(const RowCursor &rows, int column)
{
    const QVariant value = rows.value(column);
    if (value.isNull())
        return {};
    return {false, value.toLongLong()};
}

// A party's business relation: NULL apart from any text, text exactly.
struct RelationText {
    bool isNull = true;
    QString text;
    bool operator==(const RelationText &other) const { return isNull == other.isNull && text == other.text; }
};
size_t qHash(const RelationText &relation, size_t seed = 0) { return qHashMulti(seed, relation.isNull, relation.text); }

// The leads of a listing read counted as each summary groups them, by code:
// a few hundred counts at most, where the leads' combinations of all their
// codes run to tens of thousands.
struct CodeCounts {
    void add(const RowCursor &rows, int firstCode)
    {
        const Code consultant = codeAt(rows, firstCode + lead_listing::ConsultantCode);
        const Code status = codeAt(rows, firstCode + lead_listing::StatusCode);
        ++consultantStatus[{consultant, status}];
        ++leadTypes[codeAt(rows, firstCode + lead_listing::LeadTypeCode)];
        // A lead without its party row has no place in the relations' count.
        if (rows.value(firstCode + lead_listing::PartyFound).toInt() == 1) {
            const int relationColumn = firstCode + lead_listing::PartyRelation;
            const RelationText relation{rows.isNull(relationColumn), rows.text(relationColumn)};
            ++requestRelations[{codeAt(rows, firstCode + lead_listing::RequestCode), relation}];
        }
        ++statuses[status];
    }

    bool isEmpty() const { return statuses.isEmpty(); }

    QHash<std::pair<Code, Code>, qint64> consultantStatus;
    QHash<Code, qint64> leadTypes;
    QHash<std::pair<Code, RelationText>, qint64> requestRelations;
    QHash<Code, qint64> statuses;
};

// Writes what a master says of a code into a group: the code, whether its row
// was found (when `foundColumn` is given), its values from `firstValueColumn`
// on, and the place of its name. A code without its row leaves them NULL.
void look(Group &group, const Code &code, const Master &master, int codeColumn, int foundColumn, int firstValueColumn,
          int rankColumn)
{
    if (code.isNull)
        return;
    group[codeColumn] = code.value;
    const auto row = master.constFind(code.value);
    if (row == master.constEnd())
        return;
    if (foundColumn >= 0)
        group[foundColumn] = 1;
    for (int i = 0; i < row->values.size(); ++i)
        group[firstValueColumn + i] = row->values.at(i);
    group[rankColumn] = row->rank;
}

Group countedGroup(qint64 leads)
{
    Group group(ColumnCount);
    group[Leads] = leads;
    return group;
}

void lookStatus(Group &group, const Code &status, const Masters &masters)
{
    look(group, status, masters.statuses, StatusCode, -1, StatusName, StatusNameRank);
}

// Each summary joins its masters inner: a lead without the row is not counted there.
QList<LeadSummaryRow> consultantStatusRows(const CodeCounts &counts, const Masters &masters)
{
    Tally tally({ConsultantCode, ConsultantName, StatusName, BackRed, BackGreen, BackBlue, ForeRed, ForeGreen, ForeBlue},
                {ConsultantName, StatusName}, StatusName,
                {ConsultantNameRank, StatusNameRank, ConsultantCode, BackRed, BackGreen, BackBlue, ForeRed, ForeGreen,
                 ForeBlue},
                true);
    for (auto count = counts.consultantStatus.constBegin(); count != counts.consultantStatus.constEnd(); ++count) {
        Group group = countedGroup(count.value());
        look(group, count.key().first, masters.consultants, ConsultantCode, ConsultantFound, ConsultantName,
             ConsultantNameRank);
        lookStatus(group, count.key().second, masters);
        if (!group.at(ConsultantFound).isNull())
            tally.add(group);
    }
    return tally.rows();
}

QList<LeadSummaryRow> leadTypeRows(const CodeCounts &counts, const Masters &masters)
{
    Tally tally({LeadTypeCode, LeadTypeName}, {LeadTypeName}, LeadTypeName, {LeadTypeNameRank, LeadTypeCode}, false);
    for (auto count = counts.leadTypes.constBegin(); count != counts.leadTypes.constEnd(); ++count) {
        Group group = countedGroup(count.value());
        look(group, count.key(), masters.leadTypes, LeadTypeCode, LeadTypeFound, LeadTypeName, LeadTypeNameRank);
        if (!group.at(LeadTypeFound).isNull())
            tally.add(group);
    }
    return tally.rows();
}

QList<LeadSummaryRow> relationRequestRows(const CodeCounts &counts, const Masters &masters)
{
    Tally tally({RequestCode, Relation, RequestName}, {Relation, RequestName}, RequestName,
                {RelationRank, RequestNameRank, RequestCode}, false);
    for (auto count = counts.requestRelations.constBegin(); count != counts.requestRelations.constEnd(); ++count) {
        Group group = countedGroup(count.value());
        look(group, count.key().first, masters.requests, RequestCode, RequestFound, RequestName, RequestNameRank);
        const auto &[isNull, text] = count.key().second;
        group[Relation] = isNull ? QVariant() : QVariant(text);
        group[RelationRank] = masters.relations.value(textKey(group.at(Relation)));
        if (!group.at(RequestFound).isNull())
            tally.add(group);
    }
    return tally.rows();
}

QList<LeadSummaryRow> statusRows(const CodeCounts &counts, const Masters &masters)
{
    Tally tally({StatusCode, StatusName, BackRed, BackGreen, BackBlue, ForeRed, ForeGreen, ForeBlue}, {StatusName},
                StatusName, {StatusNameRank, StatusCode}, true);
    for (auto count = counts.statuses.constBegin(); count != counts.statuses.constEnd(); ++count) {
        Group group = countedGroup(count.value());
        lookStatus(group, count.key(), masters);
        tally.add(group);
    }
    return tally.rows();
}

} // namespace

ReadResult<LeadSummaries> Lead_ListingWithSummaries(QSqlDatabase db, const LeadListingFilter &filter,
                                                    const LeadRowSink &sink)
{
    CodeCounts counts;
    const Outcome read =
        Lead_Listing(db, filter, sink, [&counts](const RowCursor &rows, int firstCode) { counts.add(rows, firstCode); });
    if (!read)
        return ReadResult<LeadSummaries>::failed(read);
    if (counts.isEmpty())
        return ReadResult<LeadSummaries>::found({});
    Masters masters;
    if (const Outcome mastersRead = masters.read(db); !mastersRead)
        return ReadResult<LeadSummaries>::failed(mastersRead);
    return ReadResult<LeadSummaries>::found({consultantStatusRows(counts, masters), leadTypeRows(counts, masters),
                                             relationRequestRows(counts, masters), statusRows(counts, masters)});
}

ReadResult<LeadSummaries> Lead_Summaries(QSqlDatabase db, const LeadListingFilter &filter)
{
    return Lead_ListingWithSummaries(db, filter, {});
}
