#pragma once
#include <QString>
#include <Qt>

class QWidget;
class QWindow;

// What a user types and clicks, handed to the window system's queue as a
// keyboard and a mouse hand theirs: nothing of it acts until the window's
// thread turns its events, and then in the order given, whatever the program
// is doing meanwhile. (QTest hands its keys to the window at once.)
namespace typed_by_user {

// Each character pressed and let go (digits, letters, a few signs).
void type(QWindow *window, const QString &text);
// A key pressed and let go.
void press(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The left button pressed and let go on the widget's middle, `times` times in
// a row (twice: a double click).
void click(QWidget *widget, int times = 1);

// How many of the keys typed so far have been let go in a window: held keys
// count once they are given to the windows after a wait.
int keysLetGo();

// Whether the window system's queue is empty: everything typed and clicked
// has been taken by the program (given to a window, held during a wait, or
// refused by a window a modal one covers).
bool allTaken();

} // namespace typed_by_user
