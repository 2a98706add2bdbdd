/*
 * Enters two form names into the form table, both building the same form class and differing only
 * in the note kind passed to it.
 */
#include "postings/advice_notes/advice_note_form_registry.h"
#include "postings/advice_notes/advice_note_form.h"

void addAdviceNoteForms(FormTable &forms)
{
    forms.insert("frm_CBPT01_ANCP02_Mod",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_AdviceNote(c, NoteKind::Vehicle, p); },
                  false});
    forms.insert("frm_CBPT01_ANCP03_Mod",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_AdviceNote(c, NoteKind::OtherCharge, p); },
                  false});
}
