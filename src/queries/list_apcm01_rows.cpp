#include "queries/list_apcm01_rows.h"
#include "db/date_text.h"
#include "db/row_cursor.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/text_row.h"
#include "queries/document_sums.h"
#include <QSqlQuery>

namespace list_apcm01 {

using namespace document_list;

namespace {

// The bank narrowing compares the "TO BANK" bank's name as chosen.
const QString kToBankName = QStringLiteral("k.BANK_NAME");

// The columns of the read, in the order of the statement.
enum ColumnApcm01 {
    DocDate, DocNo, PartyName, PartyCode, Remarks, HeadName, ToBank, PayMode, InstrNo, InstrDate, InstrBank, Amount,
    Status, CreatedOn, CreatedBy, UpdateOn, UpdateBy, CancelledOn, CancelledBy, BankFound, HeadFound, Listed
};

DocumentListRow listedRow(const RowCursor &rows, const DateText &dates)
{
    DocumentListRow row;
    row.status = text(rows, Status);
    row.cells = {trimBlanks(rows.date(DocDate, dates)),
                 text(rows, DocNo),
                 joined(text(rows, PartyName), text(rows, PartyCode)),
                 text(rows, Remarks),
                 text(rows, HeadName),
                 text(rows, ToBank),
                 text(rows, PayMode),
                 text(rows, InstrNo),
                 trimBlanks(rows.date(InstrDate, dates)),
                 text(rows, InstrBank),
                 amount(rows.value(Amount)),
                 row.status,
                 joined(trimBlanks(rows.dateTime(CreatedOn, dates)), text(rows, CreatedBy)),
                 joined(trimBlanks(rows.dateTime(UpdateOn, dates)), text(rows, UpdateBy)),
                 joined(trimBlanks(rows.dateTime(CancelledOn, dates)), text(rows, CancelledBy))};
    return row;
}

} // namespace

Read read(QSqlDatabase db, const DocumentListFilter &filter, const DocumentRowSink &sink)
{
    Read read;
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values, kToBankName);
    if (!where)
        return read;
    StatusNameSums byHead, byBank;
    if (read.outcome = byHead.readNameOrder(db, "M_TBL_DOCUMENTACCOUNT_COMB", "ACCOUNT_DESC"); !read.outcome)
        return read;
    if (read.outcome = byBank.readNameOrder(db, "MST_BANK", "BANK_NAME"); !read.outcome)
        return read;
    // The masters joined outer: the bank totals count every voucher with its
    // "TO BANK" bank, the head totals those that also have their head, the
    // list those with every master.
    RowCursor rows(db);
    read.outcome = rows.run(
        "SELECT a.DOC_DATE, a.DOC_NO, p.PARTY_NAME, a.PARTY_CODE, a.REMARKS, c.ACCOUNT_DESC, "
        "k.BANK_NAME AS DEP_BANK, m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, i.BANK_NAME AS INSTR_BANKNAME, "
        "a.GRAND_TOTAL, a.DOC_STATUS, a.CREATED_ON, a.CREATED_BY, a.UPDATE_ON, a.UPDATE_BY, a.CNCL_ON, "
        "a.CNCL_BY, CASE WHEN k.BANK_ID IS NULL THEN 0 ELSE 1 END, "
        "CASE WHEN c.ACC_CODE IS NULL THEN 0 ELSE 1 END, "
        "CASE WHEN c.ACC_CODE IS NULL OR d.DOC_CODE IS NULL OR k.BANK_ID IS NULL OR m.MODE_ID IS NULL "
        "OR i.BANK_ID IS NULL OR p.PARTY_CODE IS NULL THEN 0 ELSE 1 END "
        "FROM M_TBL_TRANSACTION a "
        "LEFT JOIN M_TBL_DOCUMENTACCOUNT_COMB c ON c.DOC_CODE = a.DOC_CODE AND c.ACC_CODE = a.TO_ACC "
        "LEFT JOIN MST_DOCUMENTCODES d ON d.DOC_CODE = a.DOC_CODE "
        "LEFT JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID "
        "LEFT JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID "
        "LEFT JOIN MST_BANK i ON i.BANK_ID = a.BANK_ID "
        "LEFT JOIN M_TBL_PARTY p ON p.PARTY_CODE = a.PARTY_CODE "
        "WHERE " + *where + " ORDER BY a.DOC_DATE DESC, a.DOC_NO DESC",
        values);
    if (!read.outcome)
        return read;
    const DateText dates;
    while (rows.next()) {
        if (rows.value(BankFound).toInt() == 1) {
            const QVariant status = rows.value(Status);
            const Money amount = summedFigure(rows.value(Amount));
            byBank.add(status, rows.value(ToBank), amount,
                       [&] { return QStringList{text(rows, Status), QString(), text(rows, ToBank)}; });
            if (rows.value(HeadFound).toInt() == 1)
                byHead.add(status, rows.value(HeadName), amount,
                           [&] { return QStringList{text(rows, Status), QString(), text(rows, HeadName)}; });
        }
        if (sink && rows.value(Listed).toInt() == 1)
            sink(listedRow(rows, dates));
    }
    if (read.outcome = rows.end(); !read.outcome)
        return read;
    read.byHead = documentTotals(byHead.groups());
    read.byBank = documentTotals(byBank.groups());
    return read;
}

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    return keptRows([&](const DocumentRowSink &sink) { return read(db, filter, sink).outcome; });
}

DocumentTotalsRead totalsByHead(QSqlDatabase db, const DocumentListFilter &filter)
{
    const Read vouchers = read(db, filter, {});
    return {vouchers.outcome, vouchers.byHead};
}

DocumentTotalsRead totalsByBank(QSqlDatabase db, const DocumentListFilter &filter)
{
    const Read vouchers = read(db, filter, {});
    return {vouchers.outcome, vouchers.byBank};
}

namespace {

// The first column of every row, trimmed of its blanks.
ReadResult<QStringList> readTexts(QSqlDatabase db, const QString &statement, const QVariantList &values)
{
    return sql::readList(db, statement, values, [](const QSqlQuery &query) { return text(query, 0); });
}

} // namespace

ReadResult<QStringList> bankNames(QSqlDatabase db)
{
    return readTexts(db, "SELECT BANK_NAME FROM MST_BANK ORDER BY BANK_ID", {});
}

ReadResult<QStringList> accountCodes(QSqlDatabase db, const QString &docCode)
{
    return readTexts(db, "SELECT ACC_CODE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? ORDER BY ACC_CODE",
                     {docCode});
}

ReadResult<QString> accountDescription(QSqlDatabase db, const QString &docCode, const QString &accCode)
{
    QSqlQuery query(db);
    if (const Outcome ran = sql::run(query,
                                     "SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND "
                                     "ACC_CODE = ?",
                                     {docCode, trimBlanks(accCode)});
        !ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query);
    return ReadResult<QString>::found(text(query, 0));
}

std::optional<quint32> rowColour(const QString &status)
{
    const QString s = trimBlanks(status);
    if (s == "APPRV")
        return 0xFFFFC0;
    if (s == "NC")
        return 0xFFC0FF;
    if (s == "CNCL")
        return 0x80C0FF;
    return std::nullopt;
}

} // namespace list_apcm01
