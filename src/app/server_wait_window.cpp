#include "app/server_wait_window.h"
#include "app/input_held_in_wait.h"
#include "db/server_call.h"
#include "db/server_watch.h"
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

// Counted from the moment the window's thread began to wait for events: the
// call had been waited for a few milliseconds before that.
constexpr int kShowAfterMs = 470;
// How often the seconds and rows shown are brought up to date.
constexpr int kRefreshMs = 100;

const char *const kCommitNote = "The save is being committed: it cannot be cancelled now.";

// The window shown over the others while the wait lasts.
class WaitWindow : public QDialog {
public:
    WaitWindow(const server_call::Wait &wait, QWidget *over, const QString &form) : QDialog(over), m_wait(&wait)
    {
        setObjectName(kServerWaitWindowName);
        setWindowTitle(QApplication::applicationDisplayName());
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        const QString doing = wait.saving ? "SAVING TO THE DATABASE" : "READING FROM THE DATABASE";
        m_what = new QLabel(form.isEmpty() ? doing + " ...." : QString("%1 FOR \"%2\" ....").arg(doing, form), this);
        // A long form title wraps rather than widen the window past a small screen.
        m_what->setWordWrap(true);
        m_time = new QLabel(this);
        m_rows = new QLabel(this);
        m_cancel = new QPushButton("&Cancel", this);
        m_cancel->setObjectName(kServerWaitCancelName);
        // Keys typed while the wait began land here: Enter must not cancel.
        m_cancel->setAutoDefault(false);
        m_cancel->setDefault(false);
        if (!wait.cancellable) {
            m_cancel->setEnabled(false);
            m_cancel->setToolTip(kCommitNote);
        }
        connect(m_cancel, &QPushButton::clicked, this, [this] { cancel(); });
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(m_cancel);
        auto *layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
        setMinimumWidth(360);
        setMaximumWidth(640);
        layout->addWidget(m_what);
        layout->addWidget(m_time);
        layout->addWidget(m_rows);
        layout->addLayout(buttons);
        m_since.start();
        refresh();
    }

    // The wait the window shows from now on: the next of one read's waits,
    // or none between them.
    void follow(const server_call::Wait *wait) { m_wait = wait; }

    void refresh()
    {
        if (!m_wait)
            return;
        // A save handed over whole is let finish once it commits.
        if (m_wait->cancellable && !m_cancelling) {
            const bool committing = server_call::committing();
            m_cancel->setEnabled(!committing);
            m_cancel->setToolTip(committing ? kCommitNote : QString());
        }
        const qint64 seconds = (m_since.elapsed() + kShowAfterMs) / 1000;
        m_time->setText(m_cancelling ? QString("Cancelling ....") : QString("Waiting for the server: %1 s").arg(seconds));
        // Only the read under way counts its rows; a save shows none.
        const long long rows = m_wait->rows ? m_wait->rows->load(std::memory_order_relaxed) : 0;
        m_rows->setVisible(rows > 0 && !m_wait->saving);
        m_rows->setText(QString("%1 rows read so far").arg(QLocale(QLocale::English).toString(rows)));
    }

    // Esc and the window's own close mean Cancel, and the window stays until the wait is over.
    void reject() override { cancel(); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        cancel();
    }

private:
    void cancel()
    {
        if (!m_wait || !m_wait->cancellable || m_cancelling || server_call::committing())
            return;
        m_cancelling = true;
        m_cancel->setEnabled(false);
        server_watch::cancel(m_wait->driver);
        refresh();
    }

    const server_call::Wait *m_wait;
    QLabel *m_what;
    QLabel *m_time;
    QLabel *m_rows;
    QPushButton *m_cancel;
    QElapsedTimer m_since;
    bool m_cancelling = false;
};

// Over the window the user works in, else over none.
QWidget *windowInUse()
{
    if (QWidget *active = QApplication::activeModalWidget())
        return active;
    return QApplication::activeWindow();
}

// The title of the form the user works in: the nearest one around the
// field in focus (a form inside the main window has a title of its own).
QString formInUse()
{
    QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : windowInUse();
    for (QWidget *widget = from; widget; widget = widget->parentWidget())
        if (!widget->windowTitle().trimmed().isEmpty())
            return widget->windowTitle().trimmed();
    return {};
}

