#pragma once
#include "app/app_context.h"
#include "leads/lead_role.h"
#include <QDialog>
#include <functional>

class FormToolbar;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// ADD BUSINESS LEAD FOR CONSULTANT ( BLFC01 ): enters a new lead or modifies one
// brought in by the lead search. `onSaved` refills the browser's list.
class frm_BusinessLead_Add : public QDialog {
    Q_OBJECT
public:
    frm_BusinessLead_Add(AppContext &context, QWidget *parent = nullptr, std::function<void()> onSaved = {});
    ~frm_BusinessLead_Add() override;

    void Load_Init(bool newLead);
    // Reads the user's consultant and role afresh and sets the form by them;
    // false when the read failed (and was told).
    bool Chk_TCRole();
    void Lock_Cntrl(bool lock);
    bool Load_LeadType();  // false when the read failed (and was told)
    bool Lead_Request();   // the same
    void Load_LeadStatus();
    void Show_LeadTypeCode();
    void Show_LeadForCode();
    void Show_LeadStatusCode();
    void Show_ConsName();
    // False when the party could not be read (the error is shown).
    bool Show_PartyDetails();
    bool readAccess();  // false when the read failed (and was told)
    void Calc_EndDate();
    void Save_Record();
    void Show_Record();
    void Lck_UnLck_Lead();

    // The lead search's hand-back: shows the picked lead.
    void showLead(qint64 number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void updateSave();
    void chooseStatus(const QString &name);
    void dropKeptStatus();
    void searchParty();
    void searchConsultant();

    AppContext &m_context;
    std::function<void()> m_onSaved;
    LeadAccess m_access;
    QString m_keptStatus; // a locking status added to the list for the lead shown
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_docCode = nullptr;
    QLabel *m_docNo = nullptr;
    qint64 m_unstoredNo = 0;  // drawn by a save that then failed: shown only once stored
    QDateEdit *m_docDate = nullptr;
    QLineEdit *m_consCode = nullptr;
    QPushButton *m_srcCons = nullptr;
    QLabel *m_consName = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QPushButton *m_srcParty = nullptr;
    QLabel *m_partyName = nullptr;
    QLabel *m_partyType = nullptr;
    QComboBox *m_leadType = nullptr;
    QLabel *m_leadTypeCode = nullptr;
    QComboBox *m_leadFor = nullptr;
    QLabel *m_leadForCode = nullptr;
    QPlainTextEdit *m_desc = nullptr;
    QLineEdit *m_pax = nullptr;
    QLineEdit *m_children = nullptr;
    QLineEdit *m_childAges = nullptr;
    QDateEdit *m_startDate = nullptr;
    QLineEdit *m_days = nullptr;
    QLabel *m_endDate = nullptr;
    QLineEdit *m_touristName = nullptr;
    QLineEdit *m_touristMob = nullptr;
    QLineEdit *m_email = nullptr;
    QComboBox *m_status = nullptr;
    QLabel *m_statusCode = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    QLabel *m_leadLock = nullptr;
    QLabel *m_lockByOn = nullptr;
};
