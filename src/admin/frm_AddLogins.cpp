/*
 * Lists the logins in a grid and lets the user add, change or delete one through the boxes above
 * it. m_loginId says what a save does: 0 adds, another value changes that login. m_rows holds the
 * logins behind the grid, and m_passwordToSave the scrambled password that goes to the database,
 * whatever the password box shows. Picking a row fills the boxes and these fields; saving gathers
 * them into an entry, has it checked, writes it and reloads the list.
 */
#include "admin/frm_AddLogins.h"
#include "app/check_refusal.h"
#include "app/modal_dialog.h"
#include "app/busy_cursor.h"
#include "admin/frm_WebAccess.h"
#include "app/encrypt_text.h"
#include "app/form_keys.h"
#include "app/form_toolbar.h"
#include "app/key_filters.h"
#include "app/menu_catalogue.h"
#include "app/message_service.h"
#include "app/password_box.h"
#include "app/vb_grid.h"
#include "db/field_limits.h"
#include "db/foundation_columns.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

// The box of a picked login holds a stand-in, never the stored text: what is
// saved stays the stored value until the user types a new password. The
// stand-in and the list's mask have one length whatever the password's, which
// they would otherwise tell.
const QString kStandIn = QString(8, '*');
const QString kListMask = QString(8, '$');

// `id` must already be that of the new login, because the text tells the user which LOGIN CODE to
// grant rights to.
QString savedMessage(bool added, qint64 id)
{
    const QString saved = "Successfully Saved Record ....";
    if (!added)
        return saved;
    return saved + "\n\nThe new login sees no menu entry until its rights are granted in " + menuPath("mnu_GMR") +
           " (LOGIN CODE " + QString::number(id) + ").";
}

} // namespace

frm_AddLogins::frm_AddLogins(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_AddLogins");
    setWindowTitle("Manage Logins");
    // The controls have to exist before the list is loaded into the grid and the toolbar is
    // adjusted.
    buildControls();
    Load_EmplLogins();
    // "Search Record" has no action: the list below shows every login. Its
    // caption names no key, so it stays in its place, off, saying so.
    m_toolbar->setEnabled(4, false, "Not used here: every login is in the list below");
}

void frm_AddLogins::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    // Actions are numbered from 1 in this order, so "Save Record" is action(3). Inserting or
    // moving an entry shifts the numbers used in the connections below and in the constructor.
    m_toolbar = new FormToolbar(this, {{"Quit Form", {}, Qt::Key_Escape},
                                       {"Add New Record", {}, Qt::Key_F2},
                                       {"Save Record", {}, Qt::Key_F3},
                                       {"Search Record", {}, {}},
                                       {"Delete Record", {}, Qt::Key_F5},
                                       {"Web Access { F6 }", {}, Qt::Key_F6}});
    layout->addWidget(m_toolbar->bar());

    auto *details = new QGroupBox("Employee &Details", this);
    auto *grid = new QGridLayout(details);
    m_loginIdLabel = new QLabel(details);
    m_loginIdLabel->setObjectName("lbl_LoginID");
    m_loginIdLabel->setFrameShape(QFrame::Box);
    m_loginName = new QLineEdit(details);
    m_loginName->setObjectName("txt_LoginName");
    m_loginName->setMaxLength(boxLength(foundation_columns::userName()));
    m_password = new QLineEdit(details);
    m_password->setObjectName("txt_Password");
    m_password->setMaxLength(boxLength(foundation_columns::userPassword()));
    makePasswordBox(m_password, '$');
    m_emplName = new QLineEdit(details);
    m_emplName->setObjectName("txt_EmplName");
    m_emplName->setMaxLength(boxLength(foundation_columns::fullName()));
    installKeyFilter(m_emplName, KeyFilterKind::UpperCase);
    m_department = new QComboBox(details);
    m_department->setObjectName("Cmb_Department");
    m_department->setEditable(true);  // a picked login brings its own department text
    m_department->lineEdit()->setMaxLength(boxLength(foundation_columns::department()));
    m_designation = new QComboBox(details);
    m_designation->setObjectName("Cmb_Designation");
    m_designation->setEditable(true);
    m_designation->lineEdit()->setMaxLength(boxLength(foundation_columns::designation()));

    const QList<QPair<QString, QWidget *>> rows = {{"Login ID", m_loginIdLabel},
                                                   {"Login &Name", m_loginName},
                                                   {"Passwo&rd", m_password},
                                                   {"Em&ployee Name", m_emplName},
                                                   {"Depar&tment", m_department},
                                                   {"Des&ignation", m_designation}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = new QLabel(rows[i].first, details);
        // The buddy is what makes the & letter work: Alt+N on "Login &Name" puts the cursor in the
        // name box.
        caption->setBuddy(rows[i].second);
        grid->addWidget(caption, i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    layout->addWidget(details);

    auto *listFrame = new QGroupBox("Employee &Login Details", this);
    auto *listLayout = new QVBoxLayout(listFrame);
    m_grid = new VbGrid(listFrame);
    m_grid->setObjectName("Grid1");
    listLayout->addWidget(m_grid);
    layout->addWidget(listFrame, 1);

    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    // Load_NewRec goes first because it empties both combo boxes; Load_Designation only appends,
    // so without that its entries would appear twice.
    connect(m_toolbar->action(2), &QAction::triggered, this, [this] {
        Load_NewRec();
        Load_DepartmentDetails();
        Load_Designation();
    });
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_AddLogins::Save_Rec);
    connect(m_toolbar->action(5), &QAction::triggered, this, &frm_AddLogins::Del_Login);
    connect(m_toolbar->action(6), &QAction::triggered, this, &frm_AddLogins::Show_WebAccess);
    connect(m_password, &QLineEdit::textEdited, this, &frm_AddLogins::passwordEdited);
    // A click also counts on the row that is already current, and then fills the boxes again from
    // the list, dropping unsaved typing.
    connect(m_grid, &VbGrid::cellClicked, this, [this](int row, int) { pickRow(row); });
    // Covers moves by keyboard; a move within the same row leaves the boxes alone.
    connect(m_grid, &VbGrid::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            pickRow(row);
    });
    installEnterMovesOn(this);
}

