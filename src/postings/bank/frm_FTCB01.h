#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/bank/bank_transfer_save.h"
#include <QWidget>

// FUND TRANSFER CREDIT FROM BANK ( FTCB01 ): a transfer of money from one of
// the firm's banks to another, credited from the first under a from-head and
// debited to the second under a to-head. New transfers only: a saved transfer
// stays on the form, locked with Print on, until New or Close.
class frm_FTCB01 : public QWidget {
    Q_OBJECT
public:
    explicit frm_FTCB01(AppContext &context, QWidget *parent = nullptr);
    ~frm_FTCB01() override;

    void Load_Init(bool newTransfer);
    // False when the read failed (and was told).
    bool Load_FrmAccCode();
    bool Load_ToAccCode();
    bool Load_BankDetails();
    void Load_PaymentMode();
    void Show_FrmAccCode();
    void Show_ToAccCode();
    void Show_FrmBankID();
    void Show_ToBankID();
    void Show_ModeID();
    void Chk_DocStat();
    void Save_Record();

    qint64 documentNumber() const { return m_number; }

private:
    void buildFields();
    void newTransfer();
    void print();
    TransferEntry gather() const;

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr;
    QDateEdit *m_docDate = nullptr;
    QLabel *m_docNo = nullptr;
    QComboBox *m_frmAccCode = nullptr;
    QLabel *m_frmAccDesc = nullptr;
    QComboBox *m_frmBank = nullptr;
    QLabel *m_frmBankCode = nullptr;
    QComboBox *m_toAccCode = nullptr;
    QLabel *m_toAccDesc = nullptr;
    QComboBox *m_toBank = nullptr;
    QLabel *m_toBankCode = nullptr;
    QComboBox *m_payMode = nullptr;
    QLabel *m_modeId = nullptr;
    QLineEdit *m_instrNo = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_words = nullptr;
    QLineEdit *m_remarks = nullptr;
    QLabel *m_updatedBy = nullptr;
    QLabel *m_status = nullptr;
    // What the form acts on, as its look-ups found them.
    qint64 m_number = 0;
    qint64 m_frmBankId = 0;
    qint64 m_toBankId = 0;
    qint64 m_payModeId = 0;
    QString m_frmAccountDesc;
    bool m_saving = false;
};
