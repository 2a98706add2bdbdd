#include "vanteo/mdi_vanteo.h"
#include "app/caption_buddies.h"
#include "app/form_mnemonics.h"
#include "app/login_changes.h"
#include "app/menu_catalogue.h"
#include "app/menu_rights.h"
#include "app/message_service.h"
#include "app/vb_colour.h"
#include "app/window_fit.h"
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

MDI_VANTEO::MDI_VANTEO(AppContext &context, const FormTable &forms, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_forms(forms)
{
    setObjectName("MDI_VANTEO");
    m_area = new QMdiArea(this);
    m_area->setObjectName("mdiArea");
    m_area->setBackground(vbColour(kMainBackColour));
    // A child window that closes gives way to the one used before it, not to
    // the first one opened.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);
    giveFormsTheirMnemonics(m_area);
    buildMenus();
    if (m_context.loginChanges)
        connect(m_context.loginChanges, &LoginChanges::companyRenamed, this, &MDI_VANTEO::showCaption);
}

void MDI_VANTEO::showCaption()
{
    const LoginValues &login = *m_context.login;
    setWindowTitle("WELCOME " + login.User_FullName.trimmed() + " TO " + login.Location_Name.trimmed());
}

void MDI_VANTEO::buildMenus()
{
    for (const MenuItemDef &item : menuCatalogue()) {
        if (item.isMenu) {
            QMenu *menu = item.parent.isEmpty() ? menuBar()->addMenu(item.caption)
                                                : m_menus.value(item.parent)->addMenu(item.caption);
            menu->setObjectName(item.name);
            menu->menuAction()->setObjectName(item.name);
            m_menus.insert(item.name, menu);
            m_items.insert(item.name, menu->menuAction());
            continue;
        }
        QAction *action = m_menus.value(item.parent)->addAction(item.caption);
        action->setObjectName(item.name);
        action->setEnabled(m_forms.contains(item.form));
        m_items.insert(item.name, action);
        const QString name = item.name;
        connect(action, &QAction::triggered, this, [this, name] { openEntry(name); });
    }
}

void MDI_VANTEO::Load_Form()
{
    showCaption();
    const LoginValues &login = *m_context.login;
    const ReadResult<QSet<QString>> hidden = hiddenMenuItems(m_context.db, login.User_LoginID);
    // The buttons that open another menu's form follow the same rights.
    m_context.login->menuShown = MenuShown{hidden.isFailed(), hidden.isFound() ? hidden.value() : QSet<QString>()};
    if (hidden.isFailed()) {
        // Rights that cannot be read grant nothing: every entry that opens a
        // form is hidden, and the user is told why.
        for (const MenuItemDef &item : menuCatalogue())
            if (!item.isMenu)
                m_items.value(item.name)->setVisible(false);
        m_context.messages->info(this, hidden.error());
        return;
    }
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (hidden.value().contains(it.key()))
            it.value()->setVisible(false);
    if (!showsAnyEntry(hidden.value()))
        showNoRightsYet();
}

// Without a menu a new login's window would be empty and say nothing.
void MDI_VANTEO::showNoRightsYet()
{
    auto *word = new QLabel(noRightsYetText(static_cast<qint64>(m_context.login->User_LoginID)), m_area->viewport());
    word->setObjectName("lbl_NoRights");
    word->setWordWrap(true);
    word->setAlignment(Qt::AlignCenter);
    word->setMaximumWidth(word->fontMetrics().averageCharWidth() * 70);
    auto *centre = new QVBoxLayout(m_area->viewport());
    centre->addWidget(word, 0, Qt::AlignCenter);
}

QAction *MDI_VANTEO::menuItem(const QString &name) const
{
    return m_items.value(name);
}

namespace {

// A form closed and not yet deleted (its deletion waits for the event loop,
// as after a close and a menu press replayed one after the other once a wait
// is over) is no longer open: the menu makes it anew. A form hidden in its
// minimized frame is still open.
bool closedAlready(const QWidget *form)
{
    if (!form->isHidden())
        return false;
    const auto *sub = qobject_cast<const QMdiSubWindow *>(form->parentWidget());
    return !sub || !sub->isMinimized();
}

} // namespace

QWidget *MDI_VANTEO::openForm(const QString &formName) const
{
    QWidget *form = m_open.value(formName).data();
    return form && !closedAlready(form) ? form : nullptr;
}

QWidget *MDI_VANTEO::openEntry(const QString &entryName)
{
    const MenuItemDef *entry = nullptr;
    for (const MenuItemDef &item : menuCatalogue())
        if (item.name == entryName && !item.isMenu)
            entry = &item;
    if (!entry || !m_forms.contains(entry->form))
        return nullptr;
    if (QWidget *open = openForm(entry->form)) {
        // Each form exists once: bring it to the front.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(open->parentWidget()))
            m_area->setActiveSubWindow(sub);
        open->raise();
        open->activateWindow();
        return open;
    }
    const FormFactory &factory = m_forms[entry->form];
    QWidget *form = factory.create(m_context, entry->mode == OpenMode::Modal ? this : nullptr);
    if (!form)
        return nullptr;
    attachCaptionBuddies(form);
    form->setAttribute(Qt::WA_DeleteOnClose);
    m_open.insert(entry->form, form);
    if (entry->mode == OpenMode::Modal)
        showModal(form);
    else
        showAlongside(form, factory.ownSize);
    return form;
}

void MDI_VANTEO::showModal(QWidget *form)
{
    form->setWindowFlag(Qt::Dialog, true);
    form->setWindowModality(Qt::ApplicationModal);
    keepToolbarsWhole(form);
    form->show();
    fitTopLevelForm(form, formRoom(this, form));
}

void MDI_VANTEO::showAlongside(QWidget *form, bool ownSize)
{
    keepToolbarsWhole(form);
    QMdiSubWindow *sub = m_area->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    closeWindowWithForm(sub, form);
    if (ownSize)
        sub->show();
    else
        sub->showMaximized();
    fitChildWindow(sub);
}

bool MDI_VANTEO::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    // Back in the main window after a dialog or a message, the focus goes to
    // the child window in front. The child window gave its focus up when the
    // main window lost its turn; left alone, the toolkit would give the focus
    // to the first field of the first window opened and bring that forward.
    if (event->type() == QEvent::WindowActivate && !focusWidget())
        if (QMdiSubWindow *front = m_area->currentSubWindow()) {
            m_area->setActiveSubWindow(nullptr);
            m_area->setActiveSubWindow(front);
        }
    return handled;
}

void MDI_VANTEO::closeEvent(QCloseEvent *event)
{
    // Every open form goes with the main window, without a question.
    for (auto it = m_open.begin(); it != m_open.end(); ++it)
        if (QWidget *form = it.value().data())
            if (!qobject_cast<QMdiSubWindow *>(form->parentWidget()))
                form->deleteLater();
    m_area->closeAllSubWindows();
    for (QMdiSubWindow *sub : m_area->subWindowList())
        sub->deleteLater();
    event->accept();
}