// Maximizes the form's MDI window whenever it is activated. Outside an MDI area the cast gives
// null and nothing happens; the event goes on to QWidget either way.
bool frm_AddLogins::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && !sub->isMaximized())
            sub->showMaximized();
    return QWidget::event(event);
}

// Sets the field and the label together so that they cannot disagree; 0, a login not yet added,
// shows as blank.
void frm_AddLogins::showLoginId(qint64 id)
{
    m_loginId = id;
    m_loginIdLabel->setText(id > 0 ? QString::number(id) : QString());
}

// Replaces the stored text taken over by pickRow, so from the first keystroke on a save writes the
// new password.
void frm_AddLogins::passwordEdited(const QString &text)
{
    m_passwordToSave = Encrypt_Text(text.trimmed(), m_context.settings->scrambleKey);
}

void frm_AddLogins::Load_EmplLogins()
{
    BusyCursor busy;
    // Selecting a cell below would otherwise fire currentCellChanged and run pickRow, overwriting
    // the boxes in the middle of the refill.
    const QSignalBlocker block(m_grid);
    const ReadResult<QList<logins::ListedLogin>> read = logins::list(m_context.db);
    if (read.isFailed())
        m_context.messages->info(this, read.error());
    // A failed read, once reported, leaves an empty list, so m_rows never keeps logins that the
    // grid no longer shows.
    m_rows = read.isFound() ? read.value() : QList<logins::ListedLogin>();
    m_grid->setLayout({"LOGIN ID", "LOGIN NAME", "PASSWORD", "EMPLOYEE NAME", "DEPARTMENT", "DESIGNATION",
                       "LOGIN DATE", "LOGIN TIME"},
                      {800, 1500, 1500, 2500, 1600, 1600, 1500, 1500}, 1);
    // Row 0 holds the headings, so the login in grid row r is m_rows[r - 1].
    int row = 1;
    for (const logins::ListedLogin &login : m_rows) {
        m_grid->setTextMatrix(row, 0, QString::number(login.id));
        m_grid->setTextMatrix(row, 1, login.userName);
        m_grid->setTextMatrix(row, 2, kListMask);
        m_grid->setTextMatrix(row, 3, login.fullName);
        m_grid->setTextMatrix(row, 4, login.department);
        m_grid->setTextMatrix(row, 5, login.designation);
        m_grid->setTextMatrix(row, 6, login.loginDate);
        m_grid->setTextMatrix(row, 7, login.loginTime);
        // Adding a row after each login leaves a blank one at the end: two logins fill rows 1 and
        // 2, and row 3 stands for a new login.
        m_grid->addRow();
        // The list follows the form: the login on it stays the chosen row.
        if (login.id == m_loginId)
            m_grid->setCurrentCell(row, 1);
        ++row;
    }
}

