/*
 * Turns characters, keys and clicks into events on Qt's window system queue and returns before
 * they are delivered, so the caller must let events turn before it looks for an effect. Typed text
 * and single keys share one path, which first sees to it that an application-wide filter is
 * counting releases.
 */
#include "support/typed_by_user.h"
#include <QCoreApplication>
#include <QEvent>
#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

// Counts the keys let go as they reach a window.
class KeysLetGo : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // A key event passes this filter at the QWindow and again at the widget it is handed on
        // to; taking windows only counts a release once.
        if (event->type() == QEvent::KeyRelease && receiver->isWindowType())
            ++count;
        return false;
    }
};

KeysLetGo &keysLetGoFilter()
{
    // Installed at first use, so the application must exist by then. The count is never reset:
    // compare two readings.
    static KeysLetGo *const filter = [] {
        auto *made = new KeysLetGo;
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *filter;
}

Qt::Key keyOf(QChar c)
{
    if (c.isDigit())
        return static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
    // 'c' and 'C' both give Key_A + 2; their case travels only in the event's text, as type()
    // sends no Shift.
    if (c.isLetter() && c.toLatin1() != 0)
        return static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().toLatin1() - 'A'));
    switch (c.toLatin1()) {
    case ' ': return Qt::Key_Space;
    case '.': return Qt::Key_Period;
    case '-': return Qt::Key_Minus;
    case '%': return Qt::Key_Percent;
    default: return Qt::Key_unknown;
    }
}

void keyPressAndRelease(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    keysLetGoFilter();
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, modifiers, text);
}

} // namespace

namespace typed_by_user {

void type(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        keyPressAndRelease(window, keyOf(c), Qt::NoModifier, QString(c));
}

void press(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(0x1b));
    keyPressAndRelease(window, key, modifiers, text);
}

void click(QWidget *widget, int times)
{
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    const QPointF local = widget->mapTo(top, widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    // Two presses at one spot in quick succession are what Qt itself turns into a double click.
    for (int i = 0; i < times; ++i) {
        QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                                         QEvent::MouseButtonPress);
        // The buttons given are those still held after the event: none once the left is let go.
        QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton, Qt::LeftButton,
                                                         QEvent::MouseButtonRelease);
    }
}

int keysLetGo() { return keysLetGoFilter().count; }

bool allTaken() { return QWindowSystemInterface::windowSystemEventsQueued() == 0; }

} // namespace typed_by_user
