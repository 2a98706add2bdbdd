#include "invoice/frm_Search_Invoice_P.h"
#include "app/modal_dialog.h"

frm_Search_Invoice_P::frm_Search_Invoice_P(AppContext &context, int caller, InvoicePick onPick, QWidget *parent)
    : frm_Search_Invoice(context, InvoiceKind::Proforma, caller, std::move(onPick), parent)
{
}

frm_Search_Invoice_P *frm_Search_Invoice_P::open(AppContext &context, QWidget *asker, int caller, InvoicePick onPick)
{
    auto *search = new frm_Search_Invoice_P(context, caller, std::move(onPick), asker ? asker->window() : nullptr);
    search->setAttribute(Qt::WA_DeleteOnClose);
    showModalDialog(search);
    return search;
}
