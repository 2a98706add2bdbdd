/*
 * Lays out a printed invoice as nested HTML tables: the title, the party beside the particulars,
 * the invoice lines, then a footer with bank details, totals, words, notes and signature. The tax
 * and proforma forms share this path and branch on the kind of invoice in the title, the totals
 * and the footer. Stored values are escaped before cell puts its border around them. The
 * letterhead is handed to the report separately from the bodies.
 */
#include "reports/invoice_report_layout.h"
#include "admin/printed_profile.h"
#include "reports/posting_report_parts.h"

namespace {

const char *const kCell = "style=\"border: 1px solid black; padding: 2px;\"";

QString esc(const QString &value) { return report_html::text(value); }

// Takes finished HTML, since whole tables and line breaks pass through it, so callers must escape
// stored values first. An empty width leaves the attribute out.
QString cell(const QString &html, const QString &align = "left", const QString &width = {})
{
    return QString("<td %1 align=\"%2\"%3 valign=\"top\">%4</td>")
        .arg(kCell, align, width.isEmpty() ? QString() : " width=\"" + width + "\"", html);
}

// The tax invoice names the office's GSTIN under the letterhead; the proforma does not.
QString title(InvoicePrint which, const company_profile::Profile &profile)
{
    const QString text = which == InvoicePrint::Tax ? "TAX INVOICE" : "PROFORMA INVOICE";
    const QString gstin = which == InvoicePrint::Tax
                              ? "<p align=\"center\" style=\"font-family: Verdana; font-size: 9.75pt;\">" +
                                    esc(printed_profile::gstinLine(profile)) + "</p>"
                              : QString();
    return gstin + "<p align=\"center\" style=\"font-family: Arial; font-size: 12pt; font-weight: bold;\">" + text +
           "</p>";
}

QString party(const PrintedInvoice &p)
{
    return "TO,<br><b>" + esc(p.partyName) + "</b><br>" + esc(p.address) + "<br>GSTIN: " + esc(p.gstin) +
           "<br>STATE: " + esc(p.stateName) + " &nbsp; CODE: " + esc(p.stateCode) + "<br>SAC " + esc(p.sacCode);
}

QString particulars(const PrintedInvoice &p)
{
    // INVOICE NO shows the GST number of the invoice, while DOCUMNT NO is the number it is stored
    // and looked up under; the two are separate columns.
    const QList<QPair<QString, QString>> rows = {{"FILE NO", p.fileNo},       {"INVOICE NO", p.gstInvoiceNo},
                                                 {"INVOICE DT", p.docDate},   {"GUEST NAME", p.touristName},
                                                 {"BOOKED BY", p.bookedBy},   {"DOCUMNT NO", p.docNo},
                                                 {"CBPT NO", p.bookingNo}};
    QString html = "<table width=\"100%\" cellspacing=\"0\">";
    for (const auto &[caption, value] : rows)
        html += "<tr>" + cell(caption, "left", "40%") + cell(esc(value)) + "</tr>";
    return html + "</table>";
}

QString lines(const PrintedInvoice &p)
{
    // The header cells alone set the column widths, 6, 53, 15, 7 and 19 percent, which add up to
    // 100; the cells below leave theirs out. An invoice with no lines still prints this header
    // row.
    QString html = "<table width=\"100%\" cellspacing=\"0\" style=\"margin-top: 6px;\"><tr>" +
                   cell("SLNO", "left", "6%") + cell("DESCRIPTION", "center", "53%") + cell("RATE", "center", "15%") +
                   cell("QTY", "center", "7%") + cell("AMOUNT", "center", "19%") + "</tr>";
    for (const PrintedInvoiceLine &line : p.lines)
        html += "<tr>" + cell(esc(line.serial), "center") + cell(esc(line.description)) + cell(esc(line.rate), "right") +
                cell(esc(line.quantity), "center") + cell(esc(line.amount), "right") + "</tr>";
    return html + "</table>";
}

QString bankDetails(const company_profile::Profile &profile)
{
    QStringList lines{"BANK DETAILS"};
    for (const QString &line : printed_profile::bankLines(profile))
        lines << esc(line);
    return lines.join("<br>");
}

QString totals(InvoicePrint which, const PrintedInvoice &p)
{
    QList<QPair<QString, QString>> rows = {{"GRAND TOTAL", p.grand}};
    // The proforma keeps the single grand total row; the tax invoice replaces the list with the
    // full seven rows. The figures are printed as read and nothing is added up here, so they agree
    // only as far as the stored amounts do.
    if (which == InvoicePrint::Tax)
        rows = {{"TOTAL AMOUNT", p.total},   {"DISCOUNT AMOUNT", p.discount}, {"TAXABLE AMOUNT", p.taxable},
                {"ADD CGST AMOUNT", p.cgst}, {"ADD SGST AMOUNT", p.sgst},     {"ADD IGST AMOUNT", p.igst},
                {"GRAND TOTAL", p.grand}};
    QString html = "<table width=\"100%\" cellspacing=\"0\">";
    for (const auto &[caption, value] : rows)
        html += "<tr>" + cell(caption, "left", "55%") + cell(esc(value), "right") + "</tr>";
    html += "</table>";
    if (which == InvoicePrint::Tax)
        html += "<p>" + esc(p.gstDescription) + "</p>";
    return html;
}

QString footer(InvoicePrint which, const PrintedInvoice &p, const company_profile::Profile &profile)
{
    QString html = "<table width=\"100%\" cellspacing=\"0\" style=\"margin-top: 6px;\"><tr><td width=\"50%\" "
                   "valign=\"bottom\">" +
                   bankDetails(profile) + "</td><td width=\"50%\" valign=\"top\">" + totals(which, p) +
                   "</td></tr></table>";
    if (which == InvoicePrint::Proforma)
        html += "<hr><p align=\"center\">Note : Above amount mentioned is inclusive of all applicable taxes</p>";
    html += "<hr><p>" + esc(p.words) + "</p><hr><p>" + esc(printed_profile::courtsNote(profile)) + "</p><hr>";
    html += "<p style=\"font-size: 8pt;\">Note : This is a System Generated Invoice, It donot require manual "
            "signature</p>";
    // firmName already escapes the name, so esc is left out here; applying both would show escape
    // codes on paper. The arg call works on this short piece alone, so percent signs in the HTML
    // built so far are not touched.
    html += QString("<p align=\"right\">FOR <b>%1</b></p>")
                .arg(posting_report::firmName(printed_profile::name(profile)));
    return html;
}

} // namespace

// Names the report document as well as the window. The heading on the page comes from title, so a
// tax invoice previewed as PREPARE INVOICE is still headed TAX INVOICE.
QString invoiceReportTitle(InvoicePrint which)
{
    // The tax invoice's preview is named as the form it is printed from.
    return which == InvoicePrint::Tax ? "PREPARE INVOICE" : "PROFORMA INVOICE";
}

QString invoiceHtml(InvoicePrint which, const PrintedInvoice &invoice, const company_profile::Profile &profile)
{
    return "<div style=\"font-family: Arial; font-size: 9pt;\">" + title(which, profile) +
           "<table width=\"100%\" cellspacing=\"0\"><tr>" + cell(party(invoice), "left", "50%") +
           cell(particulars(invoice), "left", "50%") + "</tr></table>" + lines(invoice) +
           footer(which, invoice, profile) + "</div>";
}

ReportDocument invoiceReport(InvoicePrint which, const QList<PrintedInvoice> &invoices, const PrintedOffice &office)
{
    QStringList groups;
    for (const PrintedInvoice &invoice : invoices)
        groups << invoiceHtml(which, invoice, office.profile);
    return ReportDocument(invoiceReportTitle(which), office.letterhead, groups);
}
