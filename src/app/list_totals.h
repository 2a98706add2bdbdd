#pragma once
#include "app/money.h"
#include "db/outcome.h"
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <map>

// The totals a list shows beside its rows, summed from the rows' own read
// instead of reading the window again for each.

// The places of a master's names in the engine's own order of text, so that
// totals summed by the program come in the order an ORDER BY on the name
// would give them on that engine. Equal names share a place.
class NameOrder {
public:
    // Reads the distinct values of `nameColumn` of `table`, in order.
    Outcome read(const QSqlDatabase &db, const QString &table, const QString &nameColumn);
    // The place of a name from 1 (a null name has its own); 0 for a name not read.
    qint64 placeOf(const QVariant &name) const;

private:
    QHash<QString, qint64> m_places;
};

// One group of a totals grid: its cells but the sum, taken from its first
// row, and the sum of its rows' amounts.
struct SummedGroup {
    QStringList cells;
    Money sum;
};

// An amount as a sum counts it: one that is no figure counts as nothing, as
// in a database's sum.
inline Money summedFigure(const QVariant &amount) { return Money::fromValue(amount).value_or(Money()); }

// Amounts summed by group, the groups kept in the order of their keys.
template <typename Key>
class GroupSums {
public:
    // Adds `amount` to the group of `key`; `cells` gives a new group its cells.
    // An amount that is no figure counts as nothing, as in a database's sum.
    template <typename Cells>
    void add(const Key &key, const QVariant &amount, Cells cells)
    {
        add(key, summedFigure(amount), cells);
    }
    // The same for an amount already read, which a row adds to several groups.
    template <typename Cells>
    void add(const Key &key, Money figure, Cells cells)
    {
        auto found = m_groups.find(key);
        if (found == m_groups.end())
            found = m_groups.emplace(key, SummedGroup{cells(), Money()}).first;
        found->second.sum = found->second.sum.plus(figure).value_or(found->second.sum);
    }

    QList<SummedGroup> groups() const
    {
        QList<SummedGroup> groups;
        groups.reserve(qsizetype(m_groups.size()));
        for (const auto &[key, group] : m_groups)
            groups << group;
        return groups;
    }

private:
    std::map<Key, SummedGroup> m_groups;
};
