/*
 * Builds the cost sheet on one DocumentPage: the shared blocks come first, then the payable table
 * made here, then the two blank forms. The local helpers only turn values into table rows, and the
 * page carries the lines and the failure state from block to block. Code that appends to the
 * page's lines directly checks failed() first, whereas the page's own block methods are called
 * without a check. Text from the database is escaped before it goes into a cell.
 */
#include "quotation/documents/cost_sheet_forms.h"
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_formats.h"
#include "quotation/documents/document_page.h"

using document_formats::amount;
using html_text::escaped;

namespace {

// `html` goes in as ready markup, so a caller with free text must escape it first.
QString plainCell(const QString &width, int height, const QString &html, bool white = false)
{
    // The cell's text is filled in by the last arg() call, together with the colour, so a percent
    // sign and digit inside it is not taken for a place marker.
    return QString("<td width='%1' height='%2'%3><font face='Verdana' size='2'>%4</font></td>")
        .arg(width)
        .arg(height)
        .arg(white ? " bgcolor='#FFFFFF'" : "", html);
}

QStringList chargeRows(const QList<document_reads::OtherCharge> &charges)
{
    QStringList lines{"<tr>"};
    // The widths add up to 100% and must match the cells written for each charge below.
    const QList<std::pair<QString, QString>> captions = {
        {"41%", "Particulars"}, {"24%", "Rate"}, {"12%", "Quantity"}, {"23%", "Amount"}};
    for (const auto &[width, caption] : captions)
        lines << QString("<td width='%1' height='30' bgcolor='#FFFFFF' align='center'><b><font face='Arial' size='2' "
                         "color='#000000'>%2</font></b></td>")
                     .arg(width, caption);
    lines << "</tr>";
    // Only the first column is painted white here; head and quantity are text and are escaped,
    // while rate and total are formatted by amount().
    for (const document_reads::OtherCharge &charge : charges)
        lines << "<tr>" << plainCell("41%", 22, escaped(charge.head), true) << plainCell("24%", 22, amount(charge.rate))
              << plainCell("12%", 22, escaped(charge.quantity)) << plainCell("23%", 22, amount(charge.total)) << "</tr>";
    return lines;
}

QStringList totalRows(const document_reads::HeaderFigures &header)
{
    // The label spans the Particulars, Rate and Quantity columns, which puts the figure under
    // Amount. It is taken as markup so that the grand total can be bold, which leaves escaping to
    // the caller.
    const auto row = [](const QString &labelHtml, const QString &figure) {
        return QStringList{"<tr>",
                           "<td width='41%' colspan='3' height='23' bgcolor='#FFFFFF'><font face='Verdana' size='2'>" +
                               labelHtml + "</font></td>",
                           plainCell("23%", 23, figure), "</tr>"};
    };
    // A tax named TAX at 5 on a total of 1000 reads "TAX 5 % ON 1000.00"; the name is data, so the
    // whole label is escaped when the row is made.
    const QString taxLabel = header.taxName + " " + header.taxPer + " % " + "ON " + amount(header.totalAmount2);
    return row("TOTAL AMOUNT", amount(header.totalAmount2)) + row(escaped(taxLabel), amount(header.taxAmount)) +
           row("<b>GRAND TOTAL</b>", amount(header.grandTotal));
}

// "NET PAYABLE ": the other charges, then the header's totals. The table is
// framed whenever it has something to hold, so totals without other charges
// still stand in their table.
void netPayableBlock(DocumentPage &page)
{
    if (page.failed())
        return;
    const DocumentInput &in = page.input();
    const std::optional<QList<document_reads::OtherCharge>> charges =
        page.ifPresent(document_reads::otherCharges(page.db(), in.quotationNo));
    const std::optional<document_reads::HeaderFigures> header =
        page.ifPresent(document_reads::headerFigures(page.db(), in.docCode, in.quotationNo));
    // Nothing of this block has been added yet, so a page that failed by now gets no half-open
    // table.
    if (page.failed())
        return;
    const bool hasCharges = charges && !charges->isEmpty();
    // A header whose tax has no row gives no totals, without a message.
    const bool hasTotals = header && header->taxFound;

    html_text::Lines &lines = page.lines();
    // The frame row is opened and closed even when there are neither charges nor totals; only the
    // table inside it is left out.
    lines << DocumentPage::spacerRow() << DocumentPage::openFrameRow();
    if (hasCharges || hasTotals) {
        lines << page.blockTable("AutoNumber5") << "<tr>"
              << "<td width='100%' colspan='4' height='29' bgcolor='#FFFFFF'><b><font face='Bodoni MT' size='4'>"
                 "NET PAYABLE </font></b></td>"
              << "</tr>";
        if (hasCharges)
            lines << chargeRows(*charges);
        if (hasTotals)
            lines << totalRows(*header);
        lines << "</table>";
    }
    lines << DocumentPage::closeFrameRow();
}

} // namespace

BuiltDocument buildCostSheetDocument(const QSqlDatabase &db, const DocumentInput &input)
{
    DocumentPage page(db, input, sheetStyle());
    page.frameHead();
    // The sheet has no banner or greeting, and the frame row ahead of the package details is
    // opened here directly.
    if (!page.failed())
        page.lines() << DocumentPage::openFrameRow(false);
    page.packageDetails(documentContact(input));
    page.contactBlock(page.valueCell(82, input.touristName.trimmed()));
    page.spacer();
    page.hotelBlock(false);
    page.quotationNoteBlock("Cost Include :", "ITN_INCL");
    netPayableBlock(page);
    // The two forms need nothing but the border colour and stand last, just before the frame is
    // closed.
    if (!page.failed())
        page.lines() << cost_sheet_forms::ledger(page.style().blockBorder)
                     << cost_sheet_forms::costGrid(page.style().blockBorder);
    page.frameEnd();
    return page.finished();
}
