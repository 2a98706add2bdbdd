/*
 * Plays a second workstation that keeps locks in an open transaction, and polls for the wait
 * window so that a test can act while a statement of the program is blocked. Both watchers find
 * the window through shownWaitWindow every 20 ms, so they need an event loop running during the
 * wait.
 */
#include "waits_on_peers.h"
#include "app/server_wait_window.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace {
const char *const kPeerName = "holding_workstation";
}

PeerHolds::PeerHolds(const TestDatabase &t) : m_peer(t.openPeer(kPeerName)) {}

PeerHolds::PeerHolds(const TestDatabase &t, const QString &hold) : PeerHolds(t) { take(hold); }

PeerHolds::~PeerHolds()
{
    m_peer.rollback();
    m_peer.close();
    // Qt requires that no QSqlDatabase still refers to a connection when it is removed, so the
    // member is emptied first.
    m_peer = QSqlDatabase();
    QSqlDatabase::removeDatabase(kPeerName);
}

void PeerHolds::take(const QString &hold)
{
    QSqlQuery taking(m_peer);
    m_held = m_peer.transaction() && taking.exec(hold);
}

TablesHeld::TablesHeld(const TestDatabase &t, QStringList names) : PeerHolds(t)
{
    QSqlQuery tables(peer());
    if (names.isEmpty() && tables.exec("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()"))
        while (tables.next())
            names << tables.value(0).toString();
    if (!names.isEmpty())
        take("LOCK TABLE " + names.join(", ") + " IN ACCESS EXCLUSIVE MODE");
}

QWidget *shownWaitWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == kServerWaitWindowName && window->isVisible())
            return window;
    return nullptr;
}

WhenWaitShows::WhenWaitShows(std::function<void(QWidget *window)> then) : m_then(std::move(then))
{
    QObject::connect(&m_look, &QTimer::timeout, [this] {
        QWidget *window = shownWaitWindow();
        if (m_happened || !window)
            return;
        // Set before the callback, so that a tick inside an event loop run by `then` cannot call
        // it twice.
        m_happened = true;
        m_look.stop();
        m_then(window);
    });
    m_look.start(20);
}

CancelWhenShown::CancelWhenShown()
{
    QObject::connect(&m_look, &QTimer::timeout, [this] { look(); });
    m_look.start(20);
}

void CancelWhenShown::look()
{
    QWidget *window = shownWaitWindow();
    if (m_pressed || !window)
        return;
    auto *cancel = window->findChild<QPushButton *>(kServerWaitCancelName);
    if (!cancel || !cancel->isEnabled())
        return;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible())
            m_lines << label->text();
    // The clock starts before the click, so sincePressMs also counts the work done inside click().
    m_pressed.emplace();
    m_pressed->start();
    cancel->click();
}
