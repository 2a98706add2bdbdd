#include "db/server_call.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A call back within this long is waited for without the window's events:
// most are, and spinning the events for each row read would cost more than the read.
constexpr auto kQuietWait = 30ms;
// The two threads hand calls to each other without sleeping for this long,
// so that a read of many short fetches, or a save of many statements, is not
// slowed by waking a thread for each: the window's thread waits so for a
// server's answer on the office network, the database layer's thread for the
// window's next call.
constexpr auto kAnswerSpin = 50us;
constexpr auto kNextCallSpin = 50us;

// The thread on which the window's calls run, one at a time, in the order given.
class CallThread {
public:
    // Hands `call` over; the number it gets is finished once finished() reaches it.
    unsigned long long post(const std::function<void()> &call)
    {
        unsigned long long ticket = 0;
        {
            const std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { work(); });
            m_calls.push_back(&call);
            ticket = ++m_posted;
            m_waiting.store(m_calls.size(), std::memory_order_release);
        }
        m_wake.notify_one();
        return ticket;
    }

    // Whether the window's thread waits in its events rather than for the call
    // alone. It and the count of calls come back are read by each thread after
    // it wrote its own (sequentially consistent), so that neither misses the other.
    void setWindowSpinning(bool spinning) { m_windowSpinning.store(spinning); }

    bool finished(unsigned long long ticket) const { return m_finished.load() >= ticket; }

    // Waits for the call without the window's events, for `longest` at most.
    bool waitQuietly(unsigned long long ticket, Clock::duration longest)
    {
        const Clock::time_point spinEnd = Clock::now() + std::min<Clock::duration>(kAnswerSpin, longest);
        while (Clock::now() < spinEnd) {
            if (finished(ticket))
                return true;
            std::this_thread::yield();
        }
        std::unique_lock lock(m_mutex);
        return m_done.wait_for(lock, longest, [&] { return finished(ticket); });
    }

    // Every call handed over has come back.
    void waitUntilIdle()
    {
        unsigned long long last = 0;
        {
            const std::lock_guard lock(m_mutex);
            last = m_posted;
        }
        waitUntilFinished(last);
    }

    void waitUntilFinished(unsigned long long ticket)
    {
        while (!waitQuietly(ticket, 1s)) {
        }
    }

    // What the call threw, handed back to its caller's thread.
    std::exception_ptr takeFailure(unsigned long long ticket)
    {
        const std::lock_guard lock(m_mutex);
        if (m_failedTicket != ticket)
            return nullptr;
        m_failedTicket = 0;
        return std::exchange(m_failure, nullptr);
    }

private:
    void work()
    {
        for (;;) {
            const std::function<void()> *call = next();
            std::exception_ptr failure;
            try {
                (*call)();
            } catch (...) {
                failure = std::current_exception();
            }
            {
                const std::lock_guard lock(m_mutex);
                const unsigned long long ticket = m_finished.load(std::memory_order_relaxed) + 1;
                if (failure) {
                    m_failure = failure;
                    m_failedTicket = ticket;
                }
                m_finished.store(ticket);
            }
            m_done.notify_all();
            // The window's thread spinning its events looks again now.
            if (m_windowSpinning.load())
                if (QCoreApplication *app = QCoreApplication::instance())
                    if (QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance(app->thread()))
                        events->wakeUp();
        }
    }

    const std::function<void()> *next()
    {
        const Clock::time_point spinEnd = Clock::now() + kNextCallSpin;
        while (Clock::now() < spinEnd) {
            if (m_waiting.load(std::memory_order_acquire) > 0) {
                const std::lock_guard lock(m_mutex);
                if (!m_calls.empty())
                    return take();
            }
            std::this_thread::yield();
        }
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_calls.empty(); });
        return take();
    }

    // Under the lock.
    const std::function<void()> *take()
    {
        const std::function<void()> *call = m_calls.front();
        m_calls.pop_front();
        m_waiting.store(m_calls.size(), std::memory_order_release);
        return call;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<const std::function<void()> *> m_calls;
    std::atomic<std::size_t> m_waiting{0};  // the calls' count, read without the lock
    std::atomic<bool> m_windowSpinning{false};
    unsigned long long m_posted = 0;
    std::atomic<unsigned long long> m_finished{0};
    std::exception_ptr m_failure;
    unsigned long long m_failedTicket = 0;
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

int g_waiting = 0;  // waiters spinning on the window's thread
bool g_actionCancelled = false;
std::atomic<long long> g_rows{0};

bool onWindowThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool mayWaitOnServer(const QSqlDriver *driver) { return driver && driver->dbmsType() != QSqlDriver::SQLite; }

// Lets the action's further statements run again once the window's thread
// is back in its own event loop, out of every wait.
void clearCancelLater()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (g_waiting > 0)
            return clearCancelLater();
        g_actionCancelled = false;
    });
}

} // namespace

namespace server_call {

void setWaiter(Waiter waiter) { installedWaiter() = std::move(waiter); }

void run(const QSqlDriver *driver, const std::function<void()> &call, bool saving, bool cancellable)
{
    if (!installedWaiter() || !mayWaitOnServer(driver) || !onWindowThread())
        return call();
    CallThread &thread = callThread();
    const unsigned long long ticket = thread.post(call);
    // A call made while another waits (a timer's, say) waits without the events.
    const bool quietOnly = g_waiting > 0;
    if (quietOnly)
        thread.waitUntilFinished(ticket);
    else if (!thread.waitQuietly(ticket, kQuietWait)) {
        Wait wait;
        wait.driver = driver;
        wait.saving = saving;
        wait.cancellable = cancellable;
        wait.rows = &g_rows;
        wait.done = [&thread, ticket] { return thread.finished(ticket); };
        ++g_waiting;
        thread.setWindowSpinning(true);
        // Asked after the flag is up: a call that came back before it woke no one.
        if (!thread.finished(ticket))
            installedWaiter()(wait);
        thread.setWindowSpinning(g_waiting > 1);
        --g_waiting;
        thread.waitUntilFinished(ticket);
    }
    if (std::exception_ptr failure = thread.takeFailure(ticket))
        std::rethrow_exception(failure);
}

void runInLine(const std::function<void()> &call)
{
    if (g_waiting > 0 && onWindowThread())
        callThread().waitUntilIdle();
    call();
}

void countRows(long long rows) { g_rows.fetch_add(rows, std::memory_order_relaxed); }

void startCountingRows() { g_rows.store(0, std::memory_order_relaxed); }

void markActionCancelled()
{
    if (!g_actionCancelled && QCoreApplication::instance())
        clearCancelLater();
    g_actionCancelled = true;
}

bool actionCancelled() { return g_actionCancelled; }

} // namespace server_call
