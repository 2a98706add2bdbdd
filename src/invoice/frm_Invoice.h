#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "invoice/invoice_booking.h"
#include "invoice/invoice_kinds.h"
#include "invoice/invoice_record.h"
#include "invoice/invoice_totals.h"
#include <QDate>
#include <QWidget>
#include <optional>

// The invoice form of a booking: the tax invoice (frm_Invoice, "PREPARE
// INVOICE") and the proforma (frm_Invoice_P, "GENERATE PROFORMA INVOICE"),
// one form, two kinds. The proforma has no GST kind, no alias name and no
// limit against the quotation; its rates are 0.
class frm_Invoice : public QWidget {
    Q_OBJECT
public:
    frm_Invoice(AppContext &context, InvoiceKind kind, QWidget *parent = nullptr);
    ~frm_Invoice() override;

    InvoiceKind kind() const { return m_kind; }

    // Without `readDefaults` (an opening whose earlier read failed) the
    // company's state and the GST rates are not read.
    void Load_Init(bool newRecord, bool readDefaults = true);
    void Load_EmptyGrid1();
    bool Load_GSTFor();  // false when the read failed (and was told)
    void Show_GSTDetails();
    void Show_CBPTDetails();
    void Chk_DocStatus();
    void Calc_Total();
    void Save_Record();
    // Shows the stored invoice of `number`, as the search hands it back.
    void Show_InvoiceDetails(qint64 number);

    // The line dialog's add: writes the line into row irow, adds the free
    // row after it and recomputes the totals.
    void addLine(const QString &description, const QString &rate, const QString &quantity, const QString &amount);
    int irow() const { return m_irow; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildHeader();
    QWidget *buildDetail();
    void clearBooking();
    bool readCompanyState();  // false when the read failed (and was told)
    QString readFirstSacCode();
    void showBooking(const InvoiceBooking &booking);
    QString readGstRates();
    void applyGstSplit();
    std::optional<Money> showBookingFigures(qint64 booking);
    void setAdvanceTips(bool stored);
    void gridKey(int key);
    void discountLeft();
    void showStored(const StoredInvoice &stored);
    InvoiceRecord recordFromForm() const;
    InvoiceFigures figuresShown() const;
    void searchBooking();
    void searchInvoice();
    void addLineDialog();
    void print();
    bool saved() const;
    bool isTax() const { return m_kind == InvoiceKind::Tax; }

    AppContext &m_context;
    const InvoiceKind m_kind;
    int m_irow = 1;
    qint64 m_number = 0;          // the invoice shown; 0 for a new one
    qint64 m_loadedBooking = 0;   // the booking whose details are shown; 0 for none
    QDate m_bookingDate;
    qint64 m_partyCode = 0, m_leadNo = 0, m_quotationNo = 0;
    GstRates m_rates;
    QString m_gstDesc;
    bool m_filling = false;       // set-up or display: no recomputation

    FormToolbar *m_toolbar = nullptr;
    QLineEdit *m_cbptNo = nullptr;
    QPushButton *m_srcCbpt = nullptr;
    QLabel *m_cbptDate = nullptr;
    QLineEdit *m_invoiceNo = nullptr;
    QDateEdit *m_docDate = nullptr;
    QLabel *m_partyCodeLabel = nullptr, *m_invNo = nullptr, *m_partyName = nullptr, *m_quotNo = nullptr;
    QLineEdit *m_alias = nullptr;
    QLabel *m_leadNoLabel = nullptr, *m_address = nullptr, *m_bookBy = nullptr, *m_state = nullptr;
    QLabel *m_stateCode = nullptr, *m_gstin = nullptr;
    QComboBox *m_gstFor = nullptr;
    QLineEdit *m_sacCode = nullptr;
    VbGrid *m_grid = nullptr;
    QLabel *m_inWords = nullptr, *m_total = nullptr, *m_status = nullptr, *m_taxable = nullptr;
    QLineEdit *m_discount = nullptr;
    QLabel *m_defStateName = nullptr, *m_defStateCode = nullptr;
    QLabel *m_cgstPer = nullptr, *m_cgst = nullptr, *m_sgstPer = nullptr, *m_sgst = nullptr;
    QLabel *m_igstPer = nullptr, *m_igst = nullptr;
    QLabel *m_createdByOn = nullptr, *m_cnclByOn = nullptr;
    QLabel *m_quotWorth = nullptr, *m_invoiced = nullptr, *m_limit = nullptr;
    QLabel *m_grand = nullptr, *m_advance = nullptr, *m_balance = nullptr;
};
