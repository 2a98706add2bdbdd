#pragma once
#include "app/money.h"
#include "db/outcome.h"
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

// The totals a list shows beside its rows, summed from the rows' own read
// instead of reading the window again for each.

// A value as the engine groups it: a null apart from any text.
inline QString groupKeyOf(const QVariant &value) { return value.isNull() ? QString() : "V" + value.toString(); }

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

// An amount as a sum counts it: one that is no figure counts as nothing, as
// in a database's sum.
inline Money summedFigure(const QVariant &amount) { return Money::fromValue(amount).value_or(Money()); }

// One group of a totals grid: its cells but the sum, taken from its first
// row, and the sum of its rows' amounts.
struct SummedGroup {
    QStringList cells;
    Money sum;

    // Adds an amount; one the sum cannot hold leaves it as it was.
    void add(Money figure) { sum = sum.plus(figure).value_or(sum); }
    void add(const QVariant &amount) { add(summedFigure(amount)); }
};


// Amounts summed by group, the groups kept in the order of their keys.
template <typename Key>
class GroupSums {
public:
    // Adds `amount` to the group of `key`; `cells` gives a new group its cells.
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
        found->second.add(figure);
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

// Groups of a list's rows by a master's code (a party's) and a key within it
// (the status, where the list groups by it), handed back in the order of the
// master's name, then the code, then the key: the order of a grouped read
// ORDER BY the name and the code. Each group is found by its code and key as
// the rows come, and the whole is put in that order once, at the end.
template <typename Group>
class NameOrderedGroups {
public:
    // Reads the order of the master's names; before the list's read.
    Outcome readNameOrder(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
    {
        return m_names.read(db, table, nameColumn);
    }

    // The group of `code` and `key`. A new one is made by `make`; `name` gives
    // the master's name it is ordered by.
    template <typename Name, typename Make>
    Group &groupOf(qint64 code, const QString &key, Name name, Make make)
    {
        const std::pair<qint64, QString> found{code, key};
        auto group = m_groups.find(found);
        if (group == m_groups.end())
            group = m_groups.insert(found, Placed{m_names.placeOf(name()), make()});
        return group->group;
    }

    QList<Group> ordered() const
    {
        using Place = std::tuple<qint64, qint64, QString>;
        std::vector<std::pair<Place, const Group *>> places;
        places.reserve(size_t(m_groups.size()));
        for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it)
            places.push_back({{it->place, it.key().first, it.key().second}, &it->group});
        std::sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QList<Group> groups;
        groups.reserve(qsizetype(places.size()));
        for (const auto &[place, group] : places)
            groups << *group;
        return groups;
    }

private:
    struct Placed {
        qint64 place;  // of the master's name
        Group group;
    };
    NameOrder m_names;
    QHash<std::pair<qint64, QString>, Placed> m_groups;
};

// Amounts summed per status and a master's name (a bank's, an account
// head's), in the order of the status, then of the name as the engine orders
// the master's names.
class StatusNameSums {
public:
    // Reads the order of the master's names; before the list's read.
    Outcome readNameOrder(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
    {
        return m_names.read(db, table, nameColumn);
    }

    // Adds `amount` to the group of `status` and `name`; `cells` gives a new
    // group its cells.
    template <typename Cells>
    void add(const QVariant &status, const QVariant &name, Money figure, Cells cells)
    {
        m_sums.add({groupKeyOf(status), m_names.placeOf(name), groupKeyOf(name)}, figure, cells);
    }

    QList<SummedGroup> groups() const { return m_sums.groups(); }

private:
    NameOrder m_names;
    GroupSums<std::tuple<QString, qint64, QString>> m_sums;
};
