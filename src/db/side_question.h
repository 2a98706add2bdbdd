#pragma once
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>

// One short question put to the server on a connection of its own, opened
// for it alone and closed after it: while the program's connection waits on a
// long statement, the server can still be asked whether it works on it, or to
// cancel it. A server that does not answer keeps the question pending until
// it answers or gives up the connection.
struct SideAnswer {
    // Refused: the server answered, but would not open one more connection
    // (it has as many as it may take). Dropped: not asked, as `mayAsk` said.
    enum State { Pending, Answered, Refused, Failed, Dropped };
    std::atomic<int> state{Pending};
    QString text;  // the first column of the answer, once Answered
};

// Asks `statement`, with `value` bound to its one parameter, of the server
// that the connection named `connectionName` reaches, as that connection
// logs in (its driver, its settings, its connect limit), on this thread.
// `mayAsk`, when given, is asked once the connection is open, just before the
// statement goes: opening may take a while, and what the question was for
// may be over by then.
void askHere(const QString &connectionName, const QString &statement, const QVariant &value, SideAnswer &answer,
             const std::function<bool()> &mayAsk = {});

// The same on a thread of its own: the answer is filled in when it comes.
std::shared_ptr<SideAnswer> askAside(const QString &connectionName, const QString &statement, const QVariant &value);
