/*
 * Shows the menu entries of one login in a grid, lets Y or N be typed against each, and saves or
 * deletes the whole set through access_rights. Show_Record_ACL reads the login's details, then its
 * rights, and falls back to the full menu catalogue when the login has none. It also sets
 * m_loadedLogin, which ties the grid to a login: Save_Record and Delete_Record act on that value,
 * not on the code in the box, and refuse when it is empty. Changes typed in the grid reach the
 * database only through Save_Record.
 */
#include "admin/frm_GrantAccess.h"
#include "app/busy_cursor.h"
#include "admin/menu_catalogue_rows.h"
#include "app/form_toolbar.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPermissionColumn = 3;
constexpr quint32 kShownColour = 0xFFFFC0;
constexpr quint32 kHiddenColour = 0x80C0FF;

// Gives no value for empty text, for anything besides digits and a sign, or for a number beyond 64
// bits: " 12 " gives 12, "12A" gives nothing.
std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

frm_GrantAccess::frm_GrantAccess(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName("frm_GrantAccess");
    setWindowTitle("ACCESS CONTROL LIST");
    buildControls();
    // A new database has no catalogue yet; without one there is nothing to grant.
    if (const Outcome filled = fillEmptyMenuCatalogue(m_context.db); !filled) {
        m_context.messages->info(this, filled.error);
        return;
    }
    // Fills the grid before a login is chosen. m_loadedLogin stays empty, so these rows cannot be
    // saved until Show_Record_ACL has run.
    Show_Record_ACL_NEW();
}

void frm_GrantAccess::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    m_toolbar = new FormToolbar(this, recordButtons(4));
    layout->addWidget(m_toolbar->bar());

    auto *head = new QGridLayout;
    m_empId = new QLineEdit(this);
    m_empId->setObjectName("txt_EmpID");
    m_empId->installEventFilter(this);
    auto *codeLabel = new QLabel("LOGIN &CODE", this);
    codeLabel->setBuddy(m_empId);
    m_show = new QPushButton("&Show", this);
    m_show->setObjectName("Cmd_Show");
    m_show->setAutoDefault(false);
    m_emplName = new QLabel(this);
    m_emplName->setObjectName("lbl_EmplName");
    m_desig = new QLabel(this);
    m_desig->setObjectName("lbl_Desig");
    m_dept = new QLabel(this);
    m_dept->setObjectName("lbl_Dept");
    for (QLabel *value : {m_emplName, m_desig, m_dept})
        value->setFrameShape(QFrame::Box);
    head->addWidget(codeLabel, 0, 0);
    head->addWidget(m_empId, 0, 1);
    head->addWidget(m_show, 0, 2);
    head->addWidget(new QLabel("EMPLOYEE NAME", this), 1, 0);
    head->addWidget(m_emplName, 1, 1, 1, 2);
    head->addWidget(new QLabel("DESIGNATION ", this), 2, 0);
    head->addWidget(m_desig, 2, 1, 1, 2);
    head->addWidget(new QLabel("DEPARTMENT", this), 3, 0);
    head->addWidget(m_dept, 3, 1, 1, 2);
    layout->addLayout(head);

    auto *frame = new QGroupBox("&Detailed List", this);
    auto *frameLayout = new QVBoxLayout(frame);
    m_grid = new VbGrid(frame);
    m_grid->setObjectName("Grid1");
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->installEventFilter(this);
    frameLayout->addWidget(m_grid);
    layout->addWidget(frame, 1);

    // The toolbar's actions are numbered from 1, in the order close, show, save, delete.
    connect(m_toolbar->action(1), &QAction::triggered, this, &QWidget::close);
    connect(m_toolbar->action(2), &QAction::triggered, this, &frm_GrantAccess::Show_Record_ACL);
    connect(m_toolbar->action(3), &QAction::triggered, this, &frm_GrantAccess::Save_Record);
    connect(m_toolbar->action(4), &QAction::triggered, this, &frm_GrantAccess::Delete_Record);
    connect(m_show, &QPushButton::clicked, this, &frm_GrantAccess::Show_Record_ACL);
}

bool frm_GrantAccess::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_empId && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        Show_Record_ACL();
        return true;
    }
    if (watched == m_grid) {
        const QString typed = key->text();
        // Arrow keys carry no text and Ctrl combinations give control characters, so both go on to
        // the grid's own handling.
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;  // moving about the grid stays possible
        const QString value = typed.toUpper();
        // A small y or n counts too, since the text was made upper case. The row test keeps the
        // heading in row 0 from being overwritten.
        if ((value == "Y" || value == "N") && m_grid->currentColumn() == kPermissionColumn &&
            m_grid->currentRow() > 0)
            setPermission(m_grid->currentRow(), value);
        return true;  // every other character changes nothing
    }
    return QWidget::eventFilter(watched, event);
}

void frm_GrantAccess::Load_EmptyGrid()
{
    m_grid->setLayout({"MENU ID", "GROUP NAME", "MENU CAPTION", "PERMISSION (Y/N)"}, {0, 2000, 5000, 1500}, 1);
    // The menu ID stays in the grid although it is hidden: Save_Record reads it back from column 0
    // to know which entry a row stands for.
    m_grid->setColumnHidden(0, true);
}

