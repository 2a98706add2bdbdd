#include "queries/list_ancp08_rows.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/text_row.h"
#include "queries/document_sums.h"

namespace list_ancp08 {

using namespace document_list;

namespace {

// The columns of the read, in the order of the statement.
enum Column { DocDate, DocNo, PartyCode, PartyName, Amount, Description, Status, CreatedBy, CreatedOn, CancelledBy, CancelledOn };

// A listed note: its cells, then its status for its colour.
DocumentListRow noteRowAncp08(const RowCursor &rows, const DateText &dates, int line)
{
    const QString status = text(rows, Status);
    const QStringList cells = {QString::number(line),
                               trimBlanks(rows.date(DocDate, dates)),
                               text(rows, DocNo),
                               text(rows, PartyCode),
                               text(rows, PartyName),
                               amount(rows.value(Amount)),
                               text(rows, Description),
                               status,
                               joined(text(rows, CreatedBy), trimBlanks(rows.dateTime(CreatedOn, dates))),
                               joined(text(rows, CancelledBy), trimBlanks(rows.dateTime(CancelledOn, dates)))};
    return {cells, status, {}};
}

} // namespace

Read read(QSqlDatabase db, const DocumentListFilter &filter, const DocumentRowSink &sink)
{
    PartyDocumentSums byParty;
    Read read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return read;
    if (read.outcome = byParty.readNameOrder(db); !read.outcome)
        return read;
    RowCursor rows(db);
    read.outcome = rows.run("SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, a.DOC_DESC, "
                            "a.DOC_STATUS, a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON "
                            "FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE WHERE " +
                                *where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
                            values);
    if (!read.outcome)
        return read;
    const DateText dates;
    int line = 0;
    while (rows.next()) {
        byParty.add(rows, Status, PartyCode, PartyName, Amount);
        if (sink)
            sink(noteRowAncp08(rows, dates, ++line));
    }
    if (read.outcome = rows.end(); read.outcome)
        read.byParty = byParty.totals();
    return read;
}

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    return keptRows([&](const DocumentRowSink &sink) { return read(db, filter, sink).outcome; });
}

DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter)
{
    const Read notes = read(db, filter, {});
    return {notes.outcome, notes.byParty};
}

} // namespace list_ancp08
