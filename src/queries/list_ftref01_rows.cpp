#include "queries/list_ftref01_rows.h"
#include "app/list_totals.h"
#include "app/money.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "postings/bank/bank_lists.h"
#include <tuple>

namespace list_ftref01 {

using namespace document_list;

namespace {

// The columns of the read, in the order of the statement.
enum Column {
    DocDate, DocNo, Booking, PartyCode, PartyName, Amount, Bank, PayMode, InstrNo, InstrDate, Remarks, Status,
    CreatedBy, CreatedOn, CancelledBy, CancelledOn, PartyFound, Listed
};

DocumentListRow listedRow(const RowCursor &rows, const DateText &dates, int line)
{
    DocumentListRow row;
    row.status = text(rows, Status);
    row.cells = {QString::number(line),
                 trimBlanks(rows.date(DocDate, dates)),
                 text(rows, DocNo),
                 text(rows, Booking),
                 text(rows, PartyCode),
                 text(rows, PartyName),
                 amount(rows.value(Amount)),
                 text(rows, Bank),
                 text(rows, PayMode),
                 text(rows, InstrNo),
                 trimBlanks(rows.date(InstrDate, dates)),
                 text(rows, Remarks),
                 row.status,
                 joined(text(rows, CreatedBy), trimBlanks(rows.dateTime(CreatedOn, dates))),
                 joined(text(rows, CancelledBy), trimBlanks(rows.dateTime(CancelledOn, dates)))};
    return row;
}

QString keyOf(const QVariant &value) { return value.isNull() ? QString() : "V" + value.toString(); }

QList<DocumentTotal> totalsOf(const QList<SummedGroup> &groups)
{
    QList<DocumentTotal> totals;
    for (const SummedGroup &group : groups)
        totals << DocumentTotal{group.cells.value(0), group.cells.value(1), group.cells.value(2),
                                group.sum.amountText()};
    return totals;
}

} // namespace

Read read(QSqlDatabase db, const DocumentListFilter &filter, const DocumentRowSink &sink)
{
    Read read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    if (!where)
        return read;
    NameOrder parties;
    if (read.outcome = parties.read(db, "M_TBL_PARTY", "PARTY_NAME"); !read.outcome)
        return read;
    // The masters joined outer: the status totals count every refund, the
    // party totals those of a known party, the list those with every master.
    RowCursor rows(db);
    read.outcome = rows.run(
        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, "
        "k.BANK_NAME AS DB_BANK, m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, a.REMARKS, a.DOC_STATUS, "
        "a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, "
        "CASE WHEN b.PARTY_CODE IS NULL THEN 0 ELSE 1 END, "
        "CASE WHEN b.PARTY_CODE IS NULL OR k.BANK_ID IS NULL OR m.MODE_ID IS NULL THEN 0 ELSE 1 END "
        "FROM M_TBL_TRANSACTION a LEFT JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE "
        "LEFT JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID LEFT JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID "
        "WHERE " + *where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
        values);
    if (!read.outcome)
        return read;
    GroupSums<std::tuple<qint64, qint64, QString>> byParty;
    GroupSums<QString> byStatus;
    const DateText dates;
    int line = 0;
    while (rows.next()) {
        const QVariant amount = rows.value(Amount);
        const QVariant status = rows.value(Status);
        byStatus.add(keyOf(status), amount, [&] { return QStringList{text(rows, Status)}; });
        if (rows.value(PartyFound).toInt() == 1)
            byParty.add({parties.placeOf(rows.value(PartyName)), rows.value(PartyCode).toLongLong(), keyOf(status)},
                        amount, [&] { return QStringList{text(rows, Status), text(rows, PartyCode), text(rows, PartyName)}; });
        if (sink && rows.value(Listed).toInt() == 1)
            sink(listedRow(rows, dates, ++line));
    }
    read.outcome = rows.end();
    if (!read.outcome)
        return read;
    read.byParty = totalsOf(byParty.groups());
    read.byStatus = totalsOf(byStatus.groups());
    return read;
}

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    DocumentListRead listed;
    listed.outcome = read(db, filter, [&listed](DocumentListRow &&row) { listed.rows << std::move(row); }).outcome;
    if (!listed.outcome)
        listed.rows.clear();
    return listed;
}

DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter)
{
    const Read refunds = read(db, filter, {});
    return {refunds.outcome, refunds.outcome ? refunds.byParty : QList<DocumentTotal>()};
}

DocumentTotalsRead totalsByStatus(QSqlDatabase db, const DocumentListFilter &filter)
{
    const Read refunds = read(db, filter, {});
    return {refunds.outcome, refunds.outcome ? refunds.byStatus : QList<DocumentTotal>()};
}

} // namespace list_ftref01
