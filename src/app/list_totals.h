#pragma once
#include "app/list_rows.h"
#include "app/money.h"
#include "db/outcome.h"
#include "db/text_row.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class RowCursor;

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
    // The same for the name in a cell of the row a read stands on, found by
    // the reader's own bytes where it holds them.
    qint64 placeOf(const RowCursor &rows, int column) const;
    // The places of many names at once, each by its UTF-8 bytes (none for a
    // null name): the names read are walked once, in order, and each looked
    // up among the names asked for, so that a month of hundreds of parties
    // among thousands looks up no name among them all.
    std::vector<qint64> placesOf(const std::vector<std::optional<QByteArrayView>> &names) const;

private:
    qint64 placeOfUtf8(QByteArrayView name) const;

    // Where a name read stands in the texts, and its place.
    struct Placed {
        size_t start, size;
        qint64 place;
    };
    QByteArrayView textOf(const Placed &name) const
    {
        return QByteArrayView(m_texts.data() + name.start, qsizetype(name.size));
    }

    // Every name read, in UTF-8 one after another, in order: a read of
    // thousands of names then makes no string of its own for each, nor sorts
    // them again. Each name's place by its bytes is found once a name is
    // first asked for alone.
    std::string m_texts;
    std::vector<Placed> m_read;
    mutable QHash<QByteArrayView, qint64> m_places;
    qint64 m_nullPlace = 0;
};

// The groups of a totals grid, each with the cells its first row writes and
// the sum of its rows' amounts. A month of many parties opens a group for
// nearly every row, so a group keeps no string of its own: the cells of
// every group are written one group after another into one row of text.
class TotalGroups {
public:
    // `columns` are the grid's: its serial column and its GRAND_TOTAL column
    // are written when the rows are made, so the first row writes neither.
    TotalGroups(const RowCursor &rows, const QList<ListColumn> &columns);
    TotalGroups(const TotalGroups &) = delete;
    TotalGroups &operator=(const TotalGroups &) = delete;

    // A new group, its cells written from the row the read stands on; its
    // number, from 0 in the order the groups are opened.
    int open();
    // Adds an amount; one the sum cannot hold leaves it as it was.
    void add(int group, Money amount);
    int count() const { return int(m_sums.size()); }

    // The groups in `order` (every group, in the order opened, when empty)
    // as the grid's rows: numbered from 1 in the serial column, the sum in
    // the GRAND_TOTAL column, coloured by the DOC_STATUS cell.
    QList<ListedTextRow> rows(const std::vector<int> &order = {}) const;

private:
    ListedTextRow rowOf(int group, int serial) const;

    const QList<ListColumn> m_columns;
    const QList<ListColumn> m_firstRowColumns; // the grid's, the serial and sum columns written from no field
    const ListedCells m_cells;
    int m_statusColumn = -1;
    TextRow m_written;  // every group's cells, group after group
    std::vector<Money> m_sums;
};

// Groups of a list's rows by a master's code (a party's) and a group within
// it (the status's, where the list totals by it), handed back in the order of
// the master's name, then the code, then the rank of the group within: the
// order of a grouped read ORDER BY the name and the code. A row finds its
// group by two numbers; each group keeps its name's bytes, and the groups are
// placed by the master's names and put in order once, at the end.
class CodeGroups {
public:
    // Reads the order of the master's names; before the list's read.
    Outcome readNameOrder(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
    {
        return m_names.read(db, table, nameColumn);
    }

    // The number among `groups` of the group of `code` and `within`; a new
    // one is opened from the row `rows` stands on, which names the master in
    // its column `name`.
    int groupOf(qint64 code, int within, const RowCursor &rows, int name, TotalGroups &groups);

    // The groups' numbers in order; `rankOf` tells the rank of each group within.
    std::vector<int> ordered(const std::vector<int> &rankOf) const;

private:
    struct Opened {
        qint64 code;
        int within;
        int group;
        bool nullName;
        size_t nameStart, nameSize; // in m_nameTexts
    };
    NameOrder m_names;
    QHash<std::pair<qint64, int>, int> m_groups; // the group's number + 1 by code and group within
    std::vector<Opened> m_opened;
    std::string m_nameTexts; // each group's name in UTF-8, placed when the groups are put in order
};

// One group of a totals grid: its cells but the sum, taken from its first
// row, and the sum of its rows' amounts.
struct SummedGroup {
    QStringList cells;
    Money sum;