// Only a failed read answers false. A login that is not found answers true with the three labels
// left blank, so the caller goes on to the rights.
bool frm_GrantAccess::Show_EmpRec()
{
    m_emplName->clear();
    m_desig->clear();
    m_dept->clear();
    const auto login = whileBusy([&] { return access_rights::findLogin(m_context.db, m_empId->text()); });
    if (login.isFailed()) {
        m_context.messages->info(this, login.error());
        return false;
    }
    if (login.isFound()) {
        m_emplName->setText(" " + login->fullName);
        m_desig->setText(" " + login->designation);
        m_dept->setText(" " + login->department);
    }
    return true;
}

void frm_GrantAccess::Show_Record_ACL()
{
    // The labels always name the login whose rights the grid holds. Rights
    // that could not be read are never shown as the catalogue's defaults: a
    // save would grant them all.
    m_loadedLogin.reset();
    if (!Show_EmpRec()) {
        Load_EmptyGrid();
        return;
    }
    const std::optional<qint64> login = wholeNumber(m_empId->text());
    // Starts as a successful but empty read. A code that is not a number therefore skips the query
    // and takes the same path as a login without rights: the catalogue is shown.
    ReadResult<QList<access_rights::Right>> rights = ReadResult<QList<access_rights::Right>>::found({});
    if (login)
        rights = whileBusy([&] { return access_rights::rightsOf(m_context.db, *login); });
    if (rights.isFailed()) {
        m_context.messages->info(this, rights.error());
        Load_EmptyGrid();
        return;
    }
    if (!rights.value().isEmpty()) {
        m_loadedLogin = login;
        fillGrid(rights.value());
        return;
    }
    // Set only once the catalogue is in the grid. For a code that was not a number, login is
    // itself empty, so the rows are shown but Save_Record still refuses them.
    if (Show_Record_ACL_NEW())
        m_loadedLogin = login;
}

bool frm_GrantAccess::Show_Record_ACL_NEW()
{
    const auto rights = whileBusy([&] { return access_rights::wholeCatalogue(m_context.db); });
    if (rights.isFailed()) {
        m_context.messages->info(this, rights.error());
        Load_EmptyGrid();
        return false;
    }
    fillGrid(rights.value());
    return true;
}

// Writes from row 1, below the heading, and adds a row after each right, so a blank row is left at
// the end. Save_Record counts on that row.
void frm_GrantAccess::fillGrid(const QList<access_rights::Right> &rights)
{
    Load_EmptyGrid();
    int row = 1;
    for (const access_rights::Right &right : rights) {
        m_grid->setTextMatrix(row, 0, QString::number(right.menuId));
        m_grid->setTextMatrix(row, 1, right.groupName);
        m_grid->setTextMatrix(row, 2, right.caption);
        m_grid->setTextMatrix(row, kPermissionColumn, right.show);
        markRow(row, right.show);
        m_grid->addRow();
        ++row;
    }
}

void frm_GrantAccess::markRow(int row, const QString &show)
{
    const QString value = show.trimmed();
    // Any other value leaves the row's colour and weight as they are.
    if (value != "Y" && value != "N")
        return;
    m_grid->setRowColour(row, vbColour(value == "Y" ? kShownColour : kHiddenColour));
    m_grid->setRowBold(row, true);
}

void frm_GrantAccess::setPermission(int row, const QString &show)
{
    m_grid->setTextMatrix(row, kPermissionColumn, show);
    markRow(row, show);
}

void frm_GrantAccess::Save_Record()
{
    // The login was fixed when the grid was filled, so a code typed since then without showing it
    // does not redirect the save.
    if (!m_loadedLogin) {
        m_context.messages->info(this, "PLEASE ENTER LOGIN CODE PROPERLY ....");
        return;
    }
    QList<access_rights::Right> rights;
    const int rows = m_grid->rowCount();
    // Leaves out the heading and the blank last row: with a rowCount() of 5, rows 1 to 3 are
    // taken.
    for (int row = 1; row <= rows - 2; ++row) {
        const std::optional<qint64> menuId = wholeNumber(m_grid->textMatrix(row, 0));
        if (!menuId)
            continue;
        // Only the menu ID and the permission are handed over; group name and caption go as empty
        // texts.
        rights << access_rights::Right{*menuId, {}, {}, m_grid->textMatrix(row, kPermissionColumn)};
    }
    Outcome saved;
    {
        BusyCursor busy;
        saved = access_rights::save(m_context.db, *m_loadedLogin, rights);
    }
    if (!saved) {
        m_context.messages->info(this, saved.error);
        return;
    }
    m_context.messages->info(this, "Successfully Saved ....");
    // Show_Record_ACL reads the login from the box, so the box is set back first. If 12 was loaded
    // and 15 typed since, 12 is saved and 12 is shown again.
    m_empId->setText(QString::number(*m_loadedLogin));
    Show_Record_ACL();
}

void frm_GrantAccess::Delete_Record()
{
    // The name comes from the label, which belongs to the loaded login even if another code has
    // been typed meanwhile.
    if (!m_context.messages->confirm(this, "DO WANT TO DELETE ACL FOR " + m_emplName->text().trimmed()))
        return;
    if (!m_loadedLogin) {
        m_context.messages->info(this, "PLEASE ENTER LOGIN CODE PROPERLY ....");
        return;
    }
    Outcome deleted;
    {
        BusyCursor busy;
        deleted = access_rights::removeAll(m_context.db, *m_loadedLogin);
    }
    if (!deleted) {
        m_context.messages->info(this, deleted.error);
        return;
    }
    m_context.messages->info(this, "Successfully Deleted ACL ....");
    m_empId->setText(QString::number(*m_loadedLogin));
    // With no rights left, this reload shows the whole catalogue and keeps the login loaded, so a
    // new set can be saved at once.
    Show_Record_ACL();
}