// The widget that had the keys before the wait, given them back after it:
// the wait's window took them, and the window under it would otherwise
// answer no key until clicked.
class FocusKept {
public:
    FocusKept() : m_widget(QApplication::focusWidget()) {}
    ~FocusKept()
    {
        if (!m_widget || !m_widget->isVisible() || QApplication::focusWidget() == m_widget)
            return;
        m_widget->activateWindow();
        m_widget->setFocus(Qt::OtherFocusReason);
    }
    FocusKept(const FocusKept &) = delete;
    FocusKept &operator=(const FocusKept &) = delete;

private:
    QPointer<QWidget> m_widget;
};

int g_shownWindows = 0;  // a wait's window already shown over a wait that nests this one

// A long list fetches its rows block by block, each block a wait of its
// own, most of them short: its window shows once the read has waited half a
// second in all, and stays over its waits, the window's focus with it, until
// the read stops counting its rows.
struct KeptOverRead {
    unsigned read = 0;        // the counted read whose waits are timed together
    QElapsedTimer since;      // since its first wait began
    QPointer<WaitWindow> window; // shown over it, between two of its waits
    std::unique_ptr<FocusKept> focus;
};

KeptOverRead &keptOverRead()
{
    static KeptOverRead kept;
    return kept;
}

// The read stopped (or another began): its window goes, the keys back where they were.
void letGoOfTheRead()
{
    KeptOverRead &kept = keptOverRead();
    kept.read = 0;
    delete kept.window.data();
    kept.focus.reset();
}

void readStopped()
{
    if (QThread::currentThread() == qApp->thread())
        letGoOfTheRead();
}

void waitWithWindow(const server_call::Wait &wait)
{
    const HoldingInput holding;
    KeptOverRead &kept = keptOverRead();
    const unsigned read = wait.rows ? server_call::countingRead() : 0;
    if (kept.read != read)
        letGoOfTheRead();
    if (read != 0 && kept.read == 0) {
        kept.read = read;
        kept.since.start();
        // A read left counting (one not read to its end) is not timed on into
        // the next action.
        server_call::whenActionOver(letGoOfTheRead);
    }
    QElapsedTimer since;
    since.start();
    const QElapsedTimer &timed = read != 0 ? kept.since : since;
    // Wakes the loop below often enough to show the window and its seconds.
    QTimer tick;
    tick.start(kRefreshMs);
    std::unique_ptr<FocusKept> focus;
    // The window over a form goes with the form, should code delete it.
    QPointer<WaitWindow> window;
    bool shown = false;
    // The read's window, shown over its earlier waits, shows this one.
    const auto takeKept = [&] {
        if (read == 0 || !kept.window || g_shownWindows != 0)
            return;
        window = kept.window;
        kept.window = nullptr;
        window->follow(&wait);
        window->refresh();
        focus = std::move(kept.focus);
        letThroughWaitWindow(window);
        shown = true;
        ++g_shownWindows;
    };
    takeKept();
    QEventLoop loop;
    while (!wait.done()) {
        // A wait inside this one (a timer's) may have shown it meanwhile.
        if (!shown)
            takeKept();
        if (!shown && g_shownWindows == 0 && timed.elapsed() >= kShowAfterMs) {
            focus = std::make_unique<FocusKept>();
            // What the user gave the windows so far is taken now and held:
            // once the wait's window shows, the windows under it would refuse
            // it, but the form's own keys would still find the form until
            // that window has the focus. The window system's events held
            // back so far are handed on only once the loop is woken.
            if (QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance())
                events->wakeUp();
            loop.processEvents(QEventLoop::AllEvents);
            if (wait.done())
                break;
            window = new WaitWindow(wait, windowInUse(), formInUse());
            letThroughWaitWindow(window);
            window->show();
            shown = true;
            ++g_shownWindows;
        } else if (window) {
            window->refresh();
        }
        // Until a window shows, what the user does is kept for after the wait.
        const QEventLoop::ProcessEventsFlags input =
            g_shownWindows > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        loop.processEvents(input | QEventLoop::WaitForMoreEvents);
    }
    if (!shown)
        return;
    --g_shownWindows;
    // The read goes on with its next block: the window waits over it.
    if (window && read != 0 && server_call::countingRead() == read && !kept.window) {
        window->follow(nullptr);
        kept.window = window;
        kept.focus = std::move(focus);
        return;
    }
    letThroughWaitWindow(nullptr);
    delete window.data();
}

} // namespace

void installServerWaitWindow()
{
    server_call::setWaiter(waitWithWindow);
    server_call::setCountingStopped(readStopped);
}