    // Adds an amount; one the sum cannot hold leaves it as it was.
    void add(Money figure) { sum = sum.plus(figure).value_or(sum); }
};


// Amounts summed by group, the groups kept in the order of their keys.
template <typename Key>
class GroupSums {
public:
    // The group of `key`, made with `cells` when new; it stays where it is
    // while later groups are added.
    template <typename Cells>
    SummedGroup &groupOf(const Key &key, Cells cells)
    {
        auto found = m_groups.find(key);
        if (found == m_groups.end())
            found = m_groups.emplace(key, SummedGroup{cells(), Money()}).first;
        return found->second;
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

    // The group of `code` and `key`. A new one is made by `make`, and placed
    // by the master's name in column `name` of the row `rows` stands on. It
    // stays where it is while later groups are added.
    template <typename Make>
    Group &groupOf(qint64 code, const QString &key, const RowCursor &rows, int name, Make make)
    {
        std::pair<qint64, QString> found{code, key};
        auto group = m_groups.find(found);
        if (group == m_groups.end())
            group = m_groups.emplace(std::move(found), Placed{m_names.placeOf(rows, name), make()}).first;
        return group->second.group;
    }

    QList<Group> ordered() const
    {
        using Place = std::tuple<qint64, qint64, QString>;
        std::vector<std::pair<Place, const Group *>> places;
        places.reserve(size_t(m_groups.size()));
        for (const auto &[key, placed] : m_groups)
            places.push_back({{placed.place, key.first, key.second}, &placed.group});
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
    struct KeyHash {
        size_t operator()(const std::pair<qint64, QString> &key) const { return qHash(key); }
    };
    NameOrder m_names;
    // Node-based, so that a group found once can be kept by reference.
    std::unordered_map<std::pair<qint64, QString>, Placed, KeyHash> m_groups;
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

    // The group of `status` and `name`, made with `cells` when new; it stays
    // where it is while later groups are added.
    template <typename Cells>
    SummedGroup &groupOf(const QVariant &status, const QVariant &name, Cells cells)
    {
        return m_sums.groupOf({groupKeyOf(status), m_names.placeOf(name), groupKeyOf(name)}, cells);
    }

    QList<SummedGroup> groups() const { return m_sums.groups(); }

private:
    NameOrder m_names;
    GroupSums<std::tuple<QString, qint64, QString>> m_sums;
};

// Some cells of the row a read stands on as a key of numbers: a read whose
// rows hold few distinct values finds what it made for them by this key,
// without a QVariant or a string of its own for each row. A cell counts as
// a null, a whole number, or the number of its text among the texts met so
// far, so that rows whose cells differ never share a key.
class CellsKey {
public:
    static constexpr int kMostCells = 6;
    // The kind of each cell (two bits a cell), then the cells' numbers.
    struct Key {
        std::array<qint64, kMostCells + 1> parts{};
        friend bool operator==(const Key &, const Key &) = default;
        // The key of some of its cells alone, by their places among the
        // columns it was made of: one key of a row serves each grouping.
        Key only(std::initializer_list<int> cells) const
        {
            Key part;
            for (const int cell : cells) {
                part.parts[0] |= parts[0] & (qint64(3) << (2 * cell));
                part.parts[size_t(cell) + 1] = parts[size_t(cell) + 1];
            }
            return part;
        }
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashRange(key.parts.begin(), key.parts.end(), seed);
        }
    };
    // The key of at most kMostCells columns.
    const Key &of(const RowCursor &rows, std::initializer_list<int> columns);

private:
    enum Kind : qint64 { Null, Whole, Text };
    // The text a cell held last, as the reader held it (in UTF-8, or not),
    // and its number.
    struct LastText {
        QString text;
        qint64 number = -1;
        QByteArray utf8;
        qint64 utf8Number = -1;
    };
    // The number of the text of `column`; `last` is the text its cell held last.
    qint64 textNumber(const RowCursor &rows, int column, LastText &last);
    qint64 utf8Number(QByteArrayView text, LastText &last);

    Key m_key;
    QString m_text;                 // the text of the cell at hand, written over for each cell
    // Every text met, by its number: those the reader held in UTF-8 apart,
    // read without a string of their own. Both draw from one count, so that
    // two texts never share a number.
    QHash<QString, qint64> m_texts;
    QHash<QByteArray, qint64> m_utf8Texts;
    qint64 m_textsMet = 0;
    std::array<LastText, kMostCells> m_lastTexts;
};

// What a read made once for each distinct key of its rows, found again by
// the key.
template <typename Found>
class FoundByKey {
public:
    // The value made for `key`, made by `make` the first time.
    template <typename Make>
    Found find(const CellsKey::Key &key, Make make)
    {
        auto found = m_found.constFind(key);
        if (found == m_found.constEnd())
            found = m_found.insert(key, make());
        return *found;
    }

private:
    QHash<CellsKey::Key, Found> m_found;
};
