#include "leads/leads_registry.h"
#include "leads/frm_BusinessLeads.h"
#include "leads/lead_record.h"

void addLeadsSchema(Schema &schema) { addLeadColumns(schema); }

void addLeadsForms(FormTable &forms)
{
    forms.insert("frm_BusinessLeads",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_BusinessLeads(c, p); }, false});
}
