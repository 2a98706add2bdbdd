/*
 * Builds the voucher as a fixed run of blocks on one DocumentPage, which carries the lines, the
 * style and the failure state between the calls. The blocks are added in reading order, so moving
 * a call moves that block in the document. The booking row is made first because packageDetails
 * takes it as an argument, and finished() turns the page into the result handed back.
 */
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_page.h"

namespace {

// The red "CBPT NO" row, first in "Package Details :", when the quotation has a live booking.
QStringList bookingRow(DocumentPage &page)
{
    const std::optional<QString> booking =
        page.ifPresent(document_reads::liveBookingNumber(page.db(), page.input().quotationNo));
    // An empty list stands for no booking row; it is not a failure.
    if (!booking)
        return {};
    // The two blank cells of 25% fill the row up to 100% beside the 18% caption and the 32%
    // number.
    return {"<tr>",
            QString("<td width='18%' height='19' bgcolor='%1' ><b>").arg(page.style().labelBack),
            "<font face='Verdana' size='2' color='#FF0000'>&nbsp;CBPT NO</font></b></td>",
            "<td width='32%' height='19'>",
            "<b><font face='Verdana' size='2' color='#FF0000'>&nbsp;" + html_text::escaped(*booking) +
                "</font></b></td>",
            QString("<td width='25%' height='19' bgcolor='%1' >&nbsp;</td>").arg(page.style().labelBack),
            "<td width='25%' height='19'>&nbsp;</td>",
            "</tr>"};
}

// The tourist's name and mobile, whatever the party type.
QStringList touristValue(const DocumentInput &input)
{
    return {"<td width='82%' height='19'>&nbsp;<font face='Verdana' size='2'>" +
            html_text::escaped(input.touristName.trimmed()) + ", Mobile: " +
            html_text::escaped(input.touristMobile.trimmed()) + "</font></td>"};
}

} // namespace

BuiltDocument buildConfirmationDocument(const QSqlDatabase &db, const DocumentInput &input)
{
    DocumentPage page(db, input, offerStyle());
    page.frameHead();
    page.banner();
    // These lines close a font, a bold and a table cell they do not open themselves, so they only
    // fit inside the markup greeting() has begun.
    page.greeting({"Thank you for your mail. Kindly find below the <b>Tour Confirmation Voucher.</b></font></b>",
                   "<p align='center'>",
                   "<b><font face='Verdana' size='5'>CONFIRMATION VOUCHER</font></b></td>"});
    // The booking number is not looked up once the page has failed.
    if (!page.failed()) {
        const QStringList booking = bookingRow(page);
        page.packageDetails(documentContact(input), booking);
    }
    page.contactBlock(touristValue(input));
    page.spacer();
    page.hotelBlock(false);
    page.vehicleBlock();
    page.itineraryBlock();
    page.quotationNoteBlock("Cost Include :", "ITN_INCL");
    page.quotationNoteBlock("Cost Exclude :", "ITN_EXCL");
    page.packageCostBlock();
    page.itineraryNoteBlock("Bank Details :", "ITN_BANK", NoteCell::Centred);
    page.packagePolicyBlocks();
    page.frameEnd();
    return page.finished();
}
