#include "queries/list_apcm01_rows.h"
#include "app/list_rows.h"
#include "app/vb_colour.h"
#include "db/query.h"
#include "db/row_cursor.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "db/text_row.h"
#include "queries/document_sums.h"
#include <QSqlQuery>

namespace list_apcm01 {

using namespace document_list;

namespace {

// The cell of the status among a row's cells (from column 1).
constexpr int kStatusCell = 11;

// The grid's back colour of a status.
QColor rowBack(QStringView status)
{
    const std::optional<quint32> colour = statusColour(status);
    return colour ? vbColour(*colour) : QColor();
}

// The bank narrowing compares the "TO BANK" bank's name as chosen.
const QString kToBankName = QStringLiteral("k.BANK_NAME");

// The columns of the read, in the order of the statement.
enum ColumnApcm01 {
    DocDate, DocNo, PartyName, PartyCode, Remarks, HeadName, ToBank, PayMode, InstrNo, InstrDate, InstrBank, Amount,
    Status, CreatedOn, CreatedBy, UpdateOn, UpdateBy, CancelledOn, CancelledBy, BankFound, HeadFound, Listed
};

// Adds each voucher to the totals by head and by bank. A window holds few
// statuses, heads and banks: what a voucher's values make of it is worked out
// once for each of them, then found by the values alone.
class VoucherTotals {
public:
    VoucherTotals(StatusNameSums &byHead, StatusNameSums &byBank) : m_byHead(byHead), m_byBank(byBank) {}

    // Adds the voucher the read stands on; whether the list shows it.
    bool add(const RowCursor &rows)
    {
        const Found found = m_found.find(m_key.of(rows, {Status, ToBank, HeadName, BankFound, HeadFound, Listed}),
                                         [&] { return foundOf(rows); });
        if (found.bank) {
            const Money amount = listedAmount(rows, Amount).value_or(Money());
            found.bank->add(amount);
            if (found.head)
                found.head->add(amount);
        }
        return found.listed;
    }

private:
    // The groups a voucher adds to (none where it counts in no such group)
    // and whether the list shows it.
    struct Found {
        SummedGroup *bank = nullptr;
        SummedGroup *head = nullptr;
        bool listed = false;
    };

    // The bank totals count every voucher with its "TO BANK" bank, the head
    // totals those that also have their head, the list those with every master.
    Found foundOf(const RowCursor &rows)
    {
        Found found;
        found.listed = rows.value(Listed).toInt() == 1;
        if (rows.value(BankFound).toInt() != 1)
            return found;
        const QVariant status = rows.value(Status);
        found.bank = &m_byBank.groupOf(status, rows.value(ToBank), [&] {
            return QStringList{text(rows, Status), QString(), text(rows, ToBank)};
        });
        if (rows.value(HeadFound).toInt() == 1)
            found.head = &m_byHead.groupOf(status, rows.value(HeadName), [&] {
                return QStringList{text(rows, Status), QString(), text(rows, HeadName)};
            });
        return found;
    }

    StatusNameSums &m_byHead, &m_byBank;
    CellsKey m_key;
    FoundByKey<Found> m_found;
};

} // namespace

const QList<ListColumn> &listColumns()
{
    using F = CellFormat;
    // No empty texts: a first voucher without a value shows nothing there.
    static const QList<ListColumn> columns = {
        {"DOCUMENT DT", 1300, "", F::Day, "DOC_DATE"},
        {"DOCUMENT NO", 1500, "", F::Text, "DOC_NO"},
        {"PARTY NAME", 2500, "", F::Paired, "PARTY_NAME", "PARTY_CODE"},
        {"REMARKS", 3500, "", F::Text, "REMARKS"},
        {"A/C CODE", 2000, "", F::Text, "ACCOUNT_DESC"},
        {"TO BANK", 1500, "", F::Text, "DEP_BANK"},
        {"PAY MODE", 1500, "", F::Text, "PAY_MODE"},
        {"INSTRUMNT NO", 1800, "", F::Text, "INSTR_NO"},
        {"INSTR DT", 1300, "", F::Day, "INSTR_DATE"},
        {"BANK NAME", 1500, "", F::Text, "INSTR_BANKNAME"},
        {"AMOUNT INR /-", 1800, "", F::AmountOrText, "GRAND_TOTAL"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED ON-BY", 3000, "", F::OnBy, "CREATED_ON", "CREATED_BY"},
        {"UPDATE ON-BY", 3000, "", F::OnBy, "UPDATE_ON", "UPDATE_BY"},
        {"CNCLD ON-BY", 3000, "", F::OnBy, "CNCL_ON", "CNCL_BY"},
    };
    return columns;
}

Read readInto(QSqlDatabase db, const DocumentListFilter &filter, const ListRowSink &sink)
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
    // The masters joined outer: a voucher missing one still counts in the
    // totals (VoucherTotals).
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
    VoucherTotals totals(byHead, byBank);
    const ListedCells cells(rows, listColumns());
    ListedTextRow row;
    int serial = 0;
    while (rows.next()) {
        if (!totals.add(rows) || !sink)
            continue;
        cells.write(++serial, row.cells);
        row.back = rowBack(row.cells.view(kStatusCell));
        sink(row);
    }
    if (read.outcome = rows.end(); !read.outcome)
        return read;
    read.byHead = documentTotals(byHead.groups());
    read.byBank = documentTotals(byBank.groups());
    return read;
}

Read read(QSqlDatabase db, const DocumentListFilter &filter, const DocumentRowSink &sink)
{
    if (!sink)
        return readInto(db, filter, {});
    return readInto(db, filter, [&sink](ListedTextRow &row) {
        DocumentListRow listed;
        for (int c = 0; c < row.cells.cellCount(); ++c)
            listed.cells << row.cells.text(c);
        listed.status = listed.cells[kStatusCell];
        sink(std::move(listed));
    });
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
    sql::Query query(db);
    if (const Outcome ran = query.run("SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND "
                                     "ACC_CODE = ?",
                                     {docCode, trimBlanks(accCode)});
        !ran)
        return ReadResult<QString>::failed(ran);
    if (!query.next())
        return sql::missingRow<QString>(query.row());
    return ReadResult<QString>::found(text(query, 0));
}

std::optional<quint32> rowColour(const QString &status)
{
    return statusColour(QStringView(status));
}

std::optional<quint32> statusColour(QStringView status)
{
    const QStringView s = blanksTrimmed(status);
    if (s == u"APPRV")
        return 0xFFFFC0;
    if (s == u"NC")
        return 0xFFC0FF;
    if (s == u"CNCL")
        return 0x80C0FF;
    return std::nullopt;
}

} // namespace list_apcm01
