/*
 * Reads a list of party notes and their totals per party in one pass over a single statement. read
 * does the work, leaving the row handling and summing to readMoneyList; rows keeps what it lists
 * and drops the totals, while totalsByParty keeps the totals and lists nothing.
 */
#include "queries/list_ancp08_rows.h"
#include "queries/money_list_rows.h"

namespace list_ancp08 {

using namespace document_list;

namespace {

using F = CellFormat;

const QList<ListColumn> &listColumns()
{
    // The last texts of an entry name columns of the statement in read, so a renamed column has to
    // change in both places.
    static const QList<ListColumn> columns = {
        {"SLNO", 500, "", F::Serial, ""},
        {"DOCUMNT DT", 1200, "", F::Day, "DOC_DATE"},
        {"DOCUMNT NO", 1500, "", F::Text, "DOC_NO"},
        {"PARTY CODE", 1300, "", F::Text, "PARTY_CODE"},
        {"PARTY NAME", 2500, "", F::Text, "PARTY_NAME"},
        {"AMOUNT /-", 1800, "", F::AmountOrText, "GRAND_TOTAL"},
        {"DESCRIPTION", 3000, "", F::Text, "DOC_DESC"},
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
    if (!where)
        return {};
    // A note of a party missing from the party master is neither listed nor summed.
    static const MoneyList notes{
        "SELECT a.DOC_DATE, a.DOC_NO, a.PARTY_CODE, b.PARTY_NAME, a.GRAND_TOTAL, a.DOC_DESC, a.DOC_STATUS, "
        "a.CREATED_BY, a.CREATED_ON, a.CNCL_BY, a.CNCL_ON, 1 AS PARTY_FOUND, 1 AS LISTED "
        "FROM M_TBL_TRANSACTION a JOIN M_TBL_PARTY b ON b.PARTY_CODE = a.PARTY_CODE",
        listColumns(), documentPartyTotalColumns(), documentStatusTotalColumns()};
    const MoneyListRead listed = readMoneyList(db, notes, *where, values, sink);
    // Totals are passed on only after a complete read, so a failure never leaves partial sums,
    // though the sink may have had rows by then.
    return {listed.outcome, listed.outcome ? documentTotalsOf(listed.byParty) : QList<DocumentTotal>()};
}

DocumentListRead rows(QSqlDatabase db, const DocumentListFilter &filter)
{
    // Cells are counted from 0 without the fixed column: the status in grid column 8 is cell 7.
    return keptDocumentRows([&](const ListRowSink &sink) { return read(db, filter, sink).outcome; }, kStatusColumn - 1);
}

DocumentTotalsRead totalsByParty(QSqlDatabase db, const DocumentListFilter &filter)
{
    const Read notes = read(db, filter, {});
    return {notes.outcome, notes.byParty};
}

} // namespace list_ancp08
