#pragma once
#include "app/app_context.h"
#include "quotation/lines/line_dialog_flow.h"
#include "quotation/lines/quotation_host.h"
#include <QDialog>

class FormToolbar;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class VbGrid;

// ADD OTHER CHARGES: adds, changes and deletes the other-charge lines of the
// quotation open in the quotation form, which it asks to reload and re-save
// after every change.
class frm_BQ_AddOthrCharges : public QDialog {
    Q_OBJECT
public:
    frm_BQ_AddOthrCharges(AppContext &context, QuotationHost &host, QWidget *parent = nullptr);
    ~frm_BQ_AddOthrCharges() override;

    void Load_Init(bool isNew);
    void Load_OthrChrg();
    void Show_OthrChrgCode();
    void Calc_Total();
    void Save_Record();
    void Show_Record();
    void Delete_Record();
    void Load_EmptyOthrCost();
    void Load_GridOthrCost();

private:
    void buildControls();
    void pickLine(int row);
    void afterChange();
    qint64 docNo() const;
    qint64 lineNo() const;

    AppContext &m_context;
    QuotationHost &m_host;
    QuotationIdentity m_identity;
    FormToolbar *m_toolbar = nullptr;
    quotation_lines::QuotationLabels m_quotation;
    QLabel *m_lineNo = nullptr;
    QDateEdit *m_date = nullptr;
    QComboBox *m_head = nullptr;
    QLabel *m_headCode = nullptr;
    QLineEdit *m_count = nullptr;
    QLineEdit *m_rate = nullptr;
    QLabel *m_total = nullptr;
    QLineEdit *m_remarks = nullptr;
    VbGrid *m_list = nullptr;
};
