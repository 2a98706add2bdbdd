#pragma once
#include <QString>

// The documents made from a quotation: three for the customer (previewed,
// mailed and copied) and the cost sheet for the office (copied only).
enum class QuotationDocument { Quotation, Confirmation, VehicleQuotation, CostSheet };

// The name of the document's file: "quotation.html", "confirmation.html",
// "quotveh.html" or "costsheet.html".
QString documentFileName(QuotationDocument document);

// Only the three customer documents are mailed.
bool isMailed(QuotationDocument document);
