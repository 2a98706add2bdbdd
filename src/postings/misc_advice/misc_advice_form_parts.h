#pragma once
#include "app/app_context.h"
#include "app/form_widgets_fwd.h"
#include "postings/voucher_parts/posting_form_parts.h"
#include <QString>
#include <functional>

// Small pieces the advice note forms share.

// Makes the head's fields in `frame`; the party code takes `codeLength`
// characters, digits and the minus sign only.
PartyDocHead makePartyNoteHead(QGroupBox *frame, int codeLength);
// Lays the head out in `grid` from row 0, a captioned cell a row; answers the
// next free row.
int addPartyNoteHead(QGridLayout *grid, const PartyDocHead &head);

// A text box limited to `maxLength` that selects its text on entry.
QLineEdit *makeEntryBox(QWidget *parent, const QString &name, int maxLength);
// The ":::" button beside a code box; Enter in a box never presses it.
QPushButton *makeSearchButton(QWidget *parent, const QString &name);

// A value label shows its value after one leading blank; nothing for none.
void showValue(QLabel *label, const QString &value);

// Chooses the entry of a drop-down list that has the text; with no such
// entry nothing is chosen.
void chooseByText(QComboBox *combo, const QString &text);

// Runs `action` when Enter is pressed in the box (the form's own Enter still
// moves on afterwards).
void onEnter(QWidget *box, std::function<void()> action);

// An amount box: every change of its text shows the words in `words`
// (" " + words + `suffix`, the label left as it was for text that is no
// number), and leaving it writes the two-decimal form (empty becomes 0.00).
void watchAmountBox(QLineEdit *box, QLabel *words, const QString &suffix);

// Shows in `name` the name of the party whose code `code` holds, nothing for
// none; a failed look-up is told, one the user cancelled leaves the name as
// it was.
void showSwsPartyName(AppContext &context, QWidget *form, const QLineEdit *code, QLabel *name);
