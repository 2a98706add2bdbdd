#pragma once
#include <functional>

class QObject;
class QWidget;

// What the user gives the windows acts in the order it was given, on the
// widgets it was meant for, however long the window's thread waits on the
// database server meanwhile: one queue for the keys and clicks, the forms
// asked to close, and the program's own steps that follow an input.
//
// From the first moment of a wait, what reaches the windows is held: the
// keys and clicks, a form asked to close, and a form or frame that code lets
// go of (deleteLater). The action's code still runs in its form; a key acted
// on there, a close or a delete would take the form away under it. Once the
// action is over the queue is replayed in order.

// For as long as the outermost of nested waits lasts, what reaches the
// windows but the wait's own is held.
class HoldingInput {
public:
    HoldingInput();
    ~HoldingInput();
    HoldingInput(const HoldingInput &) = delete;
    HoldingInput &operator=(const HoldingInput &) = delete;
};

// The program's own step that follows the input being handled now (Enter
// moving on to the next field once the field's own Enter is done): it runs
// once that input's handling is over and before the user's next input acts;
// should a wait begin meanwhile, it takes its place in the wait's queue.
// It does not run once `context` is gone.
void afterThisInput(QObject *context, std::function<void()> step);

// The wait's window on the screen, whose own keys and clicks go through
// (none once it goes).
void letThroughWaitWindow(QWidget *window);
