#pragma once

class QMdiArea;

// Alt with a letter in the main window: the form in front owns the letters of
// its captions ("&Show Record", "&TO DATE") before the menu bar, which keeps
// the letters that form does not claim ("&SEARCH RECORD", "&TRANSACTION").
// Left alone, the toolkit finds such a key on both, calls it ambiguous and
// sends each press to the form and the menu bar in turn; the form's control
// then only takes the focus, and a button is never pressed by its letter.
void giveFormsTheirMnemonics(QMdiArea *area);
