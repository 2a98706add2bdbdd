#pragma once
#include "quotation/lines/quotation_line_dialog.h"

class QComboBox;
class QDateEdit;

// ADD OTHER CHARGES: adds, changes and deletes the other-charge lines of the
// quotation open in the quotation form, which it asks to reload and re-save
// after every change.
class frm_BQ_AddOthrCharges : public QuotationLineDialog {
    Q_OBJECT
public:
    frm_BQ_AddOthrCharges(AppContext &context, QuotationHost &host, QWidget *parent = nullptr);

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
    void reloadLines() override { Load_GridOthrCost(); }
    void showPickedLine() override { Show_Record(); }

    QDateEdit *m_date = nullptr;
    QComboBox *m_head = nullptr;
    QLabel *m_headCode = nullptr;
};
