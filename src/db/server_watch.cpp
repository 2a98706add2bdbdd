#include "db/server_watch.h"
#include "db/connection_state.h"
#include "db/reconnect.h"
#include "db/server_socket.h"
#include "db/side_question.h"
#include "db/statement_cancel.h"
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
#include <vector>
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
// A cancelled call that has not come back within this long is cut: the
// server may take longer to stop it when loaded, or the request may not have
// gone at all, and Cancel ends the wait within a second all the same.
constexpr milliseconds kCancelGrace{800};

// A cancel request that went for a call that has come back since is waited
// for this long as the next call begins, at most; then the connection is dropped.
constexpr milliseconds kCancelTakenWait{120};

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

// One request to cancel a call, under the watch's lock.
struct CancelRequest {
    // Waiting: not gone yet. Sent: may reach the server any moment, until it
    // is Taken. Dropped: never went, and never will.
    enum State { Waiting, Sent, Taken, Dropped };
    State state = Waiting;
    const void *key = nullptr;
    unsigned opening = 0;
    unsigned long long round = 0;  // of the call it was pressed for
};

struct Watch {
    HeldSocket socket;
    milliseconds answer{0};
    milliseconds probeLead{0};  // how long before the answer time the server is asked
    SideLogin login;  // of the questions asked about the connection
    int backendPid = 0;
    std::shared_ptr<const StatementCancel> canceller;
    int waits = 0;  // under way, nested
    int calls = 0;  // calls under way (ServerWait::run), nested
    // Counts each outermost call begun and ended: a call is under way as
    // long as the round it began stands.
    unsigned long long round = 0;
    int unwatched = 0;
    bool saving = false;  // the outermost wait under way is inside a transaction
    Clock::time_point deadline;
    bool cut = false;
    // The cut was for a wait past its answer time (not for a Cancel), then;
    // whether a step told it.
    bool unanswered = false;
    Clock::time_point cutAt;
    bool cutTold = false;
    bool dropped = false;
    bool cancelled = false;
    Clock::time_point cancelledAt;
    unsigned long long cancelledRound = 0;  // the round of the call Cancel was pressed in
    std::shared_ptr<CancelRequest> request;  // the last one
    std::shared_ptr<SideAnswer> probe;  // asked for the wait under way since its last deadline
    // Which opening of the connection: a wait begun before it opened again
    // ends without touching the new watch.
    unsigned opening = 0;
};

// A connection being opened (OpeningBound), under the watch's lock.
struct PendingOpen {
    milliseconds bound{0};
    Clock::time_point deadline;
    std::vector<int> callers;  // the threads making a call of it now, by their kernel ids
    bool cancelled = false;
    bool cut = false;
};

// Whether the call Cancel was pressed for is still under way.
bool cancelledCallUnderWay(const Watch &watch)
{
    return watch.cancelled && watch.calls > 0 && watch.round == watch.cancelledRound;
}

