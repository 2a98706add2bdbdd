#include "app/form_mnemonics.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcutEvent>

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

} // namespace

void giveFormsTheirMnemonics(QMdiArea *area)
{
    qApp->installEventFilter(new FormMnemonicsFirst(area));
}
