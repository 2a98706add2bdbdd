/*
 * Reads a bank transfer by its number and turns each row into the texts to print. One joined
 * statement brings the transfer, its bank and its heading; transferFrom formats a row, and the
 * reader keeps only rows that differ in print. A failed run or a failed end returns the outcome
 * with no transfers.
 */
#include "reports/bank_transfer_command.h"
#include "app/money.h"
#include "db/query.h"
#include "db/dialect.h"
#include "db/sql.h"
#include "db/sql_reads.h"
#include "reports/printed_text.h"
#include <QSqlQuery>

namespace {

// ROW_ID fixes the order of the rows, and the heading settles it where one transfer joins several
// document code rows.
const char *const kBankTransferRead =
    "SELECT T.DOC_DATE, T.DOC_NO, T.DOC_DESC, T.GRAND_TOTAL, T.AMT_INWORDS, T.REMARKS, T.CREATED_BY, T.CREATED_ON, "
    "T.DOC_STATUS, B.BANK_NAME, D.DOC_HEADER "
    "FROM M_TBL_TRANSACTION T "
    "INNER JOIN MST_BANK B ON B.BANK_ID = T.TO_BANKID "
    "INNER JOIN MST_DOCUMENTCODES D ON D.DOC_CODE = T.DOC_CODE "
    "WHERE T.DOC_CODE = 'BTCR01' AND T.DOC_NO = ? ORDER BY T.ROW_ID, D.DOC_HEADER";

// The creator and the date of creation, month first.
QString createdByOn(const QVariant &by, const QVariant &on)
{
    // 9 March 2024 by RAVI gives "RAVI - 03/09/2024". The fixed pattern does not follow the
    // workstation's date format, unlike docDate.
    const QDate date = dialect::dateFrom(on);
    if (by.isNull() || !date.isValid())
        return QString();
    return by.toString().trimmed() + " - " + date.toString("MM/dd/yyyy");
}

PrintedTransfer transferFrom(const QSqlQuery &row)
{
    PrintedTransfer t;
    t.heading = printed_text::value(row, "DOC_HEADER");
    t.docDate = printed_text::date(row.value("DOC_DATE"));
    t.docNo = printed_text::value(row, "DOC_NO");
    t.description = printed_text::value(row, "DOC_DESC");
    const std::optional<Money> amount = Money::fromValue(row.value("GRAND_TOTAL"));
    // A total that Money cannot take is printed as stored instead of being left blank.
    t.amount = amount ? amount->amountText() : printed_text::value(row, "GRAND_TOTAL");
    t.words = printed_text::value(row, "AMT_INWORDS");
    t.remarks = printed_text::value(row, "REMARKS");
    t.createdByOn = createdByOn(row.value("CREATED_BY"), row.value("CREATED_ON"));
    t.bankName = printed_text::value(row, "BANK_NAME");
    t.message = printed_text::value(row, "DOC_STATUS") == "CNCL" ? "CANCELLED ADVICE NOTE" : QString();
    return t;
}

} // namespace

PrintedTransferRead readPrintedTransfers(QSqlDatabase db, qint64 number)
{
    PrintedTransferRead read;
    sql::Query query(db);
    read.outcome = query.run(kBankTransferRead, {number});
    if (!read.outcome)
        return read;
    while (query.next()) {
        const PrintedTransfer transfer = transferFrom(query);
        // Compared field by field on the printed texts: two joined rows with the same heading give
        // one transfer, with different headings two.
        if (!read.transfers.contains(transfer))
            read.transfers << transfer;
    }
    // The outcome of the run is replaced by that of the whole read, and a failure drops the
    // transfers already gathered.
    if (read.outcome = query.end(); !read.outcome)
        read.transfers.clear();
    return read;
}
