/*
 * Fills the form table with a maker for each advice note and service form, keyed by the name it is
 * opened under. A form is created only when its maker is called, with the context and parent given
 * then.
 */
#include "postings/misc_advice/misc_advice_form_registry.h"
#include "postings/misc_advice/frm_MiscAdviceNote.h"
#include "postings/misc_advice/frm_SWS_ANCPANDP08.h"
#include "postings/misc_advice/frm_SWS_ANCPANDP08_Mod.h"
#include "postings/misc_advice/frm_Search_SWS_ANDPANCP08.h"

void addMiscAdviceForms(FormTable &forms)
{
    // Credit and debit note share one class and differ in the setup passed. The form holds that
    // setup by reference, so it must outlive the form.
    forms.insert("frm_ANCP08", {[](AppContext &c, QWidget *p) -> QWidget * {
                                    return new frm_MiscAdviceNote(c, creditNoteSetup(), p);
                                },
                                false});
    forms.insert("frm_ANDP08", {[](AppContext &c, QWidget *p) -> QWidget * {
                                    return new frm_MiscAdviceNote(c, debitNoteSetup(), p);
                                },
                                false});
    forms.insert("frm_SWS_ANCPANDP08",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_SWS_ANCPANDP08(c, p); }, false});
    forms.insert("frm_SWS_ANCPANDP08_Mod",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_SWS_ANCPANDP08_Mod(c, p); }, false});
    forms.insert("frm_Search_SWS_ANDPANCP08",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Search_SWS_ANDPANCP08(c, p); }, false});
}
