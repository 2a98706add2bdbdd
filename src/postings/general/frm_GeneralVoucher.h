#pragma once
#include "app/app_context.h"
#include "app/form_code_list.h"
#include "postings/general/general_voucher_fields.h"
#include "postings/general/general_voucher_save.h"
#include "postings/general/general_voucher_twins.h"
#include <QWidget>

class FormToolbar;

// The general expense voucher frm_APCM01 ("AMOUNT PAYMENT CREDIT
// MISCELLANEOUS") and the general income voucher frm_FRDM01: one form, the
// twin's table (general_voucher_twins.h) telling them apart. A voucher is
// entered, saved as its pair of rows and shown again locked; a stored voucher
// is never reopened here.
class frm_GeneralVoucher : public QWidget {
    Q_OBJECT
public:
    frm_GeneralVoucher(AppContext &context, VoucherTwin twin, QWidget *parent = nullptr);
    ~frm_GeneralVoucher() override;

    void Load_Init(bool newVoucher);
    // False when the read failed (and was told).
    bool Load_AccCode();
    bool Load_BankDetails();
    bool Load_Paymode();
    void Show_AccCode();
    void Show_BankID();
    void Show_InstrBankID();
    void Show_PayModeID();
    void Chk_PayMode();
    void Chk_DocStat();
    void Show_PartyName();
    void Show_Balance();
    // Shows the stored voucher of the form's number; false when it is not found.
    bool Show_Record();
    void Save_Record();

    // The number of the voucher on the form: 0 until a save draws one.
    qint64 documentNumber() const { return m_number; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void newVoucher();
    void choosePayMode();
    void applyFieldStates();
    void searchParty();
    void print();
    void showNotice(bool shown);
    void showFailedRead(const QString &error);
    QString status() const;
    VoucherEntry gather() const;

    AppContext &m_context;
    const VoucherTwinTraits &m_traits;
    FormToolbar *m_toolbar = nullptr;
    VoucherFields m_f;
    FormCodeList m_balanceCodes{"LDMA"};
    // What the form acts on, as its look-ups found them.
    qint64 m_number = 0;
    qint64 m_ownBankId = 0;
    qint64 m_modeId = 0;
    qint64 m_instrBankId = 0;
    QString m_accountDesc;
    // The state the status and the cash rule leave the fields in.
    bool m_fieldsOpen = true;
    bool m_cash = false;
    bool m_saving = false;
};
