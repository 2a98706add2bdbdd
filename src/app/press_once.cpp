#include "app/press_once.h"
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QThread>
#include <QToolButton>
#include <QVariant>

namespace {

const char *const kPresses = "vanteoPresses";

PressesUnderWay g_live;  // pressed and being acted on now, the outermost first
PressesUnderWay g_kept;  // under way when the input given now was held

// What pressing `receiver` sets going: a tool bar button's action, the action
// or button a key binding presses, else the receiver itself.
QObject *pressTarget(QObject *receiver)
{
    if (auto *tool = qobject_cast<QToolButton *>(receiver); tool && tool->defaultAction())
        return tool->defaultAction();
    if (auto *pressed = receiver->property(kPresses).value<QObject *>())
        return pressed;
    return receiver;
}

struct Press {
    QObject *target = nullptr; // none: the event presses nothing
    bool setsGoing = false;    // the event that runs the action (a release, the key)
};

bool isButton(const QObject *receiver) { return qobject_cast<const QAbstractButton *>(receiver) != nullptr; }

// The action `event` presses, if it presses one.
Press pressOf(QObject *receiver, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        if (qobject_cast<QShortcut *>(receiver) || qobject_cast<QAction *>(receiver) || isButton(receiver))
            return {pressTarget(receiver), true};
        return {};
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        if (!isButton(receiver) || static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton)
            return {};
        return {pressTarget(receiver), event->type() == QEvent::MouseButtonRelease};
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!isButton(receiver))
            return {};
        const int key = static_cast<const QKeyEvent *>(event)->key();
        // A button clicks on the release of Space, and on the press of Enter.
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return {pressTarget(receiver), event->type() == QEvent::KeyRelease};
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return {pressTarget(receiver), event->type() == QEvent::KeyPress};
        return {};
    }
    default:
        return {};
    }
}

bool underWay(const QObject *target) { return g_live.contains(target) || g_kept.contains(target); }

class PressOnceFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event == m_delivering)
            return false;
        const Press press = pressOf(receiver, event);
        // The presses are the window's thread's alone.
        if (!press.target || QThread::currentThread() != thread())
            return false;
        if (underWay(press.target)) {
            // A button held down by a press let through before stays down no longer.
            if (auto *button = qobject_cast<QAbstractButton *>(receiver); button && button->isDown())
                button->setDown(false);
            return true;
        }
        if (!press.setsGoing)
            return false;
        // The press is handed on from here, so that the action counts as
        // under way for exactly as long as it is acted on: its waits, its
        // question and its outcome's message included.
        QEvent *const outer = m_delivering;
        m_delivering = event;
        g_live.append(press.target);
        QCoreApplication::sendEvent(receiver, event);
        g_live.removeLast();
        m_delivering = outer;
        return true;
    }

private:
    QEvent *m_delivering = nullptr;  // the press being handed on
};

} // namespace

void pressOnce()
{
    static PressOnceFilter *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new PressOnceFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void setPressedBy(QObject *shortcut, QObject *pressed) { shortcut->setProperty(kPresses, QVariant::fromValue(pressed)); }

PressesUnderWay pressesUnderWay()
{
    PressesUnderWay all = g_live;
    all.append(g_kept);
    return all;
}

PressesKept::PressesKept(const PressesUnderWay &presses) : m_before(g_kept) { g_kept = presses; }

PressesKept::~PressesKept() { g_kept = m_before; }
