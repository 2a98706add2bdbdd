/*
 * Builds the HTML of a money receipt or payment voucher from the shared parts in posting_report
 * and gathers the vouchers into a report. A voucher is a heading, the document's rows beside its
 * reference numbers, then the status stamp, the note and the signature. The kind of voucher
 * selects the wording and whether the bank row appears.
 */
#include "reports/money_voucher_layout.h"
#include "reports/posting_report_parts.h"

namespace {

using namespace posting_report;

bool isReceipt(MoneyVoucher which) { return which == MoneyVoucher::Receipt; }

QString leftRows(MoneyVoucher which, const PrintedMoney &m)
{
    // rowsBegin opens a table that rowsEnd must close, with only row calls between them; row
    // escapes the value, so the fields are passed raw.
    QString rows = rowsBegin() + row("DOCUMENT DATE", m.docDate) + row("DOCUMENT NO", m.docNo) +
                   row("PARTY CODE", m.partyCode) + row("PARTY NAME", m.partyName) +
                   row("TOURIST NAME", m.touristName) + row("ITINERARY NAME", m.itinerary);
    // The bank row belongs between the itinerary and the payment mode, so the rows are built in
    // two parts around it.
    if (isReceipt(which))
        rows += row("DEPOSIT TO", m.bank);
    return rows + row("PAYMENT MODE", m.payMode) + row("INSTRUMENT NO", m.instrumentNo) +
           row("INSTRUMENT DT", m.instrumentDate) + row("REMARKS", m.remarks) + row("AMOUNT INR /-", m.amount) +
           row("AMT IN WORDS", m.words) + rowsEnd();
}

QString rightRows(const PrintedMoney &m)
{
    return rowsBegin() + row("CBPT NO", m.bookingNo) + row("LEAD NO", m.leadNo) + row("QUOT NO", m.quotationNo) +
           rowsEnd();
}

QString noteMoneyVoucherLayout(MoneyVoucher which)
{
    return QString("<p style=\"font-family: Arial; font-size: 9pt; font-weight: bold; margin-top: 12px;\">") +
           (isReceipt(which) ? "Note : This is a System Generated Money Receipt, It donot require manual signature"
                             : "Note : This is a System Generated Voucher, It donot require manual signature") +
           "</p>";
}

QString firmSignatureTable(const QString &firm)
{
    // The empty 55 percent cell pushes the signature to the right. firmName returns escaped text,
    // so it goes in as it is.
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top: 28px;\"><tr>"
           "<td width=\"55%\"></td><td width=\"45%\" align=\"center\"><hr>FOR "
           "<span style=\"font-family: Verdana; font-size: 9pt; font-weight: bold;\">" +
           firmName(firm) + "</span></td></tr></table>";
}

} // namespace

QString moneyVoucherTitle(MoneyVoucher which)
{
    return isReceipt(which) ? "FUND RECEIVE AGAINST CBPT01" : "FUND TRANSFER CREDIT ( FTCR01 )";
}

QString moneyVoucherHtml(MoneyVoucher which, const PrintedMoney &voucher, const QString &firm)
{
    const QString title = isReceipt(which) ? "MONEY RECEIVE ACKNOWLEDGEMENT ( FRDB01 )"
                                           : "FUND TRANSFER ACKNOWLEDGEMENT ( FTCR01 )";
    // An empty message makes statusStamp return nothing, so such a voucher goes straight from the
    // rows to the note.
    return heading(title, "font-family: 'Bookman Old Style'; font-size: 14pt; font-weight: 600;") +
           "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"65%\" valign=\"top\">" +
           leftRows(which, voucher) + "</td><td width=\"35%\" valign=\"top\">" + rightRows(voucher) +
           "</td></tr></table>" + statusStamp(voucher.message) + noteMoneyVoucherLayout(which) +
           firmSignatureTable(firm);
}

ReportDocument moneyVoucherReport(MoneyVoucher which, const QList<PrintedMoney> &vouchers,
                                  const ReportLetterhead &letterhead)
{
    QStringList groups;
    // The firm that signs each voucher is the one held by the letterhead.
    for (const PrintedMoney &voucher : vouchers)
        groups << moneyVoucherHtml(which, voucher, letterhead.firm);
    return ReportDocument(moneyVoucherTitle(which), letterhead, groups);
}
