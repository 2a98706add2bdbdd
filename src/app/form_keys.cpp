#include "app/form_keys.h"
#include "app/form_mnemonics.h"
#include "app/form_teardown.h"
#include "app/input_held_in_wait.h"
#include "app/press_once.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCoreApplication>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

// Moves on as a Tab keystroke would.
void sendTab(QWidget *field)
{
    if (!field)
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &tab);
}

// Whether the keys of the field's window still go to the field: Enter moves
// on from it only then, not from a field its own Enter handling moved to.
bool keepsTheFocus(const QWidget *field)
{
    const QWidget *focus = field->window()->focusWidget();
    return focus && (focus == field || field->isAncestorOf(focus));
}

class EnterMovesOn : public QObject {
public:
    explicit EnterMovesOn(QWidget *form) : QObject(form) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *field = qobject_cast<QWidget *>(watched);
        if (!field)
            return false;
        // The field's own Enter handling (a look-up, say) runs first; what
        // the user typed after the Enter goes to the next field.
        afterThisInput(field, [field = QPointer<QWidget>(field)] {
            if (field && keepsTheFocus(field))
                sendTab(field);
        });
        return false;
    }
};

// While a drop-down list (a combo box's list, a completer, a calendar) is
// open, Esc belongs to it: it closes the list, and the form's own Esc waits
// for the next press. The toolkit would otherwise try the form's shortcut
// first, as the list belongs to a field of the form.
class OpenListKeepsEsc : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !QApplication::activePopupWidget())
            return false;
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        // Accepted here, the key goes on to the open list as a key press.
        event->accept();
        return true;
    }
};

void keepEscForOpenLists()
{
    static OpenListKeepsEsc *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new OpenListKeepsEsc(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

// A form's keys answer while the focus is on the form or one of its fields.
// A form that locks its fields after a save leaves no field to take the
// focus, which would then be nowhere: its Esc and function keys would go
// dead. The form keeps the focus itself then: when its focused field is
// locked, and when it is active again after a message over it (the fields
// are often locked while the message is up). Checked once the change settled.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget *form) : QObject(form), m_form(form)
    {
        form->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (!now && old && m_form->isAncestorOf(old))
                keepLater();
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_form && event->type() == QEvent::WindowActivate && m_form->isWindow())
            keepLater();
        return false;
    }

private:
    void keepLater()
    {
        QTimer::singleShot(0, m_form, [form = m_form] {
            if (!QApplication::focusWidget() && form->isVisible() && form->window()->isActiveWindow())
                form->setFocus(Qt::OtherFocusReason);
        });
    }

    QWidget *m_form;
};

void keepFocusWithin(QWidget *form)
{
    static const char *const kKept = "keepsFocusWithin";
    if (!qApp)
        return;
    guardFormTeardown(form);
    keepMnemonicsInTabOrder();
    pressOnce();
    if (form->property(kKept).toBool())
        return;
    form->setProperty(kKept, true);
    new FocusKeeper(form);
}

QShortcut *formShortcut(QWidget *form, const QKeySequence &key)
{
    keepFocusWithin(form);
    if (key == QKeySequence(Qt::Key_Escape))
        keepEscForOpenLists();
    auto *shortcut = new QShortcut(key, form);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    return shortcut;
}

bool isEntryField(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w);
}

} // namespace

void installEscCloses(QWidget *form)
{
    QShortcut *shortcut = formShortcut(form, QKeySequence(Qt::Key_Escape));
    QObject::connect(shortcut, &QShortcut::activated, form, &QWidget::close);
}

void bindKey(QWidget *form, const QKeySequence &key, QAction *action)
{
    QShortcut *shortcut = formShortcut(form, key);
    setPressedBy(shortcut, action);
    QObject::connect(shortcut, &QShortcut::activated, action, [action] {
        if (action->isEnabled() && action->isVisible())
            action->trigger();
    });
}

void bindKey(QWidget *form, const QKeySequence &key, QAbstractButton *button)
{
    QShortcut *shortcut = formShortcut(form, key);
    setPressedBy(shortcut, button);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

void installEnterMovesOn(QWidget *form)
{
    auto *filter = new EnterMovesOn(form);
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *child : children)
        if (isEntryField(child))
            child->installEventFilter(filter);
}
