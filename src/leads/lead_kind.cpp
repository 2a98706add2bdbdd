/*
 * Declares how the ledger stores a lead and registers that kind. The columns the forms type into
 * come from lead_columns, so a length changed there reaches both the forms and the ledger.
 */
#include "leads/lead_kind.h"
#include "leads/lead_columns.h"
#include "leads/lead_record.h"
#include "db/ledger.h"

const ledger::DocumentKind &leadKind()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference.
    static const ledger::DocumentKind kind = [] {
        ledger::DocumentKind lead;
        lead.code = kLeadCode;
        lead.counter = kLeadCode;
        lead.descriptionLimit = ledger::kUncut;
        lead.carriesStatus = false;
        using namespace lead_columns;
        lead.columns = {col::bigint("CONSULTANT_CODE"), col::bigint("LEADTYPE_CODE"),
                        col::bigint("LEADREQ_CODE"),    col::bigint("LEADSTATUS_CODE"),
                        pax(),                          children(),
                        childAges(),                    col::date("START_DT"),
                        tourDays(),                     col::date("END_DT"),
                        touristName(),                  touristMobile(),
                        touristEmail(),                 bookedBy(),
                        fileNo(),                       response(),
                        col::text("LCK_LEAD", 1),       col::text("LCK_UPDATEBY", 50),
                        col::dateTime("LCK_UPDATEON")};
        return lead;
    }();
    return kind;
}

void addLeadsKinds(ledger::KindRegistry &registry) { registry.add(leadKind()); }

Column lead_columns::description()
{
    // Takes the ledger's own definition, so its limits apply here too. The text column below,
    // declared without a length, serves when the common columns have no such name.
    for (const Column &column : ledger::commonColumns())
        if (column.name == QLatin1String("DOC_DESC"))
            return column;
    return col::text("DOC_DESC");
}
