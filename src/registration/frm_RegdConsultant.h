#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include <QWidget>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VbGrid;

// REGISTRATION - TOUR CONSULTANT: the consultants to whom leads belong, each
// tied to a login and given the role that decides which leads he sees.
class frm_RegdConsultant : public QWidget {
    Q_OBJECT
public:
    explicit frm_RegdConsultant(AppContext &context, QWidget *parent = nullptr);
    ~frm_RegdConsultant() override;

    void Load_TCRole();
    void Load_Init(bool newRecord);
    void Load_EmptyGrid1();
    void Load_Grid1();
    void Show_LoginDetails();
    void Show_ConsultantDetails();
    void Save_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void pickRow(int row);

    AppContext &m_context;
    MasterKey m_key;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_mobile = nullptr;
    QComboBox *m_role = nullptr;
    QLineEdit *m_login = nullptr;
    QLabel *m_loginName = nullptr;
    QLabel *m_createdByOn = nullptr;
    QLabel *m_updateByOn = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_show = nullptr;
    VbGrid *m_grid = nullptr;
};
