/*
 * Fills a FormTable with one factory for each master form, keyed by the form's name, so a form is
 * constructed only when its factory is called. addMastersForms covers the reference masters, the
 * group search and one entry for each master that lookupMasters() lists; addStatusForms covers the
 * status masters. Both only insert into the table they are given and keep nothing of their own.
 */
#include "masters/masters_form_registry.h"
#include "app/bound_grid_form.h"
#include "masters/frm_CBPTSTATUS.h"
#include "masters/frm_CBPTSTATUS_OPS.h"
#include "masters/frm_CSP_Country.h"
#include "masters/frm_CSP_Place.h"
#include "masters/frm_CSP_State.h"
#include "masters/frm_GSTMaintenance.h"
#include "masters/frm_HotelStatus.h"
#include "masters/frm_LeadStatus.h"
#include "masters/frm_SearchGroupMeet.h"
#include "masters/lookup_master_form.h"
#include "masters/lookup_masters.h"

namespace {

// Fits form classes that are built from the context and the parent alone. A form that needs more,
// such as the group search with its caller code, has to bring its own lambda.
template <typename Form>
FormFactory factory()
{
    return {[](AppContext &context, QWidget *parent) -> QWidget * { return new Form(context, parent); }, false};
}

} // namespace

void addMastersForms(FormTable &forms)
{
    forms.insert("frm_CSP_Country", factory<frm_CSP_Country>());
    forms.insert("frm_CSP_State", factory<frm_CSP_State>());
    forms.insert("frm_CSP_Place", factory<frm_CSP_Place>());
    forms.insert("frm_GSTMaintenance", factory<frm_GSTMaintenance>());
    // From the menu the search only browses (caller 0).
    forms.insert("frm_SearchGroupMeet", {[](AppContext &context, QWidget *parent) -> QWidget * {
                                             return new frm_SearchGroupMeet(context, 0, {}, parent);
                                         },
                                         false});
    for (const LookupMaster &master : lookupMasters()) {
        // The name is captured by value because the factory runs long after the loop has ended.
        // Opening the form looks the master up again by that name, and the dereference relies on
        // lookupMasters() still listing it.
        const QString name = master.formName;
        forms.insert(name, {[name](AppContext &context, QWidget *parent) -> QWidget * {
                                return makeLookupMasterForm(context, *lookupMaster(name), parent);
                            },
                            false});
    }
}

void addStatusForms(FormTable &forms)
{
    forms.insert("frm_LeadStatus", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LeadStatus(c, p); }});
    forms.insert("frm_HotelStatus", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_HotelStatus(c, p); }});
    forms.insert("frm_CBPTSTATUS", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPTSTATUS(c, p); }});
    forms.insert("frm_CBPTSTATUS_OPS",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPTSTATUS_OPS(c, p); }});
}
