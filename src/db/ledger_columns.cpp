/*
 * Declares the ledger table's shared columns and indexes, and works out which columns one kind of
 * document may write. The shared list feeds both the table's definition and each DocumentColumns,
 * whose constructor appends the kind's own columns after it. Ordering fields, finding a column and
 * listing names all walk that combined list, and names match without regard to case.
 */
#include "db/ledger_columns.h"
#include "db/ledger.h"
#include <QHash>

namespace ledger {

const QList<Column> &commonColumns()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QList<Column> columns = {
        col::serial("ROW_ID"),          col::text("DOC_CODE", 10),      col::bigint("DOC_NO"),
        col::bigint("DOC_SLNO", "0"),   col::date("DOC_DATE"),          col::text("DOC_DESC"),
        col::bigint("PARTY_CODE"),      col::text("IN_DOCCODE", 10),    col::bigint("IN_DOCNO"),
        col::date("IN_DOCDATE"),        col::text("TO_ACC", 20),        col::bigint("TO_BANKID"),
        col::bigint("BANK_ID"),         col::bigint("PAY_MODEID"),      col::text("INSTR_NO", 50),
        col::date("INSTR_DATE"),        col::amount("TOTAL_AMOUNT"),    col::amount("GRAND_TOTAL"),
        col::amount("DB_AMT", "0"),     col::amount("CR_AMT", "0"),     col::text("AMT_INWORDS", 500),
        col::text("REMARKS"),           col::text("DOC_STATUS", 10),    col::text("CREATED_BY", 50),
        col::dateTime("CREATED_ON"),    col::text("UPDATE_BY", 50),     col::dateTime("UPDATE_ON"),
        col::text("CNCL_BY", 50),       col::dateTime("CNCL_ON"),       col::text("REASON_CNCL", 500)};
    return columns;
}

void addCommonColumns(Schema &schema)
{
    schema.addTable({kTable, commonColumns(), {}});
    // Two documents never share a code and number: a counter set back below
    // the stored numbers is refused instead of overwriting a document.
    schema.addIndex({"UX_TRAN_DOC", kTable, {"DOC_CODE", "DOC_NO", "DOC_SLNO"}, true});
    schema.addIndex({"IX_TRAN_INDOC", kTable, {"IN_DOCCODE", "IN_DOCNO"}, false});
}

DocumentColumns::DocumentColumns(const DocumentKind &kind) : m_columns(commonColumns())
{
    for (const Column &own : kind.columns) {
        // The earlier declaration wins: a kind that lists doc_no again keeps the common DOC_NO,
        // and no name appears twice.
        bool known = false;
        for (const Column &have : std::as_const(m_columns))
            known = known || have.name.compare(own.name, Qt::CaseInsensitive) == 0;
        if (!known)
            m_columns.append(own);
    }
}

FieldValues DocumentColumns::ordered(const FieldValues &fields, QString *unknown) const
{
    QHash<QString, QVariant> given;
    // Upper-cased keys make doc_no and DOC_NO one entry.
    for (const auto &[name, value] : fields)
        given.insert(name.toUpper(), value);
    FieldValues result;
    for (const Column &column : m_columns) {
        const auto found = given.constFind(column.name.toUpper());
        if (found == given.constEnd())
            continue;
        result.append({column.name, found.value()});
        // What remains after the loop matched no column.
        given.erase(found);
    }
    // A hash has no fixed order, so of several unmatched names an arbitrary one is reported, in
    // upper case; with none, `unknown` keeps its old content.
    if (!given.isEmpty() && unknown)
        *unknown = given.constBegin().key();
    return result;
}

// The pointer leads into m_columns, so it must not outlive this object.
const Column *DocumentColumns::find(const QString &name) const
{
    for (const Column &column : m_columns)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

QStringList DocumentColumns::names() const
{
    QStringList names;
    for (const Column &column : m_columns)
        names << column.name;
    return names;
}

} // namespace ledger
