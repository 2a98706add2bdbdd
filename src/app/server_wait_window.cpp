#include "app/server_wait_window.h"
#include "db/server_call.h"
#include "db/server_watch.h"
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
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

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
    WaitWindow(const server_call::Wait &wait, QWidget *over, const QString &form) : QDialog(over), m_wait(wait)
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

    void refresh()
    {
        // A save handed over whole is let finish once it commits.
        if (m_wait.cancellable && !m_cancelling) {
            const bool committing = server_call::committing();
            m_cancel->setEnabled(!committing);
            m_cancel->setToolTip(committing ? kCommitNote : QString());
        }
        const qint64 seconds = (m_since.elapsed() + kShowAfterMs) / 1000;
        m_time->setText(m_cancelling ? QString("Cancelling ....") : QString("Waiting for the server: %1 s").arg(seconds));
        // Only the read under way counts its rows; a save shows none.
        const long long rows = m_wait.rows ? m_wait.rows->load(std::memory_order_relaxed) : 0;
        m_rows->setVisible(rows > 0 && !m_wait.saving);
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
        if (!m_wait.cancellable || m_cancelling || server_call::committing())
            return;
        m_cancelling = true;
        m_cancel->setEnabled(false);
        server_watch::cancel(m_wait.driver);
        refresh();
    }

    const server_call::Wait &m_wait;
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

void waitWithWindow(const server_call::Wait &wait)
{
    QElapsedTimer since;
    since.start();
    // Wakes the loop below often enough to show the window and its seconds.
    QTimer tick;
    tick.start(kRefreshMs);
    std::optional<FocusKept> focus;
    std::unique_ptr<WaitWindow> window;
    QEventLoop loop;
    while (!wait.done()) {
        if (!window && g_shownWindows == 0 && since.elapsed() >= kShowAfterMs) {
            focus.emplace();
            window = std::make_unique<WaitWindow>(wait, windowInUse(), formInUse());
            window->show();
            ++g_shownWindows;
        } else if (window) {
            window->refresh();
        }
        // Until a window shows, what the user does is kept for after the wait.
        const QEventLoop::ProcessEventsFlags input =
            g_shownWindows > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        loop.processEvents(input | QEventLoop::WaitForMoreEvents);
    }
    if (window) {
        --g_shownWindows;
        window.reset();
    }
}

} // namespace

void installServerWaitWindow() { server_call::setWaiter(waitWithWindow); }
