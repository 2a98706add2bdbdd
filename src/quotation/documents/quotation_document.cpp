/*
 * Lays out the customer's tour quotation by calling the blocks of one DocumentPage in order, from
 * the banner down to the policies, and returns what finished() answers. The page is given the
 * database, the input and the style once, so the blocks share them.
 */
#include "quotation/documents/document_builders.h"
#include "quotation/documents/document_page.h"

BuiltDocument buildQuotationDocument(const QSqlDatabase &db, const DocumentInput &input)
{
    DocumentPage page(db, input, offerStyle());
    page.frameHead();
    page.banner();
    page.greeting({"Thank you for your mail. Kindly find below the tour cost.</font></b></td>"});
    page.packageDetails(documentContact(input));
    page.contactBlock(page.valueCell(82, "......"));
    page.spacer();
    page.hotelBlock(true);
    page.vehicleBlock();
    page.itineraryBlock();
    page.packageCostBlock();
    page.quotationNoteBlock("Cost Include :", "ITN_INCL");
    page.quotationNoteBlock("Cost Exclude :", "ITN_EXCL");
    page.quotationNoteBlock("Hotel To Be Used :", "ITN_HOTELTOUSE", NoteCell::NoMargin);
    page.packagePolicyBlocks();
    page.frameEnd();
    return page.finished();
}
