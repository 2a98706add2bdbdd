#pragma once
#include <QString>

// The four HTML documents of a quotation. Each is written under its own
// fixed name in the user's data folder; every run replaces the file before.
enum class QuotationDocument { Quotation, Confirmation, VehicleQuotation, CostSheet };

// "quotation.html", "confirmation.html", "quotveh.html", "costsheet.html".
QString documentFileName(QuotationDocument document);

// The folder the documents are written to: the user's writable data folder
// (the program's own folder may be read-only).
QString defaultDocumentFolder();

// Only the three customer documents are mailed; the cost sheet is copied only.
bool isMailed(QuotationDocument document);