// Lives until the process ends, its thread with it: connections close in
// the destructors of Qt's own statics, after any of this file's.
class Watchdog {
public:
    void watch(const void *key, int socket, milliseconds answer, milliseconds connect, const SideLogin &login)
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
            watch.login = login;
            watch.unwatched = unwatched;
            watch.opening = ++m_openings;
            m_count.store(m_watches.size(), std::memory_order_relaxed);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }

    void setBackend(const void *key, int pid, std::shared_ptr<const StatementCancel> canceller)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_watches.find(key); found != m_watches.end()) {
            found->second.backendPid = pid;
            found->second.canceller = std::move(canceller);
        }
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
        std::unique_lock lock(m_mutex);
        Watch *watch = find(key);
        // A read of the toolkit's models runs in place, not as a call.
        if (watch && watch->calls == 0)
            watch = settleCancel(lock, key, watch->opening);
        if (!watch)
            return 0;
        if (watch->waits++ == 0) {
            watch->saving = saving;
            watch->cancelled = false;
        }
        watch->deadline = Clock::now() + watch->answer;
        watch->probe.reset();
        return watch->opening;
    }

    void end(const void *key, unsigned opening)
    {
        const std::lock_guard lock(m_mutex);
        Watch *watch = find(key, opening);
        if (!watch)
            return;
        watch->waits = std::max(0, watch->waits - 1);
        watch->deadline = Clock::now() + watch->answer;
        watch->probe.reset();
    }

    void callBegins(const void *key, unsigned opening)
    {
        std::unique_lock lock(m_mutex);
        Watch *watch = find(key, opening);
        if (watch && watch->calls == 0) {
            watch = settleCancel(lock, key, opening);
            if (watch)
                ++watch->round;
        }
        if (watch)
            ++watch->calls;
    }

    void settle(const void *key)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return;
        std::unique_lock lock(m_mutex);
        if (const Watch *watch = find(key); watch && watch->calls == 0)
            settleCancel(lock, key, watch->opening);
    }

    void callEnds(const void *key, unsigned opening)
    {
        const std::lock_guard lock(m_mutex);
        Watch *watch = find(key, opening);
        if (watch && watch->calls > 0 && --watch->calls == 0)
            ++watch->round;
    }

    void unwatch(const void *key, int change)
    {
        const std::lock_guard lock(m_mutex);
        if (Watch *watch = find(key))
            watch->unwatched = std::max(0, watch->unwatched + change);
    }

    bool wasCut(const void *key) { return flag(key, &Watch::cut); }

    bool cutUntoldWithin(const void *key, milliseconds within)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return false;
        const std::lock_guard lock(m_mutex);
        const Watch *watch = find(key);
        return watch && watch->cut && watch->unanswered && !watch->cutTold && Clock::now() - watch->cutAt < within;
    }

    void markCutTold(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        if (Watch *watch = find(key))
            watch->cutTold = true;
    }
    bool wasDropped(const void *key) { return flag(key, &Watch::dropped); }
    bool wasCancelled(const void *key) { return flag(key, &Watch::cancelled); }

    int answerSeconds(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        const Watch *watch = find(key);
        return watch ? int(std::chrono::duration_cast<std::chrono::seconds>(watch->answer).count()) : 0;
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

    void beginOpening(const void *key, milliseconds bound)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_opens[key] = PendingOpen{bound, Clock::now() + bound, {}, false, false};
            m_openCount.store(m_opens.size(), std::memory_order_relaxed);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_one();
    }

    void endOpening(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        m_opens.erase(key);
        m_openCount.store(m_opens.size(), std::memory_order_relaxed);
    }

    // The calling thread begins, or ends, a call of the opening under way on the connection.
    void openingCall(const void *key, bool begins)
    {
        if (m_openCount.load(std::memory_order_relaxed) == 0)
            return;
        const int thread = currentThreadId();
        const std::lock_guard lock(m_mutex);
        const auto found = m_opens.find(key);
        if (found == m_opens.end())
            return;
        std::vector<int> &callers = found->second.callers;
        if (begins) {
            callers.push_back(thread);
        } else if (const auto caller = std::find(callers.begin(), callers.end(), thread); caller != callers.end()) {
            callers.erase(caller);
        }
    }

    server_watch::OpeningEnd openingEnd(const void *key)
    {
        if (m_openCount.load(std::memory_order_relaxed) == 0)
            return server_watch::OpeningEnd::NotCut;
        const std::lock_guard lock(m_mutex);
        const auto found = m_opens.find(key);
        if (found == m_opens.end() || !found->second.cut)
            return server_watch::OpeningEnd::NotCut;
        return found->second.cancelled ? server_watch::OpeningEnd::Cancelled : server_watch::OpeningEnd::Overdue;
    }

    void cancel(const void *key)
    {
        const bool watched = cancelWatch(key);
        const bool opening = cancelOpening(key);
        if (watched || opening)
            m_wake.notify_one();
    }

