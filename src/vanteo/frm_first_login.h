#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLineEdit;

// Asked once, on a database that holds no login yet: the company's name, city
// and state, which COMPANY PROFILE corrects later, and the first
// administrator's login, stored as the logins form stores one. No password is
// built in.
class frm_FirstLogin : public QDialog {
    Q_OBJECT
public:
    explicit frm_FirstLogin(AppContext &context, QWidget *parent = nullptr);
    void Save_Record();

private:
    AppContext &m_context;
    QLineEdit *m_companyName;
    QLineEdit *m_city;
    QLineEdit *m_state;
    QLineEdit *m_loginName;
    QLineEdit *m_fullName;
    QLineEdit *m_password;
    QLineEdit *m_passwordAgain;
};
