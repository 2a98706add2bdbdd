#pragma once
#include "app/app_context.h"
#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class frm_Update_CBPT_Ops;

// UPDATE CBPT LOG SHEET - OPERATION: the action taken and the operations
// status of the booking picked on the log sheet. The booking is taken once,
// when the dialog opens; each save reloads the log sheet.
class frm_Update_CBPT_Ops_Upd : public QDialog {
    Q_OBJECT
public:
    frm_Update_CBPT_Ops_Upd(AppContext &context, frm_Update_CBPT_Ops *logSheet, QWidget *parent = nullptr);

    void Load_Status();
    void Show_StatusCode();
    void Show_Record();
    void Save_Record();

private:
    void buildControls();

    AppContext &m_context;
    frm_Update_CBPT_Ops *m_logSheet;
    std::optional<qint64> m_booking;
    qint64 m_statusCode = 0;

    QLabel *m_bookingLabel = nullptr, *m_statusCodeLabel = nullptr;
    QLineEdit *m_action = nullptr;
    QComboBox *m_status = nullptr;
};
