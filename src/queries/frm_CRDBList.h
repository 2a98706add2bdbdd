#pragma once
#include "app/form_code_list.h"
#include "queries/crdb_list.h"
#include "queries/ledger_query_form.h"

class QLabel;

// CRDIT - DEBIT LISTING: the period's debit and credit totals per document
// code and account head (Grid1) and per bank (Grid2), each bank's balance
// over all dates (Grid4) and the grand balance (Grid3). The export writes Grid1.
class frm_CRDBList : public LedgerQueryForm {
    Q_OBJECT
public:
    explicit frm_CRDBList(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_EmptyGrid4();
    // Each fills its list with what was read.
    void Load_Grid1(const LedgerRows<CrdbHeadLine> &lines);
    void Load_Grid2(const LedgerRows<CrdbBankLine> &lines);
    void Load_Grid3(const ReadResult<Money> &balance);
    void Load_Grid4(const LedgerRows<CrdbBankBalance> &lines);
    void showRecords();
    void Exp_Xls();

private:
    void showPeriod();

    FormCodeList m_codes{"CRDB"};
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLabel *m_period = nullptr;
    VbGrid *m_grid1 = nullptr;
    VbGrid *m_grid2 = nullptr;
    VbGrid *m_grid3 = nullptr;
    VbGrid *m_grid4 = nullptr;
};
