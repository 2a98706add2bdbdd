#pragma once
#include "db/outcome.h"
#include "db/server_call.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <functional>

// While it lives, the window's thread waits on the server as the program's
// does, its events turning: every call that may wait on the server goes to
// the database layer's thread. handedOver counts those calls of one step.
class WindowWaits {
public:
    WindowWaits()
    {
        server_call::setWaiter([](const server_call::Wait &wait) {
            QEventLoop loop;
            while (!wait.done())
                loop.processEvents(QEventLoop::WaitForMoreEvents);
        });
    }
    ~WindowWaits()
    {
        server_call::setWaiter({});
        // Back in the event loop: the action under way is over.
        QCoreApplication::processEvents();
    }
    WindowWaits(const WindowWaits &) = delete;
    WindowWaits &operator=(const WindowWaits &) = delete;

    struct HandedOver {
        Outcome outcome;
        unsigned long long calls = 0;  // handed to the database layer's thread
    };
    // What `step` answered, and the calls it handed over.
    static HandedOver handedOver(const std::function<Outcome()> &step)
    {
        const unsigned long long before = server_call::handOvers();
        HandedOver handed;
        handed.outcome = step();
        handed.calls = server_call::handOvers() - before;
        return handed;
    }
};
