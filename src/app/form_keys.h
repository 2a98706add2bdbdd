#pragma once
#include <QKeySequence>

class QWidget;
class QAction;
class QAbstractButton;

// The keys every form shares: Esc closes it, function keys press its toolbar
// buttons (only while enabled), and Enter in an entry field moves to the next.
void installEscCloses(QWidget *form);
void bindKey(QWidget *form, const QKeySequence &key, QAction *action);
void bindKey(QWidget *form, const QKeySequence &key, QAbstractButton *button);
// Call after the form's fields exist; multi-line boxes, grids and buttons keep Enter.
void installEnterMovesOn(QWidget *form);
