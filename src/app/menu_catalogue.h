#pragma once
#include <QList>
#include <QString>

// The main window's menu items in design order: 7 top menus, 5 submenus and the
// entries. `parent` is the control name of the menu or submenu that holds it.
enum class OpenMode { Modal, Alongside };

struct MenuItemDef {
    QString name;     // control name, the key of the menu catalogue
    QString caption;
    QString parent;   // empty for a top menu
    bool isMenu = false;  // top menu or submenu
    QString form;     // form object name an entry opens
    OpenMode mode = OpenMode::Modal;
};

const QList<MenuItemDef> &menuCatalogue();

// The menu entry whose right governs a form: the entry that opens it, or,
// for a form without one that a button of another menu's form opens, the
// entry it belongs under. Empty for a form that no entry governs.
QString menuEntryOfForm(const QString &formName);

// The way to an entry as the menus show it, its captions from the top menu
// down without their access-key marks: "REGISTRATION > REGISTER ITINERARY".
// Empty for a name the catalogue does not hold.
QString menuPath(const QString &name);
