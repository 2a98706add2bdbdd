#include "app/input_held_in_wait.h"
#include "db/server_call.h"
#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

QPointer<QWidget> g_window; // the wait's window on the screen, if any

// Whether `object` is the wait's window, one of its widgets or keys, or the
// window the system shows it in.
bool inWaitWindow(const QObject *object)
{
    if (!g_window)
        return false;
    if (object == g_window->windowHandle())
        return true;
    for (const QObject *up = object; up; up = up->parent())
        if (up == g_window)
            return true;
    return false;
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// A form or a window the user works in: a top-level window, a child window
// of the main window or the form inside it; not a drop-down list or a tip.
bool isForm(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return false;
    if (qobject_cast<const QMdiSubWindow *>(widget) || qobject_cast<const QMdiSubWindow *>(widget->parentWidget()))
        return true;
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip;
}

// The widget that shows `object`: itself, the top-level widget of a window,
// or the widget a key (a shortcut, an action) belongs to.
QWidget *widgetOf(QObject *object)
{
    if (auto *window = qobject_cast<QWindow *>(object)) {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
        return nullptr;
    }
    for (QObject *up = object; up; up = up->parent())
        if (auto *widget = qobject_cast<QWidget *>(up))
            return widget;
    return nullptr;
}

// How long a replay put off by a window of the action's own (a dialog it
// opened in a loop of its own) waits before it looks again.
constexpr int kLookAgainMs = 100;

// What reaches the other windows while the window's thread waits, kept for
// once the action is over: the keys and clicks the user gave them (those of
// the first half second, before the wait's window showed, and the form's
// keys that still found the form until the wait's window took the focus),
// and a form asked to close. The action's code is still running in its
// form: a key acted on there, or a close, would take the form away under it.
class HeldForAfterTheWait : public QObject {
public:
    void begin()
    {
        m_modal = QApplication::activeModalWidget();
        m_loopLevel = QThread::currentThread()->loopLevel();
        qApp->installEventFilter(this);
    }

    void end()
    {
        qApp->removeEventFilter(this);
        replayOnceOver();
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Close && isForm(receiver) && !inWaitWindow(receiver)) {
            event->ignore();
            m_held.push_back({receiver, nullptr, m_modal, m_loopLevel});
            return true;
        }
        if (!isUserInput(event->type()) || inWaitWindow(receiver))
            return false;
        m_held.push_back({receiver, std::unique_ptr<QEvent>(event->clone()), m_modal, m_loopLevel});
        return true;
    }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;  // none: a close
        QPointer<QWidget> modal;        // the modal window when it came
        int loopLevel = 0;              // the event loop the action runs in
    };

    void replayOnceOver()
    {
        if (m_held.empty() || m_replayAsked)
            return;
        m_replayAsked = true;
        server_call::whenActionOver([this] {
            m_replayAsked = false;
            replay();
        });
    }

    // Each in the order it came, now that the form's code is over: a close
    // closes the form; a key or a click reaches the window it was meant for
    // while that is still on the screen and no window the action opened
    // has come over it since (it would have refused them, as a modal window
    // refuses the keys given to the others).
    void replay()
    {
        if (!m_held.empty() && QThread::currentThread()->loopLevel() > m_held.front().loopLevel) {
            QTimer::singleShot(kLookAgainMs, this, [this] { replayOnceOver(); });
            return;
        }
        std::vector<Held> held;
        held.swap(m_held);
        for (std::size_t i = 0; i < held.size(); ++i) {
            Held &one = held[i];
            QWidget *shown = one.receiver ? widgetOf(one.receiver) : nullptr;
            if (!shown || !shown->isVisible())
                continue;
            if (!one.event)
                shown->close();
            else if (QApplication::activeModalWidget() == one.modal && !pressNotReleased(held, i))
                QCoreApplication::sendEvent(one.receiver, one.event.get());
        }
    }

    // A button pressed before the wait's window showed and let go only once
    // it had (refused there): pressed alone after the wait, it would stay down.
    static bool pressNotReleased(const std::vector<Held> &held, std::size_t press)
    {
        if (held[press].event->type() != QEvent::MouseButtonPress)
            return false;
        const Qt::MouseButton button = static_cast<const QMouseEvent *>(held[press].event.get())->button();
        for (std::size_t later = press + 1; later < held.size(); ++later) {
            const QEvent *event = held[later].event.get();
            if (event && event->type() == QEvent::MouseButtonRelease &&
                static_cast<const QMouseEvent *>(event)->button() == button)
                return false;
        }
        return true;
    }

    std::vector<Held> m_held;
    QPointer<QWidget> m_modal;
    int m_loopLevel = 0;
    bool m_replayAsked = false;
};

HeldForAfterTheWait &held()
{
    static HeldForAfterTheWait *const kept = new HeldForAfterTheWait;
    return *kept;
}

int g_holdingWaits = 0; // the waits under way, nested ones included

} // namespace

HoldingInput::HoldingInput()
{
    if (g_holdingWaits++ == 0)
        held().begin();
}

HoldingInput::~HoldingInput()
{
    if (--g_holdingWaits == 0)
        held().end();
}

void letThroughWaitWindow(QWidget *window) { g_window = window; }
