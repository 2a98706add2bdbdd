#include "app/form_mnemonics.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QShortcutEvent>
#include <QTextEdit>

namespace {

// The caption whose marked letter a control answers to; empty for a control
// that answers none (a label without a field to go to).
QString mnemonicCaption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->buddy() ? label->text() : QString();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

// The first control of the form, shown and enabled, whose caption marks the key.
QWidget *mnemonicOwner(QWidget *form, const QKeySequence &key)
{
    for (QWidget *control : form->findChildren<QWidget *>()) {
        if (!control->isVisible() || !control->isEnabled())
            continue;
        const QString caption = mnemonicCaption(control);
        if (!caption.isEmpty() && QKeySequence::mnemonic(caption) == key)
            return control;
    }
    return nullptr;
}

// What the control does for its letter when nothing else shares the letter:
// a button is pressed, a label's field or a frame's first field takes the focus.
void pressMnemonic(QWidget *owner)
{
    if (auto *button = qobject_cast<QAbstractButton *>(owner)) {
        button->click();
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(owner)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    for (QWidget *field = owner->nextInFocusChain(); field != owner && owner->isAncestorOf(field);
         field = field->nextInFocusChain()) {
        if ((field->focusPolicy() & Qt::TabFocus) && field->isVisible() && field->isEnabled()) {
            field->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

// Whether a menu of the window's menu bar marks the key.
bool menuBarMarks(QWidget *window, const QKeySequence &key)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    if (!main || !main->menuWidget())
        return false;
    for (const QAction *menu : main->menuWidget()->actions())
        if (menu->isVisible() && QKeySequence::mnemonic(menu->text()) == key)
            return true;
    return false;
}

class FormMnemonicsFirst : public QObject {
public:
    explicit FormMnemonicsFirst(QMdiArea *area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        const auto *target = qobject_cast<QWidget *>(receiver);
        if (!shortcut->isAmbiguous() || !target || !m_area || target->window() != m_area->window())
            return false;
        // A letter two controls of the form share, and not the menu bar, is
        // left to the toolkit, which moves between them.
        const QMdiSubWindow *front = m_area->activeSubWindow();
        if (!front || !front->widget() || !menuBarMarks(m_area->window(), shortcut->key()))
            return false;
        QWidget *owner = mnemonicOwner(front->widget(), shortcut->key());
        if (!owner)
            return false;
        pressMnemonic(owner);
        return true;
    }

private:
    QPointer<QMdiArea> m_area;
};

// The form a control belongs to: its window, or the form inside a child
// window of the main window.
QWidget *formOf(QWidget *control)
{
    QWidget *w = control;
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// The field a caption's letter takes the user to.
QWidget *mnemonicTarget(QWidget *owner)
{
    QWidget *target = owner;
    if (auto *label = qobject_cast<QLabel *>(owner))
        target = label->buddy();
    else if (qobject_cast<QGroupBox *>(owner))
        for (QWidget *field = owner->nextInFocusChain(); field != owner && owner->isAncestorOf(field);
             field = field->nextInFocusChain())
            if ((field->focusPolicy() & Qt::TabFocus) && field->isVisible() && field->isEnabled()) {
                target = field;
                break;
            }
    if (target && target->focusProxy())
        target = target->focusProxy();
    return target;
}

// A letter that two captions of one form share moves, press by press, to the
// next of them after the field in focus, in the form's Tab order; the toolkit
// would take them in the order they were made, whatever field the user is in.
class SharedLettersInTabOrder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        auto *control = qobject_cast<QWidget *>(receiver);
        if (!shortcut->isAmbiguous() || !control || mnemonicCaption(control).isEmpty())
            return false;
        // Shared with the main window's menu bar: the main window decides.
        if (menuBarMarks(control->window(), shortcut->key()))
            return false;
        // The form the user is in: a caption's letter reaches across the
        // whole main window, over the forms behind the one in front.
        QWidget *focus = QApplication::focusWidget();
        QWidget *form = formOf(focus ? focus : control);
        QSet<QWidget *> targets;
        for (QWidget *owner : form->findChildren<QWidget *>())
            if (owner->isVisible() && owner->isEnabled() && !mnemonicCaption(owner).isEmpty()
                && QKeySequence::mnemonic(mnemonicCaption(owner)) == shortcut->key())
                if (QWidget *target = mnemonicTarget(owner))
                    targets.insert(target);
        QWidget *start = focus && form->isAncestorOf(focus) ? focus : form;
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain())
            if (targets.contains(w) && w->isEnabled()) {
                w->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        return false;
    }
};

bool isTypingBox(const QObject *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// Alt with a letter or digit that nothing claims is no typing: it must not
// land in the box in focus as that letter.
class AltTypesNothing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isTypingBox(receiver))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // Ctrl with Alt is AltGr on Windows keyboards, which does type.
        return held == Qt::AltModifier && key->text().size() == 1 && key->text().at(0).isLetterOrNumber();
    }
};

} // namespace

void giveFormsTheirMnemonics(QMdiArea *area)
{
    qApp->installEventFilter(new FormMnemonicsFirst(area));
}

void keepMnemonicsInTabOrder()
{
    static QObject *rules = nullptr;
    if (rules || !QCoreApplication::instance())
        return;
    rules = new SharedLettersInTabOrder(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(rules);
    QCoreApplication::instance()->installEventFilter(new AltTypesNothing(rules));
}
