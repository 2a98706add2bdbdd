/*
 * Reads a quotation's other-charge lines, checks the entries for a new one and words the questions
 * asked before saving and deleting. Lines are stored in M_TBL_QUOTATION, selected by the kind text
 * in ACCOUNT_DESC, and their heads in M_TBL_DOCUMENTACCOUNT_COMB. The same column names mean
 * different things in the two: ACC_CODE is the line number in the first and the head's code in the
 * second, where ACCOUNT_DESC is the head's name. A line refers to its head through OTHRCHRG_CODE.
 */
#include "quotation/lines/other_charge_line.h"
#include "app/number_text.h"
#include "db/dialect.h"
#include "db/sql_reads.h"
#include "masters/master_common.h"
#include "quotation/lines/line_itinerary_days.h"
#include <QSqlQuery>

namespace quotation_lines {

namespace {

// The line joined to its head; LEFT so that a line whose head was removed
// is still found.
const QString kLineWithHead =
    " FROM M_TBL_QUOTATION Q LEFT JOIN M_TBL_DOCUMENTACCOUNT_COMB H"
    " ON H.DOC_CODE = ? AND H.ACC_CODE = Q.OTHRCHRG_CODE"
    " WHERE Q.DOC_CODE = ? AND Q.DOC_NO = ? AND Q.ACCOUNT_DESC = ?";

} // namespace

ReadResult<QStringList> otherChargeHeadNames(QSqlDatabase db)
{
    return listedNames(db,
                       "SELECT ACCOUNT_DESC FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? ORDER BY ACCOUNT_DESC",
                       {QString(kOtherChargeHeads)});
}

ReadResult<QString> otherChargeHeadCode(QSqlDatabase db, const QString &name)
{
    const ReadResult<QVariant> code = sql::readValue(
        db, "SELECT ACC_CODE FROM M_TBL_DOCUMENTACCOUNT_COMB WHERE DOC_CODE = ? AND ACCOUNT_DESC = ?",
        {QString(kOtherChargeHeads), name.trimmed()});
    if (code.isFailed())
        return ReadResult<QString>::failed(code.error());
    // A head stored with a null code counts as not found, so the caller does not receive an empty
    // code as if a head had been matched.
    if (!code.isFound() || code.value().isNull())
        return ReadResult<QString>::notFound();
    return ReadResult<QString>::found(code.value().toString().trimmed());
}

std::optional<LineRefusal> checkOtherChargeEntry(const QString &headCode, const QString &countText,
                                                 const QString &rateText, LineFigures *figures)
{
    // A blank code and "0" both count as no head chosen. This check comes first, so a missing head
    // is reported before a bad quantity or charge.
    const QString code = headCode.trimmed();
    if (code.isEmpty() || code == "0")
        return LineRefusal{"CANNOT PROCEED, PLEASE SELECT OTHER CHARGE FROM THE LIST ...", "Cmb_OthrCharge"};
    return readLineFigures(countText, rateText,
                           {{"PLEASE ENTER NO OF QTY. PROPERLY ....", "txt_NoOfQty"},
                            {"PLEASE ENTER CHRG COST PROPERLY ....", "txt_OthrCharge"},
                            "OTHER CHARGE"},
                           figures);
}

QString otherChargeSaveQuestion(const QDate &date, const QString &head, const QString &count, const Money &rate,
                                const Money &total)
{
    // The count is shown as the text handed in, while rate and total are formatted from Money, so
    // those two appear in amount form whatever the boxes held.
    return proceedQuestion({" YOU ARE ABOUT TO ADD OTHER COSTING .... ",
                            " TOUR DT : " + shortDateText(date),
                            " OTHER CHARGE : " + head.trimmed(),
                            " NOOF QTY : " + count.trimmed(),
                            " OTHER CHARGE : " + rate.amountText(),
                            " TOTAL AMOUNT : " + total.amountText()});
}

QString otherChargeDeleteQuestion(const QDate &date, const QString &head, const QString &count, const Money &rate,
                                  const Money &total)
{
    return proceedQuestion({" YOU ARE ABOUT TO DELETE OTHER CHARGES ... ",
                            " TOUR DATE : " + shortDateText(date),
                            " OTHER CHARGES : " + head.trimmed(),
                            " NO. OF QTY : " + count.trimmed(),
                            " RATE : " + rate.amountText(),
                            " TOTAL AMOUNT : " + total.amountText()});
}

// A code of "12 " gives "12 (HEAD NO LONGER LISTED)"; the code is what remains to identify the
// charge.
QString missingHeadText(const QString &code) { return code.trimmed() + " (HEAD NO LONGER LISTED)"; }

ReadResult<QList<OtherChargeListRow>> listOtherChargeLines(QSqlDatabase db, qint64 docNo)
{
    // The first value belongs to the join's ON clause, the next three to WHERE, and they must stay
    // in this order. The head's DOC_CODE has to be tested in ON, because a test in WHERE would
    // drop the lines whose head columns are null.
    return sql::readList(db,
                         "SELECT Q.ACC_CODE, Q.TOUR_DATE, H.ACCOUNT_DESC, Q.OTHRCHRG_CODE, Q.OTHRCHRG_RATE,"
                         " Q.NOOF_OTHRCHRG, Q.TOTL_OTHRCHRG, Q.CREATED_BY, Q.CREATED_ON" + kLineWithHead,
                         {QString(kOtherChargeHeads), QString(kLineDocCode), docNo, kindText(LineKind::OtherCharge)},
                         [](const QSqlQuery &query) {
                             OtherChargeListRow row;
                             row.lineNo = listCellText(query.value(0));
                             row.tourDate = lineDateText(query.value(1));
                             // A null name comes from a missing head or from a head stored without
                             // a name; either way the line's own OTHRCHRG_CODE is shown instead.
                             row.head = query.value(2).isNull() ? missingHeadText(query.value(3).toString())
                                                                : listCellText(query.value(2));
                             row.rate = listAmountText(query.value(4));
                             row.count = listCellText(query.value(5));
                             row.total = listAmountText(query.value(6));
                             row.createdByOn = stampText(query.value(7), query.value(8));
                             return row;
                         });
}

ReadResult<OtherChargeRecall> recallOtherChargeLine(QSqlDatabase db, qint64 docNo, qint64 lineNo)
{
    // The condition appended after kLineWithHead adds a fifth placeholder, so lineNo is bound
    // last.
    const ReadResult<std::optional<OtherChargeRecall>> read = sql::readOne(
        db,
        "SELECT Q.TOUR_DATE, Q.NOOF_OTHRCHRG, Q.OTHRCHRG_RATE, Q.TOTL_OTHRCHRG, Q.OTHRCHRG_CODE,"
        " H.ACCOUNT_DESC, Q.REMARKS" + kLineWithHead + " AND Q.ACC_CODE = ?",
        {QString(kOtherChargeHeads), QString(kLineDocCode), docNo, kindText(LineKind::OtherCharge), lineNo},
        [](const QSqlQuery &query) -> std::optional<OtherChargeRecall> {
            const std::optional<Money> rate = Money::fromValue(query.value(2));
            const std::optional<Money> total = Money::fromValue(query.value(3));
            // A rate or total that does not read as Money gives up the whole line, so the fields
            // are not filled with a figure that was not stored.
            if (!rate || !total)
                return std::nullopt;
            OtherChargeRecall line;
            line.tourDate = dialect::dateFrom(query.value(0));
            line.count = listCellText(query.value(1));
            line.rate = *rate;
            line.total = *total;
            line.headCode = listCellText(query.value(4));
            line.headName = listCellText(query.value(5));
            line.remarks = listCellText(query.value(6));
            return line;
        });
    if (read.isFailed())
        return ReadResult<OtherChargeRecall>::failed(read.error());
    // Two cases become one answer: no row at all, and a row the reader gave up because of its
    // figures.
    if (!read.isFound() || !read.value())
        return ReadResult<OtherChargeRecall>::notFound();
    return ReadResult<OtherChargeRecall>::found(*read.value());
}

} // namespace quotation_lines
