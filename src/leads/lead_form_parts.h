#pragma once
#include <QString>

class QDialog;
class QWidget;

// Small pieces the lead forms share.

// Locks a box or combo on the colour &HFFFFC0, or unlocks it on the window
// background: a locked box is read-only, a locked combo cannot be changed.
void setLockedLook(QWidget *field, bool locked);

// Shows a modal form of the lead forms over `asker`, application-modal, and
// returns at once; the form is deleted when closed.
void showLeadDialog(QDialog *form, QWidget *asker);

// The trimmed text of a value label.
QString labelValue(const QWidget *label);
