#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// CANCEL ADV NOTE CREDIT POSTING - ANCP01: shows a hotel advice note of any
// status by its number and marks it cancelled with a reason. The
// cancellation acts on the note shown, whatever number is typed since.
class frm_CNCL_ANCP01 : public QDialog {
    Q_OBJECT
public:
    explicit frm_CNCL_ANCP01(AppContext &context, QWidget *parent = nullptr);

    void Load_Init();
    void Show_Record();
    void CNCL_Record();

private:
    void buildControls();
    void showNumber(qint64 number);
    void lockReason(bool locked);

    AppContext &m_context;
    qint64 m_shown = 0;  // the note shown; 0 while none is
    QLabel *m_docCode = nullptr;
    QLineEdit *m_docNo = nullptr;
    QLabel *m_docDate = nullptr;
    QLabel *m_partyName = nullptr;
    QLabel *m_partyCode = nullptr;
    QLabel *m_chkIn = nullptr;
    QLabel *m_chkOut = nullptr;
    QLabel *m_hotelName = nullptr;
    QLabel *m_mealPlan = nullptr;
    QLabel *m_roomCost = nullptr;
    QLabel *m_extBedCost = nullptr;
    QLabel *m_cwbCost = nullptr;
    QLabel *m_cnbCost = nullptr;
    QLabel *m_grandTotal = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_reason = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_cnclByOn = nullptr;
    QPushButton *m_cancel = nullptr;
};
