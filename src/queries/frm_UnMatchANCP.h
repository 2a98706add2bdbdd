#pragma once
#include "queries/ledger_query_form.h"

class QComboBox;
class QLabel;
class QRadioButton;

// SHOW UN-MATCHED ANCP WITH QUOTATION: the approved bookings whose tour
// starts between two dates with their quotation's hotel and vehicle lines
// beside their hotel and vehicle advice notes, in their status's colours.
class frm_UnMatchANCP : public LedgerQueryForm {
    Q_OBJECT
public:
    explicit frm_UnMatchANCP(AppContext &context, QWidget *parent = nullptr);

    void Load_CBPTStatus();
    void Show_StatCode();
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Exp_Xls();
    void updateStatus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_one = nullptr;
    QComboBox *m_status = nullptr;
    QLabel *m_statusCode = nullptr;
    qint64 m_code = 0; // the code of the status chosen, 0 for a name no status has
    QPushButton *m_update = nullptr;
    VbGrid *m_grid1 = nullptr;
};
