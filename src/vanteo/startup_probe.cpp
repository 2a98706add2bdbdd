/*
 * Reads the environment switches used for timing the start, and ends the program through an event
 * filter that waits for a window's first paint.
 */
#include "vanteo/startup_probe.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kSplashMs = 10000;

// Quits on the first paint; the quit is queued so that the paint finishes first.
class QuitOnPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so later paints do not queue another quit.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        // False lets the event travel on to the window, which still paints.
        return false;
    }
};

} // namespace

int splashIntervalMs()
{
    // Unset, non-numeric and negative values give 10000 ms; 0 is accepted as it is.
    bool isNumber = false;
    const int ms = qEnvironmentVariableIntValue("VANTEO_SPLASH_MS", &isNumber);
    return isNumber && ms >= 0 ? ms : kSplashMs;
}

bool quitAfterLogonPainted()
{
    return qEnvironmentVariableIntValue("VANTEO_QUIT_AFTER_LOGON") == 1;
}

void quitAfterFirstPaint(QWidget *window)
{
    // The window owns the filter, which therefore goes with it even if no paint ever comes.
    window->installEventFilter(new QuitOnPaint(window));
}
