#pragma once
#include "db/server_call.h"
#include "db/server_watch.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <optional>

// The window's thread as the program keeps it while a call waits on the
// server: it turns its events. A test may press Cancel once the wait has
// lasted a while. A timer beside it, every 10 ms, finds how late the thread
// ran at worst.
class SpinningWindow {
public:
    explicit SpinningWindow(int cancelAfterMs = -1) : m_cancelAfterMs(cancelAfterMs)
    {
        server_call::setWaiter([this](const server_call::Wait &wait) { spin(wait); });
        QObject::connect(&m_tick, &QTimer::timeout, [this] { tick(); });
        m_tick.start(10);
        m_sinceTick.start();
    }
    // Back in the event loop: an action cancelled meanwhile is over.
    ~SpinningWindow()
    {
        server_call::setWaiter({});
        QCoreApplication::processEvents();
    }
    SpinningWindow(const SpinningWindow &) = delete;
    SpinningWindow &operator=(const SpinningWindow &) = delete;

    // Measures from now on.
    void restart()
    {
        m_longestGapMs = 0;
        m_sinceTick.restart();
    }
    qint64 longestGapMs()
    {
        tick();
        return m_longestGapMs;
    }
    int waits() const { return m_waits; }
    // How long after Cancel the call came back; -1 when it was not pressed.
    qint64 cancelToEndMs() const { return m_cancelToEndMs; }

private:
    void tick() { m_longestGapMs = std::max(m_longestGapMs, m_sinceTick.restart()); }

    void spin(const server_call::Wait &wait)
    {
        ++m_waits;
        QElapsedTimer since;
        since.start();
        std::optional<QElapsedTimer> cancelled;
        QEventLoop loop;
        while (!wait.done()) {
            if (m_cancelAfterMs >= 0 && !cancelled && since.elapsed() >= m_cancelAfterMs && wait.cancellable) {
                server_watch::cancel(wait.driver);
                cancelled.emplace();
                cancelled->start();
            }
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (cancelled)
            m_cancelToEndMs = cancelled->elapsed();
    }

    int m_cancelAfterMs;
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longestGapMs = 0;
    int m_waits = 0;
    qint64 m_cancelToEndMs = -1;
};
