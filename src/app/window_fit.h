#pragma once
#include <QRect>

class QMdiSubWindow;
class QWidget;

// Where forms open, so that every one of them can be seen and used whole.

// The screen area a top-level form may take: the part of `mainWindow` on its
// screen, or the whole available screen when there is no main window.
QRect formRoom(const QWidget *mainWindow, const QWidget *form);

// Makes the form's tool bars wide enough for all their buttons, so that none
// hides behind the overflow arrow at the size the form opens with (a tool bar
// over the form's layout shows the overflow arrow when the form is narrower),
// and its drop-down lists wide enough for their longest entry.
void keepToolbarsWhole(QWidget *form);

// A top-level form opens wide enough for its tool bar; one larger than `room`
// takes the room's size, its fields in a pane with scroll bars; then it is
// centred in the room. Later, when its contents grow beyond the room, it
// shrinks to it again. Call once it is shown.
void fitTopLevelForm(QWidget *form, const QRect &room);

// The same for a form in a child window of the main window: the child window
// is kept within the visible part of its area, and its form never smaller
// than its fields need unless they scroll; again whenever the area or the
// form changes size. Call once it is shown.
void fitChildWindow(QMdiSubWindow *sub);

// A form that closes and goes (Esc, its Close button) takes its child window
// along, rather than leaving an empty frame behind.
void closeWindowWithForm(QMdiSubWindow *sub, QWidget *form);
