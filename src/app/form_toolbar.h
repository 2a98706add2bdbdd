#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
#include <QToolBar>
class QWidget;

// The tool bar of an entry form: numbered buttons (1 is "Close { ESC }" or
// "Quit Form") with their tooltips; the key named in a tooltip presses its
// button, only while the button is enabled.
struct ToolButtonDef {
    QString tooltip;          // "Save Record { F3 }"
    QString text = {};        // caption shown under the picture, may be empty
    QKeySequence key = {};    // the key that presses it; empty: the one the tooltip names, if any
    bool keyByForm = false;   // the form binds that key itself (it acts even while the button is off)
};

// The key a caption names between braces: "Save Record { F3 }" gives F3,
// "Close { ESC }" Esc; empty when it names none.
QKeySequence captionKey(const QString &caption);

// The first buttons of most entry forms, each pressed by its key: "Close { ESC }",
// "New Record { F2 }", "Save Record { F3 }" and, when four are asked for,
// "Delete Record { F4 }". Forms append their own further buttons.
QList<ToolButtonDef> recordButtons(int count);

class FormToolbar {
public:
    // Builds `Toolbar1` on the form; button n is action(n), named "Toolbar1_n".
    FormToolbar(QWidget *form, const QList<ToolButtonDef> &buttons);

    QToolBar *bar() const { return m_bar; }
    QAction *action(int number) const;  // 1-based, as the forms number them
    // While off, the button's tooltip is its caption followed by why it is
    // off; on, the caption alone.
    void setEnabled(int number, bool enabled, const QString &whyOff = {});
    // A button that nothing ever turns on is neither usable nor shown: a
    // greyed button naming a key would promise what the key never does.
    void hideUnused(int number);

private:
    QToolBar *m_bar;
    QList<QAction *> m_actions;
    QStringList m_captions;
};
