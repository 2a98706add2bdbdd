/*
 * Builds the HTML of printed general vouchers, one report group for each voucher. Expense and
 * income vouchers share the heading, the rows, the stamps and the firm's signature. The kind
 * decides the report's title, whether the receiver signs on the left, and whether the note about
 * manual signature is printed.
 */
#include "reports/general_voucher_layout.h"
#include "reports/posting_report_parts.h"

namespace {

using namespace posting_report;

QString rowsGeneralVoucherLayout(const PrintedVoucher &v)
{
    return rowsBegin() + row("DOCUMENT CODE", v.docCode) + row("DOCUMENT DATE", v.docDate) +
           row("DOCUMENT NO", v.docNo) + row("FOR A/C DESC", v.accountDesc) + row("REMARKS", v.remarks) +
           row("PAYMENT MODE", v.payMode) + row("INSTRUMENT NO", v.instrumentNo) +
           row("INSTRUMENT DATE", v.instrumentDate) + row("DOCUMENT STATUS", v.status) +
           row("INSTRUMENT BANK", v.instrumentBank) + row("AMOUNT INR /-", v.amount) + row("IN WORDS", v.words) +
           rowsEnd();
}

// The line to sign on and, under it, who signs.
QString signature(const QString &under)
{
    // The text goes in as markup, unescaped, so that callers can pass spans and entities; values
    // from the database have to be escaped before they get here.
    return "<td width=\"45%\" valign=\"top\"><hr>" + under + "</td>";
}

// The firm's name is set in its own font inside the signature cell, which is why signature() has
// to accept markup.
QString firmSignature(const QString &firm)
{
    return signature("FOR <span style=\"font-family: Verdana; font-size: 9pt; font-weight: bold;\">" +
                     firmName(firm) + "</span>");
}

// The three cells take 45, 10 and 45 percent of the width. An income voucher has no receiver to
// sign, but an empty cell of the same width keeps the firm's signature on the right.
QString signaturesGeneralVoucherLayout(VoucherPrint which, const PrintedVoucher &v, const QString &firm)
{
    QString block = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top: 36px;\"><tr>";
    // The collector's name is escaped here, since signature() does not do it.
    if (which == VoucherPrint::Expense)
        block += signature("RECEIVED BY &nbsp;&nbsp;" + report_html::text(v.collectedBy));
    else
        block += "<td width=\"45%\"></td>";
    block += "<td width=\"10%\"></td>" + firmSignature(firm) + "</tr></table>";
    return block;
}

// Only income vouchers carry the note; for an expense the empty string adds nothing to the page.
QString note(VoucherPrint which)
{
    if (which == VoucherPrint::Expense)
        return QString();
    return "<p style=\"font-family: Arial; font-size: 9pt; font-weight: bold; margin-top: 12px;\">"
           "Note : This is a System Generated Voucher, It donot require manual signature</p>";
}

} // namespace

QString generalVoucherTitle(VoucherPrint which)
{
    return which == VoucherPrint::Expense ? "PRINT AMOUNT PAYMENT CREDIT VIA MISC EXPENSE"
                                          : "PRINT FUND RECEIVE DEBIT FROM MISC SOURCE";
}

// The parts follow each other as on paper: heading, rows, the two stamps, the note and last the
// signatures.
QString generalVoucherHtml(VoucherPrint which, const PrintedVoucher &voucher, const QString &firm)
{
    return heading(voucher.heading, "font-family: Arial; font-size: 9pt; font-weight: bold;") + rowsGeneralVoucherLayout(voucher) +
           firmStamp() + statusStamp(voucher.message) + note(which) +
           signaturesGeneralVoucherLayout(which, voucher, firm);
}

ReportDocument generalVoucherReport(VoucherPrint which, const QList<PrintedVoucher> &vouchers,
                                    const ReportLetterhead &letterhead)
{
    QStringList groups;
    // The firm that signs is taken from the letterhead, so it is the same on each voucher of the
    // report.
    for (const PrintedVoucher &voucher : vouchers)
        groups << generalVoucherHtml(which, voucher, letterhead.firm);
    return ReportDocument(generalVoucherTitle(which), letterhead, groups);
}
