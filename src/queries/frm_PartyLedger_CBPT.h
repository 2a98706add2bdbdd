#pragma once
#include "app/form_code_list.h"
#include "queries/ledger_query_form.h"

class QLabel;
class QLineEdit;

// PARTY LEDGER CBPT WISE: one party's open balance booking by booking, with
// each booking's bill-to party and date, and the grand totals in Grid2.
class frm_PartyLedger_CBPT : public LedgerQueryForm {
    Q_OBJECT
public:
    explicit frm_PartyLedger_CBPT(AppContext &context, QWidget *parent = nullptr);

    void Show_PartyName();
    // False when the read failed: the bookings shown stay.
    bool Load_Grid1();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Exp_Xls();

private:
    FormCodeList m_codes{"LDOP"};
    QLineEdit *m_partyCode = nullptr;
    QLabel *m_partyName = nullptr;
    VbGrid *m_grid1 = nullptr;
    VbGrid *m_grid2 = nullptr;
};
