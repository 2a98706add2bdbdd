#pragma once
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QSqlDatabase;

// One short question put to the server on a connection of its own, opened
// for it alone and closed after it: while the program's connection waits on a
// long statement, the server can still be asked whether it works on it, or to
// cancel it. A server that does not answer keeps the question pending until
// it answers or gives up the connection.
//
// A question's connection is its own: Qt's table of named connections never
// holds it, so that a question, on a thread of its own, shares no lock with
// the program's other threads. A question works with Qt's drivers, which go
// as the program ends: the program's end waits for the questions under way,
// for as long as one may take to be given up (a few seconds at most).

// How a question logs in: as the connection it is asked for does (its
// driver, its settings, its connect limit), as that one stood when taken.
// A question of a limited connection (db/server_limits.h) is bounded as a
// whole, its open and its statement, by as long as that connection's open
// may take and a moment: past it its connection is cut (OpeningBound,
// db/server_watch.h), and the question fails.
class SideLogin {
public:
    SideLogin() = default;
    explicit SideLogin(const QSqlDatabase &db);
    // How long a question may take in all; 0 for no bound.
    int boundMs() const { return m_boundMs; }

private:
    friend class SideConnection;
    QString m_driver;
    QString m_databaseName;
    QString m_userName;
    QString m_password;
    QString m_hostName;
    int m_port = -1;
    QString m_connectOptions;
    int m_boundMs = 0;  // none when 0
};

struct SideAnswer {
    // Refused: the server answered, but would not open one more connection
    // (it has as many as it may take). Dropped: not asked, as `mayAsk` said.
    enum State { Pending, Answered, Refused, Failed, Dropped };
    std::atomic<int> state{Pending};
    QString text;     // the first column of the answer, once Answered
    QSqlError error;  // why the connection did not open, once Refused or Failed

    // Waits for the answer, `ms` at most: whether it came.
    bool awaitFor(int ms);
    // Fills in the state, `text` and `error` being filled in already.
    void settle(int answered);

private:
    std::mutex m_mutex;
    std::condition_variable m_came;
};

// Asks `statement`, with `value` bound to its one parameter, of the server,
// logged in as `login` says, on this thread.
// `mayAsk`, when given, is asked once the connection is open, just before the
// statement goes: opening may take a while, and what the question was for
// may be over by then.
void askHere(const SideLogin &login, const QString &statement, const QVariant &value, SideAnswer &answer,
             const std::function<bool()> &mayAsk = {});

// The same on a thread of its own: the answer is filled in when it comes.
std::shared_ptr<SideAnswer> askAside(const SideLogin &login, const QString &statement, const QVariant &value);

// Whether the server lets `login` in, asked on a connection of its own,
// opened on a thread of its own and closed at once: Answered once it opened,
// else Refused or Failed with the driver's error.
std::shared_ptr<SideAnswer> openAside(const SideLogin &login);
