#pragma once
#include <QString>
#include <QVariant>
#include <atomic>
#include <memory>

// One short question put to the server on a connection of its own, opened
// for it alone and closed after it, on a thread of its own: while the
// program's connection waits on a long statement, the server can still be
// asked whether it works on it, or to cancel it. A server that does not
// answer keeps the question pending; its thread ends when the server answers
// or gives up the connection.
struct SideAnswer {
    // Refused: the server answered, but would not open one more connection
    // (it has as many as it may take).
    enum State { Pending, Answered, Refused, Failed };
    std::atomic<int> state{Pending};
    QString text;  // the first column of the answer, once Answered
};

// Asks `statement`, with `value` bound to its one parameter, of the server
// that the connection named `connectionName` reaches, as that connection
// logs in (its driver, its settings, its connect limit).
std::shared_ptr<SideAnswer> askAside(const QString &connectionName, const QString &statement, const QVariant &value);
