/*
 * Reads refunds with their totals by party and by status and gives them in the shared document
 * list types. read() takes its conditions from document_list::conditions(), runs one SELECT
 * through readMoneyList() and converts the summed rows with documentTotalsOf(). rows(),
 * totalsByParty() and totalsByStatus() each call read() anew and keep one part, so a caller that
 * needs several parts spares the database by calling read() itself.
 */
#include "queries/list_ftref01_rows.h"
#include "queries/money_list_rows.h"

namespace list_ftref01 {

using namespace document_list;

namespace {

using F = CellFormat;

// Other code counts on this order: the 15 entries and the fixed column make kColumns 16, AMOUNT /-
// is the seventh as kAmountColumn says, and rows() names STATUS by its position. Moving or adding
// an entry means changing those too.
const QList<ListColumn> &listColumns()
{
    static const QList<ListColumn> columns = {
        {"SLNO", 800, "", F::Serial, ""},
        {"DOCUMNT DT", 1200, "", F::Day, "DOC_DATE"},
        {"DOCUMNT NO", 1600, "", F::Text, "DOC_NO"},
        {"CBPT NO", 1500, "", F::Text, "IN_DOCNO"},
        {"PARTY CODE", 1300, "", F::Text, "PARTY_CODE"},
        {"PARTY NAME", 3000, "", F::Text, "PARTY_NAME"},
        {"AMOUNT /-", 2000, "0.00", F::Amount, "GRAND_TOTAL"},
        {"DB BANK", 2000, "", F::Text, "DB_BANK"},
        {"PAY MODE", 1500, "", F::Text, "PAY_MODE"},
        {"INSTRUMNT NO", 1800, "", F::Text, "INSTR_NO"},
        {"INSTR DT", 1200, "", F::Day, "INSTR_DATE"},
        {"REMARKS", 3500, "", F::Text, "REMARKS"},
        {"STATUS", 1000, "", F::Text, "DOC_STATUS"},
        {"CREATED BY - ON", 4500, "", F::Stamp, "CREATED_BY", "CREATED_ON"},
        {"CNCL BY - ON", 4500, "", F::Stamp, "CNCL_BY", "CNCL_ON"},
    };
    return columns;
}

} // namespace

Read read(QSqlDatabase db, const DocumentListFilter &filter, const ListRowSink &sink)
{
    QVariantList values;
    const std::optional<QString> where = conditions(filter, values);
    // A party or booking box without a whole number ends here, before the database is asked; the
    // result is then default-built, with both totals empty.
    if (!where)
        return {};
    // The masters joined outer: the status totals count every refund, the
    // party totals those of a known party, the list those with every master.
    static const MoneyList refunds{
        "SELECT a.DOC_DATE, a.DOC_NO, a.IN_DOCNO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, "
        "k.BANK_NAME AS DB_BANK, m.PAY_MODE, a.INSTR_NO, a.INSTR_DATE, a.REMARKS, a.DOC_STATUS, "
        "a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, "
        "CASE WHEN b.PARTY_CODE IS NULL THEN 0 ELSE 1 END AS PARTY_FOUND, "
        "CASE WHEN b.PARTY_CODE IS NULL OR k.BANK_ID IS NULL OR m.MODE_ID IS NULL THEN 0 ELSE 1 END AS LISTED "
        "FROM M_TBL_TRANSACTION a LEFT JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE "
        "LEFT JOIN MST_BANK k ON k.BANK_ID = a.TO_BANKID LEFT JOIN MST_PAYMODE m ON m.MODE_ID = a.PAY_MODEID",
        listColumns(), documentPartyTotalColumns(), documentStatusTotalColumns()};
    const MoneyListRead listed = readMoneyList(db, refunds, *where, values, sink);
    if (!listed.outcome)
        return {listed.outcome, {}, {}};
    return {listed.outcome, documentTotalsOf(listed.byParty), documentTotalsOf(listed.byStatus)};
}

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    // 12 is the place of STATUS in listColumns() counted from 0; in the grid it is column 13,
    // because the fixed column comes before SLNO.
    return keptDocumentRows([&](const ListRowSink &sink) { return read(db, filter, sink).outcome; }, 12);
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
