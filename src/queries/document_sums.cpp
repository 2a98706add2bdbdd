#include "queries/document_sums.h"
#include "db/row_cursor.h"
#include <algorithm>
#include <vector>

Outcome PartyDocumentSums::readNameOrder(const QSqlDatabase &db)
{
    return m_parties.read(db, "M_TBL_PARTY", "PARTY_NAME");
}

void PartyDocumentSums::add(const RowCursor &rows, int status, int code, int name, int amount)
{
    using document_list::text;
    const std::pair<qint64, QString> key{rows.value(code).toLongLong(), groupKeyOf(rows.value(status))};
    auto group = m_groups.find(key);
    if (group == m_groups.end())
        group = m_groups.insert(key, Group{rows.value(name), {text(rows, status), text(rows, code), text(rows, name)}, {}});
    // An amount that is no figure counts as nothing, as in a database's sum.
    const Money figure = Money::fromValue(rows.value(amount)).value_or(Money());
    group->sum = group->sum.plus(figure).value_or(group->sum);
}

QList<DocumentTotal> PartyDocumentSums::totals() const
{
    using Place = std::tuple<qint64, qint64, QString>;
    std::vector<std::pair<Place, const Group *>> ordered;
    for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
        ordered.push_back({{m_parties.placeOf(it->name), it.key().first, it.key().second}, &it.value()});
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<DocumentTotal> totals;
    for (const auto &[place, group] : ordered)
        totals << DocumentTotal{group->texts[0], group->texts[1], group->texts[2], group->sum.amountText()};
    return totals;
}
