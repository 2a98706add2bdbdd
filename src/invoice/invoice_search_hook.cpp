#include "invoice/invoice_search_hook.h"
#include "invoice/frm_Search_Invoice.h"

InvoiceSearchOpener &invoiceSearch(InvoiceKind kind)
{
    // The tax invoice form opens its own search as caller 1.
    static InvoiceSearchOpener tax = [](AppContext &context, QWidget *asker, InvoicePick onPick) {
        frm_Search_Invoice::open(context, asker, 1, std::move(onPick));
    };
    static InvoiceSearchOpener proforma;
    return kind == InvoiceKind::Tax ? tax : proforma;
}
