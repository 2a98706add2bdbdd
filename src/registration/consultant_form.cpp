/*
 * Shows the consultant register and passes data between its boxes and the register functions. The
 * constructor builds the controls, blanks them and loads the list; a picked row sets m_key and is
 * read back into the boxes. Save_Record looks the login up, checks the boxes, asks for
 * confirmation, stores the record and reloads the list. m_key ties these steps together, as it
 * decides which record a save is aimed at.
 */
#include "registration/consultant_form.h"
#include "app/grids_after_read.h"
#include "app/check_refusal.h"
#include "registration/registration_columns.h"
#include "app/busy_cursor.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/login_changes.h"
#include "app/logon_logic.h"
#include "app/message_service.h"
#include "app/recalled_record.h"
#include "app/vb_grid.h"
#include "masters/master_form_parts.h"
#include "registration/consultant_register.h"
#include "registration/registration_common.h"
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The type is tested first because the cast holds only for key events. Qt reports the main key as
// Key_Return and the keypad's as Key_Enter, so both are accepted.
bool isEnter(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ConsultantRegisterForm::ConsultantRegisterForm(AppContext &context, const ConsultantKind &kind,
                                               const ConsultantFormText &text, QWidget *parent)
    : QWidget(parent), m_context(context), m_kind(kind)
{
    setObjectName(text.objectName);
    setWindowTitle(text.caption);
    // Must come first: the loads below write through control pointers that are null until then.
    buildControls(text);
    Load_TCRole();
    Load_Init(true);
    Load_Grid1();
}

// Defined here because the header only forward-declares FormToolbar, and delete needs the full
// type.
ConsultantRegisterForm::~ConsultantRegisterForm() { delete m_toolbar; }

void ConsultantRegisterForm::buildControls(const ConsultantFormText &text)
{
    m_toolbar = new FormToolbar(this, recordButtons(3));
    // Action 1 closes the form, 2 blanks it for a new record and 3 saves.
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] { Load_Init(true); });
    connect(m_toolbar->action(3), &QAction::triggered, this, &ConsultantRegisterForm::Save_Record);

    m_code = makeValueLabel(this, "lbl_Code");
    m_name = new QLineEdit(this);
    // Consultant_Check names the refused control as "txt_Name" or "txt_MobNO", and Save_Record
    // looks for it by that name, so the object names here must match.
    m_name->setObjectName("txt_Name");
    // The length comes from the same column description that Consultant_Check tests against, so
    // box and check agree.
    m_name->setMaxLength(boxLength(consultant_columns::name()));
    installKeyFilter(m_name, KeyFilterKind::UpperCase);
    m_mobile = new QLineEdit(this);
    m_mobile->setObjectName("txt_MobNO");
    m_mobile->setMaxLength(boxLength(consultant_columns::mobile()));
    m_role = new QComboBox(this);
    m_role->setObjectName("Cmb_TCRole");
    m_login = new QLineEdit(this);
    m_login->setObjectName("txt_Login");
    installKeyFilter(m_login, KeyFilterKind::UpperCase);
    m_loginName = makeValueLabel(this, "lbl_LoginName");
    m_createdByOn = makeValueLabel(this, "lbl_CreatedByOn");
    m_updateByOn = makeValueLabel(this, "lbl_UpdateByOn");
    m_search = new QLineEdit(this);
    m_search->setObjectName("txt_SrcRecord");
    m_show = new QPushButton("&Show Record", this);
    m_show->setObjectName("Cmd_Show");
    m_grid = new VbGrid(this);
    m_grid->setObjectName("Grid1");
    for (QLineEdit *box : {m_name, m_mobile, m_login, m_search})
        installSelectAllOnFocus(box);

    // Code, name, mobile numbers and role on the left; the login and the stamps on the right.
    auto *entry = new QGroupBox(this);
    auto *fields = new QGridLayout(entry);
    // A caption and its field take two neighbouring columns: column 0 fills 0 and 1, column 2
    // fills 2 and 3. That is why the stretch below goes to 1 and 3, the field columns. The buddy
    // lets the letter after & in a caption move the focus to the field.
    auto add = [&](int row, int column, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, entry);
        label->setBuddy(field);
        fields->addWidget(label, row, column);
        fields->addWidget(field, row, column + 1);
    };
    add(0, 0, text.codeCaption, m_code);
    add(1, 0, "CONSULTANT &NAME", m_name);
    add(2, 0, "MO&BILE NOS", m_mobile);
    add(3, 0, "CONSULTANT &ROLE", m_role);
    add(0, 2, "LO&GIN CODE", m_login);
    add(1, 2, "LOGIN NAME", m_loginName);
    add(2, 2, "CREATED BY - ON", m_createdByOn);
    add(3, 2, "UPDATE BY - ON", m_updateByOn);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto *list = new QGroupBox("&Detailed List", this);
    auto *listLayout = new QGridLayout(list);
    auto *searchLabel = new QLabel("SEARC&H CONSULTANT", list);
    searchLabel->setBuddy(m_search);
    listLayout->addWidget(searchLabel, 0, 0);
    listLayout->addWidget(m_search, 0, 1);
    listLayout->addWidget(m_show, 0, 2);
    listLayout->addWidget(m_grid, 1, 0, 1, 3);

    setTabOrder(m_name, m_mobile);
    setTabOrder(m_mobile, m_role);
    setTabOrder(m_role, m_login);
    setTabOrder(m_login, m_show);
    setTabOrder(m_show, m_search);
    setTabOrder(m_search, m_grid);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(m_toolbar->bar());
    layout->addWidget(entry);
    layout->addWidget(list, 1);
    resize(900, 620);

    connect(m_show, &QPushButton::clicked, this, &ConsultantRegisterForm::Load_Grid1);
    connect(m_grid, &VbGrid::rowPicked, this, &ConsultantRegisterForm::pickRow);
    // Without these two calls eventFilter would see nothing of the login and search boxes.
    m_login->installEventFilter(this);
    m_search->installEventFilter(this);
    installEnterMovesOn(this);
}

