#pragma once
#include "app/form_code_list.h"
#include "queries/ledger_query_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// LIST OF CBPT BALANCES CONSULTANT WISE: the bookings with a debit or a
// credit balance for their bill-to party (Grid1), a total per tour
// consultant (Grid2) and the grand total (Grid3), for all consultants or one.
class frm_LstCBPTBal_ConsultWise : public LedgerQueryForm {
    Q_OBJECT
public:
    explicit frm_LstCBPTBal_ConsultWise(AppContext &context, QWidget *parent = nullptr);

    void Show_ConsultName();
    void Load_DBCR();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void showRecords();
    void Exp_Xls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchConsultant();

    FormCodeList m_codes{"LDOP"};
    QComboBox *m_side = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_one = nullptr;
    QLineEdit *m_code = nullptr;
    QLabel *m_name = nullptr;
    VbGrid *m_grid1 = nullptr;
    VbGrid *m_grid2 = nullptr;
    VbGrid *m_grid3 = nullptr;
};
