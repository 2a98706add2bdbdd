#pragma once
#include "app/app_context.h"
#include <QDialog>
#include <functional>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;

// ACTION TAKEN BY CONSULTANT ( BLFC01 ): records the file number, the follow-up
// action and the new status of the lead selected in the browser. `onSaved`
// refills the browser's list.
class frm_BusinessLead_Action : public QDialog {
    Q_OBJECT
public:
    frm_BusinessLead_Action(AppContext &context, qint64 leadNumber, QWidget *parent = nullptr,
                            std::function<void()> onSaved = {});
    ~frm_BusinessLead_Action() override;

    void Load_Status();
    void Show_StatusCode();
    void Show_Record();
    void Save_Record();

private:
    void buildControls();
    void clearShown();

    AppContext &m_context;
    qint64 m_leadNumber;
    std::function<void()> m_onSaved;
    QString m_keptStatus; // a locking status added to the list for this lead
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_leadCode = nullptr;
    QLabel *m_leadDate = nullptr;
    QLabel *m_partyCode = nullptr;
    QLabel *m_desc = nullptr;
    QLabel *m_pax = nullptr;
    QLabel *m_children = nullptr;
    QLabel *m_childAges = nullptr;
    QLabel *m_startDate = nullptr;
    QLabel *m_days = nullptr;
    QLabel *m_endDate = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    QLineEdit *m_fileNo = nullptr;
    QLineEdit *m_response = nullptr;
    QComboBox *m_status = nullptr;
    QLabel *m_statusCode = nullptr;
};
