#include "booking/followup/followup_kinds.h"
#include "db/ledger.h"

const ledger::DocumentKind &vehicleSheetKind()
{
    static const ledger::DocumentKind kind = [] {
        ledger::DocumentKind sheet;
        sheet.code = followup_db::kSheetCode;
        sheet.counter = followup_db::kSheetCode;
        sheet.carriesStatus = false;
        sheet.columns = {col::bigint("LEAD_NO"), col::text("VBS_SERVICE", followup_db::kServiceLimit),
                         col::bigint("VEH_BRANDID"), col::integer("VEH_NOS"), col::bigint("VBS_VOCODE")};
        return sheet;
    }();
    return kind;
}

void addFollowupKinds(ledger::KindRegistry &registry) { registry.add(vehicleSheetKind()); }

void addFollowupSchema(Schema &schema)
{
    ledger::addKindColumns(schema, vehicleSheetKind());
    // A booking never assigned carries consultant 0 and is listed through this row.
    schema.addSeed({"M_TBL_CONSULTANT_OP",
                    {"CONSULTANT_CODE"},
                    {{"CONSULTANT_CODE", 0}, {"CONSULTANT_NAME", QString("NOT ASSIGNED")}}});
    // The log sheet reads bookings by the time of their assignment.
    schema.addIndex({"IX_TRAN_OPS_ASSIGNED", ledger::kTable, {"CBPT_STATUS_O_UPDON"}, false});
    // The hotel status list reads hotel lines by check-in date.
    schema.addIndex({"IX_QUOT_TOUR_DATE", "M_TBL_QUOTATION", {"DOC_CODE", "ACCOUNT_DESC", "TOUR_DATE"}, false});
}
