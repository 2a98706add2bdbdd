#pragma once
#include "app/app_context.h"
#include "leads/lead_role.h"
#include <QWidget>

class FormToolbar;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VbGrid;

// BUSINESS LEADS: the consultants' hub for leads. Lists the leads of the chosen
// filters in their status colours, opens the entry form on a new lead and the
// action form on the lead clicked in the list.
class frm_BusinessLeads : public QWidget {
    Q_OBJECT
public:
    explicit frm_BusinessLeads(AppContext &context, QWidget *parent = nullptr);
    ~frm_BusinessLeads() override;

    bool Load_LeadStatus();  // false when the read failed (and was told)
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_ConsultantName();
    void Lock_Cntrl(bool lock);
    void Chk_LeadCode();

    // The role read at opening (Cons_Role) and the rule built on it.
    const LeadAccess &access() const { return m_access; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    // Reads the user's consultant and role afresh and sets the buttons and
    // filters by them; false when the read failed (and was told).
    bool applyRole();
    void showRole();  // the buttons and filters by the role read last
    void selectRow(int row);
    void openEntry();
    void openAction();
    void searchConsultant();

    AppContext &m_context;
    LeadAccess m_access;
    bool m_roleShown = false;  // the buttons and filters were set by a role
    FormToolbar *m_toolbar = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QRadioButton *m_options[5] = {};
    QComboBox *m_status = nullptr;
    QLineEdit *m_consCode = nullptr;
    QPushButton *m_srcCons = nullptr;
    QLabel *m_consName = nullptr;
    QLineEdit *m_partyCode = nullptr;
    QLineEdit *m_leadNo = nullptr;
    QLineEdit *m_mail = nullptr;
    QPushButton *m_show = nullptr;
    QLabel *m_leadCode = nullptr;
    QLabel *m_leadLock = nullptr;
    VbGrid *m_grid = nullptr;
    QLabel *m_desc = nullptr;
};
