#pragma once
#include "app/listing_form.h"
#include "invoice/invoice_kinds.h"

class InvoiceFilterPanel;

// The invoices between dates of one status (frm_LstInv001 for tax invoices,
// frm_LstInvoice_P for proformas), all, of one booking or of one party, with
// the sums below. A double click prints the invoice; for a tax invoice it
// first brings the stored advance and balance up to date (approved invoices
// only).
class frm_LstInv001 : public ListingForm {
    Q_OBJECT
public:
    frm_LstInv001(AppContext &context, InvoiceKind kind, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Show_PartyName();

protected:
    void showRecords() override;
    void layOutGrids() override;
    void rowOpened(int row) override;

private:
    InvoiceKind m_kind;
    InvoiceFilterPanel *m_filter = nullptr;
};
