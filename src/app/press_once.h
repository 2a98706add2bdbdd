#pragma once
#include <QList>
#include <QPointer>

class QObject;

// One press of an action runs it once. An action a form's key, button or
// tool bar button starts (Save, Delete, Show, a search ...) pressed again
// while it is under way (in its waits on the server, its question, its
// outcome's message) does nothing: neither inside the first press nor
// afterwards, when the input held during its wait is given to the windows.
// A press of another action acts, in its place in the user's order.

// Sets the rule going for the whole program; calling it again does no harm.
void pressOnce();

// The key binding `shortcut` presses `pressed` (an action or a button): a
// press by the key and a click on the button are one action.
void setPressedBy(QObject *shortcut, QObject *pressed);

// The actions under way now, kept with the input held during a wait.
using PressesUnderWay = QList<QPointer<QObject>>;
PressesUnderWay pressesUnderWay();

// While it lives, `presses` count as under way: the input held during their
// wait is given to the windows with it.
class PressesKept {
public:
    explicit PressesKept(const PressesUnderWay &presses);
    ~PressesKept();
    PressesKept(const PressesKept &) = delete;
    PressesKept &operator=(const PressesKept &) = delete;

private:
    PressesUnderWay m_before;
};
