#pragma once
#include "app/app_context.h"
#include "app/form_factory.h"
#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QAction;
class QMenu;

// The main window: the menus the login may see, child windows inside, and the
// dialogs that menu entries open above it.
class MDI_VANTEO : public QMainWindow {
    Q_OBJECT
public:
    MDI_VANTEO(AppContext &context, const FormTable &forms, QWidget *parent = nullptr);

    // Hides the items whose rights say so; runs once, at load.
    void Load_Form();
    // The action of a menu entry, submenu or top menu by its control name.
    QAction *menuItem(const QString &name) const;
    // Opens the entry's form, or brings it to the front when it is open.
    QWidget *openEntry(const QString &entryName);
    QMdiArea *mdiArea() const { return m_area; }
    // The open form by object name, if any.
    QWidget *openForm(const QString &formName) const;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void showCaption();
    void showNoRightsYet();
    void showModal(QWidget *form);
    void showAlongside(QWidget *form, bool ownSize);

    AppContext &m_context;
    const FormTable &m_forms;
    QMdiArea *m_area = nullptr;
    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QPointer<QWidget>> m_open;
};
