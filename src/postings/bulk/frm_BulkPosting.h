#pragma once
#include "app/app_context.h"
#include "app/form_code_list.h"
#include "app/form_widgets_fwd.h"
#include "postings/bulk/bulk_list.h"
#include "postings/bulk/bulk_setup.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include <QWidget>

// A bulk posting (frm_FTCR_BulkPosting paid to a party, frm_FRDB_BulkPosting
// received from one): one amount per booking of a party listed, saved under
// one number as a pair of rows per booking, and shown again locked. The setup
// gives its codes and texts.
class frm_BulkPosting : public QWidget {
    Q_OBJECT
public:
    frm_BulkPosting(AppContext &context, const BulkSetup &setup, QWidget *parent = nullptr);
    ~frm_BulkPosting() override;

    void Load_Init(bool newBatch);
    // False when the read failed (and was told).
    bool Load_DBBank();
    bool Load_PaymentMode();
    void Show_DBBankCode();
    void Show_PaymentCode();
    void Show_PartyName();
    void Load_EmptyGrid1();
    void Load_EmptyGrid2();
    void Load_Grid2();
    void Show_CBPTBalance();
    void Add_ToList();
    void Calc_Total();
    void Chk_DocStatus();
    void Save_Record();
    void Show_Record();
    // Shows the stored batch of a number (the search's pick).
    void showBatch(qint64 number);

    qint64 documentNumber() const { return m_number; }
    const BulkList &postingList() const { return m_list; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildFields();
    QWidget *buildPostingArea();
    void searchParty();
    void searchBatch();
    void setAmountOpen(bool open, const QString &whyOff);
    void deleteLine();
    bool locked() const;

    AppContext &m_context;
    const BulkSetup &m_setup;
    FormCodeList m_codes{kBalanceListKey};
    BulkList m_list;      // the posting list
    qint64 m_number = 0;  // the batch shown, 0 for a new one
    FormToolbar *m_toolbar = nullptr;
    PartyDocHead m_head;
    QComboBox *m_bank = nullptr;
    QLabel *m_bankId = nullptr;
    QComboBox *m_payMode = nullptr;
    QLabel *m_payModeId = nullptr;
    QLineEdit *m_instrNo = nullptr;
    MaskedDateBox *m_instrDate = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_words = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_cancelledByOn = nullptr;
    QLineEdit *m_bookingNo = nullptr;
    QLabel *m_balance = nullptr;
    QLineEdit *m_amount = nullptr;
    QPushButton *m_add = nullptr;
    VbGrid *m_grid1 = nullptr;
    VbGrid *m_grid2 = nullptr;
};
