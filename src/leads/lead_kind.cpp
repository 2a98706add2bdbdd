#include "leads/lead_kind.h"
#include "leads/lead_record.h"

const ledger::DocumentKind &leadKind()
{
    static const ledger::DocumentKind kind = [] {
        ledger::DocumentKind lead;
        lead.code = kLeadCode;
        lead.counter = kLeadCode;
        lead.descriptionLimit = ledger::kUncut;
        lead.carriesStatus = false;
        lead.columns = {col::bigint("CONSULTANT_CODE"),  col::bigint("LEADTYPE_CODE"),
                        col::bigint("LEADREQ_CODE"),     col::bigint("LEADSTATUS_CODE"),
                        col::integer("NOOF_PAX"),        col::integer("NOOF_CHILD"),
                        col::text("CHILD_AGES", 50),     col::date("START_DT"),
                        col::text("TOUR_DAYS", 50),      col::date("END_DT"),
                        col::text("TOURIST_NAME", 50),   col::text("TOURIST_MOBNO", 50),
                        col::text("TOURIST_EMAIL", 50),  col::text("BOOKED_BY", 50),
                        col::text("FILENO", 50),         col::text("CONSUTLTANT_RESPONSETXT", 100),
                        col::text("LCK_LEAD", 1),        col::text("LCK_UPDATEBY", 50),
                        col::dateTime("LCK_UPDATEON")};
        return lead;
    }();
    return kind;
}

void addLeadsKinds(ledger::KindRegistry &registry) { registry.add(leadKind()); }
