#include "quotation/documents/quotation_document.h"

QString documentFileName(QuotationDocument document)
{
    switch (document) {
    case QuotationDocument::Quotation:
        return "quotation.html";
    case QuotationDocument::Confirmation:
        return "confirmation.html";
    case QuotationDocument::VehicleQuotation:
        return "quotveh.html";
    case QuotationDocument::CostSheet:
        return "costsheet.html";
    }
    return {};
}

bool isMailed(QuotationDocument document)
{
    return document != QuotationDocument::CostSheet;
}