void frm_AddLogins::Load_DepartmentDetails()
{
    BusyCursor busy;
    m_department->clear();
    Outcome read;
    m_department->addItems(logins::departments(m_context.db, &read));
    if (!read)
        m_context.messages->info(this, read.error);
    // With no departments to offer, -1 leaves nothing selected.
    m_department->setCurrentIndex(m_department->count() > 0 ? 0 : -1);
}

// Appends to whatever the box holds, so it relies on Load_NewRec having cleared it.
void frm_AddLogins::Load_Designation()
{
    m_designation->addItems(logins::designations());
    m_designation->setCurrentIndex(0);
}

void frm_AddLogins::Load_NewRec()
{
    showLoginId(0);
    m_loginName->clear();
    m_password->clear();
    // Clearing the box does not emit textEdited, so the password to save needs its own clearing;
    // otherwise the previous login's would remain.
    m_passwordToSave.clear();
    m_emplName->clear();
    m_department->clear();
    m_designation->clear();
}

void frm_AddLogins::pickRow(int row)
{
    // Skips the heading row, and the -1 that the grid reports when no cell is current.
    if (row < 1)
        return;
    if (row > m_rows.size()) {
        // The blank last row: the next save adds a login.
        showLoginId(0);
        m_loginName->clear();
        m_password->clear();
        m_passwordToSave.clear();
        m_emplName->clear();
        // Only the text is emptied here, whereas Load_NewRec clears the combo boxes with their
        // lists; the choices stay available.
        m_department->setEditText(QString());
        m_designation->setEditText(QString());
        return;
    }
    const logins::ListedLogin &login = m_rows[row - 1];
    showLoginId(login.id);
    m_loginName->setText(login.userName);
    m_password->setText(kStandIn);
    // Carries the stored text along unchanged, so saving without touching the password box writes
    // the same password back.
    m_passwordToSave = login.storedPassword;
    m_emplName->setText(login.fullName);
    m_department->setEditText(login.department);
    m_designation->setEditText(login.designation);
}

logins::Entry frm_AddLogins::gatherEntry() const
{
    return {m_loginName->text(), m_password->text(), m_passwordToSave, m_emplName->text(),
            m_department->currentText(), m_designation->currentText()};
}

void frm_AddLogins::Save_Rec()
{
    const logins::Entry entry = gatherEntry();
    const logins::FieldProblem problem = logins::check(entry, m_context.settings->scrambleKey);
    if (!problem.message.isEmpty()) {
        m_context.messages->info(this, problem.message);
        focusNamed(this, problem.field);
        return;
    }
    Outcome saved;
    // Noted before the write, because a successful addition sets m_loginId and the closing message
    // still has to know which case it was.
    const bool adding = m_loginId == 0;
    {
        // The inner block ends the busy cursor before a message box opens.
        BusyCursor busy;
        if (adding) {
            const logins::Added added = logins::add(m_context.db, entry);
            saved = added.outcome;
            // Taking the new id at once lets the reload below select the new row, and makes the
            // next save a change instead of a second addition.
            if (saved)
                showLoginId(added.id);
        } else {
            saved = logins::change(m_context.db, m_loginId, entry);
        }
    }
    if (!saved) {
        // The form stays as it was: a failed addition is still an addition.
        m_context.messages->info(this, saved.error);
        return;
    }
    Load_EmplLogins();
    m_context.messages->info(this, savedMessage(adding, m_loginId));
}

// Needs a chosen login and the user's consent. The question names the employee as the box shows
// it, but the deletion goes by m_loginId.
void frm_AddLogins::Del_Login()
{
    if (m_loginId == 0) {
        m_context.messages->info(this, "Please Login for Deletion....");
        return;
    }
    if (!m_context.messages->confirm(this, "Are U sure want delete login for " + m_emplName->text().trimmed()))
        return;
    Outcome deleted;
    {
        BusyCursor busy;
        deleted = logins::remove(m_context.db, m_loginId);
    }
    if (!deleted) {
        m_context.messages->info(this, deleted.error);
        return;
    }
    // Resetting m_loginId before the reload means no row is selected afterwards, and the next save
    // adds a login.
    Load_NewRec();
    Load_EmplLogins();
    m_context.messages->info(this, "Login is successfully deleted ....");
}

// While m_webAccess is set, F6 brings that dialog to the front instead of creating another.
void frm_AddLogins::Show_WebAccess()
{
    if (m_webAccess) {
        m_webAccess->raise();
        m_webAccess->activateWindow();
        return;
    }
    // Stored before the dialog is shown, so that a call arriving while it is open finds it. As its
    // parent, this form destroys the dialog along with itself.
    m_webAccess = new frm_WebAccess(m_context, this);
    showModalDialog(m_webAccess);
}
