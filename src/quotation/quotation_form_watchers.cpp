/*
 * Turns focus and key events into callbacks: each watcher installs itself as its field's event
 * filter, so it sees an event before the field does.
 */
#include "quotation/quotation_form_watchers.h"
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

LeaveWatcher::LeaveWatcher(QWidget *field, std::function<void()> onLeave)
    : QObject(field), m_onLeave(std::move(onLeave))
{
    field->installEventFilter(this);
}

bool LeaveWatcher::eventFilter(QObject *, QEvent *event)
{
    // Also comes when the window is deactivated, so onLeave must bear repeated runs.
    if (event->type() == QEvent::FocusOut)
        m_onLeave();
    return false;
}

EnterWatcher::EnterWatcher(QWidget *field, std::function<void()> onEnter)
    : QObject(field), m_onEnter(std::move(onEnter))
{
    field->installEventFilter(this);
}

bool EnterWatcher::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Key_Enter is the keypad's key.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    m_onEnter();
    return true;
}
