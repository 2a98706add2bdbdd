#pragma once
class QWidget;

// Shows a form above everything else of the program until it is closed, and
// returns at once; the form deletes itself when closed, and the user is back
// in the form that opened it (its parent). Every form that opens
// another modally goes through here.
void showModalDialog(QWidget *form);
