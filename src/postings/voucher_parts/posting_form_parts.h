#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces the general voucher, bank posting and transfer forms share.

// A value label: single border on the colour &HFFFFC0.
QLabel *Posting_MakeLabel(QWidget *parent, const QString &name);
// A drop-down list from which an entry is picked; no free text.
QComboBox *Posting_MakeList(QWidget *parent, const QString &name);
// The document date's picker, in the workstation's short date form.
QDateEdit *Posting_MakeDatePicker(QWidget *parent, const QString &name);
// A one-line box of at most `maxLength` characters (0: no limit) whose text is
// selected whole on entry.
QLineEdit *Posting_MakeBox(QWidget *parent, const QString &name, int maxLength = 0);

// An entry field opened on the window colour, or disabled on &HFFFFC0.
void Posting_SetOpen(QWidget *field, bool open);
// A box made read-only on &HFFFFC0 (it still takes the focus), or writable on
// the window colour.
void Posting_SetReadOnly(QLineEdit *box, bool readOnly);

// Gives the form itself the focus when the field that had it was locked, so
// that its keys (Esc, F2, the function keys) keep working on a locked form.
void Posting_KeepKeys(QWidget *form);

// Refills a list and shows its first entry, which runs the list's look-up as a
// change of entry; an empty list shows none and runs nothing.
void Posting_FillList(QComboBox *list, const QStringList &entries);
// Shows the entry of that text (trimmed); false, the list left as it was,
// when it has none.
bool Posting_Choose(QComboBox *list, const QString &text);

// The amount box: emptied, it shows "0.00" again at once, selected whole;
// every change writes the words into `words` (kept as they were while the text
// is no amount); leaving it writes the amount with two decimals.
void Posting_WatchAmount(QLineEdit *box, QLabel *words);
