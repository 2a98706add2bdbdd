#pragma once
#include "queries/ledger_query_form.h"

// LIST OF PROFIT LOSS TOUR WISE: money received against money paid out for
// the bookings whose tour starts between two dates, with a totals line.
class frm_LstPLTourwise : public LedgerQueryForm {
    Q_OBJECT
public:
    explicit frm_LstPLTourwise(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_Grid1();
    void Exp_Xls();

private:
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    VbGrid *m_grid1 = nullptr;
    VbGrid *m_grid2 = nullptr;
};
