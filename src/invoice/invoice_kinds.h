#pragma once
#include "db/document_kinds.h"
#include "db/schema.h"

// The invoices of a booking: the tax invoice (INV001 header with INV002
// lines) and the proforma invoice (INV006 with INV007). Each is a header and
// its lines in the document ledger under one number drawn from the header's
// counter; every save replaces the lines whole. Only the tax invoice is ever
// cancelled.
namespace invoice_db {
inline constexpr const char *kTaxCode = "INV001";
inline constexpr const char *kTaxLines = "INV002";
inline constexpr const char *kProformaCode = "INV006";
inline constexpr const char *kProformaLines = "INV007";
inline constexpr const char *kBookingCode = "CBPT01";
inline constexpr const char *kMoneyReceivedCode = "FRDB01";
inline constexpr const char *kQuotationCode = "QGBL01";
inline constexpr const char *kLeadCode = "BLFC01";

// Widths of the typed texts.
inline constexpr int kGstInvoiceNoLength = 50;
inline constexpr int kAliasNameLength = 100;
inline constexpr int kLineDescriptionLength = 1000;
} // namespace invoice_db

// Which of the two invoices.
enum class InvoiceKind { Tax, Proforma };

// The codes of one invoice kind.
struct InvoiceCodes {
    QString header;
    QString lines;
};
InvoiceCodes invoiceCodes(InvoiceKind kind);

const ledger::DocumentKind &taxInvoiceKind();
const ledger::DocumentKind &proformaInvoiceKind();

void addInvoiceKinds(ledger::KindRegistry &registry);
void addInvoiceSchema(Schema &schema);
