// The yardstick of bench_startup: a bare Qt program that opens one window and
// ends as soon as the window has painted.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace {

class QuitOnPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel window("Login Name");
    window.resize(320, 160);
    window.installEventFilter(new QuitOnPaint(&window));
    window.show();
    return app.exec();
}
