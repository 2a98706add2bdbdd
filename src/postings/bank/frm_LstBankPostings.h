#pragma once
#include "app/listing_form.h"
#include "postings/bank/bank_lists.h"
#include "postings/bank/bank_posting_twins.h"

class QComboBox;

// The lists of bank debit postings (frm_LstBDAP01) and of bank credit postings
// (frm_LstBCAP01): one design in two setups. The postings of one code between
// two dates, for one bank or every bank and one status, newest first, with
// their totals by status and bank and by status. Reads only; the export
// writes the detail grid.
class frm_LstBankPostings : public ListingForm {
    Q_OBJECT
public:
    frm_LstBankPostings(AppContext &context, BankTwin twin, QWidget *parent = nullptr);

    void Load_BankDetails();
    void Load_Status();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_Grid1();
    void Load_Grid2();
    void Load_Grid3();

protected:
    void showRecords() override { Load_Grid1(); }

private:
    void buildFilters();
    BankListFilter currentFilter() const;
    // Shows why a read failed; true when it did not.
    bool readOk(const Outcome &outcome);

    BankListRead m_read; // the totals of the last read, shown by Load_Grid2 and Load_Grid3

    QString m_code;
    BankTwin m_twin;
    QComboBox *m_bank = nullptr;
};
