/*
 * Lets the user type a new web password for one party and stores it in scrambled form, with the
 * user's full name. The party's code and name come in through the constructor and are only
 * displayed. Each change of the password box renews m_passwordToSave, and Save_Record passes that
 * value on, not the typed text. Show_Record empties the box and fetches the line about the last
 * change, both on opening and after a successful save.
 */
#include "admin/frm_PartyWebAccess.h"
#include "app/busy_cursor.h"
#include "admin/party_web_password.h"
#include "app/encrypt_text.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/message_service.h"
#include "app/password_box.h"
#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

frm_PartyWebAccess::frm_PartyWebAccess(AppContext &context, const QString &partyCode, const QString &partyName,
                                       QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName("frm_PartyWebAccess");
    setWindowTitle("WEB PASSWORD CHANGE");
    auto *layout = new QVBoxLayout(this);
    // Action numbers follow this list from 1, so the connections below depend on its order.
    m_toolbar = new FormToolbar(this, {{"Close { ESC }", {}, Qt::Key_Escape}, {"Save Record { F2 }", {}, Qt::Key_F2}});
    layout->addWidget(m_toolbar->bar());
    auto *grid = new QGridLayout;
    m_partyCode = new QLabel(" " + partyCode.trimmed(), this);
    m_partyCode->setObjectName("lbl_PartyCode");
    m_partyName = new QLabel(" " + partyName.trimmed(), this);
    m_partyName->setObjectName("lbl_PartyName");
    m_password = new QLineEdit(this);
    m_password->setObjectName("txt_Password");
    m_password->setMaxLength(15);
    makePasswordBox(m_password, '$');
    m_byOn = new QLabel(this);
    m_byOn->setObjectName("lbl_PasswdByOn");
    for (QLabel *label : {m_partyCode, m_partyName, m_byOn})
        label->setFrameShape(QFrame::Box);
    auto *passwordLabel = new QLabel("&PASSWORD", this);
    passwordLabel->setBuddy(m_password);
    grid->addWidget(new QLabel("PARTY CODE", this), 0, 0);
    grid->addWidget(m_partyCode, 0, 1);
    grid->addWidget(new QLabel("PARTY NAME", this), 1, 0);
    grid->addWidget(m_partyName, 1, 1);
    grid->addWidget(passwordLabel, 2, 0);
    grid->addWidget(m_password, 2, 1);
    grid->addWidget(new QLabel("UPDATE BY", this), 3, 0);
    grid->addWidget(m_byOn, 3, 1);
    layout->addLayout(grid);

    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_PartyWebAccess::Save_Record);
    // Keeps m_passwordToSave in step with the box on every edit, including when Show_Record clears
    // typed text. Blanks at either end are trimmed before scrambling, so they do not become part
    // of the password.
    connect(m_password, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_passwordToSave = Encrypt_Text(text.trimmed(), m_context.settings->scrambleKey);
    });
    Centre_Form(this, parent ? parent->window() : nullptr);
    Show_Record();
}

void frm_PartyWebAccess::Show_Record()
{
    m_password->clear();
    m_byOn->clear();
    BusyCursor busy;
    m_byOn->setText(party_web_password::lastChange(m_context.db, m_partyCode->text()));
}

void frm_PartyWebAccess::Save_Record()
{
    const QString problem = party_web_password::check(m_password->text(), m_context.settings->scrambleKey);
    if (!problem.isEmpty()) {
        m_context.messages->info(this, problem);
        m_password->setFocus();
        return;
    }
    // The typed text has passed its own check by now; this one also looks at the scrambled form,
    // which is what gets stored.
    if (const FieldCheck refused = party_web_password::checkStorable(m_password->text(), m_passwordToSave); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        m_password->setFocus();
        return;
    }
    if (!m_context.messages->confirm(this, " YOU ARE ABOUT TO UPDATE OR CHANGE PASSWORD FOR ..\n PARTY NAME : " +
                                               m_partyName->text().trimmed() +
                                               "\n ARE YOU SURE WANT TO PROCEED (Y/N) ?"))
        return;
    Outcome saved;
    {
        BusyCursor busy;
        saved = party_web_password::save(m_context.db, m_partyCode->text(), m_passwordToSave,
                                         m_context.login->User_FullName);
    }
    // On failure the box is not cleared, so the user can try again without retyping the password.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "UPDATION OF PASSWORD SUCCESSFULLY DONE ...");
    Show_Record();
}
