#pragma once
#include "app/app_context.h"
#include <QDialog>

class QLineEdit;
class QPushButton;

// "CONFIGURE SMTP": the one SMTP account the mail senders use.
class frm_SMTP : public QDialog {
    Q_OBJECT
public:
    explicit frm_SMTP(AppContext &context, QWidget *parent = nullptr);

    void Show_Record();
    void Save_Record();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString keyFile() const;
    void pickCaFile();

    AppContext &m_context;
    QLineEdit *m_userName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_senderName = nullptr;
    QLineEdit *m_senderEmail = nullptr;
    QLineEdit *m_caFile = nullptr;  // this workstation's, kept in its settings file
    QPushButton *m_pickCaFile = nullptr;
    QPushButton *m_save = nullptr;
    bool m_passwordStored = false;
    bool m_keyFileMissing = false;  // the stored password needs a key file this workstation lacks
    QString m_otherKeyProblem;      // why this workstation's key file does not open the stored password
};
