/*
 * Declares a window that pairs a grid of logins with the boxes for a single login. The listed
 * logins are kept in m_rows, m_loginId tells a change from a new entry, and m_passwordToSave holds
 * a password apart from the text in its box.
 */
#pragma once
#include "admin/logins.h"
#include "app/app_context.h"
#include "admin/frm_WebAccess.h"
#include <QPointer>
#include <QWidget>

class FormToolbar;
class QComboBox;
class QLabel;
class QLineEdit;
class VbGrid;

// "Manage Logins": lists, adds, changes and deletes the logins.
class frm_AddLogins : public QWidget {
    Q_OBJECT
public:
    explicit frm_AddLogins(AppContext &context, QWidget *parent = nullptr);

    void Load_EmplLogins();
    void Load_DepartmentDetails();
    void Load_Designation();
    void Load_NewRec();
    void Save_Rec();
    void Del_Login();
    void Show_WebAccess();
    void pickRow(int row);

    // The login the next save changes; 0 while a new login is entered.
    qint64 loadedLogin() const { return m_loginId; }
    frm_WebAccess *webAccessForm() const { return m_webAccess; }

protected:
    bool event(QEvent *event) override;

private:
    void buildControls();
    void showLoginId(qint64 id);
    void passwordEdited(const QString &text);
    logins::Entry gatherEntry() const;

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLabel *m_loginIdLabel = nullptr;
    QLineEdit *m_loginName = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_emplName = nullptr;
    QComboBox *m_department = nullptr;
    QComboBox *m_designation = nullptr;
    VbGrid *m_grid = nullptr;
    QList<logins::ListedLogin> m_rows;
    qint64 m_loginId = 0;
    QString m_passwordToSave;
    // A QPointer turns null by itself once the form it points to is destroyed, so webAccessForm()
    // can return null and its callers must test for that.
    QPointer<frm_WebAccess> m_webAccess;
};
