#pragma once
#include "app/search_frame.h"
#include "invoice/invoice_search_hook.h"

class InvoiceFilterPanel;
class QComboBox;

// The tax invoice search ("SEARCH INVOICE BETWEEN DATE"): the invoices
// between two dates of one status, all, of one booking or of one party. A
// pick on an invoice row acts on the caller: 0 does nothing and stays open,
// 1 hands the number to `onPick` and closes, any other closes.
class frm_Search_Invoice : public SearchFrame {
    Q_OBJECT
public:
    frm_Search_Invoice(AppContext &context, int caller, InvoicePick onPick, QWidget *parent = nullptr);
    // Shows the search modally over `asker` and returns at once.
    static frm_Search_Invoice *open(AppContext &context, QWidget *asker, int caller, InvoicePick onPick);

    void Load_Status();
    void Load_EmptyGrid1();
    void Load_Grid1() override;
    void Show_PartyName();

protected:
    // The search of one kind of invoice, under its own name and caption.
    frm_Search_Invoice(AppContext &context, InvoiceKind kind, int caller, InvoicePick onPick, QWidget *parent);

private:
    void buildControls();

    InvoiceKind m_kind;
    DateRange m_dates{};
    QComboBox *m_status = nullptr;
    InvoiceFilterPanel *m_filter = nullptr;
};
