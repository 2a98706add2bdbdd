#pragma once
#include "invoice/frm_Search_Invoice.h"

// SEARCH PROFORMA INVOICE: the proforma invoices (INV006) between two dates
// of one status, all, of one booking or of one party. A pick on caller 1
// hands the number back to the proforma invoice form; 0 does nothing and
// stays open; any other number closes.
class frm_Search_Invoice_P : public frm_Search_Invoice {
    Q_OBJECT
public:
    frm_Search_Invoice_P(AppContext &context, int caller, InvoicePick onPick, QWidget *parent = nullptr);
    static frm_Search_Invoice_P *open(AppContext &context, QWidget *asker, int caller, InvoicePick onPick);
};
