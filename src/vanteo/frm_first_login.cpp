/*
 * Builds the dialog that collects the company's details and the first login, then checks and
 * stores them in one save. The constructor gives each box an object name, and Save_Record uses
 * those names to find the box a problem belongs to. Acceptance means the login was stored; a
 * problem or a failed save leaves the dialog open with its entries intact.
 */
#include "vanteo/frm_first_login.h"
#include "app/key_filters.h"
#include "app/logon_logic.h"
#include "app/message_service.h"
#include "app/password_box.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frm_FirstLogin::frm_FirstLogin(AppContext &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName("frm_FirstLogin");
    setWindowTitle("FIRST LOGIN");
    auto *form = new QFormLayout(this);
    form->addRow(new QLabel("This database is new. Give the company's name, city and state, which head its\n"
                            "documents and letterheads, and create the administrator's login. The company\n"
                            "profile (MASTER) corrects them later and holds the rest of the office's data.",
                            this));
    // The three company boxes differ only in object name and in the column that limits their
    // length, so typed text is held to what the column allows.
    const auto companyBox = [this](const char *name, const Column &column) {
        auto *box = new QLineEdit(this);
        box->setObjectName(name);
        box->setMaxLength(boxLength(column));
        return box;
    };
    m_companyName = companyBox("txt_CompName", foundation_columns::companyName());
    m_city = companyBox("txt_CityName", foundation_columns::companyCity());
    m_state = companyBox("txt_StateName", foundation_columns::companyState());
    // The letters after the ampersands differ across all rows and buttons (M, I, T, N, P, R, A, S,
    // C); a repeated one would make its Alt key ambiguous.
    form->addRow("Co&mpany Name", m_companyName);
    form->addRow("C&ity Name", m_city);
    form->addRow("S&tate Name", m_state);
    m_loginName = new QLineEdit(this);
    m_loginName->setObjectName("txt_LoginName");
    m_loginName->setMaxLength(boxLength(foundation_columns::userName()));
    m_fullName = new QLineEdit(this);
    m_fullName->setObjectName("txt_EmplName");
    m_fullName->setMaxLength(boxLength(foundation_columns::fullName()));
    installKeyFilter(m_fullName, KeyFilterKind::UpperCase);
    m_password = new QLineEdit(this);
    m_password->setObjectName("txt_Password");
    m_password->setMaxLength(boxLength(foundation_columns::userPassword()));
    makePasswordBox(m_password, '$');
    m_passwordAgain = new QLineEdit(this);
    m_passwordAgain->setObjectName("txt_PasswordAgain");
    // Takes its limit from the same column as the first password box, so both cut a long entry at
    // the same length and can still match.
    m_passwordAgain->setMaxLength(boxLength(foundation_columns::userPassword()));
    makePasswordBox(m_passwordAgain, '$');
    form->addRow("Login &Name", m_loginName);
    form->addRow("Em&ployee Name", m_fullName);
    form->addRow("Passwo&rd", m_password);
    form->addRow("Password &again", m_passwordAgain);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton("&SAVE", this);
    save->setObjectName("Cmd_Save");
    auto *cancel = new QPushButton("&CANCEL", this);
    cancel->setObjectName("Cmd_Cancel");
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(save, &QPushButton::clicked, this, &frm_FirstLogin::Save_Record);
    // Rejecting stores nothing; the start-up code answers it by quitting.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_FirstLogin::Save_Record()
{
    // The order follows the members of FirstLogin: login name, full name, both passwords, then the
    // company's name, city and state. Since all are strings, swapped entries would compile
    // unnoticed.
    const logon::FirstLogin entry{m_loginName->text(), m_fullName->text(), m_password->text(), m_passwordAgain->text(),
                                  {m_companyName->text(), m_city->text(), m_state->text()}};
    const logon::FieldProblem problem = logon::checkFirstLogin(entry, m_context.settings->scrambleKey);
    if (!problem.message.isEmpty()) {
        m_context.messages->info(this, problem.message);
        // Looks the box up by object name, so renaming a box in the constructor would silently
        // lose the focus step. The message has been shown either way.
        if (auto *field = findChild<QLineEdit *>(problem.field))
            field->setFocus();
        return;
    }
    // Uses the same entry and key that were just checked, not a second reading of the boxes.
    const Outcome saved = logon::createFirstLogin(m_context.db, entry, m_context.settings->scrambleKey);
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "Successfully Saved Record ....");
    // Comes last, since accepting makes the start-up code open the logon form, which needs the
    // stored login.
    accept();
}
