#include "db/server_watch.h"
#include "db/reconnect.h"
#include "db/server_socket.h"
#include "db/side_question.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often the thread looks at waits under way at most: a wait is cut
// within its answer time and this much.
constexpr milliseconds kLongestLook{1000};
constexpr milliseconds kShortestLook{50};
// A look this much later than due means the whole workstation was stopped.
constexpr milliseconds kSlept{2000};
// A cancelled statement that has not come back within this long is cut: the
// server's own cancel, asked on a connection of its own, may take longer on a
// loaded server, and Cancel ends the wait within a second all the same.
constexpr milliseconds kCancelGrace{800};

const char *const kWorkingState = "active";

// Milliseconds of the clock that goes on while the machine sleeps (the
// steady clock stops then): a laptop's sleep counts as a stop.
qint64 bootMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::atomic<qint64> g_wokeAtBootMs{0};  // when the workstation last woke from a stop
std::atomic<qint64> g_lookedAtBootMs{0}; // when the watch last looked

struct Watch {
    HeldSocket socket;
    milliseconds answer{0};
    milliseconds probeLead{0};  // how long before the answer time the server is asked
    QString connectionName;
    int backendPid = 0;
    int waits = 0;  // under way, nested
    int unwatched = 0;
    bool saving = false;  // the outermost wait under way is inside a transaction
    Clock::time_point deadline;
    bool cut = false;
    bool cancelled = false;
    bool cancelSettled = false;  // a wait came back since the cancel: nothing left to cut
    Clock::time_point cancelledAt;
    std::shared_ptr<SideAnswer> probe;  // asked for the wait under way since its last deadline
    // Which opening of the connection: a wait begun before it opened again
    // ends without touching the new watch.
    unsigned opening = 0;
};

// Lives until the process ends, its thread with it: connections close in
// the destructors of Qt's own statics, after any of this file's.
class Watchdog {
public:
    void watch(const void *key, int socket, milliseconds answer, milliseconds connect, const QString &connection)
    {
        HeldSocket held(socket);
        if (!held.held())
            return forget(key);
        {
            const std::lock_guard lock(m_mutex);
            Watch &watch = m_watches[key];
            const int unwatched = watch.unwatched;
            watch = Watch{};
            watch.socket = std::move(held);
            watch.answer = answer;
            // The question opens a connection: it is asked early enough for
            // that, and for its answer, to come back by the answer time.
            watch.probeLead = std::min(connect + milliseconds(2000), answer * 3 / 4);
            watch.connectionName = connection;
            watch.unwatched = unwatched;
            watch.opening = ++m_openings;
            m_count.store(m_watches.size(), std::memory_order_relaxed);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }

    void setBackend(const void *key, int pid)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_watches.find(key); found != m_watches.end())
            found->second.backendPid = pid;
    }

    // Under the lock, so that the watch's thread never shuts the socket once
    // it is let go of.
    void forget(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        m_watches.erase(key);
        m_count.store(m_watches.size(), std::memory_order_relaxed);
    }

    // The opening of the connection whose watch now counts the wait under
    // way; 0 when the key names no watch.
    unsigned begin(const void *key, bool saving)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return 0;
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found == m_watches.end())
            return 0;
        Watch &watch = found->second;
        if (watch.waits++ == 0) {
            watch.saving = saving;
            watch.cancelled = false;
            watch.cancelSettled = false;
        }
        watch.deadline = Clock::now() + watch.answer;
        watch.probe.reset();
        return watch.opening;
    }

    void end(const void *key, unsigned opening)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found == m_watches.end() || found->second.opening != opening)
            return;
        Watch &watch = found->second;
        watch.waits = std::max(0, watch.waits - 1);
        watch.cancelSettled = watch.cancelled;
        watch.deadline = Clock::now() + watch.answer;
        watch.probe.reset();
    }

    void unwatch(const void *key, int change)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found != m_watches.end())
            found->second.unwatched = std::max(0, found->second.unwatched + change);
    }

    bool wasCut(const void *key) { return flag(key, &Watch::cut); }
    bool wasCancelled(const void *key) { return flag(key, &Watch::cancelled); }

    int answerSeconds(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found == m_watches.end())
            return 0;
        return int(std::chrono::duration_cast<std::chrono::seconds>(found->second.answer).count());
    }

    // Has the thread look at once, and waits a moment for it.
    void lookNow()
    {
        std::unique_lock lock(m_mutex);
        if (!m_thread.joinable())
            return;
        const unsigned long long looks = m_looks;
        m_wake.notify_one();
        m_looked.wait_for(lock, milliseconds(200), [&] { return m_looks != looks; });
    }

    void cancel(const void *key)
    {
        {
            const std::lock_guard lock(m_mutex);
            const auto found = m_watches.find(key);
            if (found == m_watches.end() || found->second.waits == 0 || found->second.cut ||
                found->second.cancelled)
                return;
            Watch &watch = found->second;
            watch.cancelled = true;
            watch.cancelledAt = Clock::now();
            if (watch.backendPid > 0)
                askAside(watch.connectionName, "SELECT pg_cancel_backend(?)", watch.backendPid);
        }
        m_wake.notify_one();
    }

