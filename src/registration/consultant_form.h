#pragma once
#include "app/app_context.h"
#include "masters/master_common.h"
#include "registration/consultant_register.h"
#include <QWidget>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VbGrid;

// The consultant registration form that both twins use: entry fields above, the
// name-searched list below, a row picked in the list loaded for editing. What
// differs is the table, counter and login link (`kind`) and the captions.
struct ConsultantFormText {
    QString objectName;
    QString caption;
    QString codeCaption;
};

class ConsultantRegisterForm : public QWidget {
    Q_OBJECT
public:
    ~ConsultantRegisterForm() override;

    void Load_TCRole();
    void Load_Init(bool newRecord);
    void Load_EmptyGrid1();
    void Load_Grid1();
    // False when the login could not be read (the error is shown).
    bool Show_LoginDetails();
    void Show_ConsultantDetails();
    void Save_Record();

protected:
    ConsultantRegisterForm(AppContext &context, const ConsultantKind &kind, const ConsultantFormText &text,
                           QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls(const ConsultantFormText &text);
    void pickRow(int row);
    void followOwnLink();

    AppContext &m_context;
    const ConsultantKind &m_kind;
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
