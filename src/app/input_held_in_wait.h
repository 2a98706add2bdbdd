#pragma once

class QWidget;

// What the user gives the windows while the window's thread waits on the
// database server, held until the action is over: the keys and clicks, and
// a form asked to close. The action's code still runs in its form; a key
// acted on there, or a close, would take the form away under it.

// For as long as the outermost of nested waits lasts, what reaches the
// other windows is held; once the action is over it is replayed in order.
class HoldingInput {
public:
    HoldingInput();
    ~HoldingInput();
    HoldingInput(const HoldingInput &) = delete;
    HoldingInput &operator=(const HoldingInput &) = delete;
};

// The wait's window on the screen, whose own keys and clicks go through
// (none once it goes).
void letThroughWaitWindow(QWidget *window);
