#include "db/server_call.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A call back within this long is waited for without the window's events:
// most are, and turning the events for each would cost more than the call.
constexpr auto kQuietWait = 30ms;
// A long list's blocks, each quicker than the quiet wait, would hold the
// windows still for the whole list: once its read has lasted this long, its
// calls are waited for with the events turning, and so with the wait's window.
constexpr auto kQuietRead = 200ms;

// One call handed over, on its caller's stack until it has come back: what
// it threw goes back to that caller alone.
struct HandedCall {
    explicit HandedCall(const std::function<void()> &call) : call(call) {}
    const std::function<void()> &call;
    std::exception_ptr failure;    // written before `done`
    std::atomic<bool> done{false}; // the database layer's thread no longer touches the call
};

// The thread on which the window's calls run, one at a time, in the order given.
class CallThread {
public:
    void post(HandedCall &call)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { work(); });
            m_calls.push_back(&call);
        }
        m_wake.notify_one();
    }

    // Waits for the call without the window's events, for `longest` at most.
    bool waitQuietly(const HandedCall &call, Clock::duration longest)
    {
        if (call.done.load())
            return true;
        std::unique_lock lock(m_mutex);
        return m_done.wait_for(lock, longest, [&] { return call.done.load(); });
    }

    void waitUntilDone(const HandedCall &call)
    {
        while (!waitQuietly(call, 1s)) {
        }
    }

    // Whether the window's thread waits in its events rather than for the
    // call alone. It and a call's `done` are each read by one thread after it
    // wrote the other (sequentially consistent), so that neither misses the other.
    void setWindowSpinning(bool spinning) { m_windowSpinning.store(spinning); }

private:
    void work()
    {
        for (;;) {
            HandedCall *call = next();
            try {
                call->call();
            } catch (...) {
                call->failure = std::current_exception();
            }
            {
                // Under the lock: a quiet waiter between its look and its sleep still wakes.
                const std::lock_guard lock(m_mutex);
                call->done.store(true);
            }
            m_done.notify_all();
            // The window's thread turning its events looks again now.
            if (m_windowSpinning.load())
                if (QCoreApplication *app = QCoreApplication::instance())
                    if (QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance(app->thread()))
                        events->wakeUp();
        }
    }

    HandedCall *next()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_calls.empty(); });
        HandedCall *call = m_calls.front();
        m_calls.pop_front();
        return call;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<HandedCall *> m_calls;
    std::atomic<bool> m_windowSpinning{false};
    std::thread m_thread;
};

// Lives until the process ends, as its thread does: the last connections
// close in the destructors of Qt's own statics.
CallThread &callThread()
{
    static CallThread *const thread = new CallThread;
    return *thread;
}

server_call::Waiter &installedWaiter()
{
    static server_call::Waiter waiter;
    return waiter;
}

// The window's thread alone reads and writes these.
int g_waiting = 0;                          // waiters turning the events, nested
int g_asking = 0;                           // questions of the action open, nested
std::vector<std::function<void()>> g_whenOver; // run once the action is over
// The calls handed over whose callers have not resumed, with their
// connections; touched on the window's thread only.
struct UnderWay {
    const QSqlDriver *driver;
    const HandedCall *call;
};
std::vector<UnderWay> g_underWay;
bool g_clearPosted = false;                 // the action's end is looked for by a posted timer
bool g_clearWhenOut = false;                // the timer met a wait or a question: looked for again when it ends

// Read where a step begins, which may be on the database layer's thread.
std::atomic<bool> g_actionCancelled{false};
std::atomic<bool> g_actionSaving{false};
std::atomic<unsigned> g_countingRead{0}; // the read whose rows are counted; 0 for none
std::atomic<long long> g_rows{0};
Clock::time_point g_countingSince; // when the counted read began; the window's thread's
std::atomic<unsigned long long> g_handOvers{0};
std::atomic<int> g_committing{0};

bool onWindowThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool mayWaitOnServer(const QSqlDriver *driver) { return driver && driver->dbmsType() != QSqlDriver::SQLite; }

void endActionNow()
{
    g_actionCancelled = false;
    g_actionSaving = false;
    // What waited for the action's end may begin the next action.
    std::vector<std::function<void()>> over;
    over.swap(g_whenOver);
    for (const std::function<void()> &then : over)
        then();
}

// Ends the action once the window's thread is back in its own event loop,
// out of every wait and question: a timer that fires inside one is posted
// again only when the outermost is over, so that nothing turns while it lasts.
void endActionLater()
{
    if (g_clearPosted || !QCoreApplication::instance())
        return;
    g_clearPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        g_clearPosted = false;
        if (g_waiting > 0 || g_asking > 0)
            g_clearWhenOut = true;
        else
            endActionNow();
    });
}