// Enter in the login box looks up its name, and Enter in the search box reloads the list. Leaving
// the login box empty puts back the 0 that Load_Init also sets. The base class returns false, so
// the key or focus change still reaches the box.
bool ConsultantRegisterForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_login && isEnter(event))
        Show_LoginDetails();
    else if (watched == m_search && isEnter(event))
        Load_Grid1();
    else if (watched == m_login && event->type() == QEvent::FocusOut && m_login->text().trimmed().isEmpty())
        m_login->setText("0");
    return QWidget::eventFilter(watched, event);
}

void ConsultantRegisterForm::Load_TCRole()
{
    m_role->clear();
    // OPERATOR stands first because index 0 is what a blanked form shows. Show_ConsultantDetails
    // finds a stored role by these texts, so they must match the stored ones.
    m_role->addItems({"OPERATOR", "ADMIN"});
    m_role->setCurrentIndex(0);
}

// With newRecord the key is reset as well; otherwise a save after blanking the form would still be
// aimed at the consultant shown before. The search box and the list are left alone.
void ConsultantRegisterForm::Load_Init(bool newRecord)
{
    if (newRecord) {
        m_key = MasterKey{};
        m_code->setText(codeLabel(0));
    }
    m_name->clear();
    m_mobile->clear();
    m_login->setText("0");
    m_loginName->clear();
    m_createdByOn->clear();
    m_updateByOn->clear();
    m_role->setCurrentIndex(0);
}

void ConsultantRegisterForm::Load_EmptyGrid1()
{
    // Column 0 is blank and SLNO is 1, which makes CODE column 2, the one pickRow reads. Moving a
    // column means changing pickRow and the row filling too.
    m_grid->setLayout({"", "SLNO", "CODE", "CONSULTANT NAME", "MOBILE NO", "TC ROLE", "LOGIN CODE", "CREATED BY - ON",
                       "UPDATE BY - ON"},
                      {120, 800, 1200, 2500, 1200, 1200, 1000, 4000, 4000}, 1);
}

void ConsultantRegisterForm::Load_Grid1()
{
    // A refused search text stops before the read, so the list keeps the rows it had.
    if (const FieldCheck refused = checkPattern(m_search->text(), "SEARCH CONSULTANT", "txt_SrcRecord");
        !refused.ok()) {
        m_context.messages->info(this, refused.message);
        m_search->setFocus();
        return;
    }
    const auto consultants = whileBusy([&] { return Consultant_List(m_context.db, m_search->text(), m_kind); });
    // The grid layout is handed over instead of being called first, and rows are written only when
    // gridsTakeRead accepts the read.
    if (!gridsTakeRead(consultants.outcome(), *m_context.messages, this, [this] { Load_EmptyGrid1(); }))
        return;
    // Filling starts at row 1 and a new row is added after each fill, so a spare row remains below
    // the last consultant.
    int row = 1;
    for (const ConsultantListRow &c : consultants.value()) {
        fillGridRow(m_grid, row, {c.code, c.name, c.mobile, c.role, c.loginCode, c.createdByOn, c.updateByOn});
        m_grid->addRow();
        ++row;
    }
}

