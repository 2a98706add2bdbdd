/*
 * Turns each summed group into one totals row, in the same order, with empty text for cells it
 * lacks.
 */
#include "queries/document_sums.h"

QList<DocumentTotal> documentTotals(const QList<SummedGroup> &groups)
{
    QList<DocumentTotal> totals;
    totals.reserve(groups.size());
    for (const SummedGroup &group : groups) {
        const QStringList &texts = group.cells;
        totals << DocumentTotal{texts.value(0), texts.value(1), texts.value(2), group.sum.amountText()};
    }
    return totals;
}
