#pragma once
#include "app/listing_form.h"
#include "queries/list_apcm01_rows.h"
#include "reports/general_voucher_command.h"

class QComboBox;
class QLabel;

// The two lists of general vouchers: which one a form is.
enum class VoucherList { Expense, Income };

// LIST AMOUNT PAYMENT CREDIT BY MISC EXPENSES (frm_LstAPCM01) and LIST OF FUND
// RECEIVE DEBIT FROM MISC A/C (frm_LstFRDM01): the general expense or income
// vouchers of a period, of one status, for all, one party, one bank or one
// account head, with their sums per head (Grid2) and per bank (Grid3). A
// double click or Enter on a voucher's row previews its printed voucher.
class frm_LstAPCM01 : public ListingForm {
    Q_OBJECT
public:
    frm_LstAPCM01(AppContext &context, VoucherList which, QWidget *parent = nullptr);

    // False when the read failed (and was told).
    bool Load_Bank();
    bool Load_AccCode();
    void Src_AccDesc();
    bool Load_Status();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_Grid1();
    void Load_Grid2();
    void Load_Grid3();

protected:
    void showRecords() override { Load_Grid1(); }
    void layOutGrids() override;
    void rowOpened(int row) override;

private:
    DocumentListFilter currentFilter() const;

    QString m_code;
    VoucherPrint m_print;
    QComboBox *m_accCode = nullptr;
    QLabel *m_accDesc = nullptr;
    list_apcm01::Read m_read;  // the last list read, its totals with it
};
