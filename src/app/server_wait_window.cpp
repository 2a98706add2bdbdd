#include "app/server_wait_window.h"
#include "app/input_held_in_wait.h"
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
#include <memory>

namespace {

// Counted from the moment the window's thread began to wait for events in
// the action's first wait: the call had been waited for a few milliseconds
// before that.
constexpr int kShowAfterMs = 470;
// How often the seconds and rows shown are brought up to date.
constexpr int kRefreshMs = 100;

const char *const kCommitNote = "The save is being committed: it cannot be cancelled now.";

// The window shown over the others while the action waits.
class WaitWindow : public QDialog {
public:
    WaitWindow(const server_call::Wait &wait, QWidget *over, const QString &form)
        : QDialog(over), m_wait(&wait), m_form(form)
    {
        setObjectName(kServerWaitWindowName);
        setWindowTitle(QApplication::applicationDisplayName());
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        m_what = new QLabel(this);
        // A long form title wraps rather than widen the window past a small screen.
        m_what->setWordWrap(true);
        m_time = new QLabel(this);
        m_rows = new QLabel(this);
        m_cancel = new QPushButton("&Cancel", this);
        m_cancel->setObjectName(kServerWaitCancelName);
        // Keys typed while the wait began land here: Enter must not cancel.
        m_cancel->setAutoDefault(false);
        m_cancel->setDefault(false);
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
        follow(&wait);
    }

    // The wait the window shows from now on: the next of the action's
    // waits, or none between two of them.
    void follow(const server_call::Wait *wait)
    {
        m_wait = wait;
        if (!wait)
            return;
        const QString doing = wait->saving ? "SAVING TO THE DATABASE" : "READING FROM THE DATABASE";
        m_what->setText(m_form.isEmpty() ? doing + " ...." : QString("%1 FOR \"%2\" ....").arg(doing, m_form));
        refresh();
    }
    const server_call::Wait *following() const { return m_wait; }

    void refresh()
    {
        if (!m_wait)
            return;
        // A commit is let finish, and so is a save handed over whole once it commits.
        if (!m_cancelling) {
            const bool letFinish = !m_wait->cancellable || server_call::committing();
            m_cancel->setEnabled(!letFinish);
            m_cancel->setToolTip(letFinish ? kCommitNote : QString());
        }
        const qint64 seconds = (m_since.elapsed() + kShowAfterMs) / 1000;
        m_time->setText(m_cancelling ? QString("Cancelling ....") : QString("Waiting for the server: %1 s").arg(seconds));
        // Only the read under way counts its rows; a save shows none.
        const long long rows = m_wait->rows ? m_wait->rows->load(std::memory_order_relaxed) : 0;
        m_rows->setVisible(rows > 0 && !m_wait->saving);
        m_rows->setText(QString("%1 rows read so far").arg(QLocale(QLocale::English).toString(rows)));
    }

    // Esc and the window's own close mean Cancel, and the window stays until the action is over.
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
    QString m_form;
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

// The window that had the keys before the wait given them back after it:
// the wait's window took them, and the window under it would otherwise
// answer no key until clicked. The keys go to the field the window's own
// code gave them to meanwhile, else to the one that had them.
class FocusKept {
public:
    FocusKept() : m_widget(QApplication::focusWidget()), m_window(m_widget ? m_widget->window() : nullptr) {}
    ~FocusKept()
    {
        if (!m_window || !m_window->isVisible())
            return;
        QWidget *field = m_window->focusWidget() ? m_window->focusWidget() : m_widget.data();
        if (!field || !field->isVisible() || QApplication::focusWidget() == field)
            return;
        field->activateWindow();
        field->setFocus(Qt::OtherFocusReason);
    }
    FocusKept(const FocusKept &) = delete;
    FocusKept &operator=(const FocusKept &) = delete;

    // Another window takes the keys: they are not given back.
    void forget() { m_window = nullptr; }

private:
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_window;
};

// One action is one wait to the user, however many statements it waits on:
// its window shows once the action has waited half a second since its first
// wait began, and stays over its waits and between them until the action is
// over or asks the user something.
struct KeptOverAction {
    bool timing = false;          // a wait of the action under way began
    int waits = 0;                // under way now, nested ones included
    QElapsedTimer since;          // since its first wait began
    QPointer<WaitWindow> window;  // shown over it
    std::unique_ptr<FocusKept> focus;
};

KeptOverAction &keptOverAction()
{
    static KeptOverAction kept;
    return kept;
}

// The action is over (or asks the user something): its window goes, the
// keys back where they were unless a window the action showed takes them.
void letGoOfTheWindow(bool giveTheKeysBack = true)
{
    KeptOverAction &kept = keptOverAction();
    letThroughWaitWindow(nullptr);
    delete kept.window.data();
    if (kept.focus && !giveTheKeysBack)
        kept.focus->forget();
    kept.focus.reset();
}

void actionOver()
{
    keptOverAction().timing = false;
    letGoOfTheWindow();
}

// A question, or a window the action shows (a preview, a search), parts the
// action's waits: those after it are timed anew. One shown inside a wait (a
// timer's) is not the action's.
void actionTurnedToTheUser(bool giveTheKeysBack)
{
    KeptOverAction &kept = keptOverAction();
    if (kept.waits > 0)
        return;
    kept.timing = false;
    letGoOfTheWindow(giveTheKeysBack);
}

void questionAsked() { actionTurnedToTheUser(true); }

// Watches, while the window is kept, for another window the action shows.
class AnotherWindowShows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !receiver->isWidgetType())
            return false;
        const auto *widget = static_cast<QWidget *>(receiver);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
            widget != keptOverAction().window.data())
            actionTurnedToTheUser(false);
        return false;
    }
};

void showWindow(KeptOverAction &kept, const server_call::Wait &wait)
{
    kept.focus = std::make_unique<FocusKept>();
    kept.window = new WaitWindow(wait, windowInUse(), formInUse());
    letThroughWaitWindow(kept.window);
    kept.window->show();
    // Made after the window showed, and going with it.
    qApp->installEventFilter(new AnotherWindowShows(kept.window));
}

void waitWithWindow(const server_call::Wait &wait)
{
    // What the user gives the windows from now on is held for after the action.
    const HoldingInput holding;
    KeptOverAction &kept = keptOverAction();
    if (!kept.timing) {
        kept.timing = true;
        kept.since.start();
        server_call::whenActionOver(actionOver);
    }
    // A wait inside another (a timer's) shows in the same window, which then
    // goes back to the one it interrupted.
    const server_call::Wait *interrupted = kept.window ? kept.window->following() : nullptr;
    if (kept.window)
        kept.window->follow(&wait);
    ++kept.waits;
    // Wakes the loop below often enough to show the window and its seconds.
    QTimer tick;
    tick.start(kRefreshMs);
    QEventLoop loop;
    while (!wait.done()) {
        if (!kept.window && kept.since.elapsed() >= kShowAfterMs)
            showWindow(kept, wait);
        else if (kept.window)
            kept.window->refresh();
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    --kept.waits;
    if (kept.window)
        kept.window->follow(interrupted);
}

} // namespace

void installServerWaitWindow()
{
    server_call::setWaiter(waitWithWindow);
    server_call::UserAsked::setWhenAsked(questionAsked);
}
