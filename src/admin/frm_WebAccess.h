#pragma once
#include "app/app_context.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Allowe / Deny Web Access": shows a login by its id and sets its flag.
class frm_WebAccess : public QDialog {
    Q_OBJECT
public:
    explicit frm_WebAccess(AppContext &context, QWidget *parent = nullptr);

    void Load_WebAccess();
    void Show_LoginDetails();
    void Save_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_context;
    QLineEdit *m_loginId = nullptr;
    QLabel *m_fullName = nullptr;
    QComboBox *m_webAccess = nullptr;
    QPushButton *m_save = nullptr;
    qint64 m_shownLogin = 0;  // the login the save writes: the one on show
};
