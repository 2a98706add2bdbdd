#pragma once

class QAbstractButton;
class QAction;

// A button that saves marks its action as a save the moment it is pressed,
// before the form's own handler runs: every wait on the server until the
// window's thread is back in its own loop, the save's checks included, is
// shown as a save (db/server_call.h). Made before the form connects its handler.
void markSavingOn(QAction *action);
void markSavingOn(QAbstractButton *button);
