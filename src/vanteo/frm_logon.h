#pragma once
#include "app/app_context.h"
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The logon: checks the user name, then name and password together, stamps the
// login and hands the login values over.
class frm_logon : public QDialog {
    Q_OBJECT
public:
    // `anotherCopyRunning` tells whether this workstation already runs the program.
    frm_logon(AppContext &context, std::function<bool()> anotherCopyRunning, QWidget *parent = nullptr);

    // The form's load; false when it closed itself (second copy, no connection).
    bool Load_Form();
    void Validate_UsrName();
    void Validate_Passwd();
    bool nameAccepted() const { return m_nameAccepted; }

signals:
    void loggedIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();

    AppContext &m_context;
    std::function<bool()> m_anotherCopyRunning;
    bool m_nameAccepted = false;
    QLabel *m_location = nullptr;
    QLabel *m_fullName = nullptr;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_login = nullptr;
    QPushButton *m_cancel = nullptr;
};
