/*
 * Fills the form table with one creator for each administration form, keyed by the form's name.
 * Registering builds no form: a creator constructs its form only when called, with the context and
 * parent it is then given. frm_WebAccess has no entry, since frm_AddLogins opens it itself.
 */
#include "admin/admin_form_registry.h"
#include "admin/frm_AddLogins.h"
#include "admin/frm_CompanyProfile.h"
#include "admin/frm_Counter.h"
#include "admin/frm_DocCode_Acc_Combination.h"
#include "admin/frm_DocCode_Masters.h"
#include "admin/frm_ExpImpMenuDetails.h"
#include "admin/frm_GrantAccess.h"
#include "admin/frm_SMTP.h"

void addAdminForms(FormTable &forms)
{
    // The written return type makes each lambda hand back the base pointer, whichever form it
    // constructs, so the creators all share one signature.
    forms.insert("frm_AddLogins", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_AddLogins(c, p); }, false});
    forms.insert("frm_GrantAccess", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_GrantAccess(c, p); }, false});
    forms.insert("frm_SMTP", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_SMTP(c, p); }, false});
    forms.insert("frm_CompanyProfile",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CompanyProfile(c, p); }, false});
    forms.insert("frm_DocCode_Masters",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_DocCode_Masters(c, p); }, false});
    forms.insert("frm_DocCode_Acc_Combination",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_DocCode_Acc_Combination(c, p); }, false});
    forms.insert("frm_Counter", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_Counter(c, p); }, false});
    forms.insert("frm_ExpImpMenuDetails",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_ExpImpMenuDetails(c, p); }, false});
}
