#include "queries/document_sums.h"
#include "db/row_cursor.h"

Outcome PartyDocumentSums::readNameOrder(const QSqlDatabase &db)
{
    return m_parties.read(db, "M_TBL_PARTY", "PARTY_NAME");
}

void PartyDocumentSums::add(const RowCursor &rows, int status, int code, int name, int amount)
{
    using document_list::text;
    m_sums.add({m_parties.placeOf(rows.value(name)), rows.value(code).toLongLong(), groupKeyOf(rows.value(status))},
               rows.value(amount), [&] { return QStringList{text(rows, status), text(rows, code), text(rows, name)}; });
}
