#include "queries/document_sums.h"
#include "app/list_rows.h"
#include "db/row_cursor.h"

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

Outcome PartyDocumentSums::readNameOrder(const QSqlDatabase &db)
{
    return m_groups.readNameOrder(db, "M_TBL_PARTY", "PARTY_NAME");
}

void PartyDocumentSums::add(const RowCursor &rows, int status, int code, int name, int amount)
{
    using document_list::text;
    SummedGroup &group = m_groups.groupOf(
        rows.value(code).toLongLong(), groupKeyOf(rows.value(status)), rows, name,
        [&] { return SummedGroup{{text(rows, status), text(rows, code), text(rows, name)}, Money()}; });
    group.add(listedAmount(rows, amount).value_or(Money()));
}

QList<DocumentTotal> PartyDocumentSums::totals() const { return documentTotals(m_groups.ordered()); }
