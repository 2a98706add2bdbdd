#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include "app/form_widgets_fwd.h"

class MessageService;
struct AppContext;
struct Outcome;

// Pieces the posting forms share: vouchers, bank postings, transfers and the
// notes and money documents.

// The head of a document posted to a party: document code, number and date,
// the party's code box with its search button, and the party's name.
struct PartyDocHead {
    QLabel *docCode = nullptr;
    QLabel *docNo = nullptr;
    QDateEdit *docDate = nullptr;
    QLineEdit *partyCode = nullptr;
    QPushButton *srcParty = nullptr;
    QLabel *partyName = nullptr;
};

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
// A box or list made read-only on &HFFFFC0 (it still takes the focus and
// shows its value in the normal colour; a list keeps its entry), or writable
// on the window colour.
void Posting_SetReadOnly(QWidget *field, bool readOnly);

// A document date box that shows the date the document will carry, which
// another of its fields sets: read-only on &HFFFFC0, its tooltip saying why.
void Posting_ShowCarriedDate(QDateEdit *box, const QString &why);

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

// Runs `leave` when the focus moves from the box to another field of the form;
// not when another window or a popup takes it.
void Posting_OnLeave(QLineEdit *box, std::function<void()> leave);

// A caption in `column` of `grid`, the buddy of `field` in the next column.
void Posting_AddPair(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field);
// Two fields side by side in one cell, the first taking the spare width.
QWidget *Posting_Beside(QWidget *parent, QWidget *first, QWidget *second);

// The tool bar of a note form: Close, New (`newNote`) and Save (`save`). The
// form deletes it.
FormToolbar *Posting_NoteToolbar(QWidget *form, std::function<void()> newNote, std::function<void()> save);
// The frame ("Frame1") the note's fields stand in.
QGroupBox *Posting_NoteFrame(QWidget *form);

// Tells a refused check and puts the focus on the field it names (none for an
// empty name or a field the form does not have).
void Posting_Refuse(MessageService &messages, QWidget *form, const QString &message, const QString &field);
// Tells how a save ended: the database's text, or `doneMessage`. Answers
// whether it was saved.
bool Posting_TellSaved(MessageService &messages, QWidget *form, const Outcome &saved, const QString &doneMessage);

// The party search of a form as caller `caller`: a pick writes the code into
// `partyCode` and runs `showName`, unless the form was closed meanwhile.
void Posting_SearchParty(AppContext &context, QWidget *form, int caller, QLineEdit *partyCode,
                         std::function<void()> showName);
