#pragma once
#include "postings/bank/bank_list_form.h"
#include "postings/bank/bank_posting_twins.h"

class QComboBox;

// The lists of bank debit postings (frm_LstBDAP01) and of bank credit postings
// (frm_LstBCAP01): one design in two setups. The postings of one code between
// two dates, for one bank or every bank and one status, newest first, with
// their totals by status and bank and by status. Reads only; the export
// writes the detail grid.
class frm_LstBankPostings : public BankListForm {
    Q_OBJECT
public:
    frm_LstBankPostings(AppContext &context, BankTwin twin, QWidget *parent = nullptr);

    bool Load_BankDetails();  // false when the read failed (and was told)

protected:
    BankListFilter currentFilter() const override;
    QStringList statusCodes() const override { return {m_code}; }

private:
    void buildFilters();

    QString m_code;
    BankTwin m_twin;
    QComboBox *m_bank = nullptr;
};
