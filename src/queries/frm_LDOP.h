#pragma once
#include "app/form_code_list.h"
#include "queries/ledger_query_form.h"

class QLabel;
class QLineEdit;

// The ledger of a party ("LDOP") or of a miscellaneous account ("LDMA")
// between two dates: Grid2 the totals as at the to day, Grid1 the postings
// of the period newest first with the balance before and after each, Grid3
// the period's totals. One form, two set-ups.
enum class LedgerBook { Party, MiscAccount };

class frm_LDOP : public LedgerQueryForm {
    Q_OBJECT
public:
    frm_LDOP(AppContext &context, LedgerBook book, QWidget *parent = nullptr);

    void Show_PartyName();
    // The ledger of `party`; false when its read failed, the one shown left as it was.
    bool Load_Grid1(qint64 party);
    void Load_EmptyGrid1();
    void Load_EmptyGrid3();
    void Exp_Xls();

private:
    void buildControls();
    void searchParty();
    void fillTotals(VbGrid *grid, const struct LedgerTotals &totals);

    LedgerBook m_book;
    FormCodeList m_codes;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QLabel *m_partyName = nullptr;
    VbGrid *m_grid1 = nullptr;
    VbGrid *m_grid2 = nullptr;
    VbGrid *m_grid3 = nullptr;
};
