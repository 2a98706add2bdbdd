#pragma once
#include "app/app_context.h"
#include <QDialog>
#include <QPointer>

class FormToolbar;
class QLabel;
class QLineEdit;
class frm_Invoice;

// The line dialog of both invoice forms (frm_InvoiceAdd "ADD INVOICE
// DETAILS", frm_InvoiceAdd_P "ADD DETAILS TO PROFORMA INVOICE LIST"): a
// description, a rate and a quantity; each add puts one line into the
// invoice form's grid and stays open for the next.
class frm_InvoiceAdd : public QDialog {
    Q_OBJECT
public:
    frm_InvoiceAdd(AppContext &context, frm_Invoice *invoice);
    ~frm_InvoiceAdd() override;

    void Load_Init();
    void Calc_Amount();
    void Add_Details();

private:
    void buildControls();
    void rateLeft();
    void quantityLeft();

    AppContext &m_context;
    QPointer<frm_Invoice> m_invoice;
    FormToolbar *m_toolbar = nullptr;
    QLineEdit *m_desc = nullptr;
    QLineEdit *m_rate = nullptr;
    QLineEdit *m_qty = nullptr;
    QLabel *m_amount = nullptr;
};
