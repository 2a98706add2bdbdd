/*
 * Builds the vehicle quotation: costs per brand and the inclusions go as extra rows into the
 * contact block, followed by the itinerary and the notes. The reads made here pass through the
 * page's ifPresent(), and failed() is asked before each extra row so that a failed read stops the
 * next one.
 */
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_formats.h"
#include "quotation/documents/document_page.h"
#include "quotation/documents/vehicle_costs.h"

using html_text::escaped;

namespace {

// "Vehicle Cost": one line per brand and rate, each followed by a line break;
// no row at all without vehicle lines.
QStringList vehicleCostRow(DocumentPage &page, const QString &taxText)
{
    // An empty optional leaves the row out; the caller learns of a failure from page.failed().
    const std::optional<QList<document_reads::VehicleLine>> lines =
        page.ifPresent(document_reads::vehicleLines(page.db(), page.input().quotationNo));
    if (!lines)
        return {};
    const QList<VehicleCost> costs = distinctVehicleCosts(*lines);
    if (costs.isEmpty())
        return {};
    QStringList row = QStringList{"<tr>"} + page.labelCell(18, "Vehicle Cost") + QStringList{"<td width='82%' height='19'>"};
    // A brand "Mini Bus" with the tax text "5 % GST" gives "Per Mini Bus", an en dash, "Rs." and
    // the rate, then "+ 5 % GST". Brand and tax text come from the database, so both are escaped.
    for (const VehicleCost &cost : costs)
        row << "&nbsp; Per " + escaped(cost.brand) + " " + QString(QChar(0x2013)) + " Rs. " +
                   document_formats::amount(cost.rate) + "  + " + escaped(taxText) + "<br>";
    return row << "</td>" << "</tr>";
}

// "Inclusions": the quotation's own note as typed, its line breaks left as they are.
QStringList inclusionsRow(DocumentPage &page)
{
    const DocumentInput &in = page.input();
    const std::optional<QString> note =
        page.ifPresent(document_reads::quotationNote(page.db(), in.itineraryNo, in.quotationNo, "ITN_INCL"));
    // The cell is opened before the note is looked at, so without a note the row still stands with
    // a blank value.
    QString value = "<td width='82%' height='19'>&nbsp;";
    if (note)
        value += "<font face='Verdana' size='2'>" + escaped(note->trimmed()) + "</font>";
    return QStringList{"<tr>"} + page.labelCell(18, "Inclusions") + QStringList{value + "</td>", "</tr>"};
}

} // namespace

BuiltDocument buildVehicleQuotationDocument(const QSqlDatabase &db, const DocumentInput &input)
{
    DocumentPage page(db, input, offerStyle());
    // The tax of code 1, whatever tax the quotation carries; none without that row.
    const QString taxText = page.ifPresent(document_reads::vehicleTaxText(db)).value_or(QString());
    page.frameHead();
    page.banner();
    page.greeting({"Thank you for your mail. Kindly find below the tour cost.</font></b></td>"});
    page.packageDetails({".......", "......", "...."});
    // A page that has already failed, for instance on the tax read, runs no more queries for these
    // rows.
    if (!page.failed()) {
        QStringList middle = vehicleCostRow(page, taxText);
        if (!page.failed())
            middle << inclusionsRow(page);
        page.contactBlock(page.valueCell(82, "......"), middle);
    }
    page.spacer();
    page.itineraryBlock();
    // Bank details and policies are read from the itinerary, while the excluded costs come from
    // the quotation's own copy.
    page.itineraryNoteBlock("Bank Details :", "ITN_BANK", NoteCell::Centred);
    page.quotationNoteBlock("Cost Exclude :", "ITN_EXCL");
    page.itineraryNoteBlocks({{"Documents Required :", "ITN_DOCS"},
                              {"Booking Policy :", "ITN_BOOKING"},
                              {"Cancellation Policy :", "ITN_CNCL"},
                              {"Vehicle Policy :", "ITN_CAB"},
                              {"General Policy :", "ITN_GENERAL"}});
    page.frameEnd();
    return page.finished();
}