void leftWait()
{
    if (g_waiting == 0 && g_asking == 0 && g_clearWhenOut) {
        g_clearWhenOut = false;
        endActionLater();
    }
}

void dropUnderWay(const HandedCall &handed)
{
    const auto found = std::find_if(g_underWay.begin(), g_underWay.end(),
                                    [&handed](const UnderWay &under) { return under.call == &handed; });
    if (found != g_underWay.end())
        g_underWay.erase(found);
}

bool busyOn(const QSqlDriver *driver)
{
    return std::any_of(g_underWay.begin(), g_underWay.end(), [driver](const UnderWay &under) {
        return under.driver == driver && !under.call->done.load();
    });
}

// Turns the window's events until `done` answers true.
void waitWithEvents(CallThread &thread, const std::function<bool()> &done, const QSqlDriver *driver, bool saving,
                    bool cancellable)
{
    server_call::Wait wait;
    wait.driver = driver;
    wait.saving = saving || g_actionSaving;
    wait.cancellable = cancellable;
    wait.rows = g_countingRead != 0 ? &g_rows : nullptr;
    wait.done = done;
    ++g_waiting;
    thread.setWindowSpinning(true);
    // Asked after the flag is up: a call that came back before it woke no one.
    if (!done())
        installedWaiter()(wait);
    thread.setWindowSpinning(g_waiting > 1);
    --g_waiting;
    leftWait();
}

} // namespace

namespace server_call {

void setWaiter(Waiter waiter) { installedWaiter() = std::move(waiter); }

void run(const QSqlDriver *driver, const std::function<void()> &call, bool saving, bool cancellable)
{
    if (!installedWaiter() || !mayWaitOnServer(driver) || !onWindowThread())
        return call();
    CallThread &thread = callThread();
    HandedCall handed(call);
    g_underWay.push_back({driver, &handed});
    ++g_handOvers;
    thread.post(handed);
    // A call made while another waits (a timer's, a repaint's) waits for its
    // turn with the events too: the call before it needs nothing of this thread.
    const bool longRead = g_countingRead != 0 && Clock::now() - g_countingSince >= kQuietRead;
    if (longRead || !thread.waitQuietly(handed, kQuietWait)) {
        waitWithEvents(thread, [&handed] { return handed.done.load(); }, driver, saving, cancellable);
        thread.waitUntilDone(handed);
    }
    dropUnderWay(handed);
    if (handed.failure)
        std::rethrow_exception(handed.failure);
}

bool connectionFree(const QSqlDriver *driver)
{
    if (!onWindowThread() || g_underWay.empty())
        return true;
    return !busyOn(driver);
}

void awaitConnection(const QSqlDriver *driver)
{
    if (connectionFree(driver))
        return;
    waitWithEvents(callThread(), [driver] { return !busyOn(driver); }, driver, false, true);
}

Committing::Committing() { g_committing.fetch_add(1); }

Committing::~Committing() { g_committing.fetch_sub(1); }

bool committing() { return g_committing.load() > 0; }

unsigned long long handOvers() { return g_handOvers.load(); }

unsigned startCountingRows()
{
    g_rows.store(0, std::memory_order_relaxed);
    unsigned read = ++g_countingRead;
    if (read == 0)
        read = ++g_countingRead;
    if (onWindowThread())
        g_countingSince = Clock::now();
    return read;
}

void countRows(long long rows) { g_rows.fetch_add(rows, std::memory_order_relaxed); }

void stopCountingRows(unsigned read)
{
    if (read == 0 || read != g_countingRead)
        return;
    g_countingRead = 0;
    g_rows.store(0, std::memory_order_relaxed);
}

unsigned countingRead() { return g_countingRead.load(); }


void markActionSaving()
{
    g_actionSaving = true;
    endActionLater();
}

void markActionCancelled()
{
    g_actionCancelled = true;
    endActionLater();
}

static std::function<void()> &whenAsked()
{
    static std::function<void()> told;
    return told;
}

void UserAsked::setWhenAsked(std::function<void()> told) { whenAsked() = std::move(told); }

UserAsked::UserAsked()
{
    ++g_asking;
    if (whenAsked() && onWindowThread())
        whenAsked()();
}

UserAsked::~UserAsked()
{
    --g_asking;
    leftWait();
}

void whenActionOver(std::function<void()> then)
{
    g_whenOver.push_back(std::move(then));
    endActionLater();
}

bool actionCancelled() { return g_actionCancelled; }

void endAction() { endActionNow(); }

} // namespace server_call
