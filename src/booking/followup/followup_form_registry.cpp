/*
 * Enters the follow-up forms in the table under their class names, each with a function that
 * builds the form when it is called. Nothing is built at registration. Five of the functions
 * construct their form at once; the one for frm_Mod_Party_CBPT can answer null instead.
 */
#include "booking/followup/followup_form_registry.h"
#include "booking/followup/frm_CBPT_ConsOpt.h"
#include "booking/followup/frm_FeedBackForm.h"
#include "booking/followup/frm_Mod_Party_CBPT.h"
#include "booking/followup/frm_UpdateHotelStatus.h"
#include "booking/followup/frm_Update_CBPT_Ops.h"
#include "booking/followup/frm_VehBookSheet.h"

void addFollowupForms(FormTable &forms)
{
    // The key is the same text as the class name, so a renamed class needs its key looked at too.
    forms.insert("frm_UpdateHotelStatus",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_UpdateHotelStatus(c, p); }, false});
    forms.insert("frm_CBPT_ConsOpt",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPT_ConsOpt(c, p); }, false});
    forms.insert("frm_Update_CBPT_Ops",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Update_CBPT_Ops(c, p); }, false});
    forms.insert("frm_VehBookSheet",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_VehBookSheet(c, p); }, false});
    // The booking forms close first, once the user agrees; else this form does not open.
    forms.insert("frm_Mod_Party_CBPT", {[](AppContext &c, QWidget *p) -> QWidget * {
                                            // Asked before the form is constructed, so a refusal
                                            // leaves no half-opened form behind; the null tells
                                            // the caller that there is nothing to show.
                                            if (!frm_Mod_Party_CBPT::closeBookingForms(c, p))
                                                return nullptr;
                                            return new frm_Mod_Party_CBPT(c, p);
                                        },
                                        false});
    forms.insert("frm_FeedBackForm",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_FeedBackForm(c, p); }, false});
}
