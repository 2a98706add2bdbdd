#include "db/server_watch.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How often the thread looks at waits under way at most: a wait is cut
// within its answer time and this much.
constexpr milliseconds kLongestLook{1000};
constexpr milliseconds kShortestLook{50};

struct Watch {
    int socket = -1;
    ino_t inode = 0;  // the socket's, so that a number reused by another file is never cut
    milliseconds answer{0};
    int waits = 0;  // under way, nested
    int unwatched = 0;
    Clock::time_point deadline;
    bool cut = false;
    // Which opening of the connection: a wait begun before it opened again
    // ends without touching the new watch.
    unsigned opening = 0;
};

// Lives until the process ends, its thread with it: connections close in
// the destructors of Qt's own statics, after any of this file's.
class Watchdog {
public:
    void watch(const void *key, int socket, milliseconds answer)
    {
        struct stat info {};
        if (socket < 0 || ::fstat(socket, &info) != 0 || !S_ISSOCK(info.st_mode))
            return forget(key);
        {
            const std::lock_guard lock(m_mutex);
            Watch &watch = m_watches[key];
            watch = Watch{socket, info.st_ino, answer, 0, watch.unwatched, {}, false, ++m_openings};
            m_count.store(m_watches.size(), std::memory_order_relaxed);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }

    void forget(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        m_watches.erase(key);
        m_count.store(m_watches.size(), std::memory_order_relaxed);
    }

    // The opening of the connection whose watch now counts the wait under
    // way; 0 when the key names no watch.
    unsigned begin(const void *key)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return 0;
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found == m_watches.end())
            return 0;
        ++found->second.waits;
        found->second.deadline = Clock::now() + found->second.answer;
        return found->second.opening;
    }

    void end(const void *key, unsigned opening)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found == m_watches.end() || found->second.opening != opening)
            return;
        Watch &watch = found->second;
        watch.waits = std::max(0, watch.waits - 1);
        watch.deadline = Clock::now() + watch.answer;
    }

    void unwatch(const void *key, int change)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found != m_watches.end())
            found->second.unwatched = std::max(0, found->second.unwatched + change);
    }

    bool wasCut(const void *key)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return false;
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        return found != m_watches.end() && found->second.cut;
    }

    int answerSeconds(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_watches.find(key);
        if (found == m_watches.end())
            return 0;
        return int(std::chrono::duration_cast<std::chrono::seconds>(found->second.answer).count());
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = now + kLongestLook;
            for (auto &[key, watch] : m_watches) {
                if (watch.waits == 0 || watch.unwatched > 0 || watch.cut)
                    continue;
                if (watch.deadline <= now)
                    cut(watch);
                else
                    next = std::min(next, watch.deadline);
                next = std::min(next, now + std::max(kShortestLook, watch.answer / 4));
            }
            m_wake.wait_until(lock, next);
        }
    }

    // Under the lock, while the wait is still under way: the call that
    // waits cannot end in between, so no later call is cut by mistake.
    static void cut(Watch &watch)
    {
        struct stat info {};
        if (::fstat(watch.socket, &info) == 0 && info.st_ino == watch.inode)
            ::shutdown(watch.socket, SHUT_RDWR);
        watch.cut = true;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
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

void watch(const QSqlDatabase &db, int socket, int answerMs)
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
    watchdog().watch(driver, socket, milliseconds(answerMs));
}

void forget(const QSqlDriver *driver) { watchdog().forget(driver); }

bool wasCut(const QSqlDriver *driver) { return driver && watchdog().wasCut(driver); }

int answerSeconds(const QSqlDriver *driver) { return driver ? watchdog().answerSeconds(driver) : 0; }

void setUnwatched(const QSqlDatabase &db, bool unwatched)
{
    if (db.driver())
        watchdog().unwatch(db.driver(), unwatched ? 1 : -1);
}

} // namespace server_watch

ServerWait::ServerWait(const QSqlDriver *driver)
{
    if (driver && (m_opening = watchdog().begin(driver)) != 0)
        m_driver = driver;
}

ServerWait::ServerWait(const QSqlDatabase &db) : ServerWait(db.driver()) {}

ServerWait::~ServerWait()
{
    if (m_driver)
        watchdog().end(m_driver, m_opening);
}