private:
    bool flag(const void *key, bool Watch::*which)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return false;
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        return found != m_watches.end() && found->second.*which;
    }

    void run()
    {
        std::unique_lock lock(m_mutex);
        Clock::time_point due = Clock::now();
        qint64 dueBootMs = bootMs();
        for (;;) {
            const Clock::time_point now = Clock::now();
            const qint64 nowBootMs = bootMs();
            const bool slept = now - due > kSlept || nowBootMs - dueBootMs > kSlept.count();
            if (slept)
                g_wokeAtBootMs.store(nowBootMs, std::memory_order_relaxed);
            g_lookedAtBootMs.store(nowBootMs, std::memory_order_relaxed);
            Clock::time_point next = now + kLongestLook;
            for (auto &[key, watch] : m_watches) {
                if (watch.waits == 0 || watch.unwatched > 0 || watch.cut)
                    continue;
                if (slept) {
                    // The server may well have answered meanwhile.
                    watch.deadline = now + watch.answer;
                    watch.probe.reset();
                }
                next = std::min(next, look(watch, now));
                next = std::min(next, now + std::max(kShortestLook, watch.answer / 4));
            }
            due = next;
            dueBootMs = nowBootMs + std::chrono::duration_cast<milliseconds>(next - now).count();
            ++m_looks;
            m_looked.notify_all();
            m_wake.wait_until(lock, next);
        }
    }

    // Under the lock: cuts the wait that is due, asks the server about a
    // read that will be soon; when to look again.
    static Clock::time_point look(Watch &watch, Clock::time_point now)
    {
        if (watch.cancelled && !watch.cancelSettled) {
            const Clock::time_point giveUp = watch.cancelledAt + kCancelGrace;
            if (now < giveUp)
                return giveUp;
            cut(watch);
            return now + kLongestLook;
        }
        const bool read = !watch.saving && watch.backendPid > 0;
        if (read && !watch.probe && now >= watch.deadline - watch.probeLead)
            watch.probe = askAside(watch.connectionName, "SELECT state FROM pg_stat_activity WHERE pid = ?",
                                   watch.backendPid);
        if (now < watch.deadline)
            return read && !watch.probe ? watch.deadline - watch.probeLead : watch.deadline;
        if (read && stillWorking(*watch.probe)) {
            watch.deadline = now + watch.answer;
            watch.probe.reset();
            return watch.deadline - watch.probeLead;
        }
        cut(watch);
        return now + kLongestLook;
    }

    // The server says it works on the read, or answered but had no room
    // to say more: a server busy at its connection limit is no stopped one.
    static bool stillWorking(const SideAnswer &answer)
    {
        const int state = answer.state.load(std::memory_order_acquire);
        return state == SideAnswer::Refused ||
               (state == SideAnswer::Answered && answer.text == QLatin1String(kWorkingState));
    }

    // Under the lock, while the wait is still under way: the call that
    // waits cannot end in between, so no later call is cut by mistake. The
    // socket is the watch's own hold on the connection's: never another file.
    static void cut(Watch &watch)
    {
        watch.socket.shutDown();
        watch.cut = true;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_looked;
    unsigned long long m_looks = 0;
    std::map<const void *, Watch> m_watches;
    std::atomic<std::size_t> m_count{0};
    unsigned m_openings = 0;
    std::thread m_thread;
};

Watchdog &watchdog()
{
    static Watchdog *const dog = new Watchdog;
    return *dog;
}

// A driver watched once is forgotten when it goes, so that another driver
// made at its address starts unwatched.
const char *const kForgottenWhenGone = "vanteo_watch_forgotten_when_gone";

} // namespace

namespace server_watch {

void watch(const QSqlDatabase &db, int socket, int answerMs, int connectMs)
{
    QSqlDriver *driver = db.driver();
    if (!driver)
        return;
    if (!driver->property(kForgottenWhenGone).toBool()) {
        driver->setProperty(kForgottenWhenGone, true);
        QObject::connect(driver, &QObject::destroyed, [key = static_cast<const void *>(driver)] {
            watchdog().forget(key);
        });
    }
    watchdog().watch(driver, socket, milliseconds(answerMs), milliseconds(connectMs), db.connectionName());
}

void setBackend(const QSqlDatabase &db, int pid)
{
    if (db.driver())
        watchdog().setBackend(db.driver(), pid);
}

void forget(const QSqlDriver *driver) { watchdog().forget(driver); }

qint64 nowMs() { return bootMs(); }

bool stoppedSince(qint64 sinceMs)
{
    // Woken just now, before the watch had its look: it is asked to look now.
    const qint64 looked = g_lookedAtBootMs.load(std::memory_order_relaxed);
    if (looked > 0 && bootMs() - looked > kLongestLook.count() + kShortestLook.count())
        watchdog().lookNow();
    return g_wokeAtBootMs.load(std::memory_order_relaxed) > sinceMs;
}

bool wasCut(const QSqlDriver *driver) { return driver && watchdog().wasCut(driver); }

bool wasCancelled(const QSqlDriver *driver) { return driver && watchdog().wasCancelled(driver); }

int answerSeconds(const QSqlDriver *driver) { return driver ? watchdog().answerSeconds(driver) : 0; }

void cancel(const QSqlDriver *driver)
{
    if (!driver)
        return;
    watchdog().cancel(driver);
    server_call::markActionCancelled();
}

void setUnwatched(const QSqlDatabase &db, bool unwatched)
{
    if (db.driver())
        watchdog().unwatch(db.driver(), unwatched ? 1 : -1);
}

} // namespace server_watch

ServerWait::ServerWait(const QSqlDriver *driver) : m_target(driver)
{
    m_saving = driver && transactionOpen(driver);
    if (driver && (m_opening = watchdog().begin(driver, m_saving)) != 0)
        m_driver = driver;
}

ServerWait::ServerWait(const QSqlDatabase &db) : ServerWait(db.driver()) {}

ServerWait::~ServerWait()
{
    if (m_driver)
        watchdog().end(m_driver, m_opening);
}
