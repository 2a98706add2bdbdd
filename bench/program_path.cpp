#include "program_path.h"
#include "app/server_wait_window.h"
#include "db/server_call.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Lets the window do what it left for later, as it has by the time the user clicks.
void settleWindow()
{
    constexpr int kLongestMs = 500;
    QCoreApplication::processEvents(QEventLoop::AllEvents, kLongestMs);
}

} // namespace

int alongPath(ReadPath path, const std::function<int()> &step)
{
    settleWindow();
    if (path == ReadPath::InLine)
        return step();
    installServerWaitWindow();
    int answer = 0;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        answer = step();
        loop.quit();
    });
    loop.exec();
    server_call::setWaiter({});
    return answer;
}
