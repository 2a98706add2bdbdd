/*
 * Assembles the schema from the parts each subsystem adds. Every call starts with an empty Schema
 * and returns it by value, so calls share no state here; main() passes the function itself to
 * runProgram, not a finished schema.
 */
#include "vanteo/registry_schema.h"
#include "admin/admin_registry.h"
#include "booking/booking_kind.h"
#include "booking/followup/followup_kinds.h"
#include "db/foundation_schema.h"
#include "invoice/invoice_kinds.h"
#include "leads/leads_registry.h"
#include "postings/misc_advice/misc_advice_kinds.h"
#include "postings/hotel_advice/hotel_note_kind.h"
#include "postings/general/general_voucher_kinds.h"
#include "postings/fund_adjustment/fund_adjustment_kind.h"
#include "postings/advice_notes/advice_note_kinds.h"
#include "queries/booking_lists_schema.h"
#include "quotation/quotation_registry.h"
#include "registration/registration_registry.h"
#include "masters/status_registry.h"
#include "masters/masters_registry.h"
#include "queries/ledger_queries_schema.h"

// Each subsystem adds its tables here, after the foundation's.
Schema buildSchema()
{
    Schema schema;
    // A new subsystem needs its line in this list for its tables, and separately one in
    // formTable() for its forms and one in registerAll() for its document kinds, as the three
    // lists do not follow from each other.
    addFoundationSchema(schema);
    addLeadsSchema(schema);
    addQuotationSchema(schema);
    addBookingSchema(schema);
    addRegistrationSchema(schema);
    addAdminSchema(schema);
    addStatusSchema(schema);
    addMastersSchema(schema);
    addMiscAdviceSchema(schema);
    addGeneralVoucherSchema(schema);
    addFundAdjustmentSchema(schema);
    addInvoiceSchema(schema);
    addHotelAdviceSchema(schema);
    addAdviceNoteSchema(schema);
    addFollowupSchema(schema);
    addBookingListsSchema(schema);
    addLedgerQueriesSchema(schema);
    return schema;
}
