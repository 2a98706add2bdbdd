#pragma once
#include "support/test_database.h"
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

// What the tests of the waits on the server share: another workstation that
// holds what the program's statements need, and a user who presses Cancel in
// the wait's window.

// Another workstation's transaction that has taken what `hold` takes (a
// LOCK TABLE, a SELECT ... FOR UPDATE) and keeps it for as long as this lives.
class PeerHolds {
public:
    PeerHolds(const TestDatabase &t, const QString &hold);
    ~PeerHolds();
    PeerHolds(const PeerHolds &) = delete;
    PeerHolds &operator=(const PeerHolds &) = delete;

    bool held() const { return m_held; }

protected:
    explicit PeerHolds(const TestDatabase &t);
    QSqlDatabase peer() const { return m_peer; }
    void take(const QString &hold);

private:
    QSqlDatabase m_peer;
    bool m_held = false;
};

// Every table of the office (or those named) held by another workstation for
// as long as this lives: a read of any of them waits for it, up to the lock limit.
class TablesHeld : public PeerHolds {
public:
    explicit TablesHeld(const TestDatabase &t, QStringList names = {});
};

// The wait's window on the screen, if any.
QWidget *shownWaitWindow();

// Runs `then` once, as soon as the wait's window shows.
class WhenWaitShows {
public:
    explicit WhenWaitShows(std::function<void(QWidget *window)> then);

    bool happened() const { return m_happened; }

private:
    QTimer m_look;
    std::function<void(QWidget *)> m_then;
    bool m_happened = false;
};

// Presses Cancel in the wait's window as soon as it shows, and keeps what
// the window's lines said then.
class CancelWhenShown {
public:
    CancelWhenShown();

    bool pressed() const { return m_pressed.has_value(); }
    // From the press until now.
    qint64 sincePressMs() const { return m_pressed ? m_pressed->elapsed() : -1; }
    const QStringList &lines() const { return m_lines; }

private:
    void look();

    QTimer m_look;
    std::optional<QElapsedTimer> m_pressed;
    QStringList m_lines;
};
