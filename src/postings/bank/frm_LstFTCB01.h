#pragma once
#include "postings/bank/bank_list_form.h"

class QComboBox;

// LIST FUND TRANSFER CREDIT FROM BANK: the bank-to-bank transfers of one code
// (BTCR01, the sending side, or BTDB01, the receiving side) between two dates
// in one status, oldest first, with both banks on each line and the totals by
// status and bank and by status. Enter or a double click on a line previews
// its transfer's voucher. Reads only.
class frm_LstFTCB01 : public BankListForm {
    Q_OBJECT
public:
    explicit frm_LstFTCB01(AppContext &context, QWidget *parent = nullptr);

    void Load_DocCode();

protected:
    BankListFilter currentFilter() const override;
    QStringList statusCodes() const override;
    void listed(int count) override;
    void rowOpened(int row) override;

private:
    void buildFilters();
    void printTransfer(qint64 number);

    QComboBox *m_docCode = nullptr;
};
