#pragma once
#include "app/listing_form.h"
#include "postings/bank/bank_lists.h"

class QComboBox;

// LIST FUND TRANSFER CREDIT FROM BANK: the bank-to-bank transfers of one code
// (BTCR01, the sending side, or BTDB01, the receiving side) between two dates
// in one status, oldest first, with both banks on each line and the totals by
// status and bank and by status. Enter or a double click on a line previews
// its transfer's voucher. Reads only.
class frm_LstFTCB01 : public ListingForm {
    Q_OBJECT
public:
    explicit frm_LstFTCB01(AppContext &context, QWidget *parent = nullptr);

    void Load_DocCode();
    void Load_Status();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_EmptyGrid3();
    void Load_Grid1();
    void Load_Grid2();
    void Load_Grid3();

protected:
    void showRecords() override { Load_Grid1(); }
    void rowOpened(int row) override;

private:
    void buildFilters();
    BankListFilter currentFilter() const;
    bool readOk(const Outcome &outcome);

    BankListRead m_read; // the totals of the last read, shown by Load_Grid2 and Load_Grid3
    void printTransfer(qint64 number);

    QComboBox *m_docCode = nullptr;
};
