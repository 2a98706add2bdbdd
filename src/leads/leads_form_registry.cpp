/*
 * Registers the lead forms under their class names, each with a lambda that builds the form on the
 * context and parent it is given. No form is built here; that happens when an entry's lambda is
 * called.
 */
#include "leads/leads_form_registry.h"
#include "leads/frm_BusinessLeads.h"
#include "leads/frm_LstBLFC01.h"
#include "leads/frm_SearchLead.h"

void addLeadsForms(FormTable &forms)
{
    forms.insert("frm_BusinessLeads",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_BusinessLeads(c, p); }, false});
    forms.insert("frm_LstBLFC01",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LstBLFC01(c, p); }, false});
    // From the menu the search hands nothing back (caller 0).
    forms.insert("frm_SearchLead", {[](AppContext &c, QWidget *p) -> QWidget * {
                                        return new frm_SearchLead(c, frm_SearchLead::kMenuCaller, {}, p);
                                    },
                                    false});
}
