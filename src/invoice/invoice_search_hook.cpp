/*
 * Keeps one opener for each of the two invoice searches and hands out a reference to the one for
 * the given kind, so callers share, and may replace, the same function object.
 */
#include "invoice/invoice_search_hook.h"
#include "invoice/frm_Search_Invoice.h"
#include "invoice/frm_Search_Invoice_P.h"

InvoiceSearchOpener &invoiceSearch(InvoiceKind kind)
{
    // Each invoice form opens its own search as caller 1.
    static InvoiceSearchOpener tax = [](AppContext &context, QWidget *asker, InvoicePick onPick) {
        frm_Search_Invoice::open(context, asker, 1, std::move(onPick));
    };
    static InvoiceSearchOpener proforma = [](AppContext &context, QWidget *asker, InvoicePick onPick) {
        frm_Search_Invoice_P::open(context, asker, 1, std::move(onPick));
    };
    return kind == InvoiceKind::Tax ? tax : proforma;
}
