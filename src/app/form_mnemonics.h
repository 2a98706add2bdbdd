#pragma once

class QMdiArea;

// Alt with a letter in the main window: the form in front owns the letters of
// its captions ("&Show Record", "&TO DATE") before the menu bar, which keeps
// the letters that form does not claim ("&SEARCH RECORD", "&TRANSACTION").
// Left alone, the toolkit finds such a key on both, calls it ambiguous and
// sends each press to the form and the menu bar in turn; the form's control
// then only takes the focus, and a button is never pressed by its letter.
void giveFormsTheirMnemonics(QMdiArea *area);

// Alt with a letter in any form: a letter that two captions of the form share
// goes to the next of them after the field in focus, in Tab order, as each
// press moves on; a letter that nothing claims types nothing. Every form that
// binds a key has these; calling it again does nothing.
void keepMnemonicsInTabOrder();
