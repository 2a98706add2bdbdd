#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/bank/bank_posting_save.h"
#include "postings/bank/bank_posting_twins.h"
#include <QWidget>

// The bank debit posting frm_BDAP01 and the bank credit posting frm_BCAP01:
// one form, the twin's table (bank_posting_twins.h) telling them apart. A
// posting is entered, saved as its one row and shown again locked; a stored
// posting is never reopened here.
class frm_BankPosting : public QWidget {
    Q_OBJECT
public:
    frm_BankPosting(AppContext &context, BankTwin twin, QWidget *parent = nullptr);
    ~frm_BankPosting() override;

    void Load_Init(bool newPosting);
    bool Load_AccCode();  // false when the read failed (and was told)
    void Show_AccCode();
    void Load_BankDetails();
    void Show_BankID();
    void Chk_DocStat();
    // Shows the stored posting of the form's number; false when it is not found.
    bool Show_Record();
    void Save_Record();

    qint64 documentNumber() const { return m_number; }

private:
    void buildFields();
    void newPosting();
    BankPostingEntry gather() const;

    AppContext &m_context;
    const BankTwinTraits &m_traits;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr;
    QDateEdit *m_docDate = nullptr;
    QLabel *m_docNo = nullptr;
    QComboBox *m_accCode = nullptr;
    QLabel *m_accDesc = nullptr;
    QComboBox *m_bank = nullptr;
    QLabel *m_bankCode = nullptr;
    QLineEdit *m_remarks = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_words = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_updatedBy = nullptr;
    // What the form acts on, as its look-ups found them.
    qint64 m_number = 0;
    qint64 m_bankId = 0;
    QString m_accountDesc;
    bool m_saving = false;
};
