#pragma once
#include "app/form_code_list.h"
#include "queries/ledger_query_form.h"

class QComboBox;
class QLabel;

// The outstanding lists: every party with a debit ("DB") or credit ("CR")
// balance over the party ledger's codes (frm_LstPO, highest balance first)
// or over the miscellaneous accounts' codes (frm_LstPO_MA, lowest first),
// with the grand total under the list.
enum class OutstandingBook { Party, MiscAccount };

class frm_LstPO : public LedgerQueryForm {
    Q_OBJECT
public:
    frm_LstPO(AppContext &context, OutstandingBook book, QWidget *parent = nullptr);

    void Load_EmptyGrid1();
    void Load_DBCR();
    void Load_Grid1();
    void Exp_Xls();

private:
    OutstandingBook m_book;
    FormCodeList m_codes;
    QComboBox *m_side = nullptr;
    QLabel *m_total = nullptr;
    VbGrid *m_grid1 = nullptr;
};
