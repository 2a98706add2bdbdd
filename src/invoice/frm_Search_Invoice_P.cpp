/*
 * Narrows the invoice search to proformas: the base class gets the kind, and open shows this class
 * over the asking form.
 */
#include "invoice/frm_Search_Invoice_P.h"

frm_Search_Invoice_P::frm_Search_Invoice_P(AppContext &context, int caller, InvoicePick onPick, QWidget *parent)
    : frm_Search_Invoice(context, InvoiceKind::Proforma, caller, std::move(onPick), parent)
{
}

frm_Search_Invoice_P *frm_Search_Invoice_P::open(AppContext &context, QWidget *asker, int caller, InvoicePick onPick)
{
    return openSearchOver<frm_Search_Invoice_P>(asker, context, caller, std::move(onPick));
}
