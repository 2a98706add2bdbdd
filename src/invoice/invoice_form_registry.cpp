/*
 * Registers the invoice forms by name, each with a function that builds a new form under the given
 * parent. The invoice form and the list are each entered twice, since one class serves both kinds
 * and only the kind passed in differs. The cancellation has a single entry and takes no kind.
 */
#include "invoice/invoice_form_registry.h"
#include "invoice/frm_CNCL_INV001.h"
#include "invoice/frm_Invoice.h"
#include "invoice/frm_LstInv001.h"

void addInvoiceForms(FormTable &forms)
{
    forms.insert("frm_Invoice", {[](AppContext &c, QWidget *p) -> QWidget * {
                                     return new frm_Invoice(c, InvoiceKind::Tax, p);
                                 },
                                 false});
    forms.insert("frm_Invoice_P", {[](AppContext &c, QWidget *p) -> QWidget * {
                                       return new frm_Invoice(c, InvoiceKind::Proforma, p);
                                   },
                                   false});
    forms.insert("frm_LstInv001", {[](AppContext &c, QWidget *p) -> QWidget * {
                                       return new frm_LstInv001(c, InvoiceKind::Tax, p);
                                   },
                                   false});
    // The same class as the tax list; its config gives it this name and the proforma caption.
    forms.insert("frm_LstInvoice_P", {[](AppContext &c, QWidget *p) -> QWidget * {
                                          return new frm_LstInv001(c, InvoiceKind::Proforma, p);
                                      },
                                      false});
    forms.insert("frm_CNCL_INV001",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CNCL_INV001(c, p); }, false});
}
