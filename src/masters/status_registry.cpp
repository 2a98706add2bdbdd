#include "masters/status_registry.h"
#include "masters/frm_CBPTSTATUS.h"
#include "masters/frm_CBPTSTATUS_OPS.h"
#include "masters/frm_HotelStatus.h"
#include "masters/frm_LeadStatus.h"
#include "masters/status_schema.h"

void addStatusSchema(Schema &schema)
{
    addStatusTables(schema);
}

void addStatusForms(FormTable &forms)
{
    forms.insert("frm_LeadStatus", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_LeadStatus(c, p); }});
    forms.insert("frm_HotelStatus", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_HotelStatus(c, p); }});
    forms.insert("frm_CBPTSTATUS", {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPTSTATUS(c, p); }});
    forms.insert("frm_CBPTSTATUS_OPS",
                 {[](AppContext &c, QWidget *p) -> QWidget * { return new frm_CBPTSTATUS_OPS(c, p); }});
}