private:
    Watch *find(const void *key)
    {
        const auto found = m_watches.find(key);
        return found == m_watches.end() ? nullptr : &found->second;
    }

    // The watch of that opening of the connection only.
    Watch *find(const void *key, unsigned opening)
    {
        Watch *watch = find(key);
        return watch && watch->opening == opening ? watch : nullptr;
    }

    bool flag(const void *key, bool Watch::*which)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return false;
        const std::lock_guard lock(m_mutex);
        const Watch *watch = find(key);
        return watch && watch->*which;
    }

    // Whether the wait under way on the connection is cancelled now.
    bool cancelWatch(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        Watch *watch = find(key);
        if (!watch || watch->waits == 0 || watch->cut || watch->dropped || watch->cancelled)
            return false;
        watch->cancelled = true;
        watch->cancelledAt = Clock::now();
        watch->cancelledRound = watch->round;
        // The call has come back already: there is nothing to stop.
        if (watch->calls > 0 && watch->canceller)
            sendCancel(key, *watch);
        return true;
    }

    // Whether the opening under way on the connection is cancelled now. It
    // has no statement on the server to stop: it is cut at once.
    bool cancelOpening(const void *key)
    {
        const std::lock_guard lock(m_mutex);
        const auto opening = m_opens.find(key);
        if (opening == m_opens.end() || opening->second.cut || opening->second.cancelled)
            return false;
        opening->second.cancelled = true;
        return true;
    }

    // Under the lock: the request goes from a thread of its own, as the
    // server may take a while to take it, and only if the call is still
    // under way once it can go.
    void sendCancel(const void *key, Watch &watch)
    {
        auto request = std::make_shared<CancelRequest>();
        request->key = key;
        request->opening = watch.opening;
        request->round = watch.round;
        watch.request = request;
        std::thread([this, canceller = watch.canceller, request] {
            canceller->send([&] { return maySend(*request); });
            taken(*request);
        }).detach();
    }

    bool maySend(CancelRequest &request)
    {
        const std::lock_guard lock(m_mutex);
        const Watch *watch = find(request.key, request.opening);
        const bool underWay = watch && watch->calls > 0 && watch->round == request.round;
        request.state = underWay ? CancelRequest::Sent : CancelRequest::Dropped;
        return underWay;
    }

    void taken(CancelRequest &request)
    {
        {
            const std::lock_guard lock(m_mutex);
            request.state = request.state == CancelRequest::Sent ? CancelRequest::Taken : CancelRequest::Dropped;
        }
        m_taken.notify_all();
    }

    // Under the lock, as a call begins with none under way on the connection:
    // a cancel request that went for an earlier call is waited for until the
    // server took it, briefly. One not taken by then could stop this call
    // instead: the connection is dropped. The watch as it stands after.
    Watch *settleCancel(std::unique_lock<std::mutex> &lock, const void *key, unsigned opening)
    {
        Watch *watch = find(key, opening);
        if (!watch || !watch->request || watch->request->state != CancelRequest::Sent)
            return watch;
        const std::shared_ptr<CancelRequest> request = watch->request;
        m_taken.wait_for(lock, kCancelTakenWait, [&] { return request->state != CancelRequest::Sent; });
        watch = find(key, opening);
        if (watch && request->state == CancelRequest::Sent) {
            watch->socket.shutDown();
            watch->dropped = true;
        }
        return watch;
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
                if (watch.waits == 0 || watch.unwatched > 0 || watch.cut || watch.dropped)
                    continue;
                if (slept) {
                    // The server may well have answered meanwhile.
                    watch.deadline = now + watch.answer;
                    watch.probe.reset();
                }
                next = std::min(next, look(watch, now));
                next = std::min(next, now + std::max(kShortestLook, watch.answer / 4));
            }
            for (auto &[key, opening] : m_opens) {
                if (opening.cut)
                    continue;
                if (slept)
                    opening.deadline = now + opening.bound;
                if (!opening.cancelled && now < opening.deadline)
                    next = std::min(next, opening.deadline);
                else if (!cutOpening(opening))
                    next = std::min(next, now + kShortestLook);  // not yet waiting on its socket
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
        if (cancelledCallUnderWay(watch)) {
            const Clock::time_point giveUp = watch.cancelledAt + kCancelGrace;
            if (now < giveUp)
                return giveUp;
            cut(watch);
            return now + kLongestLook;
        }
        const bool read = !watch.saving && watch.backendPid > 0;
        if (read && !watch.probe && now >= watch.deadline - watch.probeLead)
            watch.probe = askAside(watch.login, "SELECT state FROM pg_stat_activity WHERE pid = ?",
                                   watch.backendPid);
        if (now < watch.deadline)
            return read && !watch.probe ? watch.deadline - watch.probeLead : watch.deadline;
        if (read && stillWorking(*watch.probe)) {
            watch.deadline = now + watch.answer;
            watch.probe.reset();
            return watch.deadline - watch.probeLead;
        }
        cut(watch);
        watch.unanswered = true;
        watch.cutAt = now;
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

    // Under the lock, which a call of the opening takes as it ends: a caller
    // is still in its call, and the socket it waits on is the open's. Shuts
    // down the socket one of them waits on, if one does.
    static bool cutOpening(PendingOpen &opening)
    {
        for (const int caller : opening.callers) {
            if (const HeldSocket awaited = socketAwaitedBy(caller); awaited.held()) {
                awaited.shutDown();
                opening.cut = true;
                return true;
            }
        }
        return false;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_looked;
    std::condition_variable m_taken;  // a cancel request was taken, or dropped
    unsigned long long m_looks = 0;
    std::map<const void *, Watch> m_watches;
    std::atomic<std::size_t> m_count{0};
    std::map<const void *, PendingOpen> m_opens;
    std::atomic<std::size_t> m_openCount{0};
    unsigned m_openings = 0;
    std::thread m_thread;
};

Watchdog &watchdog()
{
    static Watchdog *const dog = new Watchdog;
    return *dog;
}

} // namespace

