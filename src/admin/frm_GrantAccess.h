#pragma once
#include "admin/access_rights.h"
#include "app/app_context.h"
#include <QWidget>
#include <optional>

class FormToolbar;
class QLabel;
class QLineEdit;
class QPushButton;
class VbGrid;

// "ACCESS CONTROL LIST": which menu entries a login sees.
class frm_GrantAccess : public QWidget {
    Q_OBJECT
public:
    explicit frm_GrantAccess(AppContext &context, QWidget *parent = nullptr);

    void Load_EmptyGrid();
    // Each answers false when its read failed (the error is shown).
    bool Show_EmpRec();
    void Show_Record_ACL();
    bool Show_Record_ACL_NEW();
    void Save_Record();
    void Delete_Record();

    // The login whose rights the grid holds, if the code typed was a number
    // and its rights could be read.
    std::optional<qint64> loadedLogin() const { return m_loadedLogin; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void showLogin();
    void fillGrid(const QList<access_rights::Right> &rights);
    void markRow(int row, const QString &show);
    void setPermission(int row, const QString &show);

    AppContext &m_context;
    FormToolbar *m_toolbar = nullptr;
    QLineEdit *m_empId = nullptr;
    QPushButton *m_show = nullptr;
    QLabel *m_emplName = nullptr;
    QLabel *m_desig = nullptr;
    QLabel *m_dept = nullptr;
    VbGrid *m_grid = nullptr;
    std::optional<qint64> m_loadedLogin;
};
