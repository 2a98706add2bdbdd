#pragma once
#include "app/app_context.h"
#include "db/code_lists.h"
#include <QDialog>

class FormToolbar;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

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
    CodeList m_codes;     // the "LDOP" list, read once when the form opens
    qint64 m_number = 0;  // the number drawn by the last save, 0 for a new adjustment
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr;
    QLabel *m_docNo = nullptr;
    QDateEdit *m_docDate = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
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
