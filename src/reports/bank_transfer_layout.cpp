/*
 * Builds the HTML of printed bank transfers. Each transfer becomes one group of the report, made
 * of two copies with the same rows, stamps, signatures and print time. The letterhead above the
 * first copy comes from the report document, while the one above the second is part of the group's
 * own HTML.
 */
#include "reports/bank_transfer_layout.h"
#include "reports/posting_report_parts.h"
#include <QLocale>

namespace {

using namespace posting_report;

QString rows(const PrintedTransfer &t)
{
    return rowsBegin() + row("DOCUMENT DATE", t.docDate) + row("DOCUMENT NO", t.docNo) +
           row("DESCRIPTION", t.description) + row("AMOUNT /-", t.amount) + row("IN WORDS", t.words) +
           row("REMARKS", t.remarks) + row("CREATED BY ON", t.createdByOn) + rowsEnd();
}

QString signatures()
{
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"margin-top: 28px;\"><tr>"
           "<td width=\"25%\" align=\"center\"><hr>RECEIVED BY</td><td width=\"45%\"></td>"
           "<td width=\"30%\" align=\"center\"><hr>AUTHORZSIGNATORY</td></tr></table>";
}

// Both parts use the default locale's long format, so their wording changes with the workstation's
// settings.
QString printTaken(const QDateTime &printedAt)
{
    const QLocale locale;
    return "<p style=\"margin-top: 8px;\">Print taken " + locale.toString(printedAt.date(), QLocale::LongFormat) +
           " " + locale.toString(printedAt.time(), QLocale::LongFormat) + "</p>";
}

// The order of the parts is their order on paper. The status text is empty unless the transfer is
// cancelled.
QString copy(const PrintedTransfer &t, const QDateTime &printedAt)
{
    return rows(t) + firmStamp() + statusStamp(t.message) + signatures() + printTaken(printedAt);
}

} // namespace

QString bankTransferHtml(const PrintedTransfer &transfer, const QDateTime &printedAt)
{
    // Made apart from copy() because only the second copy shows it, between the repeated
    // letterhead and the rows.
    const QString second = heading(transfer.heading,
                                   "font-family: 'Bookman Old Style'; font-size: 12pt; font-weight: 600;");
    return copy(transfer, printedAt) + report_html::kLetterheadAgain + second + copy(transfer, printedAt);
}

ReportDocument bankTransferReport(const QList<PrintedTransfer> &transfers, const ReportLetterhead &letterhead,
                                  const QDateTime &printedAt)
{
    // One group for each transfer, in the order read; an empty list gives a report without groups.
    QStringList groups;
    for (const PrintedTransfer &transfer : transfers)
        groups << bankTransferHtml(transfer, printedAt);
    return ReportDocument("INTER BANK TRANSFER", letterhead, groups);
}
