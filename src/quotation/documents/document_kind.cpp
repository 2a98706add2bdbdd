/*
 * Fixes, for each kind of document, its file name and whether it may be mailed, and names the
 * folder.
 */
#include "quotation/documents/document_kind.h"
#include <QStandardPaths>

QString documentFileName(QuotationDocument document)
{
    switch (document) {
    case QuotationDocument::Quotation: return "quotation.html";
    case QuotationDocument::Confirmation: return "confirmation.html";
    case QuotationDocument::VehicleQuotation: return "quotveh.html";
    case QuotationDocument::CostSheet: return "costsheet.html";
    }
    return {};
}

QString defaultDocumentFolder()
{
    // Qt only names this folder and does not create it; writeDocumentFile() makes a missing one.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool isMailed(QuotationDocument document)
{
    return document != QuotationDocument::CostSheet;
}
