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

CancelWhenShown::CancelWhenShown()
{
    QObject::connect(&m_look, &QTimer::timeout, [this] { look(); });
    m_look.start(20);
}

void CancelWhenShown::look()
{
    if (m_pressed)
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != kServerWaitWindowName || !window->isVisible())
            continue;
        auto *cancel = window->findChild<QPushButton *>(kServerWaitCancelName);
        if (!cancel || !cancel->isEnabled())
            continue;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible())
                m_lines << label->text();
        m_pressed.emplace();
        m_pressed->start();
        cancel->click();
        return;
    }
}
