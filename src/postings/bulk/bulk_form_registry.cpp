/*
 * Adds two form names to the table, both opening the same form class; the setup passed to it makes
 * one the payment form and the other the receipt form.
 */
#include "postings/bulk/bulk_form_registry.h"
#include "postings/bulk/frm_BulkPosting.h"

void addBulkForms(FormTable &forms)
{
    forms.insert("frm_FTCR_BulkPosting", {[](AppContext &c, QWidget *p) -> QWidget * {
                                              return new frm_BulkPosting(c, bulkPaymentSetup(), p);
                                          },
                                          true});
    forms.insert("frm_FRDB_BulkPosting", {[](AppContext &c, QWidget *p) -> QWidget * {
                                              return new frm_BulkPosting(c, bulkReceiptSetup(), p);
                                          },
                                          true});
}
