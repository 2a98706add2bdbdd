#pragma once
#include "app/list_totals.h"
#include "queries/list_document_rows.h"
#include <QHash>
#include <tuple>
#include <utility>

// The totals grids of a document list summed from the list's own read: each
// group keyed as the grouped read it replaces ordered its rows, its status,
// code and name taken from its first row.
template <typename Key>
class DocumentSums {
public:
    // `texts` gives a new group its status, code and name (as many as it has).
    template <typename Texts>
    void add(const Key &key, const QVariant &amount, Texts texts)
    {
        m_sums.add(key, amount, texts);
    }

    QList<DocumentTotal> totals() const
    {
        QList<DocumentTotal> totals;
        for (const SummedGroup &group : m_sums.groups()) {
            const QStringList &texts = group.cells;
            totals << DocumentTotal{texts.value(0), texts.value(1), texts.value(2), group.sum.amountText()};
        }
        return totals;
    }

private:
    GroupSums<Key> m_sums;
};

// A value as the engine groups it: a null apart from any text.
inline QString groupKeyOf(const QVariant &value) { return value.isNull() ? QString() : "V" + value.toString(); }

class RowCursor;

// The totals per status and party (code and name) of a list that shows them
// in the order of the party's name, then its code. The rows are summed by
// the party's code and status as they come, and put in that order once.
class PartyDocumentSums {
public:
    // Reads the order of the parties' names; before the list's read.
    Outcome readNameOrder(const QSqlDatabase &db);
    // Adds the row the read stands on, by its columns of the status, the
    // party's code and name and the amount.
    void add(const RowCursor &rows, int status, int code, int name, int amount);
    QList<DocumentTotal> totals() const;

private:
    struct Group {
        QVariant name;
        QStringList texts;  // status, code, name
        Money sum;
    };
    NameOrder m_parties;
    QHash<std::pair<qint64, QString>, Group> m_groups;  // by the party's code and the status
};
