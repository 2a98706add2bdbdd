#pragma once
#include "app/app_context.h"
#include <QDialog>

class FormToolbar;
class QLabel;
class QLineEdit;

// "WEB PASSWORD CHANGE": sets the web password of the party that the party
// master hands over (its code and name).
class frm_PartyWebAccess : public QDialog {
    Q_OBJECT
public:
    frm_PartyWebAccess(AppContext &context, const QString &partyCode, const QString &partyName,
                       QWidget *parent = nullptr);

    void Show_Record();
    void Save_Record();

private:
    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_partyCode = nullptr;
    QLabel *m_partyName = nullptr;
    QLineEdit *m_password = nullptr;
    QLabel *m_byOn = nullptr;
    QString m_passwordToSave;
};