// A code that is no number or names no login is not an error here: the name goes blank and the
// result is still true. Save_Record then refuses the blank name.
bool ConsultantRegisterForm::Show_LoginDetails()
{
    const ReadResult<QString> name = whileBusy([&] { return Consultant_LoginName(m_context.db, m_login->text()); });
    // A read that failed leaves the login shown as it was.
    if (name.isFailed()) {
        m_context.messages->info(this, name.error());
        return false;
    }
    m_loginName->clear();
    if (name.isFound() && !name.value().isEmpty())
        m_loginName->setText(" " + name.value());
    return true;
}

void ConsultantRegisterForm::pickRow(int row)
{
    // A row without a whole number as its code, such as the spare one at the end, leaves the form
    // as it is.
    const auto code = wholeNumber(m_grid->textMatrix(row, 2));
    if (!code)
        return;
    m_code->setText(codeLabel(*code));
    // Set before the call below, which reads by m_key.code; the false marks the record as already
    // stored.
    m_key = MasterKey{*code, false};
    Show_ConsultantDetails();
}

void ConsultantRegisterForm::Show_ConsultantDetails()
{
    // Blanked before the read, so that no value of the consultant picked earlier stays beside the
    // new code.
    m_name->clear();
    m_mobile->clear();
    m_loginName->clear();
    m_createdByOn->clear();
    m_updateByOn->clear();
    m_login->setText("0");
    const ReadResult<StoredConsultant> stored =
        whileBusy([&] { return Consultant_Read(m_context.db, m_key.code, m_kind); });
    // The reset handed over drops the key too: empty boxes with the key still on this code would
    // let a save write over a record that was never shown.
    if (!keepRecalled(*m_context.messages, this, stored, [this] { Load_Init(true); }))
        return;
    m_name->setText(stored->record.name);
    m_mobile->setText(stored->record.mobile);
    const int role = m_role->findText(stored->record.role);
    if (role >= 0)
        m_role->setCurrentIndex(role);
    m_login->setText(QString::number(stored->record.loginId));
    if (!stored->loginName.isEmpty())
        m_loginName->setText(" " + stored->loginName);
    m_createdByOn->setText(" " + stored->createdBy.toString().trimmed() + " " + dateTimeText(stored->createdOn));
    m_updateByOn->setText(" " + stored->updateBy.toString().trimmed() + " " + dateTimeText(stored->updateOn));
}

void ConsultantRegisterForm::Save_Record()
{
    // Looked up again because the login code may have been changed without Enter; the name of an
    // earlier code would otherwise pass the check below and appear in the confirmation.
    if (!Show_LoginDetails())
        return;
    if (m_name->text().trimmed().isEmpty()) {
        m_context.messages->info(this, "PLEASE ENTER CONSULTANT NAME ....");
        m_name->setFocus();
        return;
    }
    // Only a whole number that names a login gets a login name.
    const auto loginId = wholeNumber(m_login->text());
    // Testing loginId here is also what makes *loginId below valid.
    if (m_loginName->text().trimmed().isEmpty() || !loginId) {
        m_context.messages->info(this, "PLEASE ENTER LOGIN CODE ....");
        m_login->setFocus();
        return;
    }
    const ConsultantRecord record{m_name->text(), m_mobile->text(), m_role->currentText(), *loginId};
    // The save repeats this check; made here, it can put the focus in the refused box and comes
    // before the user is asked to confirm.
    if (const FieldCheck refused = Consultant_Check(record); !refused.ok()) {
        m_context.messages->info(this, refused.message);
        focusNamed(this, refused.field);
        return;
    }
    if (!m_context.messages->confirm(
            this, Consultant_Confirmation(m_name->text(), m_login->text(), m_loginName->text())))
        return;

    Outcome saved;
    {
        // The block ends the busy cursor before any message below is shown.
        BusyCursor busy;
        saved = Consultant_Save(m_context.db, m_key, record, m_context.login->User_FullName, m_kind);
    }
    // A number drawn by a save that then failed is shown only once stored.
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    // For a new record the code is known only now, as the save draws it into m_key.
    m_code->setText(codeLabel(m_key.code));
    m_context.messages->info(this, "UPDATION OF CONSULTANT SUCCESSFULLY DONE ....");
    followOwnLink();
    Load_Grid1();
}

// The save may have linked the logged-in login to a consultant or taken its
// link away: the program acts as the consultant the login now names, and the
// open forms that decide by him are told at once.
void ConsultantRegisterForm::followOwnLink()
{
    if (!m_context.login)
        return;
    // Asked after every save, whichever login was typed: relinking can also take the link from
    // another login, and that may be the logged-in one.
    const ReadResult<bool> changed = logon::rereadConsultant(m_context.db, *m_context.login);
    if (changed.isFailed())
        m_context.messages->info(this, changed.error());
    else if (changed.isFound() && changed.value() && m_context.loginChanges)
        emit m_context.loginChanges->consultantChanged();
}