namespace server_watch {

void watch(const QSqlDatabase &db, int socket, int answerMs, int connectMs)
{
    QSqlDriver *driver = db.driver();
    if (!driver)
        return;
    // A driver watched once is forgotten when it goes, so that another
    // driver made at its address starts unwatched.
    if (connection_state::update(driver, [](connection_state::State &state) {
            return !std::exchange(state.watchForgottenWhenGone, true);
        }))
        QObject::connect(driver, &QObject::destroyed, [key = static_cast<const void *>(driver)] {
            watchdog().forget(key);
        });
    watchdog().watch(driver, socket, milliseconds(answerMs), milliseconds(connectMs), SideLogin(db));
}

void setBackend(const QSqlDatabase &db, int pid)
{
    if (db.driver())
        watchdog().setBackend(db.driver(), pid, StatementCancel::of(db, pid));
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

bool cutUntoldWithin(const QSqlDriver *driver, qint64 ms)
{
    return driver && watchdog().cutUntoldWithin(driver, milliseconds(ms));
}

void markCutTold(const QSqlDriver *driver)
{
    if (driver && watchdog().wasCut(driver))
        watchdog().markCutTold(driver);
}

bool wasDropped(const QSqlDriver *driver) { return driver && watchdog().wasDropped(driver); }

bool wasCancelled(const QSqlDriver *driver) { return driver && watchdog().wasCancelled(driver); }

int answerSeconds(const QSqlDriver *driver) { return driver ? watchdog().answerSeconds(driver) : 0; }

void settleCancel(const QSqlDriver *driver)
{
    if (driver)
        watchdog().settle(driver);
}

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

OpeningEnd openingEnd(const QSqlDriver *driver) { return driver ? watchdog().openingEnd(driver) : OpeningEnd::NotCut; }

} // namespace server_watch

OpeningBound::OpeningBound(const QSqlDriver *driver, int ms) : m_driver(driver)
{
    if (m_driver)
        watchdog().beginOpening(m_driver, milliseconds(ms));
}

OpeningBound::~OpeningBound()
{
    if (m_driver)
        watchdog().endOpening(m_driver);
}

bool openWithin(QSqlDatabase &db, const std::optional<OpeningBound> &bound)
{
    const bool opened = ServerWait(db).run([&db] { return db.open(); });
    return opened && (!bound || bound->end() == server_watch::OpeningEnd::NotCut);
}

ServerWait::ServerWait(const QSqlDriver *driver) : m_target(driver)
{
    // A step begun during another's wait on this connection waits for it first.
    server_call::awaitConnection(driver);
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

void ServerWait::callBegins() const
{
    if (m_driver)
        watchdog().callBegins(m_driver, m_opening);
    if (m_target)
        watchdog().openingCall(m_target, true);
}

void ServerWait::callEnds() const
{
    if (m_driver)
        watchdog().callEnds(m_driver, m_opening);
    if (m_target)
        watchdog().openingCall(m_target, false);
}
