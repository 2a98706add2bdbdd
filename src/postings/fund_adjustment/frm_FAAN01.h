#pragma once
#include "app/app_context.h"
#include "app/form_code_list.h"
#include "app/form_widgets_fwd.h"
#include "postings/fund_adjustment/booking_balance.h"
#include "postings/misc_advice/misc_advice_form_parts.h"
#include <QDialog>

// The fund adjustment advice note: enters new adjustments only; after a save
// it shows the adjustment it has just written, locked, until New.
class frm_FAAN01 : public QDialog {
    Q_OBJECT
public:
    explicit frm_FAAN01(AppContext &context, QWidget *parent = nullptr);
    ~frm_FAAN01() override;

    void Load_Init(bool newAdjustment);
    void Show_PartyName();
    void Show_CBPTBalance();
    void Save_Record();
    void Show_Record();
    void Chk_DocStatus();

private:
    void buildControls();
    void searchParty();
    void showBooking(const QDate &date, const QString &balanceText);

    AppContext &m_context;
    FormCodeList m_codes{kBalanceListKey};
    qint64 m_number = 0;  // the number drawn by the last save, 0 for a new adjustment
    FormToolbar *m_toolbar = nullptr;
    PartyDocHead m_head;
    QLineEdit *m_bookingNo = nullptr;
    QLabel *m_bookingDate = nullptr;
    QLabel *m_balance = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_amount = nullptr;
    QLabel *m_words = nullptr;
    QLineEdit *m_remarks = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_createdByOn = nullptr;
};
