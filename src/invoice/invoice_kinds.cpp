/*
 * Describes the tax and the proforma invoice to the document ledger, each as a header code paired
 * with a code for its lines. One builder makes both descriptions from a shared column list, so
 * they differ in their codes and in whether they can be cancelled. The same two objects then go to
 * the kind registry and to the schema, which keeps what is saved and what the tables hold in step.
 */
#include "invoice/invoice_kinds.h"

namespace {

// The columns of both invoices' headers and lines, besides the ledger's own.
QList<Column> invoiceColumns()
{
    return {col::text("GST_INVNO", invoice_db::kGstInvoiceNoLength),
            col::text("PARTY_ALIASNAME", invoice_db::kAliasNameLength),
            col::bigint("LEAD_NO"),
            col::bigint("QUOTATION_NO"),
            col::text("SAC_CODE", 20),
            col::text("BOOKED_BY", 50),
            col::amount("DISC_AMT"),
            col::amount("TAXIBLE_AMT"),
            col::amount("CGST_PER"),
            col::amount("CGST_AMT"),
            col::amount("SGST_PER"),
            col::amount("SGST_AMT"),
            col::amount("IGST_PER"),
            col::amount("IGST_AMT"),
            col::amount("TAX_AMT"),
            col::amount("ADV_AMOUNT"),
            col::amount("BALANCE_AMT"),
            col::text("GST_DESC", 200),
            col::text("GST_FOR", 30),
            col::bigint("INV_DETSLNO"),
            col::amount("INV_RATE"),
            col::bigint("INV_QTY"),
            col::amount("INV_AMT")};
}

// A header and its lines; the lines' description is kept whole.
ledger::DocumentKind invoiceKind(const InvoiceCodes &codes, bool cancelled)
{
    ledger::DocumentKind kind;
    kind.code = codes.header;
    // The counter goes by the header's code, so tax and proforma invoices draw their numbers from
    // separate runs.
    kind.counter = codes.header;
    kind.pairedCode = codes.lines;
    kind.link = ledger::Link::Lines;
    kind.pairedDescriptionLimit = ledger::kUncut;
    // Both codes are marked, so the lines are covered along with their header. A proforma leaves
    // the list empty.
    if (cancelled)
        kind.cancelMarks = {codes.header, codes.lines};
    kind.columns = invoiceColumns();
    return kind;
}

} // namespace

InvoiceCodes invoiceCodes(InvoiceKind kind)
{
    if (kind == InvoiceKind::Tax)
        return {invoice_db::kTaxCode, invoice_db::kTaxLines};
    return {invoice_db::kProformaCode, invoice_db::kProformaLines};
}

const ledger::DocumentKind &taxInvoiceKind()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ledger::DocumentKind kind = invoiceKind(invoiceCodes(InvoiceKind::Tax), true);
    return kind;
}

const ledger::DocumentKind &proformaInvoiceKind()
{
    static const ledger::DocumentKind kind = invoiceKind(invoiceCodes(InvoiceKind::Proforma), false);
    return kind;
}

void addInvoiceKinds(ledger::KindRegistry &registry)
{
    registry.add(taxInvoiceKind());
    registry.add(proformaInvoiceKind());
}

void addInvoiceSchema(Schema &schema)
{
    ledger::addKindColumns(schema, taxInvoiceKind());
    ledger::addKindColumns(schema, proformaInvoiceKind());
    // The lists and searches of documents between dates by status, read in
    // the order of date and number that the lists show.
    schema.addIndex(
        {"IX_TRAN_CODE_STATUS_DATE_NO", ledger::kTable, {"DOC_CODE", "DOC_STATUS", "DOC_DATE", "DOC_NO"}, false});
}
