#pragma once
#include "app/list_totals.h"
#include "queries/list_document_rows.h"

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
