#pragma once

class QWidget;

// Brings the form to the front: its child window within the main window's
// area, and the window that holds it. A hidden form is left alone.
void bringForward(QWidget *form);

// Closing `form` leaves the user in `opener`, the form it was opened from,
// while that is still open; the main window's area otherwise brings back the
// child window used last. A form hidden to be shown again counts as closed
// only when it stays hidden.
void returnToOpenerOnClose(QWidget *form, QWidget *opener);
