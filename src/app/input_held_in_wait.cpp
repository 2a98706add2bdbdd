#include "app/input_held_in_wait.h"
#include "app/press_once.h"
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
#include <deque>
#include <memory>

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

// What the queue may hold, or run its steps before.
bool mayHold(QEvent::Type type)
{
    return isUserInput(type) || type == QEvent::ShortcutOverride || type == QEvent::Close ||
           type == QEvent::DeferredDelete;
}

// The first delivery of an input the user gives: the window system hands it
// to a window, a key first to be looked up among the shortcuts.
bool beginsAnInput(const QObject *receiver, const QEvent *event)
{
    return receiver->isWindowType() && (event->type() == QEvent::ShortcutOverride || isUserInput(event->type()));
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

int loopLevel() { return QThread::currentThread()->loopLevel(); }

// How long a step or a replay put off by a window of the action's own (a
// dialog it opened in a loop of its own) waits before it looks again.
constexpr int kLookAgainMs = 100;

// The one queue of the user's input. While a wait lasts it holds what
// reaches the windows; outside one it keeps the program's own steps behind
// the input that asked for them and ahead of the next.
class InputQueue : public QObject {
public:
    void beginHolding()
    {
        m_holding = true;
        m_modal = QApplication::activeModalWidget();
        m_loopLevel = loopLevel();
        takeTheFront();
    }

    void endHolding()
    {
        m_holding = false;
        holdPendingSteps();
        replayOnceOver();
    }

    void addStep(QObject *context, std::function<void()> step)
    {
        m_pending.push_back({context, std::move(step), loopLevel()});
        takeTheFront();
        // Nothing more may come from the user: the step runs once the input
        // that asked for it is handled.
        lookAgainSoon(0);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // Code on another thread may send an object of this one an event
        // (a property set): none of those is held, and this queue is the
        // window's thread's alone.
        if (!mayHold(event->type()) || QThread::currentThread() != thread())
            return false;
        if (m_holding)
            return hold(receiver, event);
        if (!m_pending.empty() && !m_runningStep && beginsAnInput(receiver, event))
            runPendingSteps();
        return false;
    }

private:
    enum class Kind { Input, Close, Delete, Step };

    struct Held {
        Kind kind = Kind::Input;
        QPointer<QObject> receiver;     // the step's context for a step
        std::unique_ptr<QEvent> event;  // an input's or a delete's
        std::function<void()> step;
        QPointer<QWidget> modal;        // the modal window when it came
        int loopLevel = 0;              // the event loop the action runs in
        PressesUnderWay presses;        // the actions under way when it came
    };

    struct Pending {
        QPointer<QObject> context;
        std::function<void()> step;
        int loopLevel = 0;  // the loop that handles the input that asked for it
    };

    // Filters installed later are asked first: this one is asked before any
    // other acts on what the user gives.
    void takeTheFront() { QCoreApplication::instance()->installEventFilter(this); }

    bool hold(QObject *receiver, QEvent *event)
    {
        if (inWaitWindow(receiver))
            return false;
        Kind kind = Kind::Input;
        if (event->type() == QEvent::DeferredDelete) {
            if (!receiver->isWidgetType())
                return false;
            kind = Kind::Delete;
        } else if (event->type() == QEvent::Close) {
            if (!isForm(receiver))
                return false;
            event->ignore();
            kind = Kind::Close;
        } else if (!isUserInput(event->type())) {
            return false;
        }
        holdPendingSteps();
        Held held;
        held.kind = kind;
        held.receiver = receiver;
        if (kind != Kind::Close)
            held.event.reset(event->clone());
        held.modal = m_modal;
        held.loopLevel = m_loopLevel;
        held.presses = pressesUnderWay();
        m_held.push_back(std::move(held));
        return true;
    }

    // The steps asked for before the wait come before what is held from now
    // on; during a replay, right after the input that asked for them.
    void holdPendingSteps()
    {
        for (Pending &pending : m_pending) {
            Held held;
            held.kind = Kind::Step;
            held.receiver = pending.context;
            held.step = std::move(pending.step);
            held.modal = m_modal;
            held.loopLevel = pending.loopLevel;
            if (m_replaying)
                m_held.insert(m_held.begin() + static_cast<std::ptrdiff_t>(m_stepsAhead++), std::move(held));
            else
                m_held.push_back(std::move(held));
        }
        m_pending.clear();
    }

    void runPendingSteps()
    {
        while (!m_pending.empty()) {
            if (m_holding) {
                holdPendingSteps();
                return;
            }
            // The input that asked for it is still being handled, in a
            // dialog's loop of its own: the step waits for its end.
            if (loopLevel() > m_pending.front().loopLevel) {
                lookAgainSoon(kLookAgainMs);
                return;
            }
            Pending pending = std::move(m_pending.front());
            m_pending.pop_front();
            if (pending.context)
                runStep(pending.step);
        }
    }

    void lookAgainSoon(int ms)
    {
        if (m_lookAsked)
            return;
        m_lookAsked = true;
        QTimer::singleShot(ms, this, [this] {
            m_lookAsked = false;
            runPendingSteps();
        });
    }

    void runStep(const std::function<void()> &step)
    {
        m_runningStep = true;
        step();
        m_runningStep = false;
    }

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

    // Each in the order it came, now that the action is over. What it sets
    // going may wait again: what is held then goes behind what is still to
    // replay, and the steps it asks for right ahead of it.
    void replay()
    {
        if (m_replaying)
            return;
        m_replaying = true;
        while (!m_held.empty()) {
            if (loopLevel() > m_held.front().loopLevel) {
                QTimer::singleShot(kLookAgainMs, this, [this] { replayOnceOver(); });
                break;
            }
            Held one = std::move(m_held.front());
            m_held.pop_front();
            m_stepsAhead = 0;
            deliver(one);
            // A step asked for by the last input runs before the next one.
            if (!m_pending.empty())
                runPendingSteps();
        }
        m_replaying = false;
    }

    // A close closes the form; a delete lets the widget go; a key or a click
    // reaches the window it was meant for while that is still on the screen
    // and no window the action opened has come over it since (it would have
    // refused them, as a modal window refuses the keys given to the others).
    void deliver(Held &one)
    {
        if (!one.receiver)
            return;
        switch (one.kind) {
        case Kind::Step:
            runStep(one.step);
            return;
        case Kind::Delete:
            QCoreApplication::sendEvent(one.receiver, one.event.get());
            return;
        case Kind::Close:
        case Kind::Input:
            break;
        }
        QWidget *shown = widgetOf(one.receiver);
        if (!shown || !shown->isVisible())
            return;
        if (one.kind == Kind::Close) {
            shown->close();
            return;
        }
        if (QApplication::activeModalWidget() != one.modal || pressNotReleased(one))
            return;
        const PressesKept kept(one.presses);
        QCoreApplication::sendEvent(one.receiver, one.event.get());
    }

    // A button pressed before the wait's window showed and let go only once
    // it had (refused there): pressed alone after the wait, it would stay down.
    bool pressNotReleased(const Held &press) const
    {
        if (press.event->type() != QEvent::MouseButtonPress)
            return false;
        const Qt::MouseButton button = static_cast<const QMouseEvent *>(press.event.get())->button();
        for (const Held &later : m_held) {
            const QEvent *event = later.event.get();
            if (later.kind == Kind::Input && event->type() == QEvent::MouseButtonRelease &&
                static_cast<const QMouseEvent *>(event)->button() == button)
                return false;
        }
        return true;
    }

    std::deque<Held> m_held;
    std::deque<Pending> m_pending;
    QPointer<QWidget> m_modal;
    int m_loopLevel = 0;
    bool m_holding = false;
    bool m_replaying = false;
    bool m_replayAsked = false;
    bool m_lookAsked = false;
    bool m_runningStep = false;
    std::size_t m_stepsAhead = 0;  // steps put ahead of the rest during the replay of one input
};

InputQueue &queue()
{
    static InputQueue *const kept = new InputQueue;
    return *kept;
}

int g_holdingWaits = 0; // the waits under way, nested ones included

} // namespace

HoldingInput::HoldingInput()
{
    if (g_holdingWaits++ == 0)
        queue().beginHolding();
}

HoldingInput::~HoldingInput()
{
    if (--g_holdingWaits == 0)
        queue().endHolding();
}

void afterThisInput(QObject *context, std::function<void()> step) { queue().addStep(context, std::move(step)); }

void letThroughWaitWindow(QWidget *window) { g_window = window; }
